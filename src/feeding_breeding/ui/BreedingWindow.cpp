/*
 * Lists all mares or all stallions and shows the selected horse on three tabs: the stud tab serves
 * stallions, and the chart and mare record tabs serve mares. Choosing a sex by radio button
 * refills the list and clears the tabs. Moving the list's current row calls showSelectedHorse,
 * which keeps the horse in shown_ and in the shared state and loads the tabs for it. load picks
 * the sex from the horse handed over in state, or shows the notice when the horse has none.
 * Dialogs opened from the tabs report back through dialogClosed, which reloads the horse.
 */
#include "feeding_breeding/ui/BreedingWindow.h"

#include "common/Services.h"
#include "feeding_breeding/ui/BreedChartDayWindow.h"
#include "feeding_breeding/ui/ChartTab.h"
#include "feeding_breeding/ui/MareRecordTab.h"
#include "feeding_breeding/ui/StudBookingWindow.h"
#include "feeding_breeding/ui/StudRecordTab.h"
#include "gui/RecordsPanel.h"
#include "gui/WindowRegistry.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using breeding::Sex;

namespace {

// Tab positions in insertion order; chooseSex switches to the chart tab for mares and to the stud
// tab for stallions.
enum Tab { StudTab = 0, ChartTabIndex = 1, MareTab = 2 };

} // namespace

BreedingWindow::BreedingWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral(" Horse Breeding"))
{
    horses_ = new breeding::HorseListModel(this);
    horseList = new QListView(this);
    horseList->setObjectName(QStringLiteral("lstHorses"));
    horseList->setModel(horses_);
    horseList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Thousands of one-line entries: measured once, not each.
    horseList->setUniformItemSizes(true);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("cmdClose"));
    onClicked(closeButton, [this] { unloadSelf(); });
    notice = new QLabel(QStringLiteral("The Horse selected is NOT a Stallion or Mare and can not be bred. Either "
                                       "change the selected horse's sex or select \"Stallion\" or \"Mare\" above. "
                                       "This will display all Stallions or Mares."),
                        this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    buildTabs();

    // With no lines yet, the list is only as wide as the sample text and its chrome until fillList
    // measures real lines.
    fitListWidth({});
    auto* left = new QVBoxLayout;
    left->addWidget(buildViewBy());
    left->addWidget(horseList, 1);
    left->addWidget(closeButton);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(tabs, 1);
    layout->addWidget(notice, 1);
    // The tabs stay hidden until a sex is chosen, and the notice fills the right side until then.
    tabs->hide();

    connect(horseList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        guard(windowTitle(), [this] {
            // A grid cell whose text was refused keeps its horse shown until
            // the user has corrected it.
            if (shown_ && !settleGridEdits())
                selectLine(shown_->horseId, shown_->ownerName);
            else
                showSelectedHorse();
        });
    });
    resize(1200, 680);
}

