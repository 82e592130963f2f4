#include "gui/RecordGrid.h"

#include "common/Services.h"
#include "gui/DateDelegate.h"
#include "gui/ListDelegate.h"
#include "gui/MoneyDelegate.h"
#include "platform/DialogService.h"

#include <QApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QScopedValueRollback>
#include <QHash>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <exception>

RecordGrid::RecordGrid(Services& services, GridSource source, QWidget* parent)
    : QTableView(parent), records_(new RecordGridModel(services.dialogs, services.clock, std::move(source), this))
{
    setModel(records_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    installDelegates(services.clock);

    // Header clicks order through the model, which reads the rows again.
    // QTableView's own sorting would read them once more as soon as it is
    // switched on, before the window has set its filter.
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    showOrder();
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        records_->sort(column, order);
        showOrder();
    });
    connect(records_, &QAbstractItemModel::modelReset, this, &RecordGrid::showOrder);

    hideKeys();
    header->setMinimumSectionSize(24);
    header->setSectionResizeMode(fillColumn(), QHeaderView::Stretch);
    fitColumns();
    // Widths follow the rows read; rows read further down as the grid
    // scrolls leave them as they are, so the columns do not jump.
    connect(records_, &QAbstractItemModel::modelReset, this, &RecordGrid::fitColumns);
    // Reading the rows again closes the cell being edited: what it holds is
    // stored first, and a refused text keeps the rows as they are.
    records_->setBeforeReading([this] { return commitPendingEdit(); });
}

namespace {

// Columns a user never reads: which record a row is, and which horse it
// belongs to (the window shows the horse in its own boxes).
bool isKey(const GridSource& source, const GridColumn& column)
{
    return column.hidden || column.name.compare(source.key, Qt::CaseInsensitive) == 0
        || column.name.compare(QLatin1String("HorseID"), Qt::CaseInsensitive) == 0;
}

} // namespace

int RecordGrid::fillColumn() const
{
    const GridSource& source = records_->source();
    for (int i = 0; i < source.columns.size(); ++i)
        if (source.columns.at(i).name.compare(QLatin1String("Notes"), Qt::CaseInsensitive) == 0)
            return i;
    for (int i = int(source.columns.size()) - 1; i > 0; --i)
        if (!isColumnHidden(i))
            return i;
    return 0;
}

void RecordGrid::hideKeys()
{
    const GridSource& source = records_->source();
    for (int i = 0; i < source.columns.size(); ++i)
        setColumnHidden(i, isKey(source, source.columns.at(i)));
}

// A grid on a tab not shown is fitted when it comes forward: a window
// reads the rows of all its tabs as it opens, and measuring them costs
// more than reading them.
void RecordGrid::fitColumns()
{
    if (!isVisible()) {
        fitPending_ = true;
        return;
    }
    fitPending_ = false;
    // The header's own size hint counts: no caption is cut short. The fill
    // column keeps its fitted width only where the others leave no room:
    // setting its mode again has the header share out the room, which a
    // grid fitted as it is shown would otherwise not have done.
    resizeColumnsToContents();
    horizontalHeader()->setSectionResizeMode(fillColumn(), QHeaderView::Stretch);
}

void RecordGrid::showEvent(QShowEvent* event)
{
    if (fitPending_)
        fitColumns();
    QTableView::showEvent(event);
}

int RecordGrid::sizeHintForColumn(int column) const
{
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Within a column only the text changes from row to row: alignment,
    // check box and delegate are the column's. A window reads the same rows
    // again as the user comes back to them: a text measured before is not
    // measured again.
    QHash<QString, int>& known = knownWidths_[column];
    if (known.size() > MaxKnownWidths)
        known.clear();
    int hint = 0;
    for (int row = 0; row < records_->rowCount(); ++row) {
        if (isRowHidden(row))
            continue;
        const QModelIndex cell = records_->index(row, column);
        const QString text = cell.data(Qt::DisplayRole).toString();
        auto at = known.constFind(text);
        if (at == known.cend())
            at = known.insert(text, itemDelegateForIndex(cell)->sizeHint(option, cell).width());
        hint = qMax(hint, *at);
    }
    return showGrid() ? hint + 1 : hint;
}

