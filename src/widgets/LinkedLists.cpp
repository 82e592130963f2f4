/*
 * Helpers for parallel QListWidgets whose line i forms one record: selection is mirrored across
 * them, rows are spread one column per list, and unreadable lines carry a flag in a private item
 * role.
 */
#include "widgets/LinkedLists.h"

#include "gui/NamedWidgets.h"

#include <QColor>
#include <QListWidget>

namespace linkedlists {

namespace {

// Item data role holding the unreadable flag that markUnreadable sets and isMarkedUnreadable
// reads.
constexpr int UnreadableRole = Qt::UserRole + 1;

} // namespace

QListWidget* list(QWidget* parent, const QString& name)
{
    auto* l = namedwidgets::named<QListWidget>(parent, name);
    // One-line entries, thousands of events in a year: measured once.
    l->setUniformItemSizes(true);
    return l;
}

void keepInStep(const QList<QListWidget*>& lists)
{
    for (QListWidget* source : lists)
        QObject::connect(source, &QListWidget::currentRowChanged, source, [lists](int row) {
            for (QListWidget* other : lists)
                if (other->currentRow() != row && row < other->count())
                    other->setCurrentRow(row);
        });
}

void fill(const QList<QListWidget*>& lists, const QList<QStringList>& rows)
{
    for (int column = 0; column < lists.size(); ++column) {
        QListWidget* target = lists[column];
        target->clear();
        // value() gives an empty text when a row has fewer texts than there are lists.
        for (const QStringList& row : rows)
            target->addItem(row.value(column));
    }
}

void markUnreadable(const QList<QListWidget*>& lists, int line, const QString& message)
{
    for (QListWidget* target : lists) {
        QListWidgetItem* item = target->item(line);
        if (!item)
            continue;
        item->setForeground(QColor(Qt::red));
        item->setToolTip(message);
        item->setData(UnreadableRole, true);
    }
}

bool isMarkedUnreadable(const QListWidget& list, int line)
{
    const QListWidgetItem* item = list.item(line);
    return item && item->data(UnreadableRole).toBool();
}

int selectedLine(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

} // namespace linkedlists
