#include "gui/DateDelegate.h"

#include "platform/Clock.h"
#include "platform/LocaleFormat.h"

#include <QDateEdit>

DateDelegate::DateDelegate(const Clock& clock, QObject* parent) : QStyledItemDelegate(parent), clock_(clock)
{
}

QWidget* DateDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* box = new QDateEdit(parent);
    box->setCalendarPopup(true);
    box->setDisplayFormat(localeformat::shortDateFormat());
    box->setFrame(false);
    return box;
}

void DateDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QDate date = index.data(Qt::EditRole).toDate();
    static_cast<QDateEdit*>(editor)->setDate(date.isValid() ? date : clock_.today());
}

void DateDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QDateEdit*>(editor)->date(), Qt::EditRole);
}
