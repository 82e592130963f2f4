#pragma once

#include "feeding_breeding/FeedingSchedules.h"
#include "feeding_breeding/FeedingSession.h"
#include "gui/Form.h"

#include <array>

class CarePickerBar;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The feeding schedule of one horse, picked by owner and horse: its start
// date and the feed lines of its three meals. From here a new schedule is
// begun, a meal's feed time edited, the horse unlinked from its schedules,
// and the schedule applied to other horses. Closing it brings back the
// start page.
class FeedingWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Feeding;
    explicit FeedingWindow(WindowRegistry& windows);
    void load() override;
    void unload() override;

    // What the feed-time editor edits and writes back to.
    feeding::FeedingSession& session() { return session_; }
    // Shows the schedule of the horse picked.
    void displaySchedule();

private:
    struct MealView {
        QPushButton* button;
        QLabel* feedTime;
        QListWidget* lines;
    };
    QWidget* buildMeals();
    QLayout* buildButtons();
    void clearShown();
    void enableActions(bool enabled);
    void showMeals(const feeding::ShownSchedule& shown);
    void editMeal(int mealIndex);
    // Asks the start date and links the horse to a new schedule; the date,
    // or none when the question was cancelled.
    std::optional<QDate> newSchedule();
    QString askStartDate();
    void newFeedingSchedule();
    void deleteSchedule();
    void applyToOtherHorses();
    void closeForOwnerWithoutHorses();

    feeding::FeedingSession session_;
    CarePickerBar* picker;
    QLineEdit* startDateBox;
    std::array<MealView, feeding::MealCount> meals;
    QPushButton* newScheduleButton;
    QPushButton* deleteButton;
    QPushButton* applyButton;
    QPushButton* closeButton;
};
