#pragma once

#include "health_performance/HealthTables.h"
#include "platform/Currency.h"

#include <QHash>
#include <QList>
#include <QString>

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
// missing amount counts as nothing; a log without rows has no figures.
struct LogTotals {
    qint64 rows = 0;
    Currency winnings;
    Currency costs;
};

// Summed by the data base in fixed point, so cents never drift; an
// amount kept as text read as stored money text. Throws db::DbError, and
// storedmoney::Unreadable naming a record whose amount is text that is no
// amount.
LogTotals readTotals(Log log, qint64 horseId);
// What it runs, the HorseID bound.
QString totalsSql(Log log);

// The figures the window shows, each in two boxes (on the log's tab and on
// the summary tab) of the same name.
enum class Figure { TrainingCosts, AwardWinnings, ShowCosts, ShowBalance, RaceWinnings, RaceCosts, RaceBalance };

QString boxName(Figure figure);
QList<Figure> figuresOf(Log log);

// Each figure of the log as money text; all empty without rows. A balance
// is taken of the figures as shown, in cents.
QHash<Figure, QString> figureTexts(Log log, const LogTotals& totals);

} // namespace performance
