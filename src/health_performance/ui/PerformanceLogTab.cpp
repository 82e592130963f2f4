/*
 * Builds the tab of one performance log (training, shows or races) around a records panel. A
 * per-log table of control names and a per-log column list become a RecordsPlan, from which the
 * RecordsPanel builds its grid and buttons; the tab adds its schedule button and, where the log
 * has one, an Export button to the panel's row. The panel's changed signal sums the log again into
 * the shared totals boxes, so the totals follow every change the panel reports. Each new row
 * starts from the log's defaults dated today, and a training row is also offered the training fee.
 */
#include "health_performance/ui/PerformanceLogTab.h"

#include "common/Services.h"
#include "gui/Form.h"
#include "gui/NamedWidgets.h"
#include "gui/RecordsPanel.h"
#include "health_performance/ServiceFees.h"
#include "health_performance/ui/CareGridColumns.h"
#include "health_performance/ui/FeeStep.h"
#include "health_performance/ui/PerformanceTotalsBoxes.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using performance::Log;

namespace {

// The names and captions of a log's controls.
struct Names {
    // Object name given to the log's grid.
    const char* gridName;
    const char* caption;
    int saveIndex;          // Save is cmdUpdate(saveIndex), Add New cmdUpdate(addIndex)
    int addIndex;
    int deleteIndex;        // cmdDelete(i), cmdSchedule(i)
    const char* sortName;   // the boxes are sortName(0), sortName(1)
    // Handed to the plan as its typingColumn.
    const char* typingColumn;
    const char* scheduleCaption;
    // What mode() returns, for the schedule and export windows.
    OpenMode mode;
    int exportIndex;        // cmdExport(i); none when negative
};

const Names& namesOf(Log log)
{
    // Indexed by the Log value, so the rows must follow its order: training, shows, racing. For
    // races this gives Save cmdUpdate(5), Add New cmdUpdate(4), Delete cmdDelete(2), Schedule
    // cmdSchedule(2) and Export cmdExport(0); training's -1 gives it no Export.
    static const Names names[] = {
        {"dbgridTraining", "Training History", 0, 1, 0, "TrainSort", "Activity", "Schedule Training", OpenMode::Training, -1},
        {"dbgridShow", "Horse Show Record", 3, 2, 1, "ShowSort", "PerformanceDate", "Schedule Show", OpenMode::Shows, 1},
        {"dbgridRace", "Horse Racing Records", 5, 4, 2, "RaceSort", "RaceDate", "Schedule Race", OpenMode::Racing, 0},
    };
    return names[static_cast<int>(log)];
}

QList<GridColumn> columnsOf(Log log)
{
    using namespace carecolumns;
    // Each list's order is the grid's column order.
    switch (log) {
    case Log::Training:
        return {id("HorseID"), id("TrainingID"), text("Activity", "Type of Training"),
                date("TrainingDate", "Training Date"), text("TimeSpent", "Time Spent"), text("DoneBy", "Trained By"),
                cost(), billableNotes()};
    case Log::Shows:
        return {id("ClassID"), id("HorseID"), date("PerformanceDate", "Performance Date"),
                text("ShowName", "Show Name"), text("Location"), text("Class"),
                GridColumn::number(QStringLiteral("ClassSize"), QStringLiteral("Class Size")),
                text("PlaceOrAward", "Place/Award"), text("Judge"), text("ShowedBy", "Shown By"), text("Trainer"),
                money("WinningsValue", "Winnings Value"), money("EntryFee", "Entry Fee"), text("Notes")};
    case Log::Racing:
        return {id("RaceID"), id("HorseID"), date("RaceDate", "Race Date"), text("RaceTime", "Race Time"),
                text("Racetrack"), text("RaceType", "Race Type"), text("Conditions"), text("Distance"),
                GridColumn::number(QStringLiteral("Weight"), QStringLiteral("Weight")), text("TrackTime"),
                text("Placed"), money("Winnings"), money("EntryFee", "Entry Fee"), money("Purse"), text("Jockey"),
                text("Notes")};
    }
    // Reached only by a Log value outside the three cases, which gets no columns.
    return {};
}

RecordsPlan planOf(Log log)
{
    const Names& names = namesOf(log);
    const performance::LogTable& table = performance::table(log);
    RecordsPlan plan;
    // The table's name and key come from the log's table, the columns from columnsOf.
    plan.source = {table.name, table.key, columnsOf(log)};
    plan.gridName = QString::fromLatin1(names.gridName);
    plan.caption = QString::fromLatin1(names.caption);
    plan.dateColumn = table.dateColumn;
    plan.typingColumn = QString::fromLatin1(names.typingColumn);
    plan.saveName = QStringLiteral("cmdUpdate(%1)").arg(names.saveIndex);
    plan.addName = QStringLiteral("cmdUpdate(%1)").arg(names.addIndex);
    plan.deleteName = QStringLiteral("cmdDelete(%1)").arg(names.deleteIndex);
    // For shows, "ShowSort" gives ShowSort(0) for the this-year box and ShowSort(1) for the
    // ascending box.
    plan.thisYearName = QStringLiteral("%1(0)").arg(QString::fromLatin1(names.sortName));
    plan.ascendingName = QStringLiteral("%1(1)").arg(QString::fromLatin1(names.sortName));
    plan.viewNeedsRows = true;
    plan.deleteAsksWhenEmpty = true;
    return plan;
}

} // namespace

