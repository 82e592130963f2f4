#pragma once

#include "FarmBuilder.h"
#include "FarmFixture.h"

#include "feeding_breeding/FeedingSchedules.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QDate>
#include <QStringList>

// Schedules written straight into the feeding tables, and read back, for
// the feeding tests.
namespace feedingfarm {

struct Horses {
    int dusty = 0;   // Ann's
    int rex = 0;     // Ann's
    int star = 0;    // Bob's
    int belle = 0;   // Cy's
};

// Owners Ann (Dusty, Rex), Bob (Star), Cy (Belle) and Dee without horses.
inline Horses stable(FarmFixture& farm)
{
    farm.upgradeOwnership();
    for (const char* owner : {"Ann", "Bob", "Cy", "Dee"})
        farmbuilder::addOwner(QString::fromLatin1(owner));
    Horses horses;
    horses.dusty = farmbuilder::addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
    horses.rex = farmbuilder::addHorse(QStringLiteral("Rex"), QStringLiteral("Ann"));
    horses.star = farmbuilder::addHorse(QStringLiteral("Star"), QStringLiteral("Bob"));
    horses.belle = farmbuilder::addHorse(QStringLiteral("Belle"), QStringLiteral("Cy"));
    return horses;
}

// A feed time with its lines, each "feed=amount", numbered in the order given.
inline qint64 addMeal(qint64 scheduleId, const QString& code, const QString& time, const QStringList& lines)
{
    const qint64 timeId = feeding::addFeedTime(scheduleId, code, time);
    int position = 0;
    for (const QString& line : lines)
        sql::insert(QStringLiteral("tblFeedingDetails"),
                    {{QStringLiteral("TimeID"), timeId}, {QStringLiteral("Feed_Type"), line.section(QLatin1Char('='), 0, 0)},
                     {QStringLiteral("Amount"), line.section(QLatin1Char('='), 1)},
                     {QStringLiteral("Orderby"), position++}});
    return timeId;
}

// The feed times of a schedule as "code:time", in the order written.
inline QStringList feedTimesOf(qint64 scheduleId)
{
    QSqlQuery query = db::run(QStringLiteral("SELECT Code, FeedTime FROM tblFeedingScheduleTime "
                                             "WHERE ScheduleID = ? ORDER BY TimeID"), {scheduleId});
    QStringList times;
    while (query.next())
        times << query.value(0).toString() + QLatin1Char(':') + query.value(1).toString();
    return times;
}

// The lines of a feed time as "order:feed=amount", in Orderby order.
inline QStringList linesOf(qint64 timeId)
{
    QSqlQuery query = db::run(QStringLiteral("SELECT Orderby, Feed_Type, Amount FROM tblFeedingDetails "
                                             "WHERE TimeID = ? ORDER BY Orderby"), {timeId});
    QStringList lines;
    while (query.next())
        lines << QStringLiteral("%1:%2=%3").arg(query.value(0).toString(), query.value(1).toString(),
                                                query.value(2).toString());
    return lines;
}

// The horse's links as "schedule@yyyy-MM-dd", oldest first.
inline QStringList linksOf(qint64 horseId)
{
    QSqlQuery query = db::run(QStringLiteral("SELECT ScheduleID, Start_Date FROM tblFeedingHorse WHERE HorseID = ? "
                                             "ORDER BY Start_Date, rowid"), {horseId});
    QStringList links;
    while (query.next())
        links << query.value(0).toString() + QLatin1Char('@') + query.value(1).toString();
    return links;
}

} // namespace feedingfarm
