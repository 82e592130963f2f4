#include "gui/DateDelegate.h"

#include "gui/DateBox.h"
#include "platform/Clock.h"

DateDelegate::DateDelegate(const Clock& clock, QObject* parent) : QStyledItemDelegate(parent), clock_(clock)
{
}

QWidget* DateDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* box = new DateBox(clock_, parent);
    box->setFrame(false);
    return box;
}

void DateDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QDate date = index.data(Qt::EditRole).toDate();
    auto* box = static_cast<DateBox*>(editor);
    box->setDate(date.isValid() ? date : clock_.today());
    // Typing replaces the date shown: a whole date goes in as it is typed.
    box->selectAll();
}

void DateDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The text as typed: the grid stores it as a date, or refuses it and
    // keeps the cell open with it.
    model->setData(index, static_cast<DateBox*>(editor)->text(), Qt::EditRole);
}

QSize DateDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += DateBox::buttonRoom(option.widget);
    return size;
}
