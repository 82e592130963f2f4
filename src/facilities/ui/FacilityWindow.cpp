/*
 * Builds the Management window: a header with the shown location's name and the page picture,
 * three tabs (facility information, tasks and events, and an inventory tab with feed counts beside
 * supplies), and Previous, Next and Close buttons. The information tab decides which location is
 * shown; its locationShown signal passes that location's key to the other tabs through
 * takeShownLocation. Before a move or close, leaveLocation writes the info tab's edits and the
 * lines the tasks and supplies panels took out, all in one database transaction. Those panels are
 * told the lines are back only after the commit. updateMoves turns off Previous and Next while a
 * new location or a new feed count is being entered.
 */
#include "facilities/ui/FacilityWindow.h"

#include "common/Services.h"
#include "facilities/ui/FacilityInfoTab.h"
#include "facilities/ui/FeedCountsPanel.h"
#include "facilities/ui/SuppliesPanel.h"
#include "facilities/ui/TasksEventsTab.h"
#include "platform/Database.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// These values must follow the order of the addTab calls in the constructor, because
// currentIndex() and setCurrentIndex() are compared with them.
enum Tab { InformationTab = 0, TasksEventsTabIndex = 1, InventoryTab = 2 };

} // namespace

FacilityWindow::FacilityWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Management"))
{
    // Every tab gets this same context, so a panel that starts or ends an add calls updateMoves,
    // and a tab's writes go through this window's leaveLocation.
    const facilityui::TabContext context{*this, [this] { updateMoves(); },
                                         [this](const std::function<void()>& writes) { leaveLocation(writes); }};
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    info = new FacilityInfoTab(context, tabs);
    tasksEvents = new TasksEventsTab(context, tabs);
    auto* inventory = new QWidget(tabs);
    auto* inventoryRow = new QHBoxLayout(inventory);
    feedCounts = new FeedCountsPanel(context, inventory);
    supplies = new SuppliesPanel(context, inventory);
    // The stretch factors 2 and 3 give feed counts two fifths of the row's width and supplies
    // three fifths.
    inventoryRow->addWidget(feedCounts, 2);
    inventoryRow->addWidget(supplies, 3);
    tabs->addTab(info, QStringLiteral("Facility Information"));
    tabs->addTab(tasksEvents, QStringLiteral("Tasks/Events"));
    tabs->addTab(inventory, QStringLiteral("Inventory"));

    auto* page = new QVBoxLayout(this);
    page->addWidget(buildHeader());
    page->addWidget(tabs, 1);
    page->addWidget(buildFooter());
    connect(info, &FacilityInfoTab::locationShown, this, [this] { takeShownLocation(); });
    // A line taken out of a deleted location's lists has nowhere to go back.
    connect(info, &FacilityInfoTab::locationDeleted, this, [this] {
        tasksEvents->keepTakenAsTyped();
        supplies->keepTakenAsTyped();
    });
    // Switching tabs reloads the new tab for the current location, run through the window's guard
    // with the tab's caption as its title.
    connect(tabs, &QTabWidget::currentChanged, this,
            [this](int index) { guard(tabs->tabText(index), [this, index] { refreshTab(index); }); });
    resize(900, 640);
}

QWidget* FacilityWindow::buildHeader()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Location"), area));
    locationBox = new QLineEdit(area);
    locationBox->setObjectName(QStringLiteral("Text28"));
    locationBox->setReadOnly(true);
    row->addWidget(locationBox, 1);
    picture = pictureboxes::makeBox(this, QStringLiteral("Image1"), QSize(160, 80));
    pictureboxes::onClick(*picture, [this] {
        services().dialogs.message(QStringLiteral("Go to File 'Change Pictures' to change this picture"),
                                   dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Change Picture"));
    });
    row->addWidget(picture);
    return area;
}

QWidget* FacilityWindow::buildFooter()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    previousButton = new QPushButton(QStringLiteral("Previous"), area);
    previousButton->setObjectName(QStringLiteral("cmdPrevious"));
    nextButton = new QPushButton(QStringLiteral("Next"), area);
    nextButton->setObjectName(QStringLiteral("cmdNext"));
    auto* closeButton = new QPushButton(QStringLiteral("Close"), area);
    closeButton->setObjectName(QStringLiteral("cmdClose"));
    onClicked(previousButton, [this] { move(false); });
    onClicked(nextButton, [this] { move(true); });
    onClicked(closeButton, [this] { unloadSelf(); });
    row->addWidget(previousButton);
    row->addWidget(nextButton);
    row->addStretch();
    row->addWidget(closeButton);
    return area;
}

