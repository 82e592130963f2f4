#pragma once

#include "platform/Currency.h"
#include "platform/StoredMoneyReading.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the income window shows of a location in a billing period: its
// owner accounts and its totals; and the invoice search.
namespace income {

// The owner accounts of the location in the period: every co-owner of the
// horses kept there, then the owners invoiced there in the period. Each
// owner is listed once, whatever the letter case of its name.
QStringList ownerAccounts(qint64 locationId, const QString& period);
// What it runs: the co-owners, the LocationID bound; the owners invoiced,
// the period and the LocationID's text bound.
QString coOwnersSql();
QString invoicedOwnersSql();

// A total that a payment, sale or other income whose amount is text that
// is no amount keeps from being made names that record instead, and the
// others are made all the same.
struct MonthTotals {
    storedmoney::Reading services{Currency(), {}};   // the ledger's AmountPaid
    storedmoney::Reading horseSales{Currency(), {}};
    storedmoney::Reading otherIncome{Currency(), {}};

    // The three added, or what names the first record that keeps one from
    // being made.
    storedmoney::Reading grandTotal() const;
};
MonthTotals monthTotals(qint64 locationId, const QString& period);
// What it runs, each statement with the LocationID and period bound: the
// sum of the numbers and whether an amount is text (storedmoney::Sum).
QStringList monthTotalsSql();

struct FoundInvoice {
    QString period;
    QString owner;
};
// The invoice with that ID when it belongs to the location.
std::optional<FoundInvoice> findInvoice(qint64 invoiceId, qint64 locationId);

} // namespace income
