#include "export/ExportRows.h"

#include "books/Ledger.h"
#include "platform/Database.h"
#include "platform/RawRows.h"
#include "platform/StoredMoney.h"

#include <QStringList>
#include <array>

namespace exporting {

namespace {

// The columns a kind's rows are read from, in the order of a Row's values.
enum class Column { Date, StudFeeDate, Party, Subject, Amount, Due, Fee, Purse };
constexpr std::size_t ColumnCount = std::size_t(Column::Purse) + 1;

// Where a kind's rows are and how they map onto a Row: each column is
// selected in its place (NULL where the kind has none), then the table's
// own key, which names the record of an amount that cannot be read.
struct Source {
    const char* table;
    const char* key;        // the location or horse column
    const char* dateColumn; // what the range applies to
    std::array<const char*, ColumnCount> columns;
    const char* order;      // the table's own key: the order rows were added
    QString condition;      // more the rows must meet, or empty
};

// Where the table's own key is selected.
constexpr int RecordColumn = int(ColumnCount);

Source sourceOf(Kind kind)
{
    switch (kind) {
    case Kind::MainIncome:
        // Only payments go to the books, never the invoices' own ledger rows.
        return {"tblIncomeBoarding", "LocationID", "DatePaid",
                {"DatePaid", nullptr, "OwnerID", nullptr, "AmountPaid", "AmountDue", nullptr, nullptr}, "PaymentID",
                QStringLiteral(" AND ") + books::paymentRowsOnly()};
    case Kind::HorseSale:
        return {"tblBreedingSales", "LocationID", "SaleDate",
                {"SaleDate", nullptr, "NewOwner", "HorseSold", "SoldFor", nullptr, nullptr, nullptr}, "PriKey", ""};
    case Kind::OtherIncome:
        return {"tblBreedingIncome", "LocationID", "PaidDate",
                {"PaidDate", nullptr, "Note", "Service", "AmountRecieved", nullptr, nullptr, nullptr}, "PriKey", ""};
    case Kind::Stud:
        return {"tblStudBooking", "HorseID", "BreedDate",
                {"DateBookingFeePaid", "DateStudFeesPaid", "Owner", nullptr, "BookingFee", nullptr, "StudFee", nullptr},
                "StudBookingID", ""};
    case Kind::Expenses:
        return {"tblExpenseMonthly", "LocationID", "DatePaid",
                {"DatePaid", nullptr, "ExpenseTo", "ExpenseTo", "AmountPaid", nullptr, nullptr, nullptr}, "ExpenseID",
                ""};
    case Kind::MiscExpenses:
        return {"tblExpenseMisc", "LocationID", "ExpDate",
                {"ExpDate", nullptr, "Supplier", "ExpenseDescription", "Expense", nullptr, nullptr, nullptr}, "ExpID",
                ""};
    case Kind::Shows:
        return {"tblPerformance", "HorseID", "PerformanceDate",
                {"PerformanceDate", nullptr, nullptr, "ShowName", "WinningsValue", nullptr, "EntryFee", nullptr},
                "ClassID", ""};
    case Kind::Racing:
        return {"tblRaceRecords", "HorseID", "RaceDate",
                {"RaceDate", nullptr, nullptr, "Racetrack", "Winnings", nullptr, "EntryFee", "Purse"}, "RaceID", ""};
    }
    return {};
}

// The order rows are read in: the order they were added, which the files
// keep, or whichever the index gives, for a look that needs no order.
enum class Order { Stored, Any };

QString statementOf(const Source& source, bool ranged, Order order)
{
    QStringList selected;
    for (const char* column : source.columns)
        selected << QLatin1String(column ? column : "NULL");
    selected << QLatin1String(source.order);
    // Dates may carry a time of day, so the last day ends before the next one.
    const QString range = ranged ? QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(QLatin1String(source.dateColumn))
                                 : QString();
    const QString orderBy =
        order == Order::Stored ? QStringLiteral(" ORDER BY ") + QLatin1String(source.order) : QString();
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?%4%5%6")
        .arg(selected.join(QStringLiteral(", ")), QLatin1String(source.table), QLatin1String(source.key), range,
             source.condition, orderBy);
}

// Names the record of an amount as the windows name it: a payment as its
// account does, any other amount by its column, record and day.
QString recordOf(const db::RawRows& rows, Column column, const Source& source)
{
    const QString table = QLatin1String(source.table);
    const qint64 key = rows.integer(RecordColumn);
    if (table == books::LedgerTable && column == Column::Amount)
        return books::paymentRecord(key);
    return storedmoney::datedRecord(table, QLatin1String(source.columns[std::size_t(column)]), key,
                                    rows.text(int(Column::Date)));
}

// An amount as the data base holds it, rounded to cents; none counts as
// zero. Text in an amount column (a farm's older rows may hold money text)
// reads as stored money text, and stops the export when it is no amount.
Currency moneyOf(const db::RawRows& rows, Column column, const Source& source)
{
    const int at = int(column);
    std::optional<Currency> amount;
    if (rows.isInteger(at))
        amount = Currency::fromWhole(rows.integer(at));
    else if (rows.isReal(at))
        amount = Currency::fromDouble(rows.real(at));
    else if (!rows.isNull(at))
        amount = storedmoney::read(rows.text(at), [&] { return recordOf(rows, column, source); });
    return amount.value_or(Currency()).roundedToCents();
}

Row rowOf(const db::RawRows& rows, const Source& source)
{
    return {rows.date(int(Column::Date)),
            rows.date(int(Column::StudFeeDate)),
            rows.text(int(Column::Party)),
            rows.text(int(Column::Subject)),
            moneyOf(rows, Column::Amount, source),
            moneyOf(rows, Column::Due, source),
            moneyOf(rows, Column::Fee, source),
            moneyOf(rows, Column::Purse, source)};
}

int readRows(Kind kind, qint64 locationOrHorse, const std::optional<DateRange>& range, Order order,
             const RowTaker& take)
{
    const Source source = sourceOf(kind);
    QVariantList values{locationOrHorse};
    if (range)
        values << db::toDbDate(range->first) << db::toDbDate(range->last.addDays(1));
    db::RawRows rows(statementOf(source, range.has_value(), order), values);
    int undated = 0;
    while (rows.next()) {
        const Row row = rowOf(rows, source);
        if (kind == Kind::Stud) {
            if (!bookingFeePaid(row) && !studFeePaid(row))
                continue;
        } else if (!row.date.isValid()) {
            ++undated;
            continue;
        }
        if (!take(row))
            break;
    }
    return undated;
}

} // namespace

int forEachRow(Kind kind, qint64 locationOrHorse, const std::optional<DateRange>& range, const RowTaker& take)
{
    return readRows(kind, locationOrHorse, range, Order::Stored, take);
}

QString rowsSql(Kind kind)
{
    return statementOf(sourceOf(kind), true, Order::Stored);
}

QString lookSql(Kind kind)
{
    return statementOf(sourceOf(kind), true, Order::Any);
}

bool anyRowToWrite(Kind kind, qint64 locationOrHorse, const std::optional<DateRange>& range, int& undated)
{
    // In the index's order, which sorts nothing: the first row to write
    // ends the look.
    bool found = false;
    undated = readRows(kind, locationOrHorse, range, Order::Any, [&found](const Row&) {
        found = true;
        return false;
    });
    return found;
}

Selection select(Kind kind, qint64 locationOrHorse, const std::optional<DateRange>& range)
{
    Selection selection;
    selection.undated = forEachRow(kind, locationOrHorse, range, [&selection](const Row& row) {
        selection.rows << row;
        return true;
    });
    return selection;
}

Rows rowsOf(const QList<Row>& rows)
{
    return [&rows](const RowTaker& take) {
        for (const Row& row : rows)
            if (!take(row))
                return;
    };
}

} // namespace exporting
