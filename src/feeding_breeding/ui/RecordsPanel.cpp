/*
 * A group box that wraps a RecordGrid over one table, with two view check boxes and Save, Add New
 * and Delete buttons below it. showHorse is the one refresh path: it stores the horse, builds a
 * filter from breeding::recordFilter and the check boxes, orders by the setup's date column and
 * reloads. Edits funnel into changed, which calls afterChange_ when it is set and otherwise
 * refreshes through showHorse. Add New likewise hands off to addNew_ when set. Every button does
 * nothing until a horse is shown.
 */
#include "feeding_breeding/ui/RecordsPanel.h"

#include "common/Services.h"
#include "feeding_breeding/ui/BreedingTab.h"
#include "gui/Form.h"
#include "platform/Database.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

RecordsPanel::RecordsPanel(Form& form, RecordsPanelSetup setup, QWidget* parent)
    : QGroupBox(setup.caption, parent), form_(form), setup_(std::move(setup))
{
    grid_ = new RecordGrid(form.services(), setup_.source, this);
    grid_->setObjectName(setup_.gridName);
    // Each row the model stamps gets the shown horse's identifier in HorseID; with no horse
    // nothing is inserted.
    grid_->records().setStamp([this](QVariantMap& row) {
        if (horseId_)
            row.insert(QStringLiteral("HorseID"), *horseId_);
    });

    thisYearBox_ = new QCheckBox(QStringLiteral("This Year Only"), this);
    thisYearBox_->setObjectName(setup_.viewBoxName + QStringLiteral("(0)"));
    ascendingBox_ = new QCheckBox(QStringLiteral("Sort Assending"), this);
    ascendingBox_->setObjectName(setup_.viewBoxName + QStringLiteral("(1)"));
    for (QCheckBox* box : {thisYearBox_, ascendingBox_})
        connect(box, &QCheckBox::clicked, this, [this, box] {
            // A click on either box reruns showHorse for the current horse, under the form's guard
            // labelled with the box caption.
            form_.guard(box->text(), [this] { showHorse(horseId_); });
        });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(thisYearBox_);
    buttons->addWidget(ascendingBox_);
    buttons->addStretch();
    // Button names take saveIndex, saveIndex + 1 and deleteIndex; saveIndex 2 gives cmdUpdate(2)
    // and cmdUpdate(3).
    const QString update = QStringLiteral("cmdUpdate(%1)");
    form_.onClicked(addButton(update.arg(setup_.saveIndex), QStringLiteral("Save"), *buttons), [this] { save(); });
    form_.onClicked(addButton(update.arg(setup_.saveIndex + 1), QStringLiteral("Add New"), *buttons),
                  [this] { addNew(); });
    form_.onClicked(addButton(QStringLiteral("cmdDelete(%1)").arg(setup_.deleteIndex), QStringLiteral("Delete"),
                            *buttons),
                  [this] { remove(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
}

QPushButton* RecordsPanel::addButton(const QString& name, const QString& caption, QLayout& row)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    row.addWidget(button);
    return button;
}

breeding::RecordView RecordsPanel::view() const
{
    return {thisYearBox_->isChecked(), ascendingBox_->isChecked()};
}

void RecordsPanel::clearView()
{
    thisYearBox_->setChecked(false);
    ascendingBox_->setChecked(false);
}

void RecordsPanel::showHorse(std::optional<qint64> horseId)
{
    horseId_ = horseId;
    RecordGridModel& records = grid_->records();
    const breeding::RecordView shown = view();
    // No horse: a filter no row meets.
    const breeding::RecordFilter filter = horseId
        ? breeding::recordFilter(*horseId, setup_.dateColumn, shown, form_.services().clock.today().year())
        : breeding::RecordFilter{QStringLiteral("0"), {}};
    records.setFilter(filter.condition, filter.values);
    // With Sort Assending unticked, the rows are ordered newest first by the date column.
    records.setOrder(setup_.dateColumn, shown.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    records.reload();
}

void RecordsPanel::startTyping(qint64 key)
{
    const int row = grid_->records().rowOfKey(key);
    const int column = grid_->records().columnIndex(setup_.typingColumn);
    // Skipped when sorted ascending, or when the row or the typing column is not found (-1).
    if (view().ascending || row < 0 || column < 0)
        return;
    const QModelIndex cell = grid_->records().index(row, column);
    grid_->setCurrentIndex(cell);
    grid_->edit(cell);
}

void RecordsPanel::save()
{
    // With no horse or an empty grid nothing happens; otherwise Save only runs changed.
    if (!horseId_ || grid_->records().rowCount() == 0)
        return;
    changed();
}

void RecordsPanel::addNew()
{
    if (!horseId_)
        return;
    if (addNew_) {
        addNew_();
        return;
    }
    const std::optional<qint64> key =
        grid_->addRecord({{setup_.dateColumn, db::toDbDate(form_.services().clock.today())}});
    if (!key)
        return;
    changed();
    // Runs after changed, so the cell is looked up by key among the refreshed rows.
    startTyping(*key);
}

void RecordsPanel::remove()
{
    // changed runs only when deleteCurrent reports a deletion, after its confirmation question.
    if (horseId_ && grid_->deleteCurrent(QStringLiteral("Are you sure you wish to delete this record?"),
                                         QStringLiteral("Delete")))
        changed();
}

void RecordsPanel::changed()
{
    if (afterChange_)
        afterChange_();
    else
        showHorse(horseId_);
}
