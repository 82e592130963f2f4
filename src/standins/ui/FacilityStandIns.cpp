/*
 * The facility management window: the page picture above three tabs. It offers calls to show a
 * given picture file and to turn to the tasks and events tab.
 */
#include "standins/ui/FacilityStandIns.h"

#include "gui/WindowRegistry.h"
#include "owners_horses/ui/PictureBoxes.h"
#include "common/Services.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Index of the second tab added in the constructor, so the two must change together.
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

void FacilityWindow::showTasksAndEvents()
{
    tabs->setCurrentIndex(TasksEventsTab);
}

void FacilityWindow::showPagePictureFile(const QString& path)
{
    pictureboxes::showFile(*picture, path);
}
