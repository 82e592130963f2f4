#pragma once

#include "platform/Currency.h"

#include <QString>
#include <QVariant>

// An invoice's total is the sum of its lines, which hold their amounts as
// numbers. The header keeps the total as money text too, written in the
// form of the desk that saved it; reading the lines gives the same figure
// on every desk, to the unit.
namespace books {

// The total of the invoice whose ZZZ row a query names `invoice`, in
// Currency units: a whole number, 0 for an invoice without lines; the text
// "text" when one of its lines holds its amount as text, which only
// invoiceTotalOf() reads. Its lines are summed from the owner's invoice
// lines index alone.
QString invoiceTotalUnits(const QString& invoice);

// The total of the invoice with that ID from what invoiceTotalUnits() gave
// for it: its units, or the amounts of its lines read one by one. Throws
// storedmoney::Unreadable for a line that holds no amount, db::DbError.
Currency invoiceTotalOf(const QVariant& units, qint64 invoiceId);

// What names a line of an invoice in a message: its description and the
// invoice's number.
QString lineRecord(const QString& description, qint64 invoiceId);

} // namespace books
