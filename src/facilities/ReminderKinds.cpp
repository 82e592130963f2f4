/*
 * Maps the modes a scheduling window opens in to reminder kinds, and gives for each kind the
 * window's captions, the stored event's text and the proposed day. scheduled() then turns the
 * chosen day and the typed number of days into the event to store, with the reminder day moved
 * back from it.
 */
#include "facilities/ReminderKinds.h"

namespace reminderkinds {

std::optional<Kind> kindFor(OpenMode mode)
{
    // Only these six modes have a kind; any other mode gives nothing.
    switch (mode) {
    case OpenMode::Shoeing: return Kind::Shoeing;
    case OpenMode::Vaccination: return Kind::Vaccination;
    case OpenMode::Worming: return Kind::Worming;
    case OpenMode::Training: return Kind::Training;
    case OpenMode::Shows: return Kind::Shows;
    case OpenMode::Racing: return Kind::Racing;
    default: return std::nullopt;
    }
}

bool isHealthCare(Kind kind)
{
    return kind == Kind::Shoeing || kind == Kind::Vaccination || kind == Kind::Worming;
}

Captions captionsOf(Kind kind, const QString& horse, const QString& vaccine)
{
    // Each kind gives a heading, a date label and a label for the days before. The vaccine name is
    // used only for vaccination, and the worming heading names no horse.
    switch (kind) {
    case Kind::Vaccination:
        return {QStringLiteral("Schedule the next ") + vaccine + QStringLiteral(" vaccination for ") + horse,
                QStringLiteral("Date of next vaccination:"), QStringLiteral("Remind how many days before vaccination:")};
    case Kind::Shoeing:
        return {QStringLiteral("Schedule the next farrier visit for ") + horse, QStringLiteral("Date of visit:"),
                QStringLiteral("Remind how many days before visit:")};
    case Kind::Worming:
        return {QStringLiteral("Schedule the next worming visit for horses."), QStringLiteral("Date of worming:"),
                QStringLiteral("Remind how many days before worming:")};
    case Kind::Training:
        return {QStringLiteral("Schedule the next training date for: ") + horse, QStringLiteral("Training Date:"),
                QStringLiteral("Remind how many days before training:")};
    case Kind::Shows:
        return {QStringLiteral("Schedule the show for: ") + horse, QStringLiteral("Show Date:"),
                QStringLiteral("Remind how many days before show:")};
    case Kind::Racing:
        return {QStringLiteral("Schedule the next race visit for: ") + horse, QStringLiteral("Date of race:"),
                QStringLiteral("Remind how many days before the race:")};
    }
    // A value outside the enum gets empty captions.
    return {};
}

QString eventText(Kind kind, const QString& horse, const QString& vaccine)
{
    switch (kind) {
    // With vaccine "V" and horse "H", vaccination gives "V Vaccination: H". Worming's text is the
    // same whatever horse is passed.
    case Kind::Vaccination: return vaccine + QStringLiteral(" Vaccination: ") + horse;
    case Kind::Shoeing: return QStringLiteral("Farrier Visit for:") + horse;
    case Kind::Worming: return QStringLiteral("Horse Worming Due");
    case Kind::Training: return QStringLiteral("Training for: ") + horse;
    case Kind::Shows: return QStringLiteral("Show for: ") + horse;
    case Kind::Racing: return QStringLiteral("Race for: ") + horse;
    }
    return {};
}

QDate proposedDay(Kind kind, const QDate& today)
{
    switch (kind) {
    // addYears and addMonths keep the day where the target month has it and otherwise clamp to
    // that month's last day: a day 31 moved two months onto a 30-day month lands on the 30th.
    case Kind::Vaccination: return today.addYears(1);
    case Kind::Shoeing:
    case Kind::Worming: return today.addMonths(2);
    case Kind::Training: return today.addDays(1);
    case Kind::Shows:
    case Kind::Racing: return today.addDays(7);
    }
    return today;
}

std::optional<events::NewEvent> scheduled(const QString& text, const QDate& day, bool remind,
                                          const QString& typedDays)
{
    // The typed days are parsed even when no reminder is wanted, and text that is no number gives
    // nothing in either case.
    const std::optional<qint64> days = events::daysBefore(typedDays);
    if (!days)
        return std::nullopt;
    // For an event on the 20th, a typed 5 puts the reminder on the 15th, and a typed -2 puts it on
    // the 22nd.
    return events::NewEvent{text, day, remind ? std::optional(events::reminderDay(day, *days)) : std::nullopt};
}

} // namespace reminderkinds
