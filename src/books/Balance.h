#pragma once

#include "platform/Currency.h"

#include <QString>

// What an owner owes at a location, the one figure the income window,
// the payment window, the statement and, through the payment rows that
// keep it, the payments report and the exports show.
namespace books {

// Every payment of the owner at the location, of every period, less every
// line of the owner's invoices there, credits included, so that an invoice
// lowers the balance by exactly its total. Above zero is a credit.
// Throws db::DbError, and storedmoney::Unreadable for a payment or a line
// whose amount is text that is no amount.
Currency balance(const QString& owner, qint64 locationId);
// The same, leaving out the lines of one invoice: the balance that invoice
// starts from, for an invoice whose own lines could not all be read.
Currency balanceLeavingOut(const QString& owner, qint64 locationId, qint64 invoiceId);
// What it runs: the payments, with the owner and LocationID bound; the
// invoices' lines, with the owner, LocationID and owner again. Each gives
// the sum of the numbers and whether an amount is text (storedmoney::Sum).
QString paidSql();
QString chargedSql();

} // namespace books
