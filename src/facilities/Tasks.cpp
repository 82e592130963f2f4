/*
 * Converts a location's to-do tasks between the texts typed into the boxes and the stored values,
 * and reads and rewrites them in tblTodoList. check and read parse the same way, so read is meant
 * to run after check passes. readLines sorts by the list's current order, and writeLines replaces
 * all of the location's rows in one transaction.
 */
#include "facilities/Tasks.h"

#include "common/FieldForm.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"

namespace tasks {

namespace {

QString orderColumn(Order order)
{
    return order == Order::ByDate ? QStringLiteral("TaskStartDate") : QStringLiteral("TaskPriority");
}

} // namespace

QString Task::dateText() const
{
    return startDate.isValid() ? localeformat::shortDate(startDate) : QString();
}

QString Task::priorityText() const
{
    return fieldform::displayText(fieldform::Form::Number, priority);
}

Refusal check(const TypedTask& typed, const QDate& today)
{
    if (typed.description.isEmpty())
        return Refusal::NoDescription;
    // A blank start date passes; any other text must parse against today, or the task is refused
    // as no date.
    if (!typed.startDate.trimmed().isEmpty() && !localeformat::parseShortDate(typed.startDate, today).isValid())
        return Refusal::NotADate;
    if (!fieldform::storedValue(fieldform::Form::Number, typed.priority, QDate()))
        return Refusal::NotANumber;
    return Refusal::None;
}

Task read(const TypedTask& typed, const QDate& today)
{
    // A priority that does not parse becomes Null here rather than being refused.
    return {typed.description, localeformat::parseShortDate(typed.startDate, today),
            fieldform::storedValue(fieldform::Form::Number, typed.priority, QDate()).value_or(QVariant())};
}

TypedTask typed(const Task& task)
{
    return {task.description, task.dateText(), task.priorityText()};
}

QString TaskList::linesSql(Order order)
{
    // rowid keeps tasks of equal order in the order they were listed.
    return QStringLiteral("SELECT TaskDescription, TaskStartDate, TaskPriority FROM tblTodoList "
                          "WHERE LocationID = ? ORDER BY %1 ASC, rowid ASC")
        .arg(sql::quoteIdentifier(orderColumn(order)));
}

QList<Task> TaskList::readLines(qint64 locationId) const
{
    QSqlQuery query = db::run(linesSql(order_), {locationId});
    QList<Task> tasks;
    while (query.next())
        tasks.append({query.value(0).toString(), db::fromDbDate(query.value(1)), query.value(2)});
    return tasks;
}

void TaskList::writeLines(qint64 locationId, const QList<Task>& tasks) const
{
    db::Transaction transaction;
    // The delete and the inserts commit together at the end, so the list is replaced as a whole.
    db::run(QStringLiteral("DELETE FROM tblTodoList WHERE LocationID = ?"), {locationId});
    for (const Task& task : tasks)
        db::run(QStringLiteral("INSERT INTO tblTodoList (LocationID, TaskDescription, TaskStartDate, TaskPriority) "
                               "VALUES (?, ?, ?, ?)"),
                {locationId, task.description, db::toDbDate(task.startDate), task.priority});
    transaction.commit();
}

} // namespace tasks
