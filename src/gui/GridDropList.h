#pragma once

#include <QListWidget>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class RecordGrid;

// A short list of fixed texts that drops under a cell of a grid: the cells
// of the columns it serves carry a drop-down button, and the button or the
// Down key opens the list under the current cell. Clicking an item or Enter
// writes the item's text into the cell; Escape, or leaving the list, hides
// it and writes nothing.
class GridDropList : public QListWidget {
    Q_OBJECT
public:
    GridDropList(RecordGrid& grid, const QStringList& items, const QList<int>& columns);

    bool serves(int column) const { return columns_.contains(column); }
    // Opens the list under the cell; nothing for a cell of no row.
    void openAt(const QModelIndex& cell);
    // The cell the list last opened for.
    QModelIndex cell() const { return cell_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void pick(const QListWidgetItem* item);
    void close();

    RecordGrid& grid_;
    QList<int> columns_;
    QPersistentModelIndex cell_;
};

// Draws a cell with a drop-down button at its right edge and reports a
// click on the button.
class DropButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    static QRect buttonRect(const QRect& cell);

signals:
    void buttonClicked(const QModelIndex& index);
};
