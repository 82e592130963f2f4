/*
 * Hosts the health window. A picker bar chooses owner and horse, and a tab widget holds the
 * summary page plus one records panel per health kind, with general health and Coggins sharing one
 * page. Each panel gets an Apply button, and schedule buttons open the reminder window. Choosing a
 * horse clears and retargets every panel, then reads only the shown tab. Changing tabs lets the
 * tab left go before the new one is read. Adding a hoof visit opens the service dialog with the
 * fees read when the visit was added.
 */
#include "health_performance/ui/HealthWindow.h"

#include "common/Services.h"
#include "gui/GridDropList.h"
#include "gui/RecordGrid.h"
#include "gui/WindowRegistry.h"
#include "health_performance/HealthSummary.h"
#include "health_performance/ui/CareWindowFrame.h"
#include "health_performance/ui/HealthRecordPanel.h"
#include "health_performance/ui/HealthSummaryTab.h"
#include "health_performance/ui/HoofServiceDialog.h"
#include "health_performance/ui/VaccinationTab.h"
#include "widgets/CarePickerBar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using health::Kind;

// The order of the addTab calls fixes each tab's index, which panelsOf, showTab and leaveTab
// compare with SummaryTab, LegTab and the rest. buildDropLists and addApplyButtons need every
// panel built first.
HealthWindow::HealthWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Horse Health Infomation")),
      picker_(new CarePickerBar(*this, carepicker::OwnerOrder::ByName)), tabs_(new QTabWidget(this)),
      summary_(new HealthSummaryTab(tabs_)), leg_(new HealthRecordPanel(*this, Kind::Leg, tabs_)),
      hoof_(new HealthRecordPanel(*this, Kind::Hoof, tabs_)), vaccinations_(new VaccinationTab(*this, tabs_)),
      worming_(new HealthRecordPanel(*this, Kind::Worming, tabs_)),
      general_(new HealthRecordPanel(*this, Kind::General, tabs_)),
      coggins_(new HealthRecordPanel(*this, Kind::Coggins, tabs_)),
      closeButton_(new QPushButton(QStringLiteral("Close"), this))
{
    tabs_->setObjectName(QStringLiteral("HealthTabs"));
    tabs_->addTab(summary_, QStringLiteral("Health Sum."));
    tabs_->addTab(panelPage(leg_), QStringLiteral("Leg Care"));
    tabs_->addTab(panelPage(hoof_, scheduleButton("cmdScheduleFarrier", QStringLiteral("Schedule Farrier"),
                                                  OpenMode::Shoeing)),
                  QStringLiteral("Hoof Care"));
    tabs_->addTab(vaccinations_, QStringLiteral("Vaccinations"));
    tabs_->addTab(panelPage(worming_, scheduleButton("cmdScheduleWorming", QStringLiteral("Schedule Worming"),
                                                     OpenMode::Worming)),
                  QStringLiteral("Worming"));
    tabs_->addTab(otherHealthPage(), QStringLiteral("Other Health"));
    // The vaccination tab has its own schedule button, wired here to the vaccination mode.
    onClicked(vaccinations_->scheduleButton(), [this] { schedule(OpenMode::Vaccination); });
    buildDropLists();
    addApplyButtons();

    onClicked(closeButton_, [this] { unloadSelf(); });
    layOutCareWindow(*this, *picker_, *tabs_, *closeButton_);
    resize(980, 620);

    connect(picker_, &CarePickerBar::horseChosen, this, [this](std::optional<qint64> horseId) {
        guard(QStringLiteral("Showing the horse"), [&] { horseChosen(horseId); });
    });
    connect(picker_, &CarePickerBar::ownerWithoutHorses, this, &HealthWindow::closeForLackOfHorses);
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this](int shown) { guard(QStringLiteral("Showing the tab"), [&] { tabChanged(shown); }); });
    // Only the hoof panel's visits open the service dialog.
    connect(hoof_, &HealthRecordPanel::hoofVisitAdded, this, &HealthWindow::openHoofDialog);
}

