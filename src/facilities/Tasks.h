#pragma once

#include "facilities/LocationList.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// A location's to-do list (tblTodoList). The list the window shows is the
// working copy: after each change the location's rows are replaced by it as
// a whole, so a task has no identity of its own.
namespace tasks {

enum class Order { ByPriority, ByDate };

struct Task {
    QString description;
    QDate startDate;    // invalid: none
    QVariant priority;  // a number, or Null

    QString dateText() const;
    QString priorityText() const;
    bool operator==(const Task&) const = default;
};

// A task as typed into the boxes.
struct TypedTask {
    QString description;
    QString startDate;
    QString priority;
};

enum class Refusal { None, NoDescription, NotADate, NotANumber };

// Why the typed task cannot be stored, if it cannot: a start date or a
// priority is either empty or must read (a two-digit year near today); any
// number is a priority.
Refusal check(const TypedTask& typed, const QDate& today);
// The task typed; check() first.
Task read(const TypedTask& typed, const QDate& today);
TypedTask typed(const Task& task);

class TaskList : public LocationList<Task> {
public:
    // Reads the location's tasks in the order, empty values first.
    void open(qint64 locationId, Order order)
    {
        order_ = order;
        LocationList::open(locationId);
    }
    void setOrder(Order order)
    {
        order_ = order;
        reread();
    }
    Order order() const { return order_; }

    // What reading the tasks runs, the LocationID bound.
    static QString linesSql(Order order);

protected:
    QList<Task> readLines(qint64 locationId) const override;
    void writeLines(qint64 locationId, const QList<Task>& tasks) const override;

private:
    Order order_ = Order::ByPriority;
};

} // namespace tasks
