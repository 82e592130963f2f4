#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

// The owner ledger tblIncomeBoarding. It holds two kinds of rows:
//  - payment rows, written by the payment window, whose AmountPaid is the
//    amount received (never zero: an empty or zero payment is refused);
//  - invoice rows, one for each invoice with a total above zero, whose
//    AmountPaid is 0, AmountDue minus the invoice total and NewBalance the
//    balance before the invoice less that total. The row follows the
//    invoice's total when the invoice is stored again.
// An owner's balance and a month's services income sum AmountPaid, so an
// invoice row adds nothing to either: the invoice lowers the balance
// through its lines alone and is never counted as income. Whatever lists
// payments (the account, statements, reports, exports) takes payment rows
// only.
namespace books {

inline const QString LedgerTable = QStringLiteral("tblIncomeBoarding");
inline const QString LedgerKey = QStringLiteral("PaymentID");

// The SQL condition that keeps a query of the ledger to payment rows: those
// whose AmountPaid holds an amount other than 0, in any stored form (0,
// "$0.00", "0,00 €", a blank are none), and those whose AmountPaid is no
// amount, which are kept for their reader to name rather than dropped.
QString paymentRowsOnly();

// What names the amount of a payment in a message.
QString paymentRecord(qint64 paymentId);
// The amount a payment row's AmountPaid holds; nothing for Null or a blank
// text. Throws storedmoney::Unreadable naming the payment for text that is
// no amount.
std::optional<Currency> paidAmount(const QVariant& stored, qint64 paymentId);

// A new invoice as the invoice editor saves it.
struct NewInvoice {
    QString period;          // "March/2026"
    qint64 locationId = 0;
    QString owner;
    QDate created;
    // The owner's balance before the invoice; none where a record of the
    // account keeps it from being made.
    std::optional<Currency> balanceShown;
    Currency total;
};
// The invoice row's columns; nothing when the total is not above zero,
// for such an invoice gets no row. Without a balance before it, the row
// holds none before or after.
std::optional<QVariantMap> newInvoiceRow(const NewInvoice& invoice);
// Writes the invoice row when the invoice gets one; true when it did.
bool addNewInvoiceRow(const NewInvoice& invoice);

// An invoice stored before, as its ledger row names it.
struct StoredInvoice {
    QString period;          // the invoice's own billing period
    qint64 locationId = 0;
    QString owner;
    Currency total;          // the total stored with the invoice
};
// The ledger row the invoice's creation wrote: the owner's row at the
// location in the invoice's period with nothing paid and the stored total
// due (the newest of several alike), its amounts read as stored money, in
// numbers or money text. Nothing for an invoice whose total was not above
// zero, or whose row is gone. A row whose paid amount is no amount is a
// payment, no invoice's row. Throws storedmoney::Unreadable, naming the
// row, for an amount due of a row with nothing paid that is none.
std::optional<qint64> findInvoiceRow(const StoredInvoice& invoice);
// What it reads: the owner's rows at the location in a period, newest
// first; the owner, the location and the period bound.
QString invoiceRowsSql();
// The invoice's row follows its new total: minus the total due, the
// balance before less the total after, none where the row keeps no balance
// before that reads; removed when the total is no longer above zero. An
// invoice without a row gets none. Runs in the caller's transaction.
void followInvoiceTotal(const StoredInvoice& invoice, Currency newTotal);

// The ledger row of an invoice being saved, however it was opened: the row
// of the invoice as `stored` before (nothing stored: a total of zero)
// follows the new total; an invoice without one gets one as a new invoice
// does when its total is above zero, from the balance before the invoice:
// the balance shown, which counts the stored invoice, without it. Runs in
// the caller's transaction.
void storeInvoiceRow(const StoredInvoice& stored, const NewInvoice& saved);

// Every column of one ledger row by name; nothing when no row has that key.
std::optional<QVariantMap> readLedgerRow(qint64 paymentId);
qint64 insertLedgerRow(const QVariantMap& columns);
// Writes the columns (at least one) into the row; false when the row is gone.
bool updateLedgerRow(qint64 paymentId, const QVariantMap& columns);
// False when the row is gone.
bool deleteLedgerRow(qint64 paymentId);

} // namespace books
