#include "facilities/Events.h"

#include "platform/Database.h"
#include "platform/Sql.h"

namespace events {

qint64 add(const NewEvent& event)
{
    return sql::insert(QStringLiteral("tblEvent"),
                       {{QStringLiteral("EventText"), event.text},
                        {QStringLiteral("EventDate"), db::toDbDate(event.date)},
                        {QStringLiteral("RemindDate"),
                         event.remindOn ? db::toDbDate(*event.remindOn) : QVariant()}});
}

} // namespace events
