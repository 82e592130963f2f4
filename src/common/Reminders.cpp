#include "common/Reminders.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"

namespace reminders {

namespace {

const QString LineBreak = QStringLiteral("\r\n");

QString dateText(const QVariant& stored)
{
    const QDate date = db::fromDbDate(stored);
    return date.isValid() ? localeformat::shortDate(date) : stored.toString();
}

void setRemindDate(const QList<Reminder>& due, const QVariant& remindDate, const QSqlDatabase& connection)
{
    for (const Reminder& reminder : due)
        db::run(connection, QStringLiteral("UPDATE tblEvent SET RemindDate = ? WHERE EventID = ?"),
                {remindDate, reminder.eventId});
}

// Reads and clears in one transaction, so no other program can show or
// change these rows between the two.
QList<Reminder> claimDue(const QDate& day, const QSqlDatabase& connection)
{
    db::Transaction transaction(connection);
    const QList<Reminder> due = dueOn(day, connection);
    setRemindDate(due, QVariant(), connection);
    transaction.commit();
    return due;
}

// Only rows still cleared get their date back: one set again meanwhile
// keeps its new date.
void restore(const QList<Reminder>& due, const QDate& day, const QSqlDatabase& connection)
{
    for (const Reminder& reminder : due)
        db::run(connection,
                QStringLiteral("UPDATE tblEvent SET RemindDate = ? WHERE EventID = ? AND RemindDate IS NULL"),
                {db::toDbDate(day), reminder.eventId});
}

} // namespace

QList<Reminder> dueOn(const QDate& day, const QSqlDatabase& connection)
{
    QSqlQuery query = db::run(connection,
        QStringLiteral("SELECT EventID, EventText, EventDate FROM tblEvent WHERE RemindDate = ? ORDER BY EventID"),
        {db::toDbDate(day)});
    QList<Reminder> due;
    // A reminder lost to a damaged page would never be shown, and the rest
    // cleared: the damage stops the claim instead.
    while (db::next(query))
        due.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2)});
    return due;
}

QString messageText(const QList<Reminder>& due)
{
    QString text = Heading + LineBreak + LineBreak;
    for (const Reminder& reminder : due)
        text += reminder.text + QStringLiteral(" is on:  ") + dateText(reminder.eventDate) + LineBreak;
    return text;
}

bool showTodays(dialogs::DialogService& dialogs, const QDate& today, const QSqlDatabase& connection)
{
    const QList<Reminder> due = claimDue(today, connection);
    if (due.isEmpty())
        return false;
    try {
        dialogs.message(messageText(due), dialogs::Buttons::Ok, dialogs::Icon::Information, Title);
    } catch (...) {
        restore(due, today, connection);
        throw;
    }
    return true;
}

} // namespace reminders