QWidget* HealthWindow::panelPage(HealthRecordPanel* panel, QPushButton* schedule)
{
    // The schedule button goes to position 3 of the panel's button row. addApplyButtons later
    // appends the Apply button after everything there.
    if (schedule)
        panel->buttonRow()->insertWidget(3, schedule);
    return panel;
}

QWidget* HealthWindow::otherHealthPage()
{
    auto* page = new QWidget(tabs_);
    // Reparenting moves both panels from the tab widget onto the shared page. Stretch factors 3
    // and 2 give general health three fifths of its height.
    general_->setParent(page);
    coggins_->setParent(page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(general_, 3);
    layout->addWidget(coggins_, 2);
    return page;
}

QPushButton* HealthWindow::scheduleButton(const char* name, const QString& caption, OpenMode mode)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    onClicked(button, [this, mode] { schedule(mode); });
    return button;
}

void HealthWindow::buildDropLists()
{
    RecordGridModel& hoofRecords = hoof_->grid()->records();
    // One Yes/No drop list serves the hoof grid's three service columns. The columns are found by
    // name, so their place in columnsOf can change.
    hoofList_ = new GridDropList(*hoof_->grid(), {QStringLiteral("Yes"), QStringLiteral("No")},
                                 {hoofRecords.columnIndex(QStringLiteral("Trim")),
                                  hoofRecords.columnIndex(QStringLiteral("Reset")),
                                  hoofRecords.columnIndex(QStringLiteral("NewShoes"))});
    hoofList_->setObjectName(QStringLiteral("List1"));
    cogginsList_ = new GridDropList(*coggins_->grid(), {QStringLiteral("Negitive"), QStringLiteral("Positive")},
                                    {coggins_->grid()->records().columnIndex(QStringLiteral("Results"))});
    cogginsList_->setObjectName(QStringLiteral("lstCoggins"));
}

void HealthWindow::addApplyButtons()
{
    for (HealthRecordPanel* panel : panels()) {
        auto* button = new QPushButton(QStringLiteral("Apply Selected Record To Another Horse"), panel);
        // The object name carries the kind's integer value.
        button->setObjectName(QStringLiteral("cmdApply(%1)").arg(static_cast<int>(panel->kind())));
        onClicked(button, [this, panel] { applyToOtherHorses(panel); });
        panel->buttonRow()->addWidget(button);
    }
}

