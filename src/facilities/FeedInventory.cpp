/*
 * Reads, checks and stores dated feed counts, using tablesOf() to pick the count table, type
 * column and lookup table for each kind. counts() turns stored rows into the texts the boxes show.
 * check() finds the first box that cannot be stored, and store() then inserts the count or updates
 * the row it was read from, addressing rows by rowid.
 */
#include "facilities/FeedInventory.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

#include <QVariantMap>

#include <optional>
#include <stdexcept>

namespace feedinventory {

namespace {

// A measure as stored, in the desk's form (the column keeps a number typed
// on another desk as its text); text that is no number as it stands, for
// the count's check to refuse.
QString numberText(const QVariant& value, int decimals = -1)
{
    // A value that reads as an amount is shown in the desk's number form with the decimals asked
    // for; anything else is shown as its stored text.
    const std::optional<Currency> number = storedmoney::amountIn(value);
    return number ? localeformat::numberText(number->toDouble(), decimals) : value.toString();
}

QString orBlank(const QString& text)
{
    // Only the empty text changes; any other text, blanks included, is stored as it stands.
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// A quantity of the count as its box reads: one that reads as no number is
// refused, naming the count, and is never stored as anything else.
QVariant quantityValue(const QString& text, const QString& what, const QString& typeName, const CountForm& form)
{
    const std::optional<Currency> quantity = localeformat::parseCurrency(text);
    // The throw leaves store() before any write, because store() builds all its values before
    // inserting or updating.
    if (!quantity)
        throw std::invalid_argument(QStringLiteral("The %1 \"%2\" of the %3 count of %4 is not a number.")
                                        .arg(what, text, typeName, form.date)
                                        .toStdString());
    return quantity->toDbValue();
}

} // namespace

const Tables& tablesOf(Kind kind)
{
    static const Tables hay{QStringLiteral("tblHayTypesInventory"), QStringLiteral("HayType"), QStringLiteral("tblHayType")};
    static const Tables grain{QStringLiteral("tblGrainInventory"), QStringLiteral("GrainType"),
                              QStringLiteral("tblGrainTypes")};
    static const Tables supplement{QStringLiteral("tblSupInventory"), QStringLiteral("SupType"),
                                   QStringLiteral("tblSupType")};
    // Supplement breaks out to the return after the switch, so that return also serves any value
    // outside the three kinds.
    switch (kind) {
    case Kind::Hay: return hay;
    case Kind::Grain: return grain;
    case Kind::Supplement: break;
    }
    return supplement;
}

QStringList typeNames(Kind kind)
{
    const Tables& tables = tablesOf(kind);
    QSqlQuery query = db::run(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                  .arg(sql::quoteIdentifier(tables.typeColumn), sql::quoteIdentifier(tables.lookup)));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QList<Count> counts(Kind kind, qint64 locationId, const QString& typeName)
{
    const Tables& tables = tablesOf(kind);
    const bool hay = kind == Kind::Hay;
    // The three measure columns always sit at positions 2 to 4, with the absent ones selected as
    // NULL, so the reading below needs no branch: positions 0 to 6 are rowid, date, tonnage, bale
    // weight, amount, grade and note.
    const QString measures = hay ? QStringLiteral("Tonage, WeightPerBail, NULL") : QStringLiteral("NULL, NULL, Amount");
    // Ties on a date fall to rowid, so of two counts on one day, the one stored later comes last.
    QSqlQuery query = db::run(QStringLiteral("SELECT rowid, DateEdited, %1, Grade, Note FROM %2 "
                                             "WHERE LocationID = ? AND %3 = ? ORDER BY DateEdited ASC, rowid ASC")
                                  .arg(measures, sql::quoteIdentifier(tables.counts),
                                       sql::quoteIdentifier(tables.typeColumn)),
                              {locationId, typeName});
    QList<Count> found;
    while (query.next()) {
        const QDate date = db::fromDbDate(query.value(1));
        // A date that cannot be read is shown as its stored text. The tonnage is shown with two
        // decimals, the bale weight with numberText's default, and the amount as its plain stored
        // text.
        found.append({query.value(0).toLongLong(),
                      {date.isValid() ? localeformat::shortDate(date) : query.value(1).toString(),
                       numberText(query.value(2), 2), numberText(query.value(3)), query.value(4).toString(),
                       query.value(5).toString(), query.value(6).toString()}});
    }
    return found;
}

Problem check(Kind kind, const CountForm& form, const QDate& today)
{
    if (kind == Kind::Hay) {
        // Grain and supplement amounts are not checked here; for those kinds only the date is.
        if (!localeformat::isNumeric(form.tonnage))
            return Problem::Tonnage;
        if (!localeformat::isNumeric(form.baleWeight))
            return Problem::BaleWeight;
    }
    if (!localeformat::parseShortDate(form.date, today).isValid())
        return Problem::Date;
    return Problem::None;
}

qint64 store(Kind kind, qint64 locationId, const QString& typeName, const CountForm& form,
             std::optional<qint64> rowid, const QDate& today)
{
    const Tables& tables = tablesOf(kind);
    // The date is stored as parsed from its box, so check() should have accepted it first.
    QVariantMap values{{QStringLiteral("LocationID"), locationId},
                       {tables.typeColumn, typeName},
                       {QStringLiteral("DateEdited"), db::toDbDate(localeformat::parseShortDate(form.date, today))},
                       {QStringLiteral("Grade"), orBlank(form.grade)},
                       {QStringLiteral("Note"), orBlank(form.notes)}};
    if (kind == Kind::Hay) {
        values.insert(QStringLiteral("Tonage"), quantityValue(form.tonnage, QStringLiteral("tonnage"), typeName, form));
        values.insert(QStringLiteral("WeightPerBail"),
                      quantityValue(form.baleWeight, QStringLiteral("bale weight"), typeName, form));
    } else {
        // The amount is stored as the box's text, not parsed.
        values.insert(QStringLiteral("Amount"), form.amount);
    }
    // Without a rowid, the new row's rowid is returned; with one, that row is updated and the same
    // rowid is returned.
    if (!rowid)
        return sql::insert(tables.counts, values);
    sql::update(tables.counts, values, {QStringLiteral("rowid"), *rowid});
    return *rowid;
}

void remove(Kind kind, qint64 rowid)
{
    sql::remove(tablesOf(kind).counts, {QStringLiteral("rowid"), rowid});
}

bool isDatedToday(const QString& dateText, const QDate& today)
{
    // Text that is no date parses as invalid and so never equals a valid today.
    return localeformat::parseShortDate(dateText, today) == today;
}

} // namespace feedinventory
