#include "facilities/Events.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/RawRows.h"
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

QString monthSql()
{
    return QStringLiteral("SELECT EventID, EventText, EventDate FROM tblEvent "
                          "WHERE EventDate >= ? AND EventDate < ? ORDER BY EventDate, EventID");
}

void readMonth(const QDate& dayInMonth, const std::function<void(const Event&)>& take)
{
    const QDate first(dayInMonth.year(), dayInMonth.month(), 1);
    // A range over the day column, so its index serves the month.
    // A busy month holds thousands: read without a QVariant made for each
    // value, and handed on one by one rather than gathered in a list.
    db::RawRows rows(monthSql(), {db::toDbDate(first), db::toDbDate(first.addMonths(1))});
    while (rows.next())
        take({rows.integer(0), rows.text(1), rows.date(2)});
}

std::optional<qint64> daysBefore(const QString& typed)
{
    const std::optional<Currency> number = localeformat::parseCurrency(typed);
    if (!number)
        return std::nullopt;
    return std::llround(number->toDouble());
}

} // namespace events
