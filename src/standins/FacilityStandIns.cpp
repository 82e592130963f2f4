/*
 * The facility management window and the month's event list. The management window shows the
 * facility page picture above three empty tabs. The event list reads this month's events from
 * tblEvent. When the list unloads, it enables the management window again and turns it to its
 * tasks and events tab.
 */
#include "standins/FacilityStandIns.h"

#include "main_window/WindowRegistry.h"
#include "owners_horses/PictureBoxes.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Services.h"

#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

frmFacilities::frmFacilities(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmFacilities"), QStringLiteral("Management"))
{
    Image1 = addNamed<QLabel>(QStringLiteral("Image1"));
    Image1->setMinimumSize(240, 120);
    Image1->setScaledContents(true);
    SSTab1 = addNamed<QTabWidget>(QStringLiteral("SSTab1"));
    // TasksEventsTab is 1, so the second caption here must stay the tasks and events tab.
    for (const QString& caption : {tr("Facility Information"), tr("Tasks/Events"), tr("Inventory")})
        SSTab1->addTab(new QWidget(SSTab1), caption);
}

void frmFacilities::load()
{
    pictureboxes::showPagePicture(*Image1, pagepictures::Page::Facility, services());
}

frmEvents::frmEvents(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmEvents"), QStringLiteral("Schedule Events"))
{
    lstEvents = addNamed<QListWidget>(QStringLiteral("lstEvents"));
}

void frmEvents::load()
{
    const QDate today = services().clock.today();
    // The query takes days from the 1st of the current month up to, but not including, the 1st of
    // the next; addMonths also carries this across a year end.
    const QDate first(today.year(), today.month(), 1);
    setWindowTitle(QStringLiteral("Schedule Events"));
    QSqlQuery events = db::run(QStringLiteral(
        "SELECT EventDate, EventText FROM tblEvent WHERE EventDate >= ? AND EventDate < ? "
        "ORDER BY EventDate, EventID"), {db::toDbDate(first), db::toDbDate(first.addMonths(1))});
    while (events.next())
        lstEvents->addItem(localeformat::shortDate(db::fromDbDate(events.value(0))) + QStringLiteral("  ")
                           + events.value(1).toString());
}

void frmEvents::unload()
{
    windows().enable(QStringLiteral("frmFacilities"));
    // The cast gives null when no frmFacilities is found, and then the tab is left alone.
    if (auto* facilities = qobject_cast<frmFacilities*>(windows().find(QStringLiteral("frmFacilities"))))
        facilities->tabs().setCurrentIndex(frmFacilities::TasksEventsTab);
}
