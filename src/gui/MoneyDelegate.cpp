/*
 * A plain line edit, right-aligned and frameless to sit in the cell, starts from the cell's edit
 * text with all of it selected, so typing replaces it; whatever is typed goes back unchanged as
 * text.
 */
#include "gui/MoneyDelegate.h"

#include <QLineEdit>

QWidget* MoneyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* box = new QLineEdit(parent);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFrame(false);
    return box;
}

void MoneyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = static_cast<QLineEdit*>(editor);
    box->setText(index.data(Qt::EditRole).toString());
    box->selectAll();
}

void MoneyDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}
