#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// The farm's calendar events. An event is a whole day; its reminder day is
// set only when a reminder was asked for, and the start-up and the tray
// program clear it once they have shown it.
namespace events {

struct NewEvent {
    QString text;
    QDate date;
    std::optional<QDate> remindOn;
};

// Stores the event and returns its key. Throws db::DbError when it cannot
// be stored.
qint64 add(const NewEvent& event);

struct Event {
    qint64 id = 0;
    QString text;
    QDate date;
};

// Hands each event of the month the day falls in to `take`, by day and,
// within a day, in the order they were stored. Throws db::DbError.
void readMonth(const QDate& dayInMonth, const std::function<void(const Event&)>& take);
// What it runs, the month's first day and the next month's bound.
QString monthSql();

// The number of days before an event its reminder falls on, as the user
// typed it: any number counts (a fraction goes to the nearest whole day,
// so the reminder stays a whole day); nothing for text that is no number.
std::optional<qint64> daysBefore(const QString& typed);

// The event's day moved back by that many days: 0 is the day itself, a
// negative number a day after it.
inline QDate reminderDay(const QDate& eventDay, qint64 daysBefore) { return eventDay.addDays(-daysBefore); }

} // namespace events
