#include "owners_horses/HorseRecord.h"

#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"
#include "platform/Sql.h"
#include "platform/LocaleFormat.h"

namespace horserecord {

namespace {

struct RequiredBox {
    Field field;
    QString column;      // empty: the owner box
    QString message;
};

const QList<RequiredBox>& requiredBoxes()
{
    static const QList<RequiredBox> boxes = {
        {Field::HorseName, QStringLiteral("HorseName"), QStringLiteral("You must have a horse name!")},
        {Field::Owner, {}, QStringLiteral("You must have an Owner Selected!")},
        {Field::Breed, QStringLiteral("Breed"),
         QStringLiteral("You must have a breed selected. If you do not see a breed you would like in the "
                        "list, click on the Breed Button in the toolbar to add a breed.")},
        {Field::Sex, QStringLiteral("Sex"), QStringLiteral("You must have a Sex Selected!")},
        {Field::Location, QStringLiteral("LocationID"),
         QStringLiteral("A location must be selected. You may add a new location by clicking on the Horse "
                        "Location Button Below.")},
        {Field::BoardingFee, BoardingFee, BoardingFeeMessage},
    };
    return boxes;
}

bool isYesNo(const QString& column)
{
    return yesNoColumns().contains(column);
}

// Whether the box would show the value as it shows the stored one, so an
// untouched box leaves its column as stored (Null stays Null).
bool unchanged(const QString& column, const QVariant& stored, const QVariant& value)
{
    if (isYesNo(column))
        return db::fromYesNo(stored) == db::fromYesNo(value);
    return displayText(column, stored) == displayText(column, value);
}

QVariant textValue(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

const QStringList& yesNoColumns()
{
    static const QStringList columns = {
        QStringLiteral("Blood Type"), QStringLiteral("Insured"),
        QStringLiteral("Ground Work"), QStringLiteral("Drassage"), QStringLiteral("Driving"),
        QStringLiteral("Jumping"), QStringLiteral("Tricks"), QStringLiteral("Roping"),
        QStringLiteral("Cutting"), QStringLiteral("Trail"), QStringLiteral("3 day eventing"),
        QStringLiteral("Western Pleasure"), QStringLiteral("TrailerLoading"), QStringLiteral("Hunter Class"),
        QStringLiteral("Cross Country"), QStringLiteral("Barrel Racing"), QStringLiteral("Reinning"),
        QStringLiteral("Edurance")};
    return columns;
}

std::optional<Refusal> check(const HorseForm& form)
{
    for (const RequiredBox& box : requiredBoxes()) {
        const QString text = box.column.isEmpty() ? form.owner : form.texts.value(box.column);
        if (text.isEmpty())
            return Refusal{box.field, box.message};
    }
    return std::nullopt;
}

ColumnValues columnValues(const HorseForm& form)
{
    ColumnValues result;
    for (auto it = form.texts.cbegin(); it != form.texts.cend(); ++it) {
        const QString& column = it.key();
        const QString& text = it.value();
        if (column == BoardingFee && !text.isEmpty()) {
            const std::optional<Currency> fee = localeformat::parseCurrency(text);
            if (!fee) {
                result.refusal = Refusal{Field::BoardingFee, BoardingFeeMessage};
                return result;
            }
            result.values.insert(column, fee->toDbValue());
        } else if (column == BirthDate && !text.isEmpty()) {
            const QDate date = localeformat::parseShortDate(text);
            if (!date.isValid()) {
                result.refusal = Refusal{Field::BirthDate,
                                         QStringLiteral("The Birth Date must be a date, for example %1.")
                                             .arg(localeformat::shortDate(QDate(2004, 3, 9)))};
                return result;
            }
            result.values.insert(column, db::toDbDate(date));
        } else {
            result.values.insert(column, textValue(text));
        }
    }
    for (auto it = form.flags.cbegin(); it != form.flags.cend(); ++it)
        result.values.insert(it.key(), db::toYesNo(it.value()));
    return result;
}

QString displayText(const QString& column, const QVariant& value)
{
    if (value.isNull())
        return {};
    if (column == BoardingFee) {
        const std::optional<Currency> fee = Currency::fromDbValue(value);
        return fee ? localeformat::currencyText(*fee) : value.toString();
    }
    if (column == BirthDate) {
        const QDate date = db::fromDbDate(value);
        return date.isValid() ? localeformat::shortDate(date) : value.toString();
    }
    return value.toString();
}

QString percentText(const QVariant& percent)
{
    if (percent.isNull())
        return {};
    QLocale locale = localeformat::locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(percent.toDouble(), 'g', 15);
}

bool storeEntry(const HorseEntry& entry, const QVariantMap& values, const QString& owner)
{
    QVariantMap all = values;
    if (entry.pendingPicture)
        all.insert(QStringLiteral("Picture"), *entry.pendingPicture);
    if (entry.pendingPictureDescription)
        all.insert(QStringLiteral("PicDesc"), *entry.pendingPictureDescription);

    QVariantMap changed;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (!unchanged(it.key(), entry.columns.value(it.key()), it.value()))
            changed.insert(it.key(), it.value());
    const bool ownerChanged = entry.share && entry.share->owner != owner;
    if (changed.isEmpty() && !ownerChanged)
        return false;

    db::Transaction transaction;
    sql::update(QStringLiteral("tblHorseInfo"), changed, {QStringLiteral("HorseID"), entry.horseId()});
    if (ownerChanged)
        db::run(QStringLiteral("UPDATE tblMultiOwner SET OwnerID = ? WHERE rowid = ?"), {owner, entry.share->row});
    transaction.commit();
    return true;
}

int storeNewHorse(const QVariantMap& values, const QString& owner)
{
    QVariantMap row = values;
    row.insert(QStringLiteral("OwnerName"), owner);
    db::Transaction transaction;
    const int horseId = int(sql::insert(QStringLiteral("tblHorseInfo"), row));
    ownerhorse::addFirstShare(owner, horseId);
    transaction.commit();
    return horseId;
}

namespace {

QStringList names(const QString& sql)
{
    QSqlQuery query = db::run(sql);
    QStringList rows;
    while (query.next())
        if (!query.value(0).isNull())
            rows << query.value(0).toString();
    return rows;
}

} // namespace

QStringList breedNames()
{
    return names(QStringLiteral("SELECT BreedType FROM tblBreedType ORDER BY BreedType ASC, RowID"));
}

QStringList colorNames()
{
    return names(QStringLiteral("SELECT ColorName FROM tblColorType ORDER BY ColorName ASC, RowID"));
}

QStringList locationNames()
{
    return names(QStringLiteral("SELECT LocationName FROM tblLocation ORDER BY Priority ASC, LocationID"));
}

void clearPicture(int horseId)
{
    db::run(QStringLiteral("UPDATE tblHorseInfo SET Picture = '', PicDesc = '' WHERE HorseID = ?"), {horseId});
}

} // namespace horserecord
