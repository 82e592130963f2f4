#include "export/ExportRows.h"

#include "books/Ledger.h"
#include "platform/Database.h"
#include "platform/RawRows.h"
#include "platform/StoredMoney.h"

namespace exporting {

namespace {

// Where a kind's rows are and how they map onto a Row: the columns are
// selected in the order date, stud fee date, party, subject, amount, due,
// fee, purse (NULL where the kind has none).
struct Source {
    const char* table;
    const char* key;        // the location or horse column
    const char* dateColumn; // what the range applies to
    const char* columns;
    const char* order;      // the table's own key: the order rows were added
    QString condition;      // more the rows must meet, or empty
};

Source sourceOf(Kind kind)
{
    switch (kind) {
    case Kind::MainIncome:
        // Only payments go to the books, never the invoices' own ledger rows.
        return {"tblIncomeBoarding", "LocationID", "DatePaid",
                "DatePaid, NULL, OwnerID, NULL, AmountPaid, AmountDue, NULL, NULL", "PaymentID",
                QStringLiteral(" AND ") + books::paymentRowsOnly()};
    case Kind::HorseSale:
        return {"tblBreedingSales", "LocationID", "SaleDate",
                "SaleDate, NULL, NewOwner, HorseSold, SoldFor, NULL, NULL, NULL", "PriKey", ""};
    case Kind::OtherIncome:
        return {"tblBreedingIncome", "LocationID", "PaidDate",
                "PaidDate, NULL, Note, Service, AmountRecieved, NULL, NULL, NULL", "PriKey", ""};
    case Kind::Stud:
        return {"tblStudBooking", "HorseID", "BreedDate",
                "DateBookingFeePaid, DateStudFeesPaid, Owner, NULL, BookingFee, NULL, StudFee, NULL",
                "StudBookingID", ""};
    case Kind::Expenses:
        return {"tblExpenseMonthly", "LocationID", "DatePaid",
                "DatePaid, NULL, ExpenseTo, ExpenseTo, AmountPaid, NULL, NULL, NULL", "ExpenseID", ""};
    case Kind::MiscExpenses:
        return {"tblExpenseMisc", "LocationID", "ExpDate",
                "ExpDate, NULL, Supplier, ExpenseDescription, Expense, NULL, NULL, NULL", "ExpID", ""};
    case Kind::Shows:
        return {"tblPerformance", "HorseID", "PerformanceDate",
                "PerformanceDate, NULL, NULL, ShowName, WinningsValue, NULL, EntryFee, NULL", "ClassID", ""};
    case Kind::Racing:
        return {"tblRaceRecords", "HorseID", "RaceDate",
                "RaceDate, NULL, NULL, Racetrack, Winnings, NULL, EntryFee, Purse", "RaceID", ""};
    }
    return {};
}

// The order rows are read in: the order they were added, which the files
// keep, or whichever the index gives, for a look that needs no order.
enum class Order { Stored, Any };

QString statementOf(const Source& source, bool ranged, Order order)
{
    // Dates may carry a time of day, so the last day ends before the next one.
    const QString range = ranged ? QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(QLatin1String(source.dateColumn))
                                 : QString();
    const QString orderBy =
        order == Order::Stored ? QStringLiteral(" ORDER BY ") + QLatin1String(source.order) : QString();
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?%4%5%6")
        .arg(QLatin1String(source.columns), QLatin1String(source.table), QLatin1String(source.key), range,
             source.condition, orderBy);
}

// An amount as the data base holds it, rounded to cents; none counts as
// zero. Text in an amount column (a farm's older rows may hold money text)
// reads as stored money text, and stops the export when it is no amount.
Currency moneyOf(const db::RawRows& rows, int column, const Source& source)
{
    std::optional<Currency> amount;
    if (rows.isInteger(column))
        amount = Currency::fromWhole(rows.integer(column));
    else if (rows.isReal(column))
        amount = Currency::fromDouble(rows.real(column));
    else if (!rows.isNull(column))
        amount = storedmoney::read(rows.text(column), [&rows, &source] {
            return QStringLiteral("an amount of %1 dated %2 (%3)")
                .arg(QLatin1String(source.table), rows.text(0), rows.text(2));
        });
    return amount.value_or(Currency()).roundedToCents();
}

Row rowOf(const db::RawRows& rows, const Source& source)
{
    return {rows.date(0),
            rows.date(1),
            rows.text(2),
            rows.text(3),
            moneyOf(rows, 4, source),
            moneyOf(rows, 5, source),
            moneyOf(rows, 6, source),
            moneyOf(rows, 7, source)};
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
