#pragma once

#include "health_performance/HealthTables.h"
#include "platform/Currency.h"
#include "platform/StoredMoneyReading.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A horse's three performance logs: training sessions, classes entered at
// shows and races, each with what they cost and what they won.
namespace performance {

enum class Log { Training, Shows, Racing };

struct LogTable {
    Log log;
    QString name;
    QString key;
    QString dateColumn;
    QStringList winningsColumns;   // summed as the log's winnings
    QStringList costColumns;       // summed as the log's costs
};

const LogTable& table(Log log);
const QList<LogTable>& tables();

// The first values of a row added today; the horse comes with the grid's stamp.
QVariantMap newEntry(Log log, const QDate& today);

// The sums of a horse's log over all years. Within a log that has rows a
// missing amount counts as nothing; a log without rows has no figures. A
// record whose amount is text that is no amount keeps its sum from being
// made, which then names it, and keeps no other sum from being made.
struct LogTotals {
    qint64 rows = 0;
    storedmoney::Reading winnings{Currency(), {}};
    storedmoney::Reading costs{Currency(), {}};
};

// Summed by the data base in fixed point, so cents never drift; an
// amount kept as text read as stored money text. Throws db::DbError.
LogTotals readTotals(Log log, qint64 horseId);
// What it runs, the HorseID bound.
QString totalsSql(Log log);

// The figures the window shows, each in two boxes (on the log's tab and on
// the summary tab) of the same name.
enum class Figure { TrainingCosts, AwardWinnings, ShowCosts, ShowBalance, RaceWinnings, RaceCosts, RaceBalance };

QString boxName(Figure figure);
QList<Figure> figuresOf(Log log);

// Each figure of the log as money text; all empty without rows. A balance
// is taken of the figures as shown, in cents. A figure a record keeps from
// being made says so, naming the record (storedmoney::noSumText).
QHash<Figure, QString> figureTexts(Log log, const LogTotals& totals);
// The messages naming the records that keep the log's figures from being
// made, each once.
QStringList unreadable(const LogTotals& totals);

} // namespace performance
