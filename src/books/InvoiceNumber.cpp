#include "books/InvoiceNumber.h"

namespace books {

std::optional<qint64> invoiceIdOf(const QString& numberText)
{
    bool ok = false;
    const qint64 number = numberText.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return invoiceId(number);
}

} // namespace books
