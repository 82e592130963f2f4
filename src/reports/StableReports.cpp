#include "reports/StableReports.h"

#include "platform/Database.h"
#include "reports/HorseReportQueries.h"

#include <QSqlRecord>

namespace horsereports {

namespace {

// The horse's feed lines of its schedules started on the day, with its
// shares (m) and its row (h); the horse and the day are bound in this order.
const QString FeedTables = QStringLiteral(
    " FROM tblFeedingHorse Fh, tblFeedingScheduleTime Fs, tblFeedingDetails Fd, tblHorseInfo h, tblMultiOwner m");
const QString FeedLinesOfTheDay = QStringLiteral(
    " m.HorseID = h.HorseID AND h.HorseID = Fh.HorseID AND Fh.HorseID = ?"
    " AND Fh.ScheduleID = Fs.ScheduleID AND date(Fh.Start_Date) = date(?) AND Fs.TimeID = Fd.TimeID");

// By feed time code and line order; lines that tie keep their feed time's order.
const QString ByFeedTime = QStringLiteral(" ORDER BY Fs.Code, Fd.Orderby, Fs.TimeID");

// Positions of a stall card row that carry its running number.
constexpr int RunningNumberColumns = 6;

// Appends the line's card to rptStall; false when the card has no row.
// Throws db::DbError when no row of the card went in.
bool stageCard(const ShareLine& line, const QVariant& startDate, int& runningNumber, bool& anyStaged)
{
    const reports::ReportQuery card = stallCardQuery(line, startDate);
    QSqlQuery rows = db::run(card.sql, card.values);
    const int columns = rows.record().count();
    const QString insert = QStringLiteral("INSERT INTO rptStall VALUES (%1)")
                               .arg(QStringList(columns + RunningNumberColumns, QStringLiteral("?")).join(QStringLiteral(", ")));
    bool found = false;
    while (rows.next()) {
        found = true;
        ++runningNumber;
        QVariantList values;
        for (int i = 0; i < columns; ++i)
            values << rows.value(i);
        for (int i = 0; i < RunningNumberColumns; ++i)
            values << runningNumber;
        try {
            db::run(insert, values);
            anyStaged = true;
        } catch (const db::DbError&) {
            // Once a card row is in, a row that does not go in is passed over.
            if (!anyStaged)
                throw;
        }
    }
    return found;
}

} // namespace

QVariant latestStartDate(int horseId)
{
    return db::scalar(QStringLiteral("SELECT MAX(Start_Date) FROM tblFeedingHorse WHERE HorseID = ?"), {horseId});
}

reports::ReportQuery feedingScheduleQuery(int horseId, const QVariant& startDate)
{
    return {QStringLiteral("SELECT Fh.HorseID, Fh.ScheduleID, Fh.Start_Date, Fs.FeedTime, Fs.Code, Fd.Feed_Type, "
                           "Fd.Amount, Fd.Orderby, m.OwnerID, h.HorseName")
                + FeedTables + QStringLiteral(" WHERE") + FeedLinesOfTheDay + ByFeedTime + QStringLiteral(", m.OwnerID"),
            {horseId, startDate},
            {}};
}

reports::ReportQuery stallCardQuery(const ShareLine& line, const QVariant& startDate)
{
    return {QStringLiteral("SELECT ho.OwnersName, ho.PhoneNumber, ho.MobilePhone, ho.PrimaryVet, ho.VetDayPhone, "
                           "h.HorseName, ho.EmergContact, ho.EmergDayPhone, Fs.Code, Fs.FeedTime, Fd.Feed_Type, "
                           "Fd.Amount")
                + FeedTables + QStringLiteral(", tblHorseOwners ho WHERE ho.OwnersName = ? AND m.OwnerID = ho.OwnersName AND")
                + FeedLinesOfTheDay + ByFeedTime,
            {line.owner, line.horseId, startDate},
            {}};
}

ScheduleResult fillFeedingSchedule(const ShareLine& line, dialogs::DialogService& dialogs)
{
    const QVariant start = latestStartDate(line.horseId);
    if (start.isNull())
        return ScheduleResult::NoSchedule;
    switch (fillInTransaction(feedingScheduleQuery(line.horseId, start), FeedingTable, dialogs)) {
    case FillResult::Filled:
        return ScheduleResult::Filled;
    case FillResult::NoRows:
        return ScheduleResult::NoLines;
    case FillResult::Failed:
        break;
    }
    return ScheduleResult::Failed;
}

StallResult fillStallCards(const QList<ShareLine>& selected)
{
    db::Transaction transaction;
    StallResult result = selected.isEmpty() ? StallResult::NothingSelected : StallResult::Staged;
    int runningNumber = 0;
    bool anyStaged = false;
    try {
        db::run(QStringLiteral("DELETE FROM rptStall"));
        for (const ShareLine& line : selected) {
            const QVariant start = latestStartDate(line.horseId);
            if (start.isNull() || !stageCard(line, start, runningNumber, anyStaged)) {
                result = StallResult::NoCard;
                break;
            }
        }
    } catch (const db::DbError& e) {
        // A busy or read-only data base is the caller's to name; the card
        // message would blame the schedules.
        if (e.isAccessProblem())
            throw;
        result = StallResult::NoCard;
    }
    // The table stays emptied, and the cards staged before a refusal stay.
    transaction.commit();
    return result;
}

} // namespace horsereports
