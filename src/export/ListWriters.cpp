/*
 * Turns export rows into CSV or plain-text lists. linesOf maps each row of the context's kind to
 * one to three dated lines, and writeList writes them through a LineWriter as the Rows source
 * hands them over. The two public writers differ only in three things: the separator, how texts
 * are made fit for a field (csvText or oneLine) and how amounts are formed (plainAmount or
 * listAmount). Amount texts are cached for each export by AmountTexts. Reading stops at the first
 * write error, which finish then reports.
 */
#include "export/ListWriters.h"

#include <QHash>
#include <QVarLengthArray>
#include <functional>
#include <optional>

namespace exporting {

namespace {

struct ListLine {
    QDate date;
    QString name;
    Currency amount;
    std::optional<QString> description;  // none for expenses
};
// A row makes one to three lines, held without an allocation.
using ListLines = QVarLengthArray<ListLine, 3>;

// A row with both fees paid gives two lines, each dated on the day that fee was paid; a row with
// neither gives none and adds nothing to the file.
ListLines studLines(const Row& row)
{
    ListLines made;
    if (bookingFeePaid(row))
        made << ListLine{row.date, row.party, row.amount, QStringLiteral("Booking Fee")};
    if (studFeePaid(row))
        made << ListLine{row.studFeeDate, row.party, row.fee, QStringLiteral("Stud Fee")};
    return made;
}

// Money going out is written negative: a show row with a 25.00 entry fee and 100.00 winnings gives
// -25.00 and 100.00, both dated on the show's day and named for the window's owner.
ListLines linesOf(const Row& row, const Context& c)
{
    switch (c.kind) {
    case Kind::MainIncome: return {{row.date, row.party, row.amount, QStringLiteral("Invoice Payment")}};
    case Kind::HorseSale: return {{row.date, row.party, row.amount, QStringLiteral("Horse Sale")}};
    case Kind::OtherIncome: return {{row.date, row.party, row.amount, row.subject}};
    case Kind::Stud: return studLines(row);
    case Kind::Expenses:
    // Expense lines are named by their subject and carry no description, so each one writes only
    // three fields.
    case Kind::MiscExpenses: return {{row.date, row.subject, -row.amount, std::nullopt}};
    case Kind::Shows:
        return {{row.date, c.owner, -row.fee, QStringLiteral("Entry Fee")},
                {row.date, c.owner, row.amount, QStringLiteral("Winnings")}};
    case Kind::Racing:
        return {{row.date, c.owner, -row.fee, QStringLiteral("Entry Fee")},
                {row.date, c.owner, -row.purse, QStringLiteral("Jocky Purse")},
                {row.date, c.owner, row.amount, QStringLiteral("Winnings")}};
    }
    return {};
}

using TextValue = std::function<QString(const QString&)>;
using AmountValue = std::function<QString(Currency)>;

// A year's rows repeat their amounts, and the locale's money form takes
// long to make: each distinct amount is written once.
class AmountTexts {
public:
    explicit AmountTexts(AmountValue form) : form_(std::move(form)) {}

    // Keyed by the amount's units, so an amount of 12.50 met twice calls the form once, and the
    // second time returns the stored text.
    QString operator()(Currency amount)
    {
        auto made = made_.constFind(amount.units());
        if (made == made_.cend())
            made = made_.insert(amount.units(), form_(amount));
        return *made;
    }

private:
    AmountValue form_;
    QHash<qint64, QString> made_;
};

QString writeList(QIODevice& device, const Rows& rows, const Context& context, const QString& separator,
                  const TextValue& text, const AmountValue& amount)
{
    LineWriter out(device, LineWriter::Encoding::Utf8);
    const DateTexts dates(DateTexts::Form::Locale);
    AmountTexts amounts(amount);
    rows([&](const Row& row) {
        for (const ListLine& line : linesOf(row, context)) {
            const QString date = dates(line.date);
            const QString name = text(line.name);
            const QString value = amounts(line.amount);
            if (line.description)
                out.write({date, name, value, text(*line.description)}, separator);
            else
                out.write({date, name, value}, separator);
        }
        // False stops the reading at the first write error, so no more lines are formed that could
        // not be written.
        return out.error().isEmpty();
    });
    return out.finish();
}

bool startsFormula(const QString& value)
{
    return !value.isEmpty()
        && QStringView(u"=+-@").contains(value.front());
}

bool needsQuotes(const QString& value)
{
    return value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\n'))
        || value.contains(QLatin1Char('\r'))
        || (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
}

// The apostrophe goes in before the quoting check and so ends up inside the quotes: "-5, net"
// becomes '-5, net wrapped in quotes, while "=A1" becomes '=A1 with no quotes; any double quote
// inside is doubled.
QString csvText(const QString& raw)
{
    QString value = oneLine(raw);
    if (startsFormula(value))
        value.prepend(QLatin1Char('\''));
    if (!needsQuotes(value))
        return value;
    value.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

} // namespace

QString writeCsv(QIODevice& device, const Rows& rows, const Context& context)
{
    return writeList(device, rows, context, QStringLiteral(","), csvText, plainAmount);
}

QString writeText(QIODevice& device, const Rows& rows, const Context& context)
{
    return writeList(device, rows, context, QStringLiteral(", "), oneLine, listAmount);
}

} // namespace exporting
