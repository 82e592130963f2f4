#pragma once

#include "standins/ui/StandInForm.h"

class QListWidget;

// The month calendar of events.
class EventCalendarWindow : public StandInForm {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::EventCalendar;
    explicit EventCalendarWindow(WindowRegistry& windows);
    void load() override;
    // Closing it shows the facility window on its tasks and events.
    void unload() override;

private:
    QListWidget* eventList;
};
