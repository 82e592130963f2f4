#pragma once

#include "common/OpenMode.h"
#include "facilities/Events.h"

#include <QDate>
#include <QString>
#include <optional>

// What the care windows schedule as a calendar event with a reminder: the
// next farrier visit, vaccination or worming (from the health window) and
// the next training, show or race (from the performance window).
namespace reminderkinds {

enum class Kind { Shoeing, Vaccination, Worming, Training, Shows, Racing };

// The kind the opener asked for in ModeStr; nothing for a mode that is
// no care.
std::optional<Kind> kindFor(OpenMode mode);

// Whether the health window schedules it; the performance window schedules
// the others.
bool isHealthCare(Kind kind);

struct Captions {
    QString heading;
    QString dateCaption;
    QString reminderCaption;
};

// The texts of the kind for the horse and, for a vaccination, the vaccine.
Captions captionsOf(Kind kind, const QString& horse, const QString& vaccine);
QString eventText(Kind kind, const QString& horse, const QString& vaccine);

// The day proposed for the next one: months and years are calendar ones,
// ending on the target month's last day where the day does not exist.
QDate proposedDay(Kind kind, const QDate& today);

inline const QString NotANumberMessage = QStringLiteral("The reminder must be a whole number.");
inline const QString NotANumberTitle = QStringLiteral("Number");

// The event to store on the day; its reminder falls the typed number of
// days before when a reminder is wanted. Nothing when the typed days are
// no number, wanted or not.
std::optional<events::NewEvent> scheduled(const QString& text, const QDate& day, bool remind,
                                          const QString& typedDays);

} // namespace reminderkinds
