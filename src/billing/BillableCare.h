#pragma once

#include "billing/InvoiceLines.h"

#include <QList>
#include <QString>
#include <QStringList>

// Care and training records marked billable become invoice lines of the
// owners who hold shares in the horse, each at the owner's share, and are
// marked billed with the invoice's number so that no later invoice bills
// them again.
namespace billing {

struct BilledCare {
    QList<InvoiceLine> lines;
    // The records left billable because their cost is not an amount, each
    // named as its line would have been.
    QStringList leftOut;
};

// Runs the seven passes (training, vaccination, worming, hoof care, leg
// watch, general health, Coggins) for the owner's shares, marking each
// record billed on that invoice, in one transaction. Throws db::DbError;
// then nothing is marked.
BilledCare billCare(const QString& owner, int invoiceNumber);

// The message naming the records left out; empty when there are none.
QString leftOutMessage(const QStringList& leftOut);
inline const QString LeftOutTitle = QStringLiteral("Billable Services");

// The notes of a record billed on that invoice, billable again: only that
// whole number, so undoing invoice 1005 leaves a mark of 10050 alone.
QString unbilledNotes(const QString& notes, int invoiceNumber);

// Makes every record billed on that invoice billable again, when the
// invoice is deleted. Throws db::DbError; the caller holds the transaction.
void unbillInvoice(int invoiceNumber);

} // namespace billing
