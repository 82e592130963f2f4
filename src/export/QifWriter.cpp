/*
 * Writes rows as QIF cash transactions. entriesOf maps each row of the context's kind to one to
 * three entries, and writeEntry writes each entry as its own block with a date, a signed amount, a
 * memo and a payee. Rows are taken as the source hands them over, and reading stops at the first
 * write error, which finish reports.
 */
#include "export/QifWriter.h"

#include <QVarLengthArray>

namespace exporting {

namespace {

struct Entry {
    QDate date;
    Currency amount;
    QString memo;
    QString payee;
};
// A row makes one to three entries, held without an allocation.
using Entries = QVarLengthArray<Entry, 3>;

// With both fees paid this gives two entries, each on its own day; with neither fee paid it gives
// none.
Entries studEntries(const Row& row)
{
    Entries made;
    if (bookingFeePaid(row))
        made << Entry{row.date, row.amount, QStringLiteral("Booking Fee"), row.party};
    if (studFeePaid(row))
        made << Entry{row.studFeeDate, row.fee, QStringLiteral("Stud Fee"), row.party};
    return made;
}

// Money paid out is negative: a race with a 30.00 fee, a 10.00 purse and 200.00 winnings gives
// -30.00, -10.00 and 200.00, and each memo ends with the race day's text.
Entries entriesOf(const Row& row, const Context& c, const DateTexts& dates)
{
    const QString day = dates(row.date);
    switch (c.kind) {
    case Kind::MainIncome: return {{row.date, row.amount, QStringLiteral("Invoice Payment"), row.party}};
    case Kind::HorseSale: return {{row.date, row.amount, QStringLiteral("Horse Sale"), row.party}};
    case Kind::OtherIncome: return {{row.date, row.amount, row.subject, row.party}};
    case Kind::Stud: return studEntries(row);
    // Expenses have no payee, so their P line carries only the letter.
    case Kind::Expenses: return {{row.date, -row.amount, row.subject, {}}};
    case Kind::MiscExpenses: return {{row.date, -row.amount, row.subject, {}}};
    case Kind::Shows:
        return {{row.date, -row.fee, QStringLiteral("Horse Show ") + day, c.owner},
                {row.date, row.amount, QStringLiteral("Horse Show Winnings") + day, c.owner}};
    case Kind::Racing:
        return {{row.date, -row.fee, QStringLiteral("Entry Fee: ") + day, c.owner},
                {row.date, -row.purse, QStringLiteral("Jocky Purse: ") + day, c.owner},
                {row.date, row.amount, QStringLiteral("Winnings: ") + day, c.owner}};
    }
    return {};
}

void writeEntry(LineWriter& out, const DateTexts& dates, const Entry& e)
{
    // Each line a letter and its value, put together in the block itself.
    const QStringView joined;
    out.write(u"!Type:Cash");
    out.write({u"D", dates(e.date)}, joined);
    out.write({u"T", AmountText(e.amount)}, joined);
    out.write(u"CX");
    out.write({u"M", oneLine(e.memo)}, joined);
    out.write({u"P", oneLine(e.payee)}, joined);
    out.write(u"^");
}

} // namespace

QString writeQif(QIODevice& device, const Rows& rows, const Context& context)
{
    LineWriter out(device, LineWriter::Encoding::Windows1252);
    const DateTexts dates(DateTexts::Form::MonthDayYear);
    rows([&](const Row& row) {
        for (const Entry& entry : entriesOf(row, context, dates))
            writeEntry(out, dates, entry);
        return out.error().isEmpty();
    });
    return out.finish();
}

} // namespace exporting
