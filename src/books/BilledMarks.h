#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

// Billed marks: what the notes of a care or training record say about its
// billing. A record to be billed carries the word "Billable" (the care
// windows write "(Billable)"; users type the word too, in any letter case).
// An invoice that bills it leaves its mark, "Billed: Invoice #1005".
//
// A record of a horse with several owners is billed once to each of them,
// at their share: each invoice that bills it adds its own mark,
// "(Billable) (Billed: Invoice #1005)", and the last owner's invoice turns
// the word itself into its mark, "(Billed: Invoice #1007) (Billed: Invoice
// #1005)", so the record is billable no more. A horse of one owner goes
// from "(Billable)" to "(Billed: Invoice #1005)" at once. Which owner a
// mark stands for is the owner of the invoice it names.
//
// Marks are stored with the invoice's lines, in the same transaction, and
// taken away when a line or the invoice goes, so the notes never name an
// invoice that does not bill the record.
namespace books {

inline const QString BillableMarker = QStringLiteral("(Billable)");

// Whether the notes carry the word "Billable", in any letter case, as the
// invoice editor's Like "%Billable%" finds it.
bool isBillable(const QString& notes);

// The numbers of the invoices whose marks the notes carry, in their order.
QList<qint64> invoicesMarked(const QString& notes);
bool marksInvoice(const QString& notes, qint64 invoiceNumber);

// The notes with the invoice's mark: the word turned into the mark when the
// invoice is the last to bill the record, else the mark added at the end.
QString withMark(const QString& notes, qint64 invoiceNumber, bool lastToBill);
// The notes without the invoice's mark: billable again for its owner. Only
// that whole number, so undoing invoice 1005 leaves a mark of 10050 alone.
QString withoutMark(const QString& notes, qint64 invoiceNumber);

// Whether an owner has billed a record: one of the invoices its notes name
// is the owner's. Remembers the owners of the invoices it has looked up.
class BilledOwners {
public:
    // Throws db::DbError.
    bool billedBy(const QString& notes, const QString& owner);

private:
    QString ownerOfInvoice(qint64 invoiceNumber);
    QHash<qint64, QString> owners_;
};

// A record that a line of an invoice bills: its table, its key column and
// its key, as the program's own lists name them.
struct CareRecord {
    QString table;
    QString keyColumn;
    qint64 key = 0;
    friend bool operator==(const CareRecord&, const CareRecord&) = default;
};

// Stores an invoice's marks: adds them to the records it now bills for its
// owner and takes them from those it bills no more. Runs in the caller's
// transaction, the one that stores the invoice's lines. Throws db::DbError.
void storeMarks(qint64 invoiceNumber, const QString& owner, const QList<CareRecord>& billed,
                const QList<CareRecord>& unbilled);

} // namespace books
