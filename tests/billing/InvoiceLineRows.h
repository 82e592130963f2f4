#pragma once

#include "billing/InvoiceLines.h"

#include <QStringList>

// Invoice lines as the editor lists them, "description=amount text", for
// comparing whole lists at once.
inline QStringList lineRows(const QList<billing::InvoiceLine>& lines)
{
    QStringList rows;
    for (const billing::InvoiceLine& line : lines)
        rows << line.description + QLatin1Char('=') + line.amountText();
    return rows;
}
