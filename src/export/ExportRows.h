#pragma once

#include "export/ExportKind.h"
#include "platform/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The rows an export writes, read from the farm's money and performance
// tables into the few values the files use.
namespace exporting {

// One row of the kind's table. Amounts are rounded to cents as read; an
// amount without a value counts as zero.
struct Row {
    QDate date{};       // the day of the movement; stud: the booking fee's payment
    QDate studFeeDate{};  // stud: the day the stud fee was paid
    QString party{};    // owner, buyer, payer, mare owner, payee or supplier
    QString subject{};  // horse sold, service, expense, show or racetrack
    Currency amount{};  // payment, price, income, booking fee, expense or winnings
    Currency due{};     // invoice payments: the amount that was due
    Currency fee{};     // stud fee; the entry fee of a show or race
    Currency purse{};   // races: the jockey's purse
};

// A stud booking's fee has been received, and is written, once the day it
// was paid is known; a booking with neither fee paid gives the file nothing.
inline bool bookingFeePaid(const Row& row) { return row.date.isValid(); }
inline bool studFeePaid(const Row& row) { return row.studFeeDate.isValid(); }

// The first and last day of a range, both included.
struct DateRange {
    QDate first;
    QDate last;
};

struct Selection {
    QList<Row> rows;    // the rows to write, in the order they were added
    int undated = 0;    // rows left out because they have no date
};

// Takes one row; false stops the reading.
using RowTaker = std::function<bool(const Row&)>;
// Hands rows to a taker one at a time, so that a year of a busy location
// is written without being held whole.
using Rows = std::function<void(const RowTaker&)>;

// Hands the rows of the location or horse (by the kind), dated within the
// range or all of them, to `take` in the order they were added, until it
// returns false. A row without a date cannot be booked and is counted
// instead; a stud booking's fees carry dates of their own, so its rows are
// taken when a fee has been paid and passed over quietly when none has.
// Returns the undated rows among those read. Throws db::DbError.
int forEachRow(Kind kind, qint64 locationOrHorse, const std::optional<DateRange>& range, const RowTaker& take);
// What it runs over a range: the location or horse, the range's first day
// and the day after its last bound.
QString rowsSql(Kind kind);

// Whether the location or horse has a row to write; when it has none,
// `undated` gets the rows left out for having no date. Throws db::DbError.
bool anyRowToWrite(Kind kind, qint64 locationOrHorse, const std::optional<DateRange>& range, int& undated);
// What it runs over a range, bound as rowsSql's is: in no order, the
// first row to write ends the look.
QString lookSql(Kind kind);

// The same rows all at once, with the undated counted. Throws db::DbError.
Selection select(Kind kind, qint64 locationOrHorse, const std::optional<DateRange>& range);

// The rows of a list, handed over as the writers take them.
Rows rowsOf(const QList<Row>& rows);

} // namespace exporting
