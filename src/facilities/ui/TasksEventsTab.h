#pragma once

#include "facilities/Tasks.h"
#include "facilities/UpcomingEvents.h"
#include "facilities/ui/FacilityTab.h"

#include <QList>
#include <QWidget>
#include <array>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The "Tasks/Events" tab: the location's to-do list and the farm's coming
// events.
class TasksEventsTab : public QWidget {
    Q_OBJECT
public:
    TasksEventsTab(facilityui::TabContext context, QWidget* parent);

    // Reads the location's tasks; moving to another location puts a task
    // being edited back where it came from and empties its boxes.
    void showLocation(qint64 locationId);
    // Lists the events of the range and shows it as the chosen one.
    void showEvents(upcoming::Range range);
    // A task taken out into the boxes for editing goes back to its location
    // before the window leaves it: storeTakenBack() writes it inside the
    // caller's transaction, takenStoredBack() follows the commit and empties
    // the boxes.
    void storeTakenBack() const { tasks_.storeTakenBack(); }
    void takenStoredBack();
    // The location of a task being edited is gone: the boxes keep it as
    // typed, to be added to the location shown or dropped.
    void keepTakenAsTyped() { tasks_.letGoOfTaken(); }

private:
    QWidget* buildTasks();
    QWidget* buildEvents();
    void showTasks();
    void clearTaskBoxes();
    // The selected task line, or -1.
    int selectedTask() const;

    void addTask();
    void editTask();
    void deleteTask();
    void completeTask();
    void sortBy(tasks::Order order);
    void deleteEvent();
    void openCalendar();

    facilityui::TabContext context_;
    tasks::TaskList tasks_;
    QList<upcoming::ListedEvent> events_;

    QLineEdit* descriptionBox = nullptr;
    QLineEdit* dateBox = nullptr;
    QComboBox* priorityCombo = nullptr;
    QList<QListWidget*> taskLists;
    std::array<QRadioButton*, 2> sortOptions{};
    std::array<QRadioButton*, 3> rangeOptions{};
    QListWidget* eventList = nullptr;
};
