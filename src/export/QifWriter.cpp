#include "export/QifWriter.h"

namespace exporting {

namespace {

struct Entry {
    QDate date;
    Currency amount;
    QString memo;
    QString payee;
};

QList<Entry> studEntries(const Row& row)
{
    QList<Entry> made;
    if (bookingFeePaid(row))
        made << Entry{row.date, row.amount, QStringLiteral("Booking Fee"), row.party};
    if (studFeePaid(row))
        made << Entry{row.studFeeDate, row.fee, QStringLiteral("Stud Fee"), row.party};
    return made;
}

QList<Entry> entriesOf(const Row& row, const Context& c, const DateTexts& dates)
{
    const QString day = dates(row.date);
    switch (c.kind) {
    case Kind::MainIncome: return {{row.date, row.amount, QStringLiteral("Invoice Payment"), row.party}};
    case Kind::HorseSale: return {{row.date, row.amount, QStringLiteral("Horse Sale"), row.party}};
    case Kind::OtherIncome: return {{row.date, row.amount, row.subject, row.party}};
    case Kind::Stud: return studEntries(row);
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
    out.write(QStringLiteral("!Type:Cash"));
    out.write(QStringLiteral("D") + dates(e.date));
    out.write(QStringLiteral("T") + plainAmount(e.amount));
    out.write(QStringLiteral("CX"));
    out.write(QStringLiteral("M") + oneLine(e.memo));
    out.write(QStringLiteral("P") + oneLine(e.payee));
    out.write(QStringLiteral("^"));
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
