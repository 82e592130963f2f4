/*
 * Keeps the feeding window's state between its actions: showHorse sets the horse, reserveSchedule
 * and then linkPending begin a new schedule for it, and chooseMeal picks the feed time that the
 * editor writes to. A pending schedule belongs to the horse it was reserved for, and showing
 * another horse drops it along with its link. chooseMeal reads the horse's feed times afresh on
 * each call and may add one.
 */
#include "feeding_breeding/FeedingSession.h"

#include "feeding_breeding/FeedingSchedules.h"

#include <stdexcept>

namespace feeding {

void FeedingSession::showHorse(std::optional<qint64> horseId)
{
    // The flag covers only the horse shown since this call, so it is cleared even when the same
    // horse is shown again.
    scheduleCreated_ = false;
    // Showing the same horse again keeps its pending schedule.
    if (pending_ && pending_->horseId != horseId)
        dropPending();
    horse_ = horseId;
}

void FeedingSession::dropPending()
{
    // A schedule reserved but never linked has no link row, so only the reservation goes.
    if (pending_ && pending_->start)
        removeLink(pending_->horseId, pending_->scheduleId, *pending_->start);
    pending_.reset();
}

qint64 FeedingSession::reserveSchedule()
{
    if (!horse_)
        throw std::logic_error("A schedule is begun for the horse shown.");
    pending_ = PendingSchedule{nextScheduleId(), *horse_, std::nullopt};
    return pending_->scheduleId;
}

void FeedingSession::linkPending(const QDate& start)
{
    if (!pending_)
        throw std::logic_error("A schedule is linked once it is reserved.");
    addLink(pending_->horseId, pending_->scheduleId, start);
    pending_->start = start;
}

FeedingSession::MealStep FeedingSession::chooseMeal(int mealIndex)
{
    if (!horse_)
        throw std::logic_error("A meal is chosen for the horse shown.");
    mealIndex_ = mealIndex;
    const QList<FeedTime> times = currentFeedTimes(*horse_);
    // After a schedule was just made, the editor opens with currentTimeId_ left as it was, rather
    // than asking for yet another schedule.
    if (times.isEmpty())
        return scheduleCreated_ ? MealStep::OpenEditor : MealStep::AskNewSchedule;
    const QString code = mealCode(mealIndex);
    for (const FeedTime& time : times) {
        if (time.code == code) {
            currentTimeId_ = time.timeId;
            return MealStep::OpenEditor;
        }
    }
    // A meal that the shown schedules lack gets an unset feed time on the first one's schedule.
    // For example, times A and B with meal index 2 add C.
    currentTimeId_ = addFeedTime(times.first().scheduleId, code);
    return MealStep::OpenEditor;
}

} // namespace feeding
