#pragma once

#include "reports/HorseReportLists.h"
#include "reports/ReportFill.h"

#include <QList>
#include <QVariant>

// The stable hands' reports of the horse report manager: a horse's current
// feeding schedule, and a stall card per selected horse and owner. A horse's
// current schedule is the one it started last; two starting that day both
// count.
namespace horsereports {

inline const QString FeedingTable = QStringLiteral("rptFeedingSchedule");
inline const QString FeedingTemplate = QStringLiteral("crpfeedings.rpt");
inline const QString StallTable = QStringLiteral("rptStall");
inline const QString StallTemplate = QStringLiteral("stallcard.rpt");

// The day the horse's current schedule started (as stored); Null when the
// horse has no schedule.
QVariant latestStartDate(int horseId);
// What it runs, the HorseID bound.
QString latestStartDateSql();

// The feed lines of the line's horse's schedules of that start day, by feed
// time code and line order, under the line's owner.
reports::ReportQuery feedingScheduleQuery(const ShareLine& line, const QVariant& startDate);

// The same lines for the stall card, with the line's owner's phones, vet
// and emergency contact on every line.
reports::ReportQuery stallCardQuery(const ShareLine& line, const QVariant& startDate);

enum class ScheduleResult { Filled, NoSchedule, NoLines };

// Stages the line's horse's current schedule in one transaction; a failed
// fill throws reports::FillFailed and leaves the table as it was.
ScheduleResult fillFeedingSchedule(const ShareLine& line);

enum class StallResult {
    Staged,
    NothingSelected,  // the table was emptied, nothing more
    NoCard,           // a line's horse has no schedule, or no feed lines for its owner
};

// Empties the stall card table, then stages each line's card in order,
// numbering the rows 1, 2, 3 ... across all lines; one transaction. A line
// without a card ends the staging and keeps the cards staged before it. A
// row the data base refuses stages nothing and leaves the table as it was
// (NoCard too). Throws db::DbError when the transaction itself fails, or the
// data base is busy or read-only (it then tells that the report cannot be
// made).
StallResult fillStallCards(const QList<ShareLine>& selected);

} // namespace horsereports
