#include "health_performance/ui/PerformanceLogTab.h"

#include "common/Services.h"
#include "gui/Form.h"
#include "gui/RecordGrid.h"
#include "health_performance/ServiceFees.h"
#include "health_performance/ui/CareGridColumns.h"
#include "health_performance/ui/FeeStep.h"
#include "health_performance/ui/PerformanceTotalsBoxes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using performance::Log;

namespace {

// The names and captions of a log's controls.
struct Plan {
    const char* gridName;
    const char* caption;
    int saveIndex;          // Save is cmdUpdate(saveIndex), Add New cmdUpdate(addIndex)
    int addIndex;
    int deleteIndex;        // cmdDelete(i), cmdSchedule(i)
    const char* sortName;   // the boxes are sortName(0), sortName(1)
    const char* scheduleCaption;
    const char* mode;
    int exportIndex;        // cmdExport(i); none when negative
};

const Plan& planOf(Log log)
{
    static const Plan plans[] = {
        {"dbgridTraining", "Training History", 0, 1, 0, "TrainSort", "Schedule Training", "Training", -1},
        {"dbgridShow", "Horse Show Record", 3, 2, 1, "ShowSort", "Schedule Show", "Shows", 1},
        {"dbgridRace", "Horse Racing Records", 5, 4, 2, "RaceSort", "Schedule Race", "Racing", 0},
    };
    return plans[static_cast<int>(log)];
}

QList<GridColumn> columnsOf(Log log)
{
    using namespace carecolumns;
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
    return {};
}

// The cell a new entry opens for typing: the grid's third column.
constexpr int FirstTypedColumn = 2;

} // namespace

PerformanceLogTab::PerformanceLogTab(Form& window, Log log, PerformanceTotalsBoxes& totals, QWidget* parent)
    : QWidget(parent), window_(window), log_(log), totals_(totals)
{
    const Plan& plan = planOf(log);
    const performance::LogTable& table = performance::table(log);
    grid_ = new RecordGrid(window.services(), {table.name, table.key, columnsOf(log)}, this);
    grid_->setObjectName(QString::fromLatin1(plan.gridName));
    grid_->records().setStamp([this](QVariantMap& row) {
        row.insert(QStringLiteral("HorseID"), horseId_ ? QVariant(*horseId_) : QVariant());
    });

    auto* caption = new QLabel(QString::fromLatin1(plan.caption), this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(grid_, 1);
    layout->addWidget(buttonRow());
    layout->addWidget(totals.makeFigures(log, PerformanceTotalsBoxes::OnLogTab, this));
}

QWidget* PerformanceLogTab::buttonRow()
{
    const Plan& plan = planOf(log_);
    auto* row = new QWidget(this);
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(button(QStringLiteral("cmdUpdate(%1)").arg(plan.saveIndex), QStringLiteral("Save"),
                              &PerformanceLogTab::save));
    buttons->addWidget(button(QStringLiteral("cmdUpdate(%1)").arg(plan.addIndex), QStringLiteral("Add New"),
                              &PerformanceLogTab::addNew));
    buttons->addWidget(button(QStringLiteral("cmdDelete(%1)").arg(plan.deleteIndex), QStringLiteral("Delete"),
                              &PerformanceLogTab::remove));
    thisYearBox_ = viewBox(0, QStringLiteral("This Year Only"));
    ascendingBox_ = viewBox(1, QStringLiteral("Sort Assending"));
    buttons->addWidget(thisYearBox_);
    buttons->addWidget(ascendingBox_);
    buttons->addStretch();
    // The window connects these: they open other windows.
    scheduleButton_ = new QPushButton(QString::fromLatin1(plan.scheduleCaption), row);
    scheduleButton_->setObjectName(QStringLiteral("cmdSchedule(%1)").arg(plan.deleteIndex));
    buttons->addWidget(scheduleButton_);
    if (plan.exportIndex >= 0) {
        exportButton_ = new QPushButton(QStringLiteral("Export"), row);
        exportButton_->setObjectName(QStringLiteral("cmdExport(%1)").arg(plan.exportIndex));
        buttons->addWidget(exportButton_);
    }
    return row;
}

QCheckBox* PerformanceLogTab::viewBox(int index, const QString& caption)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(planOf(log_).sortName)).arg(index));
    connect(box, &QCheckBox::toggled, this,
            [this] { window_.guard(QStringLiteral("Sorting the records"), [this] { viewChanged(); }); });
    return box;
}

