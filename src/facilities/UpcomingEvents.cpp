/*
 * Works out the span of days a range covers around today, and reads the events of tblEvent in that
 * span for the list. It also formats a listed line and deletes an event by its key.
 */
#include "facilities/UpcomingEvents.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"

namespace upcoming {

std::pair<QDate, QDate> daysOf(Range range, const QDate& today)
{
    const QDate monthStart(today.year(), today.month(), 1);
    switch (range) {
    case Range::ThisMonth:
        // The span runs from the first of the month to the day before the next month's first. For
        // a day in February it ends on the 28th or 29th; with NextTwoMonths it ends on the last of
        // March.
        return {monthStart, monthStart.addMonths(1).addDays(-1)};
    case Range::NextTwoMonths:
        return {monthStart, monthStart.addMonths(2).addDays(-1)};
    case Range::ThisYear:
        break;
    }
    return {QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)};
}

QString ListedEvent::line() const
{
    return localeformat::shortDate(date) + QStringLiteral(" - ") + text;
}

QList<ListedEvent> list(Range range, const QDate& today)
{
    const auto [first, last] = daysOf(range, today);
    // BETWEEN includes both ends, so events on the first and last day are listed.
    QSqlQuery query = db::run(QStringLiteral("SELECT EventID, EventDate, EventText FROM tblEvent "
                                             "WHERE EventDate BETWEEN ? AND ? ORDER BY EventDate ASC, EventID ASC"),
                              {db::toDbDate(first), db::toDbDate(last)});
    QList<ListedEvent> events;
    while (query.next())
        events.append({query.value(0).toLongLong(), db::fromDbDate(query.value(1)), query.value(2).toString()});
    return events;
}

void remove(qint64 eventId)
{
    sql::remove(QStringLiteral("tblEvent"), {QStringLiteral("EventID"), eventId});
}

} // namespace upcoming
