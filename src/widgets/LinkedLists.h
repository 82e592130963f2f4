#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QListWidget;
class QWidget;

// Lists shown side by side whose line i belongs together (a name and its
// fee, a task and its date).
namespace linkedlists {

QListWidget* list(QWidget* parent, const QString& name);

// A click on a line of one list selects the same line in the others.
void keepInStep(const QList<QListWidget*>& lists);
// Fills the lists from the rows, one text of each row per list.
void fill(const QList<QListWidget*>& lists, const QList<QStringList>& rows);
// Marks line i of each list as a record that cannot be read, its stored
// text shown as it is: in red, with the message naming it as its tooltip.
void markUnreadable(const QList<QListWidget*>& lists, int line, const QString& message);
bool isMarkedUnreadable(const QListWidget& list, int line);
// The selected line, or -1.
int selectedLine(const QListWidget& list);

} // namespace linkedlists
