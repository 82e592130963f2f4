#include "facilities/Events.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"

#include <cmath>

namespace events {

qint64 add(const NewEvent& event)
{
    return sql::insert(QStringLiteral("tblEvent"),
                       {{QStringLiteral("EventText"), event.text},
                        {QStringLiteral("EventDate"), db::toDbDate(event.date)},
                        {QStringLiteral("RemindDate"),
                         event.remindOn ? db::toDbDate(*event.remindOn) : QVariant()}});
}

QList<Event> ofMonth(const QDate& dayInMonth)
{
    const QDate first(dayInMonth.year(), dayInMonth.month(), 1);
    // A range over the day column, so its index serves the month.
    QSqlQuery query = db::run(QStringLiteral("SELECT EventID, EventText, EventDate FROM tblEvent "
                                             "WHERE EventDate >= ? AND EventDate < ? ORDER BY EventDate, EventID"),
                              {db::toDbDate(first), db::toDbDate(first.addMonths(1))});
    QList<Event> found;
    while (query.next())
        found.append({query.value(0).toLongLong(), query.value(1).toString(), db::fromDbDate(query.value(2))});
    return found;
}

std::optional<qint64> daysBefore(const QString& typed)
{
    const std::optional<Currency> number = localeformat::parseCurrency(typed);
    if (!number)
        return std::nullopt;
    return std::llround(number->toDouble());
}

} // namespace events