// ---------------------------------------------------------------- frame

void FacilityWindow::load()
{
    // The picture is loaded before the information tab opens, and the tab opens on the information
    // page.
    pictureboxes::showPagePicture(*picture, pagepictures::Page::Facility, services());
    centreAcross(0);
    tabs->setCurrentIndex(InformationTab);
    info->open();
}

void FacilityWindow::activate()
{
    // On the tasks tab only the events list is reloaded, and it covers this year here, while
    // refreshTab uses this month. The inventory tab is left alone while a count is being entered,
    // so what has been typed is not replaced.
    if (tabs->currentIndex() == TasksEventsTabIndex)
        tasksEvents->showEvents(upcoming::Range::ThisYear);
    else if (tabs->currentIndex() == InventoryTab && !feedCounts->isAdding()) {
        refreshTab(TasksEventsTabIndex);
        refreshTab(InventoryTab);
    }
    // Each boarding charge is rewritten as currency text every time the window is activated.
    info->applyMoney();
}

bool FacilityWindow::queryUnload()
{
    // A box whose text its column cannot take keeps the window open, and nothing is written.
    // Otherwise the edits are stored first, and close() may still refuse.
    if (info->editsRefused())
        return false;
    storeLocationLeft();
    return info->close();
}

void FacilityWindow::storeLocationLeft()
{
    // editsStored() is reached only if leaveLocation returns normally. If a write throws, the info
    // tab still holds its edits as unwritten.
    leaveLocation([this] { info->storeEdits(); });
    info->editsStored();
}

// What the location left keeps (its edits, a task or supply line taken out
// into the boxes) is stored in one transaction, before anything on screen
// moves: a failure leaves the window as it was, with what was typed.
void FacilityWindow::leaveLocation(const std::function<void()>& writes)
{
    {
        // The inner block ends the transaction before the panels are told their lines went back.
        // An exception from any of the writes skips both takenStoredBack calls.
        db::Transaction transaction;
        writes();
        tasksEvents->storeTakenBack();
        supplies->storeTakenBack();
        transaction.commit();
    }
    tasksEvents->takenStoredBack();
    supplies->takenStoredBack();
}

void FacilityWindow::refreshTab(int index)
{
    if (index == TasksEventsTabIndex) {
        // locationKey_ is 0 when no location is shown, and that 0 is passed on unchanged.
        tasksEvents->showLocation(locationKey_);
        tasksEvents->showEvents(upcoming::Range::ThisMonth);
    } else if (index == InventoryTab) {
        supplies->showLocation(locationKey_);
        feedCounts->setLocation(locationKey_);
        feedCounts->chooseKind(feedinventory::Kind::Hay);
    }
}

void FacilityWindow::showTasksAndEvents()
{
    if (tabs->currentIndex() == TasksEventsTabIndex)
        refreshTab(TasksEventsTabIndex);
    else
        tabs->setCurrentIndex(TasksEventsTabIndex);
}

// The tabs follow the location shown: a saved new location included.
void FacilityWindow::takeShownLocation()
{
    // The name is refreshed even when the key is the same, so a location that was saved under a
    // new name shows that name. A new location that is saved changes shownId from 0 to its key,
    // and the tabs follow it.
    locationBox->setText(info->shownName());
    const qint64 shown = info->shownId();
    if (shown == locationKey_)
        return;
    locationKey_ = shown;
    tasksEvents->showLocation(locationKey_);
    supplies->showLocation(locationKey_);
    feedCounts->setLocation(locationKey_);
    // Choosing hay is done only when the inventory tab is showing. On the other tabs, refreshTab
    // does it when the inventory tab is opened.
    if (tabs->currentIndex() == InventoryTab)
        feedCounts->chooseKind(feedinventory::Kind::Hay);
}

void FacilityWindow::updateMoves()
{
    // Both adding flags are checked. For example, a feed count being entered keeps Next and
    // Previous off even when no location is being added.
    const bool free = !info->isAdding() && !feedCounts->isAdding();
    nextButton->setEnabled(free);
    previousButton->setEnabled(free);
}

void FacilityWindow::move(bool forward)
{
    if (info->editsRefused())
        return;
    // The edits are stored in the shared transaction only when another location will be shown.
    // next() and previous() still run either way, and their result is not used here.
    if (info->canMove(forward))
        storeLocationLeft();
    if (forward)
        info->next();
    else
        info->previous();
    // Currency text is applied to whichever location is shown after the move.
    info->applyMoney();
}

void FacilityWindow::showPagePictureFile(const QString& path)
{
    pictureboxes::showFile(*picture, path);
}
