#pragma once

#include <QStyledItemDelegate>

// Edits a money cell as text: the box starts from the currency text
// ("$1,234.50") and hands back what was typed; the model reads it as an
// amount and refuses, with a message, a text that is none.
class MoneyDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
