/*
 * Reads and writes horse feeding schedules across three tables. tblFeedingHorse links a horse to a
 * schedule from a start date, tblFeedingScheduleTime holds a schedule's feed times by meal code,
 * and tblFeedingDetails holds each time's feed lines. A horse's shown schedule is the set linked
 * on its latest start date. shownSchedule and currentFeedTimes both select that set through
 * LatestSchedules, binding the horse id twice.
 */
#include "feeding_breeding/FeedingSchedules.h"

#include "platform/Database.h"
#include "platform/Sql.h"

namespace feeding {

namespace {

const QString Codes[MealCount] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};

// The schedules of the horse's latest start date, once each however often
// they are linked on that day.
const QString LatestSchedules = QStringLiteral(
    "SELECT DISTINCT ScheduleID FROM tblFeedingHorse WHERE HorseID = ? "
    "AND Start_Date = (SELECT MAX(Start_Date) FROM tblFeedingHorse WHERE HorseID = ?)");

std::optional<QDate> latestStartDate(qint64 horseId)
{
    const QVariant latest = db::scalar(latestStartDateSql(), {horseId});
    // A NULL maximum means the horse has no links at all.
    if (latest.isNull())
        return std::nullopt;
    return db::fromDbDate(latest);
}

// Fills the meals from lines in meal and line order. The meals are walked
// in turn, as the lines come: a line of no meal, or of a meal already
// passed, ends the walk.
void fillMeals(QSqlQuery& lines, ShownSchedule& shown)
{
    int meal = 0;
    while (lines.next()) {
        // The schedule shown is the one of the first line read.
        if (!shown.scheduleId)
            shown.scheduleId = lines.value(0).toLongLong();
        const QString code = lines.value(1).toString();
        // The walk only moves forward. Lines A, A, B, C fill three meals, while A, C, B stops at
        // the B because the walk has already passed it.
        while (meal < MealCount && code != Codes[meal])
            ++meal;
        if (meal == MealCount)
            return;
        ShownMeal& target = shown.meals[meal];
        target.feedTime = lines.value(2).toString();
        target.lines << FeedLine{lines.value(3).toString(), lines.value(4).toString()};
    }
}

} // namespace

QString mealCode(int mealIndex)
{
    // Any index other than 0 or 1 falls to C.
    return mealIndex == 0 || mealIndex == 1 ? Codes[mealIndex] : Codes[2];
}

QString lineText(const FeedLine& line)
{
    return line.feed + QStringLiteral(" -- ") + line.amount;
}

QString latestStartDateSql()
{
    return QStringLiteral("SELECT MAX(Start_Date) FROM tblFeedingHorse WHERE HorseID = ?");
}

QString shownScheduleSql()
{
    // The inner join leaves out feed times that have no feed lines, so such a meal stays empty in
    // the shown schedule.
    return QStringLiteral("SELECT Fs.ScheduleID, Fs.Code, Fs.FeedTime, Fd.Feed_Type, Fd.Amount "
                          "FROM tblFeedingScheduleTime Fs JOIN tblFeedingDetails Fd ON Fs.TimeID = Fd.TimeID "
                          "WHERE Fs.ScheduleID IN (%1) "
                          "ORDER BY Fs.Code ASC, Fd.Orderby ASC, Fs.TimeID ASC, Fd.rowid ASC")
        .arg(LatestSchedules);
}

ShownSchedule shownSchedule(qint64 horseId)
{
    ShownSchedule shown;
    shown.startDate = latestStartDate(horseId);
    if (!shown.startDate)
        return shown;
    QSqlQuery lines = db::run(shownScheduleSql(), {horseId, horseId});
    fillMeals(lines, shown);
    return shown;
}

QList<FeedTime> currentFeedTimes(qint64 horseId)
{
    QSqlQuery query = db::run(QStringLiteral(
        "SELECT TimeID, ScheduleID, Code FROM tblFeedingScheduleTime WHERE ScheduleID IN (%1) "
        "ORDER BY TimeID").arg(LatestSchedules), {horseId, horseId});
    QList<FeedTime> times;
    while (query.next())
        times << FeedTime{query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toString()};
    return times;
}

qint64 nextScheduleId()
{
    // MAX ignores an empty table's NULL. With both tables empty, the result is NULL and numbering
    // starts at 1. Otherwise it is one past the highest in either table; for example, 7 and 9 give
    // 10.
    const QVariant highest = db::scalar(QStringLiteral(
        "SELECT MAX(Highest) FROM (SELECT MAX(ScheduleID) AS Highest FROM tblFeedingHorse "
        "UNION ALL SELECT MAX(ScheduleID) FROM tblFeedingScheduleTime)"));
    return highest.isNull() ? 1 : highest.toLongLong() + 1;
}

QList<QDate> startDatesOf(qint64 horseId)
{
    QSqlQuery query = db::run(QStringLiteral("SELECT Start_Date FROM tblFeedingHorse WHERE HorseID = ?"),
                              {horseId});
    QList<QDate> dates;
    // Each link gives one date, so a date shared by several schedules is listed once per link.
    while (query.next())
        dates << db::fromDbDate(query.value(0));
    return dates;
}

void addLink(qint64 horseId, qint64 scheduleId, const QDate& start)
{
    sql::insert(QStringLiteral("tblFeedingHorse"), {{QStringLiteral("HorseID"), horseId},
                                                    {QStringLiteral("ScheduleID"), scheduleId},
                                                    {QStringLiteral("Start_Date"), db::toDbDate(start)}});
}

void removeLink(qint64 horseId, qint64 scheduleId, const QDate& start)
{
    db::run(QStringLiteral("DELETE FROM tblFeedingHorse WHERE HorseID = ? AND ScheduleID = ? AND Start_Date = ?"),
            {horseId, scheduleId, db::toDbDate(start)});
}

void unlinkHorse(qint64 horseId)
{
    // Removes every schedule link of the horse; the schedules' feed times are left in place.
    sql::remove(QStringLiteral("tblFeedingHorse"), {QStringLiteral("HorseID"), horseId});
}

// The value returned is the one saveFeedTime uses as the new feed time's TimeID.
qint64 addFeedTime(qint64 scheduleId, const QString& code, const QString& feedTime)
{
    return sql::insert(QStringLiteral("tblFeedingScheduleTime"), {{QStringLiteral("ScheduleID"), scheduleId},
                                                                  {QStringLiteral("FeedTime"), feedTime},
                                                                  {QStringLiteral("Code"), code}});
}

} // namespace feeding
