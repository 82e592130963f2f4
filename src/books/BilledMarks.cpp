#include "books/BilledMarks.h"

#include "books/InvoiceNumber.h"
#include "books/Shares.h"
#include "platform/Database.h"
#include "platform/NameCompare.h"
#include "platform/Sql.h"

#include <QRegularExpression>

#include <algorithm>

namespace books {

namespace {

const QString Word = QStringLiteral("Billable");

QString markOf(qint64 invoiceNumber)
{
    return QStringLiteral("Billed: Invoice #%1").arg(invoiceNumber);
}

// The invoice's mark, not the start of a longer number's.
QRegularExpression markPattern(qint64 invoiceNumber)
{
    return QRegularExpression(QRegularExpression::escape(markOf(invoiceNumber)) + QStringLiteral("(?!\\d)"));
}

// The mark in the brackets it was added with, or as the word became it.
QRegularExpression bracketedMarkPattern(qint64 invoiceNumber)
{
    const QString mark = QRegularExpression::escape(markOf(invoiceNumber));
    return QRegularExpression(QStringLiteral("\\(%1\\)|%1(?!\\d)").arg(mark));
}

// Takes the span out with one blank beside it, so no double blank is left.
void cutWithBlank(QString& text, qsizetype start, qsizetype length)
{
    if (start > 0 && text.at(start - 1).isSpace()) {
        --start;
        ++length;
    } else if (start + length < text.size() && text.at(start + length).isSpace()) {
        ++length;
    }
    text.remove(start, length);
}

struct StoredNotes {
    qint64 horseId = 0;
    QString notes;
};

std::optional<StoredNotes> readNotes(const CareRecord& record)
{
    QSqlQuery row = db::run(QStringLiteral("SELECT HorseID, Notes FROM %1 WHERE %2 = ?")
                                .arg(sql::quoteIdentifier(record.table), sql::quoteIdentifier(record.keyColumn)),
                            {record.key});
    if (!row.next())
        return std::nullopt;
    return StoredNotes{row.value(0).toLongLong(), row.value(1).toString()};
}

void writeNotes(const CareRecord& record, const QString& notes)
{
    db::run(QStringLiteral("UPDATE %1 SET Notes = ? WHERE %2 = ?")
                .arg(sql::quoteIdentifier(record.table), sql::quoteIdentifier(record.keyColumn)),
            {notes, record.key});
}

// Whether every other owner with a share in the horse has billed the record.
bool othersHaveBilled(const StoredNotes& stored, const QString& owner, BilledOwners& owners)
{
    const QStringList sharing = ownersOf(stored.horseId);
    return std::all_of(sharing.cbegin(), sharing.cend(), [&](const QString& other) {
        return names::same(other, owner) || owners.billedBy(stored.notes, other);
    });
}

} // namespace

bool isBillable(const QString& notes)
{
    return notes.contains(Word, Qt::CaseInsensitive);
}

QList<qint64> invoicesMarked(const QString& notes)
{
    static const QRegularExpression any(QStringLiteral("Billed: Invoice #(\\d+)"));
    QList<qint64> numbers;
    for (const QRegularExpressionMatch& match : any.globalMatch(notes))
        numbers << match.captured(1).toLongLong();
    return numbers;
}

bool marksInvoice(const QString& notes, qint64 invoiceNumber)
{
    return markPattern(invoiceNumber).match(notes).hasMatch();
}

QString withMark(const QString& notes, qint64 invoiceNumber, bool lastToBill)
{
    QString marked = notes;
    if (lastToBill && isBillable(notes))
        return marked.replace(Word, markOf(invoiceNumber), Qt::CaseInsensitive);
    const QString added = QLatin1Char('(') + markOf(invoiceNumber) + QLatin1Char(')');
    return marked.isEmpty() ? added : marked + QLatin1Char(' ') + added;
}

QString withoutMark(const QString& notes, qint64 invoiceNumber)
{
    QString unmarked = notes;
    // The word gone, this invoice was the last to bill the record: its mark
    // becomes the word again. Else its mark was added and goes.
    if (!isBillable(notes))
        return unmarked.replace(markPattern(invoiceNumber), Word);
    const QRegularExpression mark = bracketedMarkPattern(invoiceNumber);
    for (QRegularExpressionMatch found = mark.match(unmarked); found.hasMatch(); found = mark.match(unmarked))
        cutWithBlank(unmarked, found.capturedStart(), found.capturedLength());
    return unmarked;
}

bool BilledOwners::billedBy(const QString& notes, const QString& owner)
{
    const QList<qint64> numbers = invoicesMarked(notes);
    return std::any_of(numbers.cbegin(), numbers.cend(),
                       [&](qint64 number) { return names::same(ownerOfInvoice(number), owner); });
}

QString BilledOwners::ownerOfInvoice(qint64 invoiceNumber)
{
    const auto known = owners_.constFind(invoiceNumber);
    if (known != owners_.cend())
        return *known;
    // A mark of an invoice deleted long ago stands for no owner.
    const QString owner =
        db::scalar(QStringLiteral("SELECT \"2\" FROM ZZZ WHERE ID = ?"), {invoiceId(invoiceNumber)}).toString();
    owners_.insert(invoiceNumber, owner);
    return owner;
}

void storeMarks(qint64 invoiceNumber, const QString& owner, const QList<CareRecord>& billed,
                const QList<CareRecord>& unbilled)
{
    BilledOwners owners;
    for (const CareRecord& record : billed) {
        // A record deleted meanwhile has no notes to mark.
        const std::optional<StoredNotes> stored = readNotes(record);
        if (!stored || marksInvoice(stored->notes, invoiceNumber))
            continue;
        writeNotes(record, withMark(stored->notes, invoiceNumber, othersHaveBilled(*stored, owner, owners)));
    }
    for (const CareRecord& record : unbilled) {
        const std::optional<StoredNotes> stored = readNotes(record);
        if (stored && marksInvoice(stored->notes, invoiceNumber))
            writeNotes(record, withoutMark(stored->notes, invoiceNumber));
    }
}

} // namespace books