void RecordGrid::changeEvent(QEvent* event)
{
    // Texts take another width in another font or style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        knownWidths_.clear();
    QTableView::changeEvent(event);
}

std::optional<qint64> RecordGrid::addRecord(const QVariantMap& initial)
{
    // The cell being typed in is stored first, as leaving it stores it.
    if (!commitPendingEdit())
        return std::nullopt;
    const std::optional<qint64> key = records_->insertRecord(initial);
    const int row = key ? records_->rowOfKey(*key) : records_->missingInNewRow() ? 0 : -1;
    if (row >= 0)
        setCurrentIndex(records_->index(row, 0));
    return key;
}

bool RecordGrid::deleteCurrent(const QString& question, const QString& title, const QString& failureText)
{
    const int row = currentIndex().row();
    if (row < 0)
        return false;
    const dialogs::Answer answer =
        records_->dialogs().message(question, dialogs::Buttons::YesNo, dialogs::Icon::Question, title);
    return answer == dialogs::Answer::Yes && records_->removeRecord(row, failureText);
}

namespace {

// What an editor holds: its user property (a box's text, a list's choice).
QVariant editorValue(const QWidget* editor)
{
    return editor->metaObject()->userProperty().read(editor);
}

} // namespace

namespace {

// A box over the window took the focus from the cell: the user did not
// leave it, and comes back to it when the box is answered.
bool aBoxTookTheFocus(const QWidget* editor)
{
    const QWidget* box = QApplication::activeModalWidget();
    return box && box != editor->window() && !box->isAncestorOf(editor);
}

} // namespace

QWidget* RecordGrid::pendingEditor()
{
    // A refused text whose row went is let go with it.
    if (refused_ && !editedCell_.isValid())
        refused_ = nullptr;
    // indexWidget() is the open editor of a cell.
    return refused_ ? refused_.data() : indexWidget(currentIndex());
}

bool RecordGrid::commitPendingEdit(WriteFailure failure)
{
    const QScopedValueRollback settling(settling_, true);
    QWidget* editor = pendingEditor();
    if (!editor)
        return !holdUnfinishedRow();
    const int unstoredBefore = records_->unstoredEdits();
    if (failure == WriteFailure::Shown)
        commitData(editor);
    else if (const std::exception_ptr failed = records_->holdingWriteFailure([&] { commitData(editor); }))
        std::rethrow_exception(failed);
    if (editor == refused_) {
        // Once the window has finished what it was doing: it may have been
        // leaving the cell's tab.
        QTimer::singleShot(0, this, &RecordGrid::showRefused);
        return false;
    }
    if (records_->unstoredEdits() != unstoredBefore)
        return false;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return !holdUnfinishedRow();
}

