#pragma once

#include "standins/StandInForm.h"

class QLabel;
class QListWidget;
class QTabWidget;

class frmFacilities : public StandInForm {
    Q_OBJECT
public:
    static constexpr int TasksEventsTab = 1;

    explicit frmFacilities(WindowRegistry& windows);
    void load() override;

    QTabWidget& tabs() { return *SSTab1; }

private:
    QTabWidget* SSTab1;
    QLabel* Image1;
};

// The month calendar of events.
class frmEvents : public StandInForm {
    Q_OBJECT
public:
    explicit frmEvents(WindowRegistry& windows);
    void load() override;
    // Closing it shows the facility window on its tasks and events.
    void unload() override;

private:
    QListWidget* lstEvents;
};
