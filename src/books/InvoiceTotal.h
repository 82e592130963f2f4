#pragma once

#include "platform/Currency.h"

#include <QString>

// An invoice's total is the sum of its lines, which hold their amounts as
// numbers. The header keeps the total as money text too, written in the
// form of the desk that saved it; reading the lines gives the same figure
// on every desk, to the unit.
namespace books {

// The total of the invoice whose ZZZ row a query names `invoice`, in
// Currency units: a whole number, 0 for an invoice without lines. Its lines
// are summed from the owner's invoice lines index alone.
QString invoiceTotalUnits(const QString& invoice);

inline Currency invoiceTotalOf(const QVariant& units) { return Currency::fromUnits(units.toLongLong()); }

} // namespace books
