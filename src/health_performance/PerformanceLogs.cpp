/*
 * Describes the three performance logs and turns a horse's log rows into the money figures the
 * window shows. readTotals runs totalsSql, which counts the rows, sums the winnings and cost
 * columns in ten-thousandths and flags any amount stored as text. Only when that flag is set are
 * the text amounts read again, column by column, through storedmoney and added to the sums.
 * figureTexts turns the two sums into the log's figures, with a balance for shows and racing.
 * unreadable gathers the messages of the sums that could not be made.
 */
#include "health_performance/PerformanceLogs.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

namespace performance {

namespace {

// The sum of the columns' amounts in ten-thousandths, exact.
QString unitsSum(const QStringList& columns)
{
    // Training has no winnings columns, so its winnings sum is the literal 0.
    if (columns.isEmpty())
        return QStringLiteral("0");
    QStringList sums;
    for (const QString& column : columns)
        sums << sql::currencyUnitsSum(sql::quoteIdentifier(column));
    // Each column is summed on its own and the sums are added, so Racing's costs are sum(EntryFee)
    // + sum(Purse).
    return sums.join(QStringLiteral(" + "));
}

// 1 when one of the columns of a row holds its amount as text.
QString anyText(const QStringList& columns)
{
    QStringList held;
    for (const QString& column : columns)
        held << sql::holdsMoneyText(sql::quoteIdentifier(column));
    // MAX over no rows is Null, so a horse without rows gives 0. The result is 1 as soon as any
    // column of any row holds text.
    return QStringLiteral("COALESCE(MAX(%1), 0)").arg(held.join(QStringLiteral(" OR ")));
}

// The sum of the columns' numbers with what their text holds.
Currency withTexts(Currency numbers, const LogTable& log, const QStringList& columns, qint64 horseId)
{
    for (const QString& column : columns) {
        const QString amount = sql::quoteIdentifier(column);
        // One query runs per column and selects only the rows whose amount is text, in key order.
        // It also takes the date, which datedRecord uses to name a record it cannot read.
        numbers = storedmoney::withTexts(
            numbers,
            QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE HorseID = ? AND %5 ORDER BY %2")
                .arg(amount, sql::quoteIdentifier(log.key), sql::quoteIdentifier(log.dateColumn),
                     sql::quoteIdentifier(log.name), sql::holdsMoneyText(amount)),
            {horseId}, [&](const QSqlQuery& row) { return storedmoney::datedRecord(log.name, column, row); });
    }
    return numbers;
}

} // namespace

const QList<LogTable>& tables()
{
    // Entries must stay in Log's order, because table() indexes the list by the enum's value.
    static const QList<LogTable> list = {
        {Log::Training, QStringLiteral("tblDetailedTrainingLog"), QStringLiteral("TrainingID"),
         QStringLiteral("TrainingDate"), {}, {QStringLiteral("Cost")}},
        {Log::Shows, QStringLiteral("tblPerformance"), QStringLiteral("ClassID"), QStringLiteral("PerformanceDate"),
         {QStringLiteral("WinningsValue")}, {QStringLiteral("EntryFee")}},
        // The jockey's purse is paid by the owner: a cost like the entry fee.
        {Log::Racing, QStringLiteral("tblRaceRecords"), QStringLiteral("RaceID"), QStringLiteral("RaceDate"),
         {QStringLiteral("Winnings")}, {QStringLiteral("EntryFee"), QStringLiteral("Purse")}},
    };
    return list;
}

const LogTable& table(Log log)
{
    return tables().at(static_cast<int>(log));
}

QVariantMap newEntry(Log log, const QDate& today)
{
    return {{table(log).dateColumn, db::toDbDate(today)}};
}

QString totalsSql(Log log)
{
    const LogTable& t = table(log);
    // The result columns are 0, the row count; 1, the winnings units; 2, the cost units; and 3,
    // the text flag. HorseID is bound once.
    return QStringLiteral("SELECT COUNT(*), %1, %2, %3 FROM %4 WHERE HorseID = ?")
        .arg(unitsSum(t.winningsColumns), unitsSum(t.costColumns), anyText(t.winningsColumns + t.costColumns),
             sql::quoteIdentifier(t.name));
}

LogTotals readTotals(Log log, qint64 horseId)
{
    QSqlQuery query = db::run(totalsSql(log), {horseId});
    if (!query.next())
        return {};
    // The sums come back in ten-thousandths, so 12345 units stands for 1.2345.
    const Currency winnings = Currency::fromUnits(query.value(1).toLongLong());
    const Currency costs = Currency::fromUnits(query.value(2).toLongLong());
    if (query.value(3).toLongLong() == 0)
        return {query.value(0).toLongLong(), {winnings, {}}, {costs, {}}};
    const LogTable& t = table(log);
    // Each sum is read on its own, so an unreadable cost text leaves the winnings sum readable.
    return {query.value(0).toLongLong(),
            storedmoney::reading([&] { return withTexts(winnings, t, t.winningsColumns, horseId); }),
            storedmoney::reading([&] { return withTexts(costs, t, t.costColumns, horseId); })};
}

QString boxName(Figure figure)
{
    switch (figure) {
    case Figure::TrainingCosts: return QStringLiteral("txtTrainingCosts");
    case Figure::AwardWinnings: return QStringLiteral("txtAwardWinnings");
    case Figure::ShowCosts: return QStringLiteral("txtShowCosts");
    case Figure::ShowBalance: return QStringLiteral("txtShowBalance");
    case Figure::RaceWinnings: return QStringLiteral("txtRaceWinnings");
    case Figure::RaceCosts: return QStringLiteral("txtRaceCosts");
    case Figure::RaceBalance: return QStringLiteral("txtRaceBalance");
    }
    return {};
}

QList<Figure> figuresOf(Log log)
{
    switch (log) {
    case Log::Training: return {Figure::TrainingCosts};
    case Log::Shows: return {Figure::AwardWinnings, Figure::ShowCosts, Figure::ShowBalance};
    case Log::Racing: return {Figure::RaceWinnings, Figure::RaceCosts, Figure::RaceBalance};
    }
    return {};
}

QHash<Figure, QString> figureTexts(Log log, const LogTotals& totals)
{
    const QList<Figure> figures = figuresOf(log);
    QHash<Figure, QString> texts;
    for (Figure figure : figures)
        texts.insert(figure, QString());
    // Without rows every figure stays empty, even though the sums would be zero.
    if (totals.rows == 0)
        return texts;
    if (log == Log::Training) {
        texts[Figure::TrainingCosts] = storedmoney::sumText(totals.costs);
        return texts;
    }
    // figuresOf lists winnings, then costs, then balance, which is the order these indexes rely
    // on.
    texts[figures.at(0)] = storedmoney::sumText(totals.winnings);
    texts[figures.at(1)] = storedmoney::sumText(totals.costs);
    if (totals.winnings.amount && totals.costs.amount)
        texts[figures.at(2)] = localeformat::currencyText(totals.winnings.amount->roundedToCents()
                                                          - totals.costs.amount->roundedToCents());
    else
        texts[figures.at(2)] = storedmoney::noSumText(unreadable(totals).constFirst());
    return texts;
}

QStringList unreadable(const LogTotals& totals)
{
    QStringList messages;
    // Two sums failing on the same record give one message.
    for (const storedmoney::Reading* sum : {&totals.winnings, &totals.costs})
        if (!sum->readable() && !messages.contains(sum->unreadable))
            messages << sum->unreadable;
    return messages;
}

} // namespace performance
