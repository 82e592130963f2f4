#pragma once

#include "billing/BillingPeriod.h"
#include "billing/InvoiceLines.h"
#include "books/InvoiceNumber.h"
#include "books/Ledger.h"

#include <QDate>
#include <QString>
#include <optional>

// One invoice as its editor holds it: created or read when the editor
// opens, written back whole when it closes, or deleted. Its lines live in
// the editor until then; the header row (ZZZ) exists from the moment a new
// invoice is opened, so it has its number at once. The care its lines bill
// is marked billed when the lines are stored, not before.
namespace billing {

// Whose invoice it is: the owner, the billing period and the location.
struct InvoiceAccount {
    QString owner;
    QString period;        // "March/2026"
    qint64 locationId = 0;
};

// A new invoice's due date: the first of the month after today.
QDate proposedDueDate(const QDate& today);

// Removes the invoices whose editor stored them as it opened and never
// saved them, the program having ended before: headers as a new invoice's
// is stored (total "0", dated its first day twice) without a line. Nothing
// else of theirs was stored; their numbers are not given out again.
// Returns how many. Throws db::DbError.
int removeUnsavedInvoices();
// The rows of those headers: "FROM ZZZ WHERE …".
QString unsavedInvoicesSql();

class Invoice {
public:
    // Stores the header of a new invoice (total "0", dated today) and
    // lists a boarding line for each of the owner's shares at the location.
    // Throws db::DbError.
    static Invoice create(const InvoiceAccount& account, const QDate& today);
    // Reads the invoice with that ID and its lines in line order, each care
    // line knowing the record it bills, each boarding line the horse it
    // bills where it still reads as the owner's boarding line
    // (InvoiceLines::linkBoarding). Dates it does not hold (an invoice made
    // by the upgrade) are proposed as for a new invoice and stored only
    // once changed. Throws db::DbError, storedmoney::Unreadable.
    static Invoice open(const InvoiceAccount& account, qint64 id, const QDate& today);

    qint64 id() const { return id_; }
    qint64 number() const { return books::invoiceNumber(id_); }
    const InvoiceAccount& account() const { return account_; }
    InvoiceLines& lines() { return lines_; }
    const InvoiceLines& lines() const { return lines_; }

    QDate created() const { return created_.shown; }
    QDate dueBy() const { return due_.shown; }
    void setCreated(const QDate& day) { created_.change(day); }
    void setDueBy(const QDate& day) { due_.change(day); }

    // Writes the invoice in one transaction: its lines again at positions
    // 0, 1, 2 …, each with the balance shown; the header's total and dates;
    // its ledger row (books::storeInvoiceRow: the row it has follows its
    // total, and one with a total above zero that has none gets one, new or
    // opened again); and the billed marks of the care its lines bill, taken
    // from the records whose lines are gone. A line still taken out by
    // "Edit Item" goes back first. The lines are written even when the
    // header was deleted meanwhile. Throws db::DbError, and
    // storedmoney::Unreadable for an invoice row of the owner's whose amount
    // due is none; the data base is then as it was. Without a balance shown
    // (none could be read), the balance leaving this invoice out: less its
    // new total on the lines, the start of a new ledger row; none where
    // another record of the account keeps that from being made: the lines
    // and the ledger row then hold no balance, and no later save makes one
    // up. A line whose stored amount is none is refused with
    // storedmoney::Unreadable, and nothing is written.
    void save(std::optional<Currency> balanceShown, const QDate& today);

    // Deletes the header and the lines, and makes the care records billed on
    // this invoice billable again, in one transaction. The ledger row its
    // creation wrote stays. Throws db::DbError.
    void remove();

private:
    // A date as shown, and whether it goes into the header when saved.
    struct ShownDate {
        QDate shown;
        bool write = true;
        void change(const QDate& day)
        {
            write = write || day != shown;
            shown = day;
        }
    };

    Invoice(const InvoiceAccount& account, qint64 id) : account_(account), id_(id) {}
    void linkBilledCare();
    void linkBoarding();
    void writeLines(const std::optional<Currency>& balanceShown) const;
    void writeHeader() const;
    void writeLedgerRow(const std::optional<Currency>& balanceShown, const QDate& today) const;

    InvoiceAccount account_;
    qint64 id_;
    InvoiceLines lines_;
    ShownDate created_;
    ShownDate due_;
    // The invoice as last stored, as its ledger row knows it: a new one
    // stored with no total.
    books::StoredInvoice stored_;
    // The records the stored lines bill, marked billed on this invoice.
    QList<books::CareRecord> marked_;
};

} // namespace billing
