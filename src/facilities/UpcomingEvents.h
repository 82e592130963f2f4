#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <utility>

// The events list of the facility window: the farm's events of this month,
// of this and the next month, or of this year, whole months and years, past
// days included, whatever location they were made for.
namespace upcoming {

enum class Range { ThisMonth, NextTwoMonths, ThisYear };

// The first and the last day the range lists on that day.
std::pair<QDate, QDate> daysOf(Range range, const QDate& today);

struct ListedEvent {
    qint64 id = 0;
    QDate date;
    QString text;
    // The line the list shows: date, " - ", text.
    QString line() const;
};

// Oldest first; events of one day in the order they were made.
QList<ListedEvent> list(Range range, const QDate& today);

// Deletes the event, its reminder with it.
void remove(qint64 eventId);

} // namespace upcoming
