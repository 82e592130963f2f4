#pragma once

#include "billing/InvoiceLines.h"
#include "books/BilledMarks.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Care and training records marked billable become invoice lines of the
// owners who hold shares in the horse, each at the owner's share, in the
// seven passes of the invoice editor: training, vaccination, worming, hoof
// care, leg watch, general health and Coggins. Each line names the record
// it bills; the invoice marks the records billed (books/BilledMarks.h)
// when it stores its lines.
namespace billing {

struct BilledCare {
    QList<InvoiceLine> lines;
    // The records left billable because their cost is not an amount, each
    // named as its line would have been.
    QStringList leftOut;
};

// A line for every record still to be billed to the owner: billable, not
// billed yet on one of the owner's invoices, and not among the records the
// invoice's lines already bill. Writes nothing. Throws db::DbError.
BilledCare billableCare(const QString& owner, const QList<books::CareRecord>& onInvoice);
// What it runs, a statement a kind of record in turn, each with the notes'
// LIKE pattern and then the owner's values bound.
QStringList billableCareSql(const books::HeldBy& owner);

// The lines the records billed on the owner's invoice make now, each with
// its record, so that an invoice read back knows which of its lines bill
// which record. Only the kinds of care the invoice's lines name are read:
// an invoice without care lines costs no search. Throws db::DbError.
QList<InvoiceLine> billedCareLines(const QString& owner, qint64 invoiceNumber, const QList<InvoiceLine>& invoiceLines);

// Every record whose notes carry the invoice's mark, whoever's share it
// billed. Throws db::DbError.
QList<books::CareRecord> recordsBilledOn(qint64 invoiceNumber);

// The day of the record a care line bills, as its description names it
// ("Training: 12/16/2026(60 * 50%)", "Hoof Care: Trim: 16.12.2026(...)"),
// read as this desk writes days first (localeformat::parseStoredDate);
// invalid for another line or one without a day to read.
QDate careLineDay(const QString& description);

// Whether a stored line is the one a care record makes now (`made`, in this
// desk's short date), whichever desk's short date the stored one names its
// day in: the day kept beside it where it has one, else the day its
// description names read as this desk writes days first.
bool sameCareLine(const InvoiceLine& stored, const QString& made);

// The message naming the records left out; empty when there are none.
QString leftOutMessage(const QStringList& leftOut);
inline const QString LeftOutTitle = QStringLiteral("Billable Services");

} // namespace billing