QWidget* BreedingWindow::buildViewBy()
{
    auto* frame = new QGroupBox(QStringLiteral("View by:"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    mareButton = new QRadioButton(QStringLiteral("Mare"), frame);
    mareButton->setObjectName(QStringLiteral("optSex(1)"));
    stallionButton = new QRadioButton(QStringLiteral("Stallion"), frame);
    stallionButton->setObjectName(QStringLiteral("optSex(0)"));
    // Grouped so the two buttons are exclusive; showNoSex lifts this briefly to uncheck both.
    sexButtons_ = new QButtonGroup(this);
    sexButtons_->addButton(mareButton);
    sexButtons_->addButton(stallionButton);
    // A click lists that sex and selects its first horse; load passes false and selects the
    // handed-over horse instead.
    onClicked(mareButton, [this] { chooseSex(Sex::Mare, true); });
    onClicked(stallionButton, [this] { chooseSex(Sex::Stallion, true); });
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(mareButton);
    layout->addWidget(stallionButton);
    return frame;
}

void BreedingWindow::buildTabs()
{
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tbBreedTabs"));
    studTab_ = new StudRecordTab(*this, tabs);
    chartTab_ = new ChartTab(*this, tabs);
    mareTab_ = new MareRecordTab(*this, tabs);
    tabs->insertTab(StudTab, studTab_, QStringLiteral("Stud Record"));
    tabs->insertTab(ChartTabIndex, chartTab_, QStringLiteral("&Mare Breeding Chart"));
    tabs->insertTab(MareTab, mareTab_, QStringLiteral("Mare Breeding Record"));

    // The same reload serves the chart's year buttons and any change in the foals, fertility or
    // bookings panels, so the tabs show the horse's rows again.
    const auto showAgain = [this] { showSelectedHorse(); };
    chartTab_->setShowAgain(showAgain);
    for (RecordsPanel* panel : {&mareTab_->foals(), &studTab_->fertility(), &studTab_->bookings()})
        connect(panel, &RecordsPanel::changed, this, showAgain);
    // Add New on the bookings panel opens the booking dialog for the shown stallion.
    studTab_->bookings().setAddNew([this] { openBooking(); });
}

void BreedingWindow::load()
{
    centreAcross(0);
    // The horse is found by the owner and horse names in state; when it is found, its id goes back
    // to state even if it has no sex.
    const std::optional<breeding::HandedOver> horse =
        breeding::findHandedOver(state().CurOwnerName, state().CurHorseName);
    if (horse)
        state().CurHorseID = horse->horseId;
    // Not found, or found with no sex: the notice replaces the tabs and neither button stays
    // checked.
    if (!horse || !horse->sex) {
        showNoSex();
        return;
    }
    (*horse->sex == Sex::Mare ? mareButton : stallionButton)->setChecked(true);
    chooseSex(*horse->sex, false);
    selectLine(horse->horseId, state().CurOwnerName);
}

// Runs each time the window comes forward, so the key list is read again and shows edits made in
// the key editor.
void BreedingWindow::activate()
{
    studTab_->showFeesAsCurrency();
    chartTab_->showKey();
}

void BreedingWindow::dialogClosed(Form& dialog)
{
    // A booking made in the dialog is stored here, the horse is reloaded and the grid's cursor
    // goes to the key that storeBooking returns; closing without a booking changes nothing.
    if (auto* booking = qobject_cast<StudBookingWindow*>(&dialog)) {
        if (const std::optional<StudBookingWindow::Made> made = booking->made()) {
            const qint64 key = stud::storeBooking(made->booking, made->breeding);
            showSelectedHorse();
            studTab_->bookings().placeCursorOn(key);
        }
    } else if (auto* day = qobject_cast<BreedChartDayWindow*>(&dialog); day && day->changedChart()) {
        showSelectedHorse();
    }
}

void BreedingWindow::showNoSex()
{
    tabs->hide();
    notice->show();
    // An exclusive group will not let its checked button be unchecked, so exclusivity is dropped
    // while both are cleared and then restored.
    sexButtons_->setExclusive(false);
    mareButton->setChecked(false);
    stallionButton->setChecked(false);
    sexButtons_->setExclusive(true);
}

void BreedingWindow::chooseSex(Sex sex, bool selectFirst)
{
    listedSex_ = sex;
    // The previous horse is forgotten, so openBooking and the row-change check see none until a
    // line is selected.
    shown_.reset();
    if (sex == Sex::Stallion)
        studTab_->clearViews();
    notice->hide();
    tabs->show();
    studTab_->setAvailable(sex == Sex::Stallion);
    chartTab_->setAvailable(sex == Sex::Mare);
    mareTab_->setAvailable(sex == Sex::Mare);
    tabs->setCurrentIndex(sex == Sex::Mare ? ChartTabIndex : StudTab);
    // Nothing of the horse shown before stays on the tabs.
    chartTab_->showChart(std::nullopt);
    // The stud, chart and mare record tabs are all emptied, whichever sex is listed.
    mareTab_->showMare(std::nullopt);
    studTab_->showStallion(std::nullopt);
    fillList(sex);
    if (!selectFirst)
        return;
    // Selecting row 0 fires the row change that shows the horse; with no rows, a box names the sex
    // instead and the list stays empty.
    if (horses_->rowCount() > 0) {
        selectRow(0);
        return;
    }
    const QString sexName = breeding::sexText(sex);
    services().dialogs.message(
        QStringLiteral("There are no %1s Recorded to display breeding information.").arg(sexName),
        dialogs::Buttons::Ok, dialogs::Icon::Critical, QStringLiteral("No %1s").arg(sexName));
}

void BreedingWindow::fillList(Sex sex)
{
    // Blocks currentRowChanged while the model is refilled, so no stale row is shown.
    const QSignalBlocker quiet(horseList->selectionModel());
    horses_->list(sex);
    // The list is as wide as its first screens of lines need.
    fitListWidth(horses_->firstLines(200));
}

void BreedingWindow::selectRow(int row)
{
    // Setting the current index fires currentRowChanged, which shows the horse.
    horseList->setCurrentIndex(horses_->index(row));
}

// The list takes the width its lines need and leaves the rest to the tabs.
// Only the longest lines are measured.
void BreedingWindow::fitListWidth(const QStringList& lines)
{
    // Only lines within 8 characters of the longest are measured: with a longest of 40, lines of
    // 32 or more are.
    qsizetype longest = 0;
    for (const QString& line : lines)
        longest = qMax(longest, line.size());
    const QFontMetrics metrics = horseList->fontMetrics();
    // The sample text sets the least width, even for an empty list.
    int widest = metrics.horizontalAdvance(QStringLiteral("Mare          --          Owner"));
    for (const QString& line : lines)
        if (line.size() + 8 >= longest)
            widest = qMax(widest, metrics.horizontalAdvance(line));
    // Frame, scroll bar and 12 pixels of slack are added; the result is capped at 480 pixels.
    const int chrome = 2 * horseList->frameWidth() + horseList->verticalScrollBar()->sizeHint().width() + 12;
    horseList->setFixedWidth(qMin(widest + chrome, 480));
}

void BreedingWindow::selectLine(qint64 horseId, const QString& ownerName)
{
    // A horse not in the list selects nothing, and the current row stays as it was.
    if (const std::optional<int> row = horses_->rowOf(horseId, ownerName))
        selectRow(*row);
}

void BreedingWindow::showSelectedHorse()
{
    // Nothing is shown before a sex is listed, or when horseAt finds no horse at the current row.
    const std::optional<breeding::ListedHorse> listed =
        listedSex_ ? horses_->horseAt(horseList->currentIndex().row()) : std::nullopt;
    if (!listed)
        return;
    const breeding::ListedHorse horse = *listed;
    shown_ = horse;
    state().CurHorseName = horse.horseName;
    state().CurOwnerName = horse.ownerName;
    state().CurHorseID = horse.horseId;
    if (*listedSex_ == Sex::Stallion)
        studTab_->showStallion(horse.horseId);
    else
        showMare(horse.horseId);
}

void BreedingWindow::showMare(qint64 horseId)
{
    // A mare fills both the chart tab and the mare record tab.
    chartTab_->showChart(horseId);
    mareTab_->showMare(horseId);
}

void BreedingWindow::openBooking()
{
    // Only for a shown stallion; state gets his name and id just before the booking dialog opens.
    if (!shown_ || listedSex_ != Sex::Stallion)
        return;
    state().CurHorseName = shown_->horseName;
    state().CurHorseID = shown_->horseId;
    windows().showAsDialog(WindowKey::StudBooking, Key);
}
