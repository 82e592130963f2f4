#include "billing/Invoice.h"

#include "billing/BillableCare.h"
#include "billing/LineDays.h"
#include "books/Balance.h"
#include "books/InvoiceTotal.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"
#include "platform/StoredMoneyReading.h"

namespace billing {

namespace {

const QString Header = QStringLiteral("ZZZ");
// The total a new invoice's header is stored with, before its first save.
const QString UnsavedTotal = QStringLiteral("0");

// Lines carry the invoice's ID as digits, not its number.
QString feeId(qint64 id)
{
    return QString::number(id);
}

QList<InvoiceLine> storedLines(qint64 id)
{
    QSqlQuery rows = db::run(QStringLiteral("SELECT FeeDesc, FeeAmount, %1 FROM tblIncomeFee WHERE FeeID = ? "
                                            "ORDER BY PaymentID, rowid")
                                 .arg(sql::quoteIdentifier(LineDayColumn)),
                             {feeId(id)});
    QList<InvoiceLine> lines;
    while (rows.next()) {
        const QString description = rows.value(0).toString();
        // A line without an amount adds nothing, as the sums over the lines
        // have it; one that is no amount is kept as stored, to be mended.
        const storedmoney::Reading amount = storedmoney::reading([&] {
            return storedmoney::read(rows.value(1), [id, &description] { return books::lineRecord(description, id); });
        });
        // Only the day kept: what a desk reads in the description is not
        // written back as the day meant.
        lines << InvoiceLine{description,
                             amount.amount.value_or(Currency()),
                             std::nullopt,
                             std::nullopt,
                             db::fromDbDate(rows.value(2)),
                             amount.readable() ? QString() : rows.value(1).toString(),
                             amount.unreadable};
    }
    return lines;
}

QList<books::CareRecord> without(const QList<books::CareRecord>& records, const QList<books::CareRecord>& taken)
{
    QList<books::CareRecord> left;
    for (const books::CareRecord& record : records)
        if (!taken.contains(record))
            left << record;
    return left;
}

} // namespace

QString unsavedInvoicesSql()
{
    // A saved header holds its total as money text, and an invoice of the
    // upgrade has no dates. The total is written out as UnsavedTotal, so
    // that the index of the unsaved headers (idx_ZZZ_ID_unsaved) serves:
    // the saved ones are never read.
    return QStringLiteral("FROM ZZZ WHERE \"4\" = '0' AND \"6\" IS NOT NULL AND \"6\" = \"7\" "
                          "AND NOT EXISTS (SELECT 1 FROM tblIncomeFee WHERE FeeID = CAST(ZZZ.ID AS TEXT))");
}

int removeUnsavedInvoices()
{
    // Looked for first, so that a farm without any is not written to.
    if (!db::run(QStringLiteral("SELECT 1 %1 LIMIT 1").arg(unsavedInvoicesSql())).next())
        return 0;
    return db::run(QStringLiteral("DELETE %1").arg(unsavedInvoicesSql())).numRowsAffected();
}

QDate proposedDueDate(const QDate& today)
{
    return QDate(today.year(), today.month(), 1).addMonths(1);
}

Invoice Invoice::create(const InvoiceAccount& account, const QDate& today)
{
    const qint64 id = sql::insert(Header, {{QStringLiteral("1"), account.period},
                                           {QStringLiteral("2"), account.owner},
                                           {QStringLiteral("3"), QString::number(account.locationId)},
                                           {QStringLiteral("4"), UnsavedTotal},
                                           {QStringLiteral("6"), db::toDbDate(today)},
                                           {QStringLiteral("7"), db::toDbDate(today)}});
    Invoice invoice(account, id);
    invoice.created_.shown = today;
    invoice.due_.shown = proposedDueDate(today);
    invoice.lines_.append(boardingLines(account.owner, account.locationId));
    return invoice;
}

Invoice Invoice::open(const InvoiceAccount& account, qint64 id, const QDate& today)
{
    Invoice invoice(account, id);
    const QVariantMap header = sql::selectRow(Header, {QStringLiteral("ID"), id});
    const QDate created = db::fromDbDate(header.value(QStringLiteral("6")));
    const QDate due = db::fromDbDate(header.value(QStringLiteral("7")));
    invoice.created_ = {created.isValid() ? created : today, created.isValid()};
    invoice.due_ = {due.isValid() ? due : proposedDueDate(today), due.isValid()};
    invoice.lines_.append(storedLines(id));
    // The total as its ledger row knows it is its lines', whichever desk
    // wrote the header's money text; while a line cannot be read, the
    // header's, stored with the row when the invoice was last saved.
    const Currency storedTotal = invoice.lines_.firstUnreadable()
        ? storedmoney::amountIn(header.value(QStringLiteral("4"))).value_or(Currency())
        : invoice.lines_.total();
    invoice.stored_ = {header.value(QStringLiteral("1")).toString(), account.locationId, account.owner, storedTotal};
    invoice.linkBilledCare();
    invoice.linkBoarding();
    return invoice;
}

// Lines keep no key of their record: a record marked billed on this
// invoice belongs to the stored line its share reads as. A record that no
// line reads as (changed since, or its share gone) stays marked.
void Invoice::linkBilledCare()
{
    QList<InvoiceLine> lines = lines_.lines();
    for (const InvoiceLine& billed : billedCareLines(account_.owner, number(), lines)) {
        for (InvoiceLine& line : lines) {
            if (!line.care && sameCareLine(line, billed.description)) {
                line.care = billed.care;
                marked_ << *billed.care;
                break;
            }
        }
    }
    lines_ = InvoiceLines(lines);
}

void Invoice::linkBoarding()
{
    for (int i = 0; i < lines_.lines().size(); ++i) {
        if (lines_.prorateTarget(i) != InvoiceLines::ProrateTarget::Other) {
            lines_.linkBoarding(boardingLines(account_.owner, account_.locationId));
            return;
        }
    }
}

void Invoice::save(std::optional<Currency> balanceShown, const QDate& today)
{
    lines_.restoreTaken();
    // Stored as none, the amount would be lost, and the total be wrong.
    if (const InvoiceLine* unreadable = lines_.firstUnreadable())
        throw storedmoney::Unreadable(unreadable->unreadable.toStdString());
    const QList<books::CareRecord> billing = lines_.careRecords();
    db::Transaction transaction;
    // None was shown while a line of this invoice could not be read: made
    // from the balance leaving the invoice out, the lines' with the invoice
    // as it is saved, the ledger's as the shown one counts it, with the
    // invoice as it was stored; none while another record of the account
    // keeps it from being made.
    std::optional<Currency> linesBalance = balanceShown;
    std::optional<Currency> ledgerBalance = balanceShown;
    if (!balanceShown) {
        const std::optional<Currency> leavingOut = storedmoney::reading([&] {
            return books::balanceLeavingOut(account_.owner, account_.locationId, id_);
        }).amount;
        if (leavingOut) {
            linesBalance = *leavingOut - lines_.total();
            ledgerBalance = *leavingOut - stored_.total;
        }
    }
    writeLines(linesBalance);
    writeHeader();
    writeLedgerRow(ledgerBalance, today);
    books::storeMarks(number(), account_.owner, without(billing, marked_), without(marked_, billing));
    transaction.commit();
    stored_ = {account_.period, account_.locationId, account_.owner, lines_.total()};
    marked_ = billing;
}

void Invoice::writeLines(const std::optional<Currency>& balanceShown) const
{
    db::run(QStringLiteral("DELETE FROM tblIncomeFee WHERE FeeID = ?"), {feeId(id_)});
    const QVariant balanceText = balanceShown ? QVariant(localeformat::currencyText(*balanceShown)) : QVariant();
    const QList<InvoiceLine>& lines = lines_.lines();
    for (int i = 0; i < lines.size(); ++i) {
        sql::insert(QStringLiteral("tblIncomeFee"), {{QStringLiteral("LocationID"), account_.locationId},
                                                     {QStringLiteral("BillTotal"), balanceText},
                                                     {QStringLiteral("FeeID"), feeId(id_)},
                                                     {QStringLiteral("OwnerID"), account_.owner},
                                                     {QStringLiteral("FeeDesc"), lines[i].description},
                                                     {QStringLiteral("FeeAmount"), lines[i].amount.toDbValue()},
                                                     {QStringLiteral("PaymentID"), i},
                                                     {LineDayColumn, db::toDbDate(lines[i].day)}});
    }
}

void Invoice::writeHeader() const
{
    QVariantMap columns{{QStringLiteral("4"), localeformat::currencyText(lines_.total())}};
    if (created_.write)
        columns.insert(QStringLiteral("6"), db::toDbDate(created_.shown));
    if (due_.write)
        columns.insert(QStringLiteral("7"), db::toDbDate(due_.shown));
    // A header deleted meanwhile is not made again.
    sql::update(Header, columns, {QStringLiteral("ID"), id_});
}

void Invoice::writeLedgerRow(const std::optional<Currency>& balanceShown, const QDate& today) const
{
    books::storeInvoiceRow(stored_, {account_.period, account_.locationId, account_.owner, today, balanceShown,
                                     lines_.total()});
}

void Invoice::remove()
{
    db::Transaction transaction;
    sql::remove(Header, {QStringLiteral("ID"), id_});
    db::run(QStringLiteral("DELETE FROM tblIncomeFee WHERE FeeID = ?"), {feeId(id_)});
    books::storeMarks(number(), account_.owner, {}, recordsBilledOn(number()));
    transaction.commit();
}

} // namespace billing
