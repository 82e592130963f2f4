/*
 * The list is a hidden child of the grid until openAt() runs, either from a served cell's
 * drop-down button (reported by the one DropButtonDelegate set on those columns) or from Down
 * pressed on the grid. openAt() keeps the cell as a persistent index, places the list under it and
 * takes the focus. pick() then writes the chosen text into that cell through the grid's model,
 * while Escape or losing the focus only hides the list. The delegate draws each served cell as
 * text beside a square arrow button and tests mouse releases against the same buttonRect().
 */
#include "gui/GridDropList.h"

#include "gui/RecordGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

GridDropList::GridDropList(RecordGrid& grid, const QStringList& items, const QList<int>& columns)
    : QListWidget(&grid), grid_(grid), columns_(columns)
{
    addItems(items);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hide();

    // One delegate serves every listed column; it is parented to the list, so it lives as long as
    // the list does.
    auto* buttons = new DropButtonDelegate(this);
    for (int column : columns_)
        grid_.setItemDelegateForColumn(column, buttons);
    connect(buttons, &DropButtonDelegate::buttonClicked, this, &GridDropList::openAt);
    connect(this, &QListWidget::itemClicked, this, &GridDropList::pick);
    // The filter sees the grid's key presses before the grid handles them, so Down can open the
    // list instead of moving the cursor.
    grid_.installEventFilter(this);
}

void GridDropList::openAt(const QModelIndex& cell)
{
    if (!cell.isValid() || !serves(cell.column()))
        return;
    cell_ = cell;
    grid_.setCurrentIndex(cell);
    const QRect shown = grid_.visualRect(cell);
    // visualRect() is in viewport coordinates; it is mapped into the grid's, where the list lives,
    // one pixel below the cell's bottom edge.
    const QPoint under = grid_.viewport()->mapTo(&grid_, shown.bottomLeft() + QPoint(0, 1));
    // Tall enough for every item with no scroll bar, each item taken as tall as the first: 4 items
    // of 20 px in a 1 px frame give 82 px.
    const int height = sizeHintForRow(0) * count() + 2 * frameWidth();
    setGeometry(under.x(), under.y(), shown.width(), height);
    // MatchFixedString ignores letter case; a cell text not in the list starts at the first item.
    const QList<QListWidgetItem*> same = findItems(cell.data(Qt::EditRole).toString(), Qt::MatchFixedString);
    setCurrentItem(same.isEmpty() ? item(0) : same.first());
    show();
    raise();
    setFocus();
}

bool GridDropList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &grid_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && serves(grid_.currentIndex().column())) {
        openAt(grid_.currentIndex());
        return true;
    }
    return QListWidget::eventFilter(watched, event);
}

void GridDropList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With an empty list there is no current item, and pick() writes nothing.
        pick(currentItem());
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

void GridDropList::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    // Leaving the list hides it without writing, and does not move the focus back as close() does.
    hide();
}

void GridDropList::pick(const QListWidgetItem* item)
{
    // Kept before closing; a cell whose row has gone since the list opened is invalid and gets
    // nothing.
    const QPersistentModelIndex cell = cell_;
    close();
    if (item && cell.isValid())
        grid_.model()->setData(cell, item->text(), Qt::EditRole);
}

void GridDropList::close()
{
    hide();
    grid_.setFocus();
}

QRect DropButtonDelegate::buttonRect(const QRect& cell)
{
    // A square of at most 18 px at the right edge, centred in height: a 24 px cell ending at x 99
    // gets x 82 to 99, 3 px below its top.
    const int side = qMin(cell.height(), 18);
    return {cell.right() - side + 1, cell.top() + (cell.height() - side) / 2, side, side};
}

QSize DropButtonDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Room for the text beside the button, so neither hides the other.
    const QSize text = QStyledItemDelegate::sizeHint(option, index);
    return {text.width() + buttonRect(QRect(QPoint(), text)).width(), text.height()};
}

void DropButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem textPart = option;
    // The text stops before the button rather than running under it.
    textPart.rect.setRight(buttonRect(option.rect).left() - 1);
    QStyledItemDelegate::paint(painter, textPart, index);

    QStyleOptionButton button;
    button.rect = buttonRect(option.rect);
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButtonBevel, &button, painter, option.widget);
    QStyleOption arrow;
    arrow.rect = button.rect.adjusted(4, 4, -4, -4);
    arrow.state = QStyle::State_Enabled;
    arrow.palette = option.palette;
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
}

bool DropButtonDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    // Only a release on the button opens the list, and true keeps the view from handling it too;
    // presses, and releases elsewhere in the cell, get the standard handling.
    if (event->type() == QEvent::MouseButtonRelease
        && buttonRect(option.rect).contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        emit buttonClicked(index);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
