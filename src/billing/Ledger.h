#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

// The owner ledger tblIncomeBoarding. It holds two kinds of rows:
//  - payment rows, written by the payment window, whose AmountPaid is the
//    amount received (never zero: an empty or zero payment is refused);
//  - invoice rows, one for each new invoice with a total above zero, whose
//    AmountPaid is 0, AmountDue minus the invoice total and NewBalance the
//    balance shown less that total.
// An owner's balance and a month's services income sum AmountPaid, so an
// invoice row adds nothing to either: the invoice lowers the balance
// through its lines alone and is never counted as income. Whatever lists
// payments (the account, statements, reports, exports) takes payment rows
// only.
namespace ledger {

inline const QString Table = QStringLiteral("tblIncomeBoarding");
inline const QString Key = QStringLiteral("PaymentID");

// The SQL condition that keeps a query to payment rows.
QString paymentRowsOnly();

// A new invoice as the invoice editor saves it.
struct NewInvoice {
    QString period;          // "March/2026"
    qint64 locationId = 0;
    QString owner;
    QDate created;
    Currency balanceShown;   // the owner's balance before the invoice
    Currency total;
};
// The invoice row's columns; nothing when the total is not above zero,
// for such an invoice gets no row.
std::optional<QVariantMap> invoiceRow(const NewInvoice& invoice);
// Writes the invoice row when the invoice gets one; true when it did.
bool addInvoiceRow(const NewInvoice& invoice);

// Every column of one ledger row by name; nothing when no row has that key.
std::optional<QVariantMap> readRow(qint64 paymentId);
qint64 insertRow(const QVariantMap& columns);
// Writes the columns (at least one) into the row; false when the row is gone.
bool updateRow(qint64 paymentId, const QVariantMap& columns);
// False when the row is gone.
bool deleteRow(qint64 paymentId);

} // namespace ledger
