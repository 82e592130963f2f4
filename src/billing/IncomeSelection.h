#pragma once

#include "books/InvoiceNumber.h"
#include "platform/Currency.h"

#include <QString>
#include <optional>

// What the income window shows, as the windows it opens read it: the
// invoice editor, the payment window, the statement and the export.
struct IncomeSelection {
    QString owner;              // the selected owner account; empty when none
    QString period;             // the billing tab's period: "March/2026"
    // The account balance shown; none when the account could not be read.
    std::optional<Currency> balance;
    QString invoiceNumberText;  // the selected entry of the invoice list
    QString ledgerRowText;      // the selected payment's ledger row
    qint64 locationId = 0;
    QString locationName;

    bool hasOwner() const { return !owner.isEmpty(); }
    // The selected invoice's ID; nothing when the entry is no number
    // ("None This Month", or nothing selected).
    std::optional<qint64> invoiceId() const { return books::invoiceIdOf(invoiceNumberText); }
    std::optional<qint64> ledgerRow() const
    {
        bool ok = false;
        const qint64 row = ledgerRowText.trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(row) : std::nullopt;
    }
};
