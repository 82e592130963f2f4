#include "reports/StableReports.h"

#include "platform/Database.h"
#include "reports/HorseReportQueries.h"

#include <QSqlRecord>

namespace horsereports {

namespace {

// The feed lines of the line's horse from its schedules started on the day,
// with the line's share (m), the horse's row (h) and any further tables;
// the day is bound first, then the line's owner and horse.
QString feedLinesOfTheDay(const ShareLine& line, const QVariant& startDate, const QString& furtherTables,
                          QVariantList& values)
{
    values << startDate;
    return QStringLiteral(" FROM tblFeedingHorse Fh, tblFeedingScheduleTime Fs, tblFeedingDetails Fd, tblHorseInfo h, ")
        + ownerShares() + furtherTables
        + QStringLiteral(" WHERE m.HorseID = h.HorseID AND h.HorseID = Fh.HorseID AND Fh.ScheduleID = Fs.ScheduleID"
                         " AND date(Fh.Start_Date) = date(?) AND Fs.TimeID = Fd.TimeID")
        + sharesOf({line}, values);
}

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

reports::ReportQuery feedingScheduleQuery(const ShareLine& line, const QVariant& startDate)
{
    reports::ReportQuery query;
    query.sql = QStringLiteral("SELECT Fh.HorseID, Fh.ScheduleID, Fh.Start_Date, Fs.FeedTime, Fs.Code, Fd.Feed_Type, "
                               "Fd.Amount, Fd.Orderby, m.OwnerID, h.HorseName")
        + feedLinesOfTheDay(line, startDate, {}, query.values) + ByFeedTime;
    return query;
}

reports::ReportQuery stallCardQuery(const ShareLine& line, const QVariant& startDate)
{
    reports::ReportQuery query;
    query.sql = QStringLiteral("SELECT ho.OwnersName, ho.PhoneNumber, ho.MobilePhone, ho.PrimaryVet, ho.VetDayPhone, "
                               "h.HorseName, ho.EmergContact, ho.EmergDayPhone, Fs.Code, Fs.FeedTime, Fd.Feed_Type, "
                               "Fd.Amount")
        + feedLinesOfTheDay(line, startDate, QStringLiteral(", tblHorseOwners ho"), query.values)
        + QStringLiteral(" AND ho.OwnersName = m.OwnerID") + ByFeedTime;
    return query;
}

ScheduleResult fillFeedingSchedule(const ShareLine& line, dialogs::DialogService& dialogs)
{
    const QVariant start = latestStartDate(line.horseId);
    if (start.isNull())
        return ScheduleResult::NoSchedule;
    switch (fillInTransaction(feedingScheduleQuery(line, start), FeedingTable, dialogs)) {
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