QPushButton* PerformanceLogTab::button(const QString& name, const QString& caption,
                                       void (PerformanceLogTab::*handler)())
{
    auto* pushButton = new QPushButton(caption, this);
    pushButton->setObjectName(name);
    window_.onClicked(pushButton, [this, handler] { (this->*handler)(); });
    return pushButton;
}

QString PerformanceLogTab::mode() const
{
    return QString::fromLatin1(planOf(log_).mode);
}

void PerformanceLogTab::setHorse(std::optional<qint64> horseId)
{
    horseId_ = horseId;
    grid_->records().clear();
    if (!horseId_)
        totals_.clear(log_);
}

health::DateView PerformanceLogTab::view() const
{
    return {thisYearBox_->isChecked(), ascendingBox_->isChecked()};
}

void PerformanceLogTab::reload()
{
    readRows();
    refreshTotals();
}

void PerformanceLogTab::refreshTotals()
{
    if (horseId_)
        totals_.refresh(window_, log_, *horseId_);
    else
        totals_.clear(log_);
}

void PerformanceLogTab::readRows()
{
    RecordGridModel& records = grid_->records();
    if (!horseId_) {
        records.clear();
        return;
    }
    const health::RowSelection rows =
        performance::rowsOf(log_, *horseId_, view(), window_.services().clock.today());
    records.setFilter(rows.condition, rows.values);
    records.setOrder(rows.orderColumn, rows.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    records.reload();
    if (records.rowCount() > 0)
        grid_->setCurrentIndex(records.index(0, 0));
}

void PerformanceLogTab::leave()
{
    if (grid_->records().rowCount() > 0)
        grid_->commitPendingEdit();
    clearView();
}

void PerformanceLogTab::clearView()
{
    for (QCheckBox* box : {thisYearBox_, ascendingBox_}) {
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
}

void PerformanceLogTab::viewChanged()
{
    if (grid_->records().rowCount() == 0)
        return;
    grid_->commitPendingEdit();
    readRows();
}

void PerformanceLogTab::save()
{
    if (grid_->records().rowCount() == 0)
        return;
    grid_->commitPendingEdit();
    reload();
}

void PerformanceLogTab::addNew()
{
    if (!horseId_)
        return;
    QVariantMap entry = performance::newEntry(log_, window_.services().clock.today());
    if (log_ == Log::Training)
        feestep::chargeFee(window_.services().dialogs, fees::serviceFee(QStringLiteral("Training")),
                           QStringLiteral("Cost"), entry);
    grid_->commitPendingEdit();
    const std::optional<qint64> key = grid_->addRecord(entry);
    refreshTotals();
    if (key)
        placeCursorOn(*key);
}

// The new entry is made current even when a later-dated row is shown above
// it, and opened for typing unless the grid is oldest first.
void PerformanceLogTab::placeCursorOn(qint64 key)
{
    RecordGridModel& records = grid_->records();
    const int row = records.rowOfKey(key);
    if (row < 0)
        return;
    const QModelIndex cell = records.index(row, FirstTypedColumn);
    if (ascendingBox_->isChecked())
        grid_->setCurrentIndex(cell);
    else
        grid_->editCell(cell);
}

void PerformanceLogTab::remove()
{
    const QString question = QStringLiteral("Are you sure you wish to delete this record?");
    if (grid_->records().rowCount() == 0 || !horseId_) {
        // Asked all the same; there is nothing to delete.
        window_.services().dialogs.message(question, dialogs::Buttons::YesNo, dialogs::Icon::Question,
                                           QStringLiteral("Delete"));
        return;
    }
    if (grid_->deleteCurrent(question, QStringLiteral("Delete")))
        refreshTotals();
}
