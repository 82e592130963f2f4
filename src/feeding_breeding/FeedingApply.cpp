/*
 * Lists the horses that a shown horse's feeding schedule can be copied to. It then links the
 * chosen horses to that schedule from a start date, inside one transaction.
 */
#include "feeding_breeding/FeedingApply.h"

#include "feeding_breeding/FeedingSchedules.h"
#include "platform/Database.h"

namespace feeding {

QList<ApplyCandidate> applyCandidates(qint64 shownHorseId)
{
    QSqlQuery query = db::run(QStringLiteral("SELECT HorseID, HorseName, OwnerName FROM tblHorseInfo "
                                             "WHERE HorseID <> ? ORDER BY OwnerName ASC, HorseID ASC"),
                              {shownHorseId});
    QList<ApplyCandidate> candidates;
    while (query.next())
        candidates << ApplyCandidate{query.value(0).toLongLong(), query.value(1).toString(),
                                     query.value(2).toString()};
    return candidates;
}

QString candidateText(const ApplyCandidate& candidate)
{
    return candidate.horseName + QLatin1Char('\t') + candidate.ownerName;
}

int applySchedule(qint64 scheduleId, const QList<qint64>& horseIds, const QDate& start)
{
    db::Transaction transaction;
    int added = 0;
    for (qint64 horseId : horseIds) {
        // The check runs inside the transaction, so a horse id listed twice is linked only once:
        // the second pass sees the first insert.
        const bool linked = db::run(QStringLiteral("SELECT 1 FROM tblFeedingHorse WHERE HorseID = ? "
                                                   "AND ScheduleID = ? AND Start_Date = ?"),
                                    {horseId, scheduleId, db::toDbDate(start)}).next();
        if (linked)
            continue;
        addLink(horseId, scheduleId, start);
        ++added;
    }
    transaction.commit();
    // The count leaves out skipped horses. For example, three ids with one already linked returns
    // 2.
    return added;
}

} // namespace feeding
