#pragma once

#include "platform/DialogService.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// Today's reminders of the farm's events, shown once by whichever program
// (the main program or wicktray) checks first, then cleared.
namespace reminders {

inline const QString Title = QStringLiteral("Reminder");
inline const QString Heading = QStringLiteral("Brindlewick Event Remember:");

struct Reminder {
    qint64 eventId = 0;
    QString text;
    QVariant eventDate;   // as stored: ISO text or Null
};

// The events whose reminder falls on the day, by EventID.
QList<Reminder> dueOn(const QDate& day, const QSqlDatabase& connection = QSqlDatabase::database());

// The heading, an empty line, then one line per reminder: its text,
// " is on:  " and its date in the locale's short form.
QString messageText(const QList<Reminder>& due);

// Shows the reminders due today in one box and clears exactly those.
// They are cleared before the box shows, so a check made meanwhile (a
// second program, or the menu again) finds nothing; should showing fail
// they are put back. False, with no box, when none is due.
// Throws db::DbError when the data base cannot be read or written.
bool showTodays(dialogs::DialogService& dialogs, const QDate& today,
                const QSqlDatabase& connection = QSqlDatabase::database());

} // namespace reminders
