#pragma once

#include <QString>
#include <QVariant>

// What the notes of a care record say about billing. Adding a record with a
// fee may mark it "(Billable)"; the invoice editor bills every marked record
// of an owner's horses and turns the word into the invoice's number, so the
// record is billed once. Users type the marker too, in any letter case.
namespace billing {

inline const QString Marker = QStringLiteral("(Billable)");

// Whether the notes carry the word "Billable", in any letter case, as the
// invoice editor's Like "%Billable%" finds it.
bool isBillable(const QString& notes);

// The notes once billed on that invoice: every "Billable", in any letter
// case, becomes "Billed: Invoice #" and the number; the rest stays.
QString billedNotes(const QString& notes, int invoiceNumber);

// Whether a hoof service column (Trim, Reset, NewShoes) says the service was
// done: "Yes" in any letter case.
bool serviceDone(const QVariant& value);

} // namespace billing