void RecordGrid::dropPendingEdit()
{
    const QScopedValueRollback settling(settling_, true);
    if (QWidget* editor = pendingEditor())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

bool RecordGrid::holdUnfinishedRow()
{
    const std::optional<int> missing = records_->missingInNewRow();
    if (!missing)
        return false;
    tellOnce(records_->column(*missing).refusal(QString()));
    editCell(records_->index(0, *missing));
    refused_ = indexWidget(records_->index(0, *missing));
    if (refused_)
        refusedText_ = editorValue(refused_);
    QTimer::singleShot(0, this, &RecordGrid::showRefused);
    return true;
}

void RecordGrid::tellOnce(const QString& message)
{
    if (refusalTold_)
        return;
    records_->dialogs().message(message, dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
    markTold();
}

void RecordGrid::markTold()
{
    refusalTold_ = true;
    QTimer::singleShot(0, this, [this] { refusalTold_ = false; });
}

bool RecordGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // No other cell opens while a refused text waits in its own.
    if (refused_ && index != editedCell_)
        return false;
    const bool editing = QTableView::edit(index, trigger, event);
    if (editing && indexWidget(index))
        editedCell_ = index;
    return editing;
}

void RecordGrid::commitData(QWidget* editor)
{
    // The user is told once for one action: the focus the cell lost and
    // the window's own step that follows it do not both say it.
    if (committing_ || (editor == refused_ && refusalTold_ && editorValue(editor) == refusedText_)
        || (!settling_ && aBoxTookTheFocus(editor)))
        return;
    const QScopedValueRollback busy(committing_, true);
    const int refusedBefore = records_->refusedEdits();
    QTableView::commitData(editor);
    if (records_->refusedEdits() == refusedBefore) {
        if (editor == refused_)
            refused_ = nullptr;
        return;
    }
    refused_ = editor;
    refusedText_ = editorValue(editor);
    markTold();
    QTimer::singleShot(0, this, &RecordGrid::showRefused);
}

void RecordGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The commit under way decides whether the editor closes.
    if (committing_ || (!settling_ && aBoxTookTheFocus(editor)))
        return;
    bool letNewRowGo = false;
    if (editor == refused_) {
        // Escape lets the refused text go; nothing else closes it.
        if (hint != QAbstractItemDelegate::RevertModelCache) {
            QTimer::singleShot(0, this, &RecordGrid::showRefused);
            return;
        }
        refused_ = nullptr;
        // A new row can not be stored without the value it lacks.
        letNewRowGo = editedCell_.row() == 0 && records_->missingInNewRow() == editedCell_.column();
    }
    QTableView::closeEditor(editor, hint);
    if (letNewRowGo)
        records_->dropNewRow();
}

void RecordGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The cursor stays on the cell whose text was refused.
    if (refused_ && editedCell_.isValid() && current != editedCell_)
        selectionModel()->setCurrentIndex(editedCell_, QItemSelectionModel::ClearAndSelect);
}

void RecordGrid::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // A cell open in a row that goes goes with it: the editor the view lets
    // go of loses the focus, and what it holds is neither stored nor refused
    // again.
    const bool cellGoes = editedCell_.isValid() && editedCell_.row() >= start && editedCell_.row() <= end;
    if (cellGoes)
        refused_ = nullptr;
    const QScopedValueRollback quiet(committing_, committing_ || cellGoes);
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void RecordGrid::showRefused()
{
    if (!refused_)
        return;
    // Every tab between the grid and its window shows the page it is on.
    for (QWidget* page = this; page->parentWidget(); page = page->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()))
            if (tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
    scrollTo(editedCell_);
    // The focus is not taken from another window the user went to.
    QWidget* frame = window();
    for (QWidget* up = this; up; up = up->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(up))
            frame = up;
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == frame || frame->isAncestorOf(focus))
        refused_->setFocus();
}

void RecordGrid::editCell(const QModelIndex& cell)
{
    if (!cell.isValid())
        return;
    setCurrentIndex(cell);
    scrollTo(cell);
    edit(cell);
}

void RecordGrid::installDelegates(const Clock& clock)
{
    // Yes/No cells need none: the standard delegate draws and toggles the check box.
    auto* money = new MoneyDelegate(this);
    auto* date = new DateDelegate(clock, this);
    auto* list = new ListDelegate(this);
    for (int i = 0; i < records_->columnCount(); ++i) {
        switch (records_->column(i).kind) {
        case GridColumn::Kind::Money:
            setItemDelegateForColumn(i, money);
            break;
        case GridColumn::Kind::Date:
            setItemDelegateForColumn(i, date);
            break;
        case GridColumn::Kind::List:
            setItemDelegateForColumn(i, list);
            break;
        default:
            break;
        }
    }
}

void RecordGrid::showOrder()
{
    // The indicator follows the order the rows were read in, also when the
    // window set it in code.
    const QSignalBlocker quiet(horizontalHeader());
    horizontalHeader()->setSortIndicator(records_->columnIndex(records_->orderColumn()), records_->order());
}
