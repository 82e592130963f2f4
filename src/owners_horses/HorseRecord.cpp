/*
 * Turns the horse window's boxes into column values and stores them. formOf decides whether a
 * column is money, a date, Yes/No or text, and both reading and display go through it. check runs
 * first, then columnValues. storeEntry then updates only the columns that differ from the row as
 * read, together with the share's owner, in one transaction. storeNewHorse inserts the horse and
 * its first share together, and the list readers fill the breed, colour and location boxes.
 */
#include "owners_horses/HorseRecord.h"

#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"
#include "platform/Sql.h"
#include "platform/LocaleFormat.h"

namespace horserecord {

namespace {

// A required box and the refusal it gives; the owner box has no column and is read from
// HorseForm::owner.
struct RequiredBox {
    Field field;
    QString column;      // empty: the owner box
    QString message;
};

const QList<RequiredBox>& requiredBoxes()
{
    // The list order is the checking order: with both horse name and owner empty, the refusal
    // sends the user to the horse name.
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

// Whether the box would show the value as it shows the stored one, so an
// untouched box leaves its column as stored (Null stays Null).
bool unchanged(const QString& column, const QVariant& stored, const QVariant& value)
{
    return fieldform::sameValue(formOf(column), stored, value);
}

QString birthDateMessage()
{
    return fieldform::dateMessage(QStringLiteral("Birth Date"));
}

} // namespace

const QList<Flag>& informationFlags()
{
    static const QList<Flag> flags = {{QStringLiteral("Blood Type"), QStringLiteral("Blood Typed ?")},
                                      {QStringLiteral("Insured"), QStringLiteral("Insured ?")}};
    return flags;
}

const QList<Flag>& trainingFlags()
{
    // The first text is the tblHorseInfo column name, spelled as the table has it; the second is
    // the box's caption.
    static const QList<Flag> flags = {
        {QStringLiteral("Ground Work"), QStringLiteral("Ground Work")},
        {QStringLiteral("Drassage"), QStringLiteral("Dressage")},
        {QStringLiteral("Driving"), QStringLiteral("Driving")},
        {QStringLiteral("Jumping"), QStringLiteral("Jumping")},
        {QStringLiteral("Tricks"), QStringLiteral("Tricks")},
        {QStringLiteral("Roping"), QStringLiteral("Roping")},
        {QStringLiteral("Cutting"), QStringLiteral("Cutting")},
        {QStringLiteral("Trail"), QStringLiteral("Trail Riding")},
        {QStringLiteral("3 day eventing"), QStringLiteral("3 day eventing")},
        {QStringLiteral("Western Pleasure"), QStringLiteral("Western Pleasure")},
        {QStringLiteral("TrailerLoading"), QStringLiteral("Trailer Loading")},
        {QStringLiteral("Hunter Class"), QStringLiteral("Hunter Class")},
        {QStringLiteral("Cross Country"), QStringLiteral("Cross Country")},
        {QStringLiteral("Barrel Racing"), QStringLiteral("Barrel Racing")},
        {QStringLiteral("Reinning"), QStringLiteral("Reining")},
        {QStringLiteral("Edurance"), QStringLiteral("Endurance")},
    };
    return flags;
}

// The two named columns are tested first, then every flag column. Any other column is text, so a
// new money, date or Yes/No column is read as text until it is added here.
fieldform::Form formOf(const QString& column)
{
    if (column == BoardingFee)
        return fieldform::Form::Money;
    if (column == BirthDate)
        return fieldform::Form::Date;
    for (const QList<Flag>* flags : {&informationFlags(), &trainingFlags()})
        for (const Flag& flag : *flags)
            if (flag.column == column)
                return fieldform::Form::YesNo;
    return fieldform::Form::Text;
}

std::optional<Refusal> check(const HorseForm& form)
{
    for (const RequiredBox& box : requiredBoxes()) {
        // A column missing from texts reads as an empty string, so a box the form never filled
        // also refuses.
        const QString text = box.column.isEmpty() ? form.owner : form.texts.value(box.column);
        if (text.isEmpty())
            return Refusal{box.field,
                           box.field == Field::BoardingFee ? fieldform::moneyRefusal({}, box.message) : box.message};
    }
    return std::nullopt;
}

ColumnValues columnValues(const HorseForm& form, const QDate& today)
{
    ColumnValues result;
    const QVariantMap& shown = form.shown;
    // The first column that fails to convert ends the loop. The refusal is returned with only the
    // values gathered before it.
    for (auto it = form.texts.cbegin(); it != form.texts.cend(); ++it) {
        const QString& column = it.key();
        const fieldform::Form form = formOf(column);
        // Blanks typed into the fee or a date box are not an empty box: they
        // are refused, as any other text that is no number or date.
        const bool blanksOnly = !it.value().isEmpty() && it.value().trimmed().isEmpty()
                             && form != fieldform::Form::Text && form != fieldform::Form::YesNo;
        // A text box left empty stores Null; blanks in it are text, as typed.
        const bool shownAsStored = form == fieldform::Form::Money && shown.contains(column)
                                   && it.value() == fieldform::displayText(form, shown.value(column));
        const std::optional<QVariant> value =
            shownAsStored ? shown.value(column)
            : blanksOnly  ? std::nullopt
                          : fieldform::storedValue(form, it.value(), today, fieldform::EmptyText::OnlyEmptyIsNull);
        // Only the fee is named in its refusal; a failure in any other column is reported as the
        // birth date's.
        if (!value) {
            result.refusal = column == BoardingFee
                ? Refusal{Field::BoardingFee, fieldform::moneyRefusal({it.value()}, BoardingFeeMessage)}
                : Refusal{Field::BirthDate, birthDateMessage()};
            return result;
        }
        result.values.insert(column, *value);
    }
    // Flags are inserted after the texts as db::toYesNo values, so they win over a text of the
    // same column.
    for (auto it = form.flags.cbegin(); it != form.flags.cend(); ++it)
        result.values.insert(it.key(), db::toYesNo(it.value()));
    return result;
}

QString displayText(const QString& column, const QVariant& value)
{
    return fieldform::displayText(formOf(column), value);
}

QString percentText(const QVariant& percent)
{
    // A Null percent leaves the box empty rather than showing zero.
    if (percent.isNull())
        return {};
    return localeformat::numberText(percent.toDouble());
}

bool storeEntry(const HorseEntry& entry, const QVariantMap& values, const QString& owner)
{
    // The chosen picture and description join the typed values, so they pass the same change test
    // and go into the same update.
    QVariantMap all = values;
    if (entry.pendingPicture)
        all.insert(QStringLiteral("Picture"), *entry.pendingPicture);
    if (entry.pendingPictureDescription)
        all.insert(QStringLiteral("PicDesc"), *entry.pendingPictureDescription);

    QVariantMap changed;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (!unchanged(it.key(), entry.columns.value(it.key()), it.value()))
            changed.insert(it.key(), it.value());
    // An entry without a share never changes an owner, whatever the owner box holds.
    const bool ownerChanged = entry.share && entry.share->owner != owner;
    // When nothing differs, no transaction is opened and nothing is written.
    if (changed.isEmpty() && !ownerChanged)
        return false;

    // Commit is reached only after both updates return; a DbError thrown by either skips it.
    db::Transaction transaction;
    sql::update(QStringLiteral("tblHorseInfo"), changed, {QStringLiteral("HorseID"), entry.horseId()});
    if (ownerChanged)
        sql::update(QStringLiteral("tblMultiOwner"), {{QStringLiteral("OwnerID"), owner}},
                    {QStringLiteral("rowid"), entry.share->row});
    transaction.commit();
    return true;
}

int storeNewHorse(const QVariantMap& values, const QString& owner)
{
    QVariantMap row = values;
    // The owner box becomes the horse's creator column, OwnerName.
    row.insert(QStringLiteral("OwnerName"), owner);
    db::Transaction transaction;
    const int horseId = int(sql::insert(QStringLiteral("tblHorseInfo"), row));
    // The first share is added inside the same transaction, so commit happens only once both the
    // horse and its share are written.
    ownerhorse::addFirstShare(owner, horseId);
    transaction.commit();
    return horseId;
}

namespace {

// Reads the first column of each row and skips Null ones, so a list can hold fewer names than its
// table has rows.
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
    // RowID after the name keeps equal names in rowid order.
    return names(QStringLiteral("SELECT BreedType FROM tblBreedType ORDER BY BreedType ASC, RowID"));
}

QStringList colorNames()
{
    return names(QStringLiteral("SELECT ColorName FROM tblColorType ORDER BY ColorName ASC, RowID"));
}

QStringList locationNames()
{
    // Lower Priority comes first; LocationID orders locations of equal priority.
    return names(QStringLiteral("SELECT LocationName FROM tblLocation ORDER BY Priority ASC, LocationID"));
}

void clearPicture(int horseId)
{
    // Both columns become empty text rather than Null; hasPicture treats either as no picture.
    sql::update(QStringLiteral("tblHorseInfo"), {{QStringLiteral("Picture"), QStringLiteral("")}, {QStringLiteral("PicDesc"), QStringLiteral("")}},
                {QStringLiteral("HorseID"), horseId});
}

} // namespace horserecord
