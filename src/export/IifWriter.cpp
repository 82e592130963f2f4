#include "export/IifWriter.h"

#include <QVarLengthArray>

namespace exporting {

namespace {

struct Line {
    QString account;
    QString name;
    Currency amount;
    QString memo;
};

// One transaction: the bank line with its class, then the splits. A row
// makes one or two of at most three splits, held without an allocation:
// a year's export makes hundreds of thousands.
struct Transaction {
    QDate date;
    QString className;
    Line bank;
    QVarLengthArray<Line, 3> splits;
};
using Transactions = QVarLengthArray<Transaction, 2>;

// IIF knows no quoting: a tab would start a new field and a double quote
// confuses its readers.
QString field(const QString& value)
{
    QString text = oneLine(value);
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    return text;
}

// The texts the lines take from the window, made fit for a field once: the
// others are the writer's own or the row's.
Context fieldsOf(Context c)
{
    c.accounts = {field(c.accounts.bank), field(c.accounts.expense), field(c.accounts.income)};
    c.facility = field(c.facility);
    c.owner = field(c.owner);
    c.horse = field(c.horse);
    return c;
}

// Likewise the row's texts, once for all its lines.
Row fieldsOf(Row row)
{
    row.party = field(row.party);
    row.subject = field(row.subject);
    return row;
}

Transactions studTransactions(const Row& row, const Context& c)
{
    Transactions made;
    const auto& bank = c.accounts.bank;
    const auto& income = c.accounts.income;
    if (bookingFeePaid(row))
        made << Transaction{row.date, QStringLiteral("Booking Fee"),
                            {bank, row.party, row.amount, QStringLiteral("Booking Fee")},
                            {{income, row.party, -row.amount, QStringLiteral("Booking Fee ")}}};
    if (studFeePaid(row))
        made << Transaction{row.studFeeDate, QStringLiteral("Stud Fee"),
                            {bank, row.party, row.fee, QStringLiteral("Stud Fee")},
                            {{income, row.party, -row.fee, QStringLiteral("Stud Fee")}}};
    return made;
}

// Money received: the bank line takes the amount in, the income split books it.
Transaction received(const Row& row, const Context& c, const QString& className, const QString& bankMemo,
                     const QString& splitMemo)
{
    return {row.date, className, {c.accounts.bank, row.party, row.amount, bankMemo},
            {{c.accounts.income, row.party, -row.amount, splitMemo}}};
}

// Money paid out: the bank line pays it, the expense split books it.
Transaction paid(const Row& row, const Context& c, const QString& className)
{
    return {row.date, className,
            {c.accounts.bank, row.party, -row.amount,
             QStringLiteral("Expense ") + row.subject + QLatin1Char(' ') + c.facility},
            {{c.accounts.expense, row.party, row.amount, QStringLiteral("Expense")}}};
}

Transactions transactionsOf(const Row& row, const Context& c)
{
    const QString at = QStringLiteral(" ") + c.facility;
    switch (c.kind) {
    case Kind::MainIncome:
        return {received(row, c, QStringLiteral("Account Payment Recieved"), c.facility,
                         QStringLiteral("Amount Due ") + plainAmount(-row.due))};
    case Kind::HorseSale:
        return {received(row, c, QStringLiteral("Horse Sale Payment Recieved"),
                         QStringLiteral("Horse Sold ") + row.subject + at, QStringLiteral("Horse Sold ") + row.subject)};
    case Kind::OtherIncome:
        return {received(row, c, QStringLiteral("Payment Recieved ") + row.subject,
                         QStringLiteral("Other Income ") + row.subject + at,
                         QStringLiteral("Other Income ") + row.subject)};
    case Kind::Stud: return studTransactions(row, c);
    case Kind::Expenses: return {paid(row, c, QStringLiteral("Payment Made") + row.party)};
    case Kind::MiscExpenses: return {paid(row, c, QStringLiteral("Payment Made ") + row.party)};
    case Kind::Shows:
        return {{row.date, QStringLiteral("Horse Show ") + c.horse,
                 {c.accounts.bank, c.owner, row.amount - row.fee, QStringLiteral("Horse Show: ") + row.subject},
                 {{c.accounts.expense, c.owner, row.fee, QStringLiteral("Entry Fee")},
                  {c.accounts.income, c.owner, -row.amount, QStringLiteral("Winnings")}}}};
    case Kind::Racing:
        return {{row.date, QStringLiteral("Horse Race ") + c.horse,
                 {c.accounts.bank, c.owner, row.amount - row.fee - row.purse, QStringLiteral("Race: ") + row.subject},
                 {{c.accounts.expense, c.owner, row.fee, QStringLiteral("Entry Fee")},
                  {c.accounts.expense, c.owner, row.purse, QStringLiteral("Jock Purse")},
                  {c.accounts.income, c.owner, -row.amount, QStringLiteral("Winnings")}}}};
    }
    return {};
}

void writeTransaction(LineWriter& out, const DateTexts& dates, const Transaction& t)
{
    const QStringView tab = u"\t";
    const QString date = dates(t.date);
    out.write({u"TRNS", date, t.bank.account, t.bank.name, t.className, AmountText(t.bank.amount), t.bank.memo},
              tab);
    for (const Line& split : t.splits)
        out.write({u"SPL", date, split.account, split.name, AmountText(split.amount), split.memo}, tab);
    out.write(u"ENDTRNS");
}

} // namespace

QString writeIif(QIODevice& device, const Rows& rows, const Context& context)
{
    LineWriter out(device, LineWriter::Encoding::Windows1252);
    out.write(QStringLiteral("!TRNS\tDate\tACCNT\tName\tClass\tAMOUNT\tMemo"));
    out.write(QStringLiteral("!SPL\tDATE\tACCNT\tNAME\tAMOUNT\tMEMO"));
    out.write(QStringLiteral("!ENDTRNS"));
    const DateTexts dates(DateTexts::Form::MonthDayYear);
    // Every text of a line is one a field can hold once these are.
    const Context fit = fieldsOf(context);
    rows([&](const Row& row) {
        for (const Transaction& transaction : transactionsOf(fieldsOf(row), fit))
            writeTransaction(out, dates, transaction);
        return out.error().isEmpty();
    });
    return out.finish();
}

} // namespace exporting
