#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Form;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// What the tabs of the facility window share: the window they work
// through, and small helpers for their boxes and side by side lists.
namespace facilityui {

struct TabContext {
    Form& window;
    // A tab started or ended something that keeps the window on its
    // location (a new location, a new count).
    std::function<void()> movesChanged;
};

QListWidget* list(QWidget* parent, const QString& name);

// Lists whose line i belongs together: a click on a line of one selects
// the same line in the others.
void keepInStep(const QList<QListWidget*>& lists);
// Fills the lists from the rows, one text of each row per list.
void fill(const QList<QListWidget*>& lists, const QList<QStringList>& rows);
// The selected line, or -1.
int selectedLine(const QListWidget& list);

} // namespace facilityui
