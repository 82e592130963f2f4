#include "standins/ui/FacilityStandIns.h"

#include "facilities/ui/FacilityWindow.h"

#include "gui/WindowRegistry.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "common/Services.h"

#include <QListWidget>

EventCalendarWindow::EventCalendarWindow(WindowRegistry& windows)
    : StandInForm(windows, Key, QStringLiteral("Schedule Events"))
{
    eventList = addNamed<QListWidget>(QStringLiteral("lstEvents"));
}

void EventCalendarWindow::load()
{
    const QDate today = services().clock.today();
    const QDate first(today.year(), today.month(), 1);
    setWindowTitle(QStringLiteral("Schedule Events"));
    QSqlQuery events = db::run(QStringLiteral(
        "SELECT EventDate, EventText FROM tblEvent WHERE EventDate >= ? AND EventDate < ? "
        "ORDER BY EventDate, EventID"), {db::toDbDate(first), db::toDbDate(first.addMonths(1))});
    while (events.next())
        eventList->addItem(localeformat::shortDate(db::fromDbDate(events.value(0))) + QStringLiteral("  ")
                           + events.value(1).toString());
}

void EventCalendarWindow::unload()
{
    windows().enable(WindowKey::Facility);
    if (auto* facilities = qobject_cast<FacilityWindow*>(windows().find(WindowKey::Facility)))
        facilities->showTasksAndEvents();
}
