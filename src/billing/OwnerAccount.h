#pragma once

#include "platform/Currency.h"
#include "platform/StoredMoneyReading.h"

#include <QList>
#include <QString>
#include <optional>

// An owner's account at a location: the balance over every period
// (books/Balance.h), and the invoices and payments of one billing period.
namespace account {

// An amount of the account that a record kept from being read names that
// record (storedmoney::Reading::unreadable), and the account is read all
// the same: the other records are shown, that one can be mended.
struct InvoiceEntry {
    qint64 id = 0;
    storedmoney::Reading total;   // the sum of its lines
};

struct PaymentEntry {
    qint64 paymentId = 0;
    QString dateText;    // the locale's short date
    storedmoney::Reading amount;
    QString storedAmount; // as stored, for an amount that cannot be read
};

struct MonthAccount {
    storedmoney::Reading balance{Currency(), {}};   // above zero is a credit
    QList<InvoiceEntry> invoices;   // by invoice number
    QList<PaymentEntry> payments;   // payment rows only, as recorded
};

// The account of the owner at the location with the invoices whose period
// begins with the period text and the payments recorded in that period.
MonthAccount read(const QString& owner, qint64 locationId, const QString& period);
// What it runs besides the balance: the invoices, with a LIKE pattern of
// the period, the owner and the LocationID's text bound; the payments, with
// the owner, period and LocationID bound.
QString invoicesSql();
QString paymentsSql();

// The total of the owner's latest invoice at the location, whatever its
// period; nothing when there is none.
std::optional<Currency> latestInvoiceTotal(const QString& owner, qint64 locationId);

// The balance a payment or an invoice of the account starts from: the one
// shown, or, when none could be read there, the balance read now; where a
// record keeps it from being made, the message naming that record, so that
// the payment or invoice is made all the same, without one.
storedmoney::Reading balanceFrom(const std::optional<Currency>& shown, const QString& owner, qint64 locationId);
// The same for a statement, which prints it: throws storedmoney::Unreadable
// saying that there is none to start from, and why.
Currency startingBalance(const std::optional<Currency>& shown, const QString& owner, qint64 locationId);

} // namespace account