// The record is taken before the tab's Save reads the rows again, and
// copied as saved.
void HealthWindow::applyToOtherHorses(HealthRecordPanel* panel)
{
    const std::optional<qint64> record = panel->currentKey();
    // With no row selected, 0 is stored, which the check below rejects. The table and id are
    // stored and the panel saved before that check, so the rows are saved even when no record is
    // chosen.
    state().BatchRecordID = record.value_or(0);
    state().BatchTable = health::table(panel->kind()).name;
    panel->save();
    if (state().BatchRecordID < 1) {
        services().dialogs.message(QStringLiteral("Fist select a record to apply to other horses."),
                                   dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Select Record First"));
        return;
    }
    // The copy dialog reads BatchTable and BatchRecordID in its load.
    windows().showAsDialog(WindowKey::CopyHealthRecord, Key);
}

QList<HealthRecordPanel*> HealthWindow::panels() const
{
    return {leg_, hoof_, vaccinations_->panel(), worming_, general_, coggins_};
}

// Maps a tab index to the panels on it. The summary tab and any unknown index have none.
QList<HealthRecordPanel*> HealthWindow::panelsOf(int tab) const
{
    switch (tab) {
    case LegTab: return {leg_};
    case HoofTab: return {hoof_};
    case VaccinationsTab: return {vaccinations_->panel()};
    case WormingTab: return {worming_};
    case OtherHealthTab: return {general_, coggins_};
    default: return {};
    }
}

void HealthWindow::load()
{
    centreAcross(0);
    // The summary tab is set before the picker starts, so the first tab shown for a horse is the
    // summary.
    tabs_->setCurrentIndex(SummaryTab);
    picker_->start();
}

void HealthWindow::activate()
{
    // Only the vaccination page is read again on activation, and only when it is the tab shown.
    if (tabs_->currentIndex() == VaccinationsTab)
        vaccinations_->showPage();
}

void HealthWindow::mousePressEvent(QMouseEvent* event)
{
    // Any press on the window itself closes both drop lists before the usual handling.
    hoofList_->hide();
    cogginsList_->hide();
    Form::mousePressEvent(event);
}

// Every grid forgets the previous horse's rows at once, so none of them can
// show them while the shown tab is read again.
void HealthWindow::horseChosen(std::optional<qint64> horseId)
{
    for (HealthRecordPanel* panel : panels()) {
        panel->clearView();
        panel->setHorse(horseId);
    }
    // Without a horse the tabs are disabled and the summary emptied. The panels were already told
    // there is no horse.
    tabs_->setEnabled(horseId.has_value());
    if (!horseId) {
        summary_->clear();
        return;
    }
    showTab(tabs_->currentIndex());
}

void HealthWindow::closeForLackOfHorses()
{
    // Also while loading: the window closes once its opener has shown it.
    QMetaObject::invokeMethod(this, &Form::unloadSelf, Qt::QueuedConnection);
}

void HealthWindow::tabChanged(int shown)
{
    // shownTab_ still holds the tab shown before the change, so the page left is told first. Then
    // the new index is remembered and its rows are read.
    leaveTab(shownTab_);
    shownTab_ = shown;
    showTab(shown);
}

void HealthWindow::leaveTab(int tab)
{
    hoofList_->hide();
    cogginsList_->hide();
    // The vaccination tab leaves through its own page, which handles its panel itself.
    if (tab == VaccinationsTab) {
        vaccinations_->leave();
        return;
    }
    for (HealthRecordPanel* panel : panelsOf(tab))
        panel->leave();
}

void HealthWindow::showTab(int tab)
{
    const std::optional<qint64> horseId = picker_->horseId();
    // Nothing is read without a horse, including the summary.
    if (!horseId)
        return;
    if (tab == SummaryTab) {
        showSummary(*horseId);
        return;
    }
    if (tab == VaccinationsTab) {
        vaccinations_->showPage();
        return;
    }
    for (HealthRecordPanel* panel : panelsOf(tab))
        panel->reload();
}

// A summary that cannot be read shows nothing rather than another horse's
// figures; the boundary says what failed.
void HealthWindow::showSummary(qint64 horseId)
{
    // The summary is cleared before the read, so a failure leaves it empty.
    summary_->clear();
    guard(QStringLiteral("Reading the health summary"),
          [&] { summary_->display(HealthSummary::read(horseId, services().clock.today())); });
}

void HealthWindow::schedule(OpenMode mode)
{
    // The reminder window receives the mode and the chosen vaccination type through the shared
    // state. The type is passed whatever the mode.
    state().ModeStr = mode;
    state().ReminderVaccine = vaccinations_->chosenType();
    windows().showAsDialog(WindowKey::Reminder, Key);
}

void HealthWindow::openHoofDialog(qint64 hoofCareId, const fees::HoofFees& fees)
{
    // Served before it is shown, so it opens at the size of its fees.
    auto* dialog = qobject_cast<HoofServiceDialog*>(windows().load(WindowKey::Hoof));
    // If the load does not yield a HoofServiceDialog, the visit is left without the dialog.
    if (!dialog)
        return;
    dialog->serve(hoofCareId, fees);
    windows().showAsDialog(WindowKey::Hoof, Key);
    // Once the dialog completes the visit, the hoof grid is read again so the row shows the
    // services and cost written.
    connect(dialog, &HoofServiceDialog::visitCompleted, this, [this] { hoof_->reload(); });
}
