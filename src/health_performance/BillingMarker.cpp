/*
 * Finds and rewrites the billing word in care record notes, matching it in any letter case, and
 * reads a hoof service column's Yes.
 */
#include "health_performance/BillingMarker.h"

namespace billing {

namespace {
const QString Word = QStringLiteral("Billable");
}

bool isBillable(const QString& notes)
{
    return notes.contains(Word, Qt::CaseInsensitive);
}

QString billedNotes(const QString& notes, int invoiceNumber)
{
    QString billed = notes;
    // Only the bare word is replaced, so "(Billable)" billed on invoice 12 becomes "(Billed:
    // Invoice #12)" with its parentheses kept.
    return billed.replace(Word, QStringLiteral("Billed: Invoice #%1").arg(invoiceNumber), Qt::CaseInsensitive);
}

bool serviceDone(const QVariant& value)
{
    return value.toString().compare(QStringLiteral("YES"), Qt::CaseInsensitive) == 0;
}

} // namespace billing
