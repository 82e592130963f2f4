#pragma once

#include <QDate>
#include <QString>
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

} // namespace events
