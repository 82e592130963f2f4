#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// An invoice is known to the user by its number, its ZZZ ID plus 1000;
// queries, invoice lines and billed marks lead from one to the other.
namespace books {

inline constexpr qint64 InvoiceNumberOffset = 1000;
inline constexpr qint64 invoiceNumber(qint64 id) { return id + InvoiceNumberOffset; }
inline constexpr qint64 invoiceId(qint64 number) { return number - InvoiceNumberOffset; }
// The ID of an invoice number as typed or listed ("1005" gives 5); nothing
// for text that is no whole number.
std::optional<qint64> invoiceIdOf(const QString& numberText);

} // namespace books
