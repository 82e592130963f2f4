/*
 * Reads and writes a location's facility expenses in two tables, monthly bills and miscellaneous
 * costs, each described by its name, key, date column and amount column. For a month, daysOf gives
 * its first and last day, monthRows turns these into a bound location-and-date condition, and
 * monthSum passes that condition to storedmoney::sum. monthTotals runs monthSum once per table.
 * The add functions insert one Entry each and store empty text as null.
 */
#include "billing/FacilityExpenses.h"

#include "common/FieldForm.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

#include <QVariantMap>

namespace expenses {

const Table& monthlyTable()
{
    static const Table table{QStringLiteral("tblExpenseMonthly"), QStringLiteral("ExpenseID"),
                             QStringLiteral("DatePaid"), QStringLiteral("AmountPaid")};
    return table;
}

const Table& miscTable()
{
    static const Table table{QStringLiteral("tblExpenseMisc"), QStringLiteral("ExpID"), QStringLiteral("ExpDate"),
                             QStringLiteral("Expense")};
    return table;
}

const QStringList& expenseTypes()
{
    static const QStringList types{QStringLiteral("Insurance"),    QStringLiteral("Lease Payment"),
                                   QStringLiteral("Mortgage Payment"), QStringLiteral("Electric"),
                                   QStringLiteral("Water"),        QStringLiteral("Other Utility"),
                                   QStringLiteral("Feed (ex Hay, Grain)"), QStringLiteral("Labor")};
    return types;
}

// Uses QDate::daysInMonth for the last day, so February 2024 gives 2024-02-01 and 2024-02-29.
MonthDays daysOf(const billing::MonthOfYear& month)
{
    const QDate first(month.year, month.month, 1);
    return {first, QDate(month.year, month.month, first.daysInMonth())};
}

// The three values bind in order: location, then the first and last day. BETWEEN includes both
// ends, so the whole last day counts.
MonthRows monthRows(const Table& table, qint64 locationId, const billing::MonthOfYear& month)
{
    const MonthDays days = daysOf(month);
    // Dates are ISO text, so the month is a range of text.
    return {QStringLiteral("LocationID = ? AND %1 BETWEEN ? AND ?").arg(sql::quoteIdentifier(table.dateColumn)),
            {locationId, db::toDbDate(days.first), db::toDbDate(days.last)}};
}

// Both result columns come from sql helpers applied to the quoted amount column; rows.values must
// be bound when this runs.
QString monthSumSql(const Table& table, const MonthRows& rows)
{
    const QString amount = sql::quoteIdentifier(table.amountColumn);
    return QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4")
        .arg(sql::currencyUnitsSum(amount), sql::anyMoneyText(amount), sql::quoteIdentifier(table.name),
             rows.condition);
}

namespace {

// Gives storedmoney::sum the total statement and a second statement listing each month row whose
// amount holdsMoneyText, ordered by key. It also gives a function that names such a row as a dated
// record of this table.
Currency monthSum(const Table& table, qint64 locationId, const billing::MonthOfYear& month)
{
    const MonthRows rows = monthRows(table, locationId, month);
    const QString amount = sql::quoteIdentifier(table.amountColumn);
    const QString key = sql::quoteIdentifier(table.key);
    const storedmoney::Sum sum{
        monthSumSql(table, rows),
        QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 AND %6 ORDER BY %2")
            .arg(amount, key, sql::quoteIdentifier(table.dateColumn), sql::quoteIdentifier(table.name), rows.condition,
                 sql::holdsMoneyText(amount)),
        [&table](const QSqlQuery& row) { return storedmoney::datedRecord(table.name, table.amountColumn, row); }};
    return storedmoney::sum(sum, rows.values);
}

// Null for an empty text, as a box left empty stores nothing.
QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

// The miscellaneous total comes first and the monthly one second, each read through
// storedmoney::reading.
MonthTotals monthTotals(qint64 locationId, const billing::MonthOfYear& month)
{
    const auto total = [&](const Table& table) {
        return storedmoney::reading([&] { return monthSum(table, locationId, month); });
    };
    return {total(miscTable()), total(monthlyTable())};
}

// Returns nothing when fieldform::typedMoney finds no amount; otherwise returns the amount
// rewritten as locale currency text.
std::optional<QString> leftAmountText(const QString& typed)
{
    const std::optional<Currency> amount = fieldform::typedMoney(typed);
    if (!amount)
        return std::nullopt;
    return localeformat::currencyText(*amount);
}

// Returns what sql::insert gives for the new row. The description goes to ExpenseTo and the note
// to RemainingBalance.
qint64 addMonthly(qint64 locationId, const Entry& entry)
{
    return sql::insert(monthlyTable().name, {{QStringLiteral("LocationID"), locationId},
                                             {QStringLiteral("DatePaid"), db::toDbDate(entry.date)},
                                             {QStringLiteral("ExpenseTo"), textOrNull(entry.description)},
                                             {QStringLiteral("AmountPaid"), entry.amount.toDbValue()},
                                             {QStringLiteral("RemainingBalance"), textOrNull(entry.note)}});
}

// The amount goes to Expense, the column monthSum totals for this table.
qint64 addMiscellaneous(qint64 locationId, const Entry& entry)
{
    return sql::insert(miscTable().name, {{QStringLiteral("ExpDate"), db::toDbDate(entry.date)},
                                          {QStringLiteral("ExpenseDescription"), textOrNull(entry.description)},
                                          {QStringLiteral("Expense"), entry.amount.toDbValue()},
                                          {QStringLiteral("Supplier"), textOrNull(entry.note)},
                                          {QStringLiteral("LocationID"), locationId}});
}

} // namespace expenses
