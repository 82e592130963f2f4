#pragma once

#include <QStyledItemDelegate>

class Clock;

// Edits a date cell in the kit's date box, in the locale's short form, its
// text selected so that a typed date replaces it. A cell without a date
// starts at today.
class DateDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    DateDelegate(const Clock& clock, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Room for the box's calendar button beside the date.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const Clock& clock_;
};
