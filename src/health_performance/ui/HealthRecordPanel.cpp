#include "health_performance/ui/HealthRecordPanel.h"

#include "gui/NamedWidgets.h"

#include "common/Services.h"
#include "gui/Form.h"
#include "gui/RecordGrid.h"
#include "health_performance/ui/FeeStep.h"
#include "health_performance/ui/HealthGrids.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString DeleteQuestion = QStringLiteral("Are you sure you wish to delete this record?");


} // namespace

HealthRecordPanel::HealthRecordPanel(Form& window, health::Kind kind, QWidget* parent)
    : QWidget(parent), window_(window), kind_(kind)
{
    const healthgrids::Plan& plan = healthgrids::plan(kind);
    grid_ = new RecordGrid(window.services(), healthgrids::source(kind), this);
    grid_->setObjectName(plan.gridName);
    grid_->records().setStamp([this](QVariantMap& row) {
        row.insert(QStringLiteral("HorseID"), horseId_ ? QVariant(*horseId_) : QVariant());
        if (kind_ == health::Kind::Vaccination)
            row.insert(QStringLiteral("Vaccination_Type"), vaccinationType_);
    });

    saveButton_ = namedwidgets::button(this, QStringLiteral("cmdUpdate(%1)").arg(plan.buttonIndex), QStringLiteral("Save"));
    addButton_ = namedwidgets::button(this, QStringLiteral("cmdUpdate(%1)").arg(plan.buttonIndex + 6),
                            QStringLiteral("Add New Record"));
    deleteButton_ = namedwidgets::button(this, plan.deleteName, QStringLiteral("Delete"));
    window_.onClicked(saveButton_, [this] { save(); });
    window_.onClicked(addButton_, [this] { addNew(); });
    window_.onClicked(deleteButton_, [this] { remove(); });

    auto* caption = new QLabel(plan.caption, this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFrameShape(QFrame::StyledPanel);
    buttonRow_ = new QHBoxLayout;
    buttonRow_->addWidget(saveButton_);
    buttonRow_->addWidget(addButton_);
    buttonRow_->addWidget(deleteButton_);
    addSortBoxes(*buttonRow_);
    buttonRow_->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttonRow_);
}

void HealthRecordPanel::addSortBoxes(QHBoxLayout& row)
{
    const healthgrids::Plan& plan = healthgrids::plan(kind_);
    const auto box = [&](int index, const QString& caption) {
        auto* check = new QCheckBox(caption, this);
        check->setObjectName(QStringLiteral("%1(%2)").arg(plan.sortName).arg(index));
        connect(check, &QCheckBox::toggled, this, [this] {
            window_.guard(QStringLiteral("Sorting the records"), [this] { viewChanged(); });
        });
        row.addWidget(check);
        return check;
    };
    if (plan.sortBoxes == healthgrids::SortBoxes::Both) {
        thisYearBox_ = box(0, QStringLiteral("View This Year Only"));
        ascendingBox_ = box(1, QStringLiteral("View Assending"));
    } else if (plan.sortBoxes == healthgrids::SortBoxes::AscendingOnly) {
        ascendingBox_ = box(0, QStringLiteral("View Assending"));
    }
}

void HealthRecordPanel::setHorse(std::optional<qint64> horseId)
{
    horseId_ = horseId;
    grid_->records().clear();
}

void HealthRecordPanel::setVaccinationType(const QString& type)
{
    vaccinationType_ = type;
}

health::DateView HealthRecordPanel::view() const
{
    return {thisYearBox_ && thisYearBox_->isChecked(), ascendingBox_ && ascendingBox_->isChecked()};
}

void HealthRecordPanel::reload()
{
    RecordGridModel& records = grid_->records();
    if (!horseId_) {
        records.clear();
        return;
    }
    const health::RowSelection rows =
        health::rowsOf(kind_, *horseId_, view(), window_.services().clock.today(), vaccinationType_);
    records.setFilter(rows.condition, rows.values);
    records.setOrder(rows.orderColumn, rows.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    records.reload();
    if (records.rowCount() > 0)
        grid_->setCurrentIndex(records.index(0, 0));
}

void HealthRecordPanel::leave()
{
    grid_->commitPendingEdit();
    clearView();
}

void HealthRecordPanel::clearView()
{
    for (QCheckBox* box : {thisYearBox_, ascendingBox_}) {
        if (!box)
            continue;
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
}

void HealthRecordPanel::viewChanged()
{
    grid_->commitPendingEdit();
    reload();
}

void HealthRecordPanel::save()
{
    if (grid_->records().rowCount() == 0)
        return;
    grid_->commitPendingEdit();
    reload();
}

std::optional<qint64> HealthRecordPanel::currentKey() const
{
    const int row = grid_->currentIndex().row();
    if (row < 0 || row >= grid_->records().rowCount())
        return std::nullopt;
    const QVariant key = grid_->records().key(row);
    return key.isNull() ? std::nullopt : std::optional<qint64>(key.toLongLong());
}

void HealthRecordPanel::addNew()
{
    if (!horseId_)
        return;
    QVariantMap row = health::newRecord(kind_, window_.services().clock.today(), vaccinationType_);
    feestep::chargeFee(window_.services().dialogs, fees::newRecordFee(kind_), health::table(kind_).costColumn, row);
    // Read before the row is added, as the visit's dialog charges them.
    const fees::HoofFees hoof = kind_ == health::Kind::Hoof ? fees::hoofFees() : fees::HoofFees{};
    grid_->commitPendingEdit();
    const std::optional<qint64> key = grid_->addRecord(row);
    if (!key)
        return;
    placeCursorOn(*key);
    if (hoof.anyFee())
        emit hoofVisitAdded(*key, hoof);
}

// The new record's day is made current, and opened for typing unless the
// grid is oldest first, where the user looks at the top of the list.
void HealthRecordPanel::placeCursorOn(qint64 key)
{
    RecordGridModel& records = grid_->records();
    const int row = records.rowOfKey(key);
    if (row < 0)
        return;
    const QModelIndex day = records.index(row, records.columnIndex(health::table(kind_).dateColumn));
    const bool ascending = ascendingBox_ && ascendingBox_->isChecked();
    if (ascending && kind_ != health::Kind::Coggins)
        grid_->setCurrentIndex(day);
    else
        grid_->editCell(day);
}

void HealthRecordPanel::remove()
{
    if (!horseId_)
        return;
    grid_->deleteCurrent(DeleteQuestion, QStringLiteral("Delete"));
}
