#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// Feeding schedules. A schedule is linked to horses from a start date
// (tblFeedingHorse); it has a feed time for each meal (tblFeedingScheduleTime)
// and each feed time an ordered list of feed lines (tblFeedingDetails). A
// horse is fed by the schedule (or schedules) of its latest start date.
// Every function throws db::DbError when the data base fails.
namespace feeding {

constexpr int MealCount = 3;   // morning, afternoon, evening
// The code of a meal: "A", "B", and "C" for any other index.
QString mealCode(int mealIndex);

// The time text of a feed time the user has not set yet.
inline const QString UnsetFeedTime = QStringLiteral("Insert Time");

struct FeedLine {
    QString feed;
    QString amount;
    bool operator==(const FeedLine&) const = default;
};
// How a line is shown in the lists.
QString lineText(const FeedLine& line);

struct ShownMeal {
    QString feedTime;          // empty when the meal has no lines
    QList<FeedLine> lines;
};

struct ShownSchedule {
    std::optional<QDate> startDate;     // the latest link's; none without links
    std::optional<qint64> scheduleId;   // of the first line shown; none without lines
    std::array<ShownMeal, MealCount> meals;
};

// What the feeding window shows of the horse: the lines of the schedules
// linked from its latest start date, morning first, each meal in line order.
ShownSchedule shownSchedule(qint64 horseId);
// What it runs: the latest start date, the HorseID bound; the lines, the
// HorseID bound twice.
QString latestStartDateSql();
QString shownScheduleSql();

struct FeedTime {
    qint64 timeId = 0;
    qint64 scheduleId = 0;
    QString code;
};
// The feed times of the schedules linked from the horse's latest start
// date, lines or none.
QList<FeedTime> currentFeedTimes(qint64 horseId);

// The number for a new schedule: above every number that links or feed
// times still carry, so a new schedule never shows an old one's lines.
qint64 nextScheduleId();

QList<QDate> startDatesOf(qint64 horseId);
void addLink(qint64 horseId, qint64 scheduleId, const QDate& start);
void removeLink(qint64 horseId, qint64 scheduleId, const QDate& start);
// Removes every link of the horse; the schedules stay for the horses that
// share them.
void unlinkHorse(qint64 horseId);

// Adds a feed time to the schedule and returns its TimeID.
qint64 addFeedTime(qint64 scheduleId, const QString& code, const QString& feedTime = UnsetFeedTime);

} // namespace feeding
