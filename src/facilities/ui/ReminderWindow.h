#pragma once

#include "facilities/ReminderKinds.h"
#include "gui/Form.h"

#include <optional>

class QCheckBox;
class DateBox;
class ElidedLabel;
class QLabel;
class QLineEdit;
class QPushButton;

// Schedules the next visit, vaccination, worming, training, show or race
// of the horse in the window that opened it as a calendar event with a
// reminder. The kind comes in ModeStr, the horse in CurHorseName.
class ReminderWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Reminder;
    explicit ReminderWindow(WindowRegistry& windows);
    void load() override;
    // Opened without an opener, it gives back the window of its kind.
    void unload() override;

private:
    void layOutWindow();
    // The vaccine chosen in the health window, as its label shows it.
    void schedule();

    ElidedLabel* headingLabel;
    QLabel* dateCaption;
    DateBox* dateBox;
    QCheckBox* remindBox;
    QLabel* reminderCaption;
    QLineEdit* daysBox;
    QPushButton* scheduleButton;
    QPushButton* cancelButton;
    std::optional<reminderkinds::Kind> kind_;
    QString eventText_;
};
