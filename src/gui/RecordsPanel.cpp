/*
 * Shows a record grid with Save, Add New and Delete buttons and optional view boxes, all shaped by
 * a RecordsPlan. The caller sets the key shown, and reload() turns that key, the view boxes,
 * today's date and any extra condition into the model's filter and order. Every new row the model
 * builds passes through its stamp, which adds the shown key and any caller stamp. Save, Add New
 * and the view boxes first commit the cell being edited and stop when that fails, and changed()
 * and added() report what was stored.
 */
#include "gui/RecordsPanel.h"

#include "common/Services.h"
#include "gui/Form.h"
#include "gui/NamedWidgets.h"
#include "gui/RecordGrid.h"
#include "platform/Database.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Used by remove(): passed to the grid's delete, or shown alone when there is nothing to delete
// and the plan still asks.
const QString DeleteQuestion = QStringLiteral("Are you sure you wish to delete this record?");
const QString DeleteTitle = QStringLiteral("Delete");

} // namespace

RecordsPanel::RecordsPanel(Form& window, RecordsPlan plan, QWidget* parent)
    : QWidget(parent), window_(window), plan_(std::move(plan))
{
    grid_ = new RecordGrid(window.services(), plan_.source, this);
    grid_->setObjectName(plan_.gridName);
    // The shown key goes into keyColumn before the caller's stamp runs, so that stamp can still
    // change it; with no key shown the column is left out.
    grid_->records().setStamp([this](QVariantMap& row) {
        if (shown_)
            row.insert(plan_.keyColumn, *shown_);
        if (stamp_)
            stamp_(row);
    });
    // A new row that waited for a required value is stored as it gets it:
    // told once the cell's edit is done.
    connect(&grid_->records(), &RecordGridModel::newRowStored, this, [this](qint64 key) {
        // Queued, so these signals arrive after the model's own handling of the store has
        // returned.
        emit changed();
        emit added(key);
    }, Qt::QueuedConnection);
    saveButton_ = namedwidgets::button(this, plan_.saveName, QStringLiteral("Save"));
    addButton_ = namedwidgets::button(this, plan_.addName, plan_.addCaption);
    deleteButton_ = namedwidgets::button(this, plan_.deleteName, QStringLiteral("Delete"));
    window_.onClicked(saveButton_, [this] { save(); });
    window_.onClicked(addButton_, [this] { addNew(); });
    window_.onClicked(deleteButton_, [this] { remove(); });
    // A box is made only when the plan names it; otherwise its pointer stays null, and view(),
    // clearView() and layOutRow() check for that.
    if (!plan_.thisYearName.isEmpty())
        thisYearBox_ = viewBox(plan_.thisYearName, plan_.thisYearCaption);
    if (!plan_.ascendingName.isEmpty())
        ascendingBox_ = viewBox(plan_.ascendingName, plan_.ascendingCaption);
    // Needs the buttons and boxes already made, so it comes after them.
    layOutRow();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Where the grid and button row go: the frame's own layout with captionAsFrame, else the outer
    // layout.
    QBoxLayout* inner = layout;
    if (plan_.captionAsFrame) {
        auto* frame = new QGroupBox(plan_.caption, this);
        layout->addWidget(frame);
        inner = new QVBoxLayout(frame);
    } else if (!plan_.caption.isEmpty()) {
        auto* caption = new QLabel(plan_.caption, this);
        caption->setAlignment(Qt::AlignCenter);
        caption->setFrameShape(QFrame::StyledPanel);
        layout->addWidget(caption);
    }
    // Stretch 1 gives the grid all spare height; the button row keeps its natural height.
    inner->addWidget(grid_, 1);
    inner->addLayout(buttonRow_);
}

QCheckBox* RecordsPanel::viewBox(const QString& name, const QString& caption)
{
    auto* box = namedwidgets::named<QCheckBox>(this, name);
    box->setText(caption);
    // The toggle is handled inside window_.guard, with a description of the work.
    connect(box, &QCheckBox::toggled, this,
            [this, box] { window_.guard(QStringLiteral("Sorting the records"), [this, box] { viewChanged(*box); }); });
    return box;
}

void RecordsPanel::layOutRow()
{
    buttonRow_ = new QHBoxLayout;
    const auto addBoxes = [this] {
        for (QCheckBox* box : {thisYearBox_, ascendingBox_})
            if (box)
                buttonRow_->addWidget(box);
    };
    // With boxesFirst the row reads boxes, space, buttons; otherwise buttons, boxes, space, so the
    // buttons stay at the left.
    if (plan_.boxesFirst) {
        addBoxes();
        buttonRow_->addStretch();
    }
    for (QPushButton* button : {saveButton_, addButton_, deleteButton_})
        buttonRow_->addWidget(button);
    if (!plan_.boxesFirst) {
        addBoxes();
        buttonRow_->addStretch();
    }
}

void RecordsPanel::setShown(std::optional<qint64> key)
{
    shown_ = key;
    grid_->records().clear();
}

void RecordsPanel::setCondition(const QString& condition, const QVariantList& values)
{
    condition_ = condition;
    conditionValues_ = values;
}

datedrows::View RecordsPanel::view() const
{
    // A box that was not made counts as unticked.
    return {thisYearBox_ && thisYearBox_->isChecked(), ascendingBox_ && ascendingBox_->isChecked()};
}

