#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Linking the schedule one horse is fed by to other horses, from a day on.
namespace feeding {

inline const QString NoScheduleToApply =
    QStringLiteral("This horse does not have a schedule to apply to another horse.");

struct ApplyCandidate {
    qint64 horseId = 0;
    QString horseName;
    QString ownerName;   // the owner who created the horse record
};

// Every horse but the one shown, in the order of their creating owners.
QList<ApplyCandidate> applyCandidates(qint64 shownHorseId);

// How a candidate is listed: name and owner apart by a tab.
QString candidateText(const ApplyCandidate& candidate);

// Links each horse to the schedule from the day, all or nothing. A horse
// already linked to it from that day is not linked again. Returns how many
// links were added.
int applySchedule(qint64 scheduleId, const QList<qint64>& horseIds, const QDate& start);

} // namespace feeding
