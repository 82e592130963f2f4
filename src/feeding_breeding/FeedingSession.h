#pragma once

#include <QDate>
#include <optional>

// What the feeding window keeps between its actions, and the feed-time
// editor reads: the horse shown, the new schedule begun and not yet given
// its feed times, and the meal and feed time being edited.
namespace feeding {

struct PendingSchedule {
    qint64 scheduleId = 0;
    qint64 horseId = 0;
    std::optional<QDate> start;   // once its link is written
};

class FeedingSession {
public:
    std::optional<qint64> horse() const { return horse_; }
    // The horse the window now shows, none when the look-up found none.
    // A new schedule begun for another horse goes, with its link: its feed
    // times would otherwise be written to whichever horse is shown.
    void showHorse(std::optional<qint64> horseId);

    // Reserves the number of a new schedule for the horse shown.
    qint64 reserveSchedule();
    void cancelPending() { pending_.reset(); }
    // Gives up the new schedule, with its link when it has one.
    void dropPending();
    // Links the horse shown to the reserved schedule from the start date.
    void linkPending(const QDate& start);
    const std::optional<PendingSchedule>& pending() const { return pending_; }
    // The editor has written the new schedule's feed times.
    void pendingWritten() { pending_.reset(); }

    // Set once a schedule was made since the horse was last shown, so a
    // meal button does not begin another.
    void setScheduleCreated() { scheduleCreated_ = true; }

    enum class MealStep { AskNewSchedule, OpenEditor };
    // Chooses the meal to edit and its feed time, adding the feed time when
    // the shown schedule lacks it; a horse without feed times needs a new
    // schedule first, unless one was just made.
    MealStep chooseMeal(int mealIndex);
    int mealIndex() const { return mealIndex_; }
    qint64 currentTimeId() const { return currentTimeId_; }

private:
    std::optional<qint64> horse_;
    std::optional<PendingSchedule> pending_;
    bool scheduleCreated_ = false;
    int mealIndex_ = 0;
    qint64 currentTimeId_ = 0;
};

} // namespace feeding