void RecordsPanel::reload()
{
    RecordGridModel& records = grid_->records();
    // With no key shown there is nothing to filter by, so the grid is emptied and nothing is read.
    if (!shown_) {
        records.clear();
        return;
    }
    datedrows::Selection rows = datedrows::select(plan_.keyColumn, *shown_, plan_.dateColumn, view(),
                                                  window_.services().clock.today());
    if (!condition_.isEmpty()) {
        // The values are appended after the selection's own, so the ? marks line up in order: a
        // selection with 2 values and a condition with 1 gives 3 values, the third for the
        // condition's ?.
        rows.condition += QStringLiteral(" AND ") + condition_;
        rows.values += conditionValues_;
    }
    records.setFilter(rows.condition, rows.values);
    records.setOrder(rows.orderColumn, rows.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    records.reload();
    // The row count check keeps index(0, 0) from being made current on an empty grid.
    if (plan_.firstRowCurrent && records.rowCount() > 0)
        grid_->setCurrentIndex(records.index(0, 0));
}

void RecordsPanel::leave()
{
    // The view is cleared whatever the commit returns.
    grid_->commitPendingEdit();
    clearView();
}

void RecordsPanel::clearView()
{
    for (QCheckBox* box : {thisYearBox_, ascendingBox_}) {
        if (!box)
            continue;
        // Blocked so that unticking does not run viewChanged() and read the rows again.
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
}

void RecordsPanel::viewChanged(QCheckBox& box)
{
    // With viewNeedsRows, a toggle on an empty grid changes only the box.
    if (plan_.viewNeedsRows && grid_->records().rowCount() == 0)
        return;
    // The rows stay as they are shown over a refused text, and so does the box.
    if (!grid_->commitPendingEdit()) {
        const QSignalBlocker quiet(box);
        // Puts the box back as it was before the toggle; signals are blocked so this does not run
        // viewChanged() again.
        box.setChecked(!box.isChecked());
        return;
    }
    reload();
}

void RecordsPanel::save()
{
    // An empty grid or a refused edit leaves the rows as shown and emits nothing.
    if (grid_->records().rowCount() == 0 || !grid_->commitPendingEdit())
        return;
    reload();
    emit changed();
}

std::optional<qint64> RecordsPanel::currentKey() const
{
    const int row = grid_->currentIndex().row();
    // The row is -1 when there is no current cell; a row past rowCount is refused too.
    if (row < 0 || row >= grid_->records().rowCount())
        return std::nullopt;
    const QVariant key = grid_->records().key(row);
    // A null key gives none instead of 0.
    return key.isNull() ? std::nullopt : std::optional<qint64>(key.toLongLong());
}

void RecordsPanel::addNew()
{
    if (!shown_)
        return;
    // A caller's addNew_ replaces the whole default path, including the commit of the pending
    // edit.
    if (addNew_) {
        addNew_();
        return;
    }
    // newRow_ may give none, which adds nothing; the default row holds only today's date in
    // dateColumn, in database form.
    const std::optional<QVariantMap> row =
        newRow_ ? newRow_() : QVariantMap{{plan_.dateColumn, db::toDbDate(window_.services().clock.today())}};
    // The cell being typed in is stored first, as leaving it stores it; one
    // that is refused or cannot be written stops here, its text still open
    // as typed beside the message, so that nothing typed is lost.
    if (!row || !grid_->commitPendingEdit())
        return;
    const std::optional<qint64> key = grid_->addRecord(*row);
    if (!key) {
        // Not stored until it holds what it requires: the cursor goes to it.
        if (grid_->records().missingInNewRow())
            placeCursorOnRow(0);
        return;
    }
    // changed() comes before the cursor move and added(), so listeners see the rows changed before
    // the cursor lands.
    emit changed();
    placeCursorOn(*key);
    emit added(*key);
}

void RecordsPanel::placeCursorOn(qint64 key)
{
    // A negative row from rowOfKey is ignored by placeCursorOnRow.
    placeCursorOnRow(grid_->records().rowOfKey(key));
}

// With the oldest first the user looks at the top of the list: the new row
// is made current without opening a cell.
void RecordsPanel::placeCursorOnRow(int row)
{
    RecordGridModel& records = grid_->records();
    const int column = records.columnIndex(plan_.typingColumn);
    // A row or typing column that is not found (negative) leaves the cursor where it is.
    if (row < 0 || column < 0)
        return;
    const QModelIndex cell = records.index(row, column);
    if (view().ascending && !plan_.typeWhenAscending)
        grid_->setCurrentIndex(cell);
    else
        grid_->editCell(cell);
}

void RecordsPanel::remove()
{
    // With nothing to delete the grid is not asked; the plan's question, if shown, changes nothing
    // whatever the answer.
    if (!shown_ || grid_->records().rowCount() == 0) {
        if (plan_.deleteAsksWhenEmpty)
            window_.services().dialogs.message(DeleteQuestion, dialogs::Buttons::YesNo, dialogs::Icon::Question,
                                               DeleteTitle);
        return;
    }
    // changed() is emitted only when deleteCurrent reports true.
    if (grid_->deleteCurrent(DeleteQuestion, DeleteTitle, plan_.deleteFailure))
        emit changed();
}