// The panel is made in the initializer list, so the body can already set its new-row source and
// add to its button row.
PerformanceLogTab::PerformanceLogTab(Form& window, Log log, PerformanceTotalsBoxes& totals, QWidget* parent)
    : QWidget(parent), window_(window), log_(log), totals_(totals), panel_(new RecordsPanel(window, planOf(log), this))
{
    // The panel asks newEntry() for the starting values of each row added.
    panel_->setNewRow([this] { return newEntry(); });
    // Every change the panel reports sums the log again, keeping the totals beside the grid
    // current.
    connect(panel_, &RecordsPanel::changed, this, &PerformanceLogTab::refreshTotals);
    addOwnButtons();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel_, 1);
    // The same PerformanceTotalsBoxes also makes the summary tab's copies of these figures, so
    // both are written together.
    layout->addWidget(totals.makeFigures(log, PerformanceTotalsBoxes::OnLogTab, this));
}

// The window connects these: they open other windows.
void PerformanceLogTab::addOwnButtons()
{
    const Names& names = namesOf(log_);
    // The schedule button shares its index with Delete; for training that is cmdSchedule(0).
    scheduleButton_ = namedwidgets::button(panel_, QStringLiteral("cmdSchedule(%1)").arg(names.deleteIndex),
                                           QString::fromLatin1(names.scheduleCaption));
    panel_->buttonRow()->addWidget(scheduleButton_);
    // Training's negative index leaves exportButton_ null, and the window checks for that before
    // connecting it.
    if (names.exportIndex >= 0) {
        exportButton_ = namedwidgets::button(panel_, QStringLiteral("cmdExport(%1)").arg(names.exportIndex),
                                             QStringLiteral("Export"));
        panel_->buttonRow()->addWidget(exportButton_);
    }
}

RecordGrid* PerformanceLogTab::grid() const
{
    return panel_->grid();
}

OpenMode PerformanceLogTab::mode() const
{
    return namesOf(log_).mode;
}

void PerformanceLogTab::setHorse(std::optional<qint64> horseId)
{
    // With a horse, the totals wait for reload() or refreshTotals(); without one they are emptied
    // here.
    panel_->setShown(horseId);
    if (!horseId)
        totals_.clear(log_);
}

void PerformanceLogTab::reload()
{
    panel_->reload();
    refreshTotals();
}

void PerformanceLogTab::refreshTotals()
{
    // Sums for the horse the panel shows, so the totals and the grid always name the same horse.
    if (const std::optional<qint64> horseId = panel_->shown())
        totals_.refresh(window_, log_, *horseId);
    else
        totals_.clear(log_);
}

void PerformanceLogTab::leave()
{
    panel_->leave();
}

void PerformanceLogTab::clearView()
{
    panel_->clearView();
}

std::optional<QVariantMap> PerformanceLogTab::newEntry()
{
    // The log's default values, dated today by the services' clock.
    QVariantMap entry = performance::newEntry(log_, window_.services().clock.today());
    // Only training rows are offered a fee, written into the Cost column; every log returns an
    // entry.
    if (log_ == Log::Training)
        feestep::chargeFee(window_.services().dialogs, books::serviceFee(QStringLiteral("Training")),
                           QStringLiteral("Cost"), entry);
    return entry;
}
