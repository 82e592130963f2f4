/*
 * Parses invoice number text as a whole number and takes off the offset to give the invoice's ID.
 */
#include "books/InvoiceNumber.h"

#include "platform/LocaleFormat.h"

namespace books {

std::optional<qint64> invoiceIdOf(const QString& numberText)
{
    const std::optional<qint64> number = localeformat::parseWholeNumber(numberText);
    if (!number)
        return std::nullopt;
    return invoiceId(*number);
}

} // namespace books
