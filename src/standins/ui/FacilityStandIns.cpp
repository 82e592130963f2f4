#include "standins/ui/FacilityStandIns.h"

#include "gui/WindowRegistry.h"
#include "owners_horses/ui/PictureBoxes.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "common/Services.h"

#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int TasksEventsTab = 1;

} // namespace

FacilityWindow::FacilityWindow(WindowRegistry& windows)
    : StandInForm(windows, Key, QStringLiteral("Management"))
{
    picture = addNamed<QLabel>(QStringLiteral("Image1"));
    picture->setMinimumSize(240, 120);
    picture->setScaledContents(true);
    tabs = addNamed<QTabWidget>(QStringLiteral("SSTab1"));
    for (const QString& caption : {tr("Facility Information"), tr("Tasks/Events"), tr("Inventory")})
        tabs->addTab(new QWidget(tabs), caption);
}

void FacilityWindow::load()
{
    pictureboxes::showPagePicture(*picture, pagepictures::Page::Facility, services());
}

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

void FacilityWindow::showTasksAndEvents()
{
    tabs->setCurrentIndex(TasksEventsTab);
}

void FacilityWindow::showPagePictureFile(const QString& path)
{
    pictureboxes::showFile(*picture, path);
}
