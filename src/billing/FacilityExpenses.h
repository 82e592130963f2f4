#pragma once

#include "billing/BillingPeriod.h"
#include "platform/Currency.h"
#include "platform/StoredMoneyReading.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// A location's facility expenses of a calendar month: the common monthly
// bills (tblExpenseMonthly) and the miscellaneous purchases
// (tblExpenseMisc), their totals, and new rows typed into the entry boxes.
namespace expenses {

// The two expense tables, as far as the window and its totals need them.
struct Table {
    QString name;
    QString key;
    QString dateColumn;
    QString amountColumn;
};
const Table& monthlyTable();
const Table& miscTable();

// The types the expense type box offers, in this order; any other typed
// text is taken too.
const QStringList& expenseTypes();

// The month's first and last day; the last follows the Gregorian calendar
// (February has 29 days in 2028 and 2000, 28 in 2027 and 2100).
struct MonthDays {
    QDate first;
    QDate last;
};
MonthDays daysOf(const billing::MonthOfYear& month);

// The condition (with bound values) that selects a table's rows of the
// location dated in the month.
struct MonthRows {
    QString condition;
    QVariantList values;
};
MonthRows monthRows(const Table& table, qint64 locationId, const billing::MonthOfYear& month);

// A total that an expense whose amount is text that is no amount keeps
// from being made names that expense instead, and the other is made all
// the same.
struct MonthTotals {
    storedmoney::Reading miscellaneous{Currency(), {}};
    storedmoney::Reading monthly{Currency(), {}};

    // Both added, or what names the expense that keeps one from being made.
    storedmoney::Reading grandTotal() const { return storedmoney::added({miscellaneous, monthly}); }
};
MonthTotals monthTotals(qint64 locationId, const billing::MonthOfYear& month);
// What summing the table's month runs, the rows' values bound: the sum of
// the numbers and whether an amount is text (storedmoney::Sum).
QString monthSumSql(const Table& table, const MonthRows& rows);

// What an amount box holds once the user leaves it: the amount's money
// text, or nothing when the text does not read as money (an empty box
// included).
std::optional<QString> leftAmountText(const QString& typed);

// One expense as typed into the entry boxes: an expense has its amount, to
// the cent as typed money is stored (fieldform::typedMoney). Empty texts
// are stored as Null.
struct Entry {
    QDate date;
    QString description;   // the expense type of a monthly bill
    Currency amount;
    QString note;          // the remaining balance or the supplier
};
// The new row's key.
qint64 addMonthly(qint64 locationId, const Entry& entry);
qint64 addMiscellaneous(qint64 locationId, const Entry& entry);

} // namespace expenses
