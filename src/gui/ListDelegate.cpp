#include "gui/ListDelegate.h"

#include "gui/RecordGridModel.h"

#include <QComboBox>

QWidget* ListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* box = new QComboBox(parent);
    box->addItems(index.data(RecordGridModel::ChoicesRole).toStringList());
    // createEditor() is const; the signals that hand the choice back are not.
    auto* self = const_cast<ListDelegate*>(this);
    connect(box, &QComboBox::activated, self, [self, box] {
        emit self->commitData(box);
        emit self->closeEditor(box);
    });
    return box;
}

void ListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    const QString current = index.data(Qt::EditRole).toString();
    // A stored value that is no longer offered stays choosable, so opening
    // the drop-down does not change the cell.
    if (!current.isEmpty() && box->findText(current, Qt::MatchFixedString) < 0)
        box->insertItem(0, current);
    box->setCurrentIndex(box->findText(current, Qt::MatchFixedString));
}

void ListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* box = static_cast<QComboBox*>(editor);
    if (box->currentIndex() >= 0)
        model->setData(index, box->currentText(), Qt::EditRole);
}
