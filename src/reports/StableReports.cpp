#include "reports/StableReports.h"

#include "platform/Database.h"
#include "platform/Sql.h"
#include "reports/HorseReportQueries.h"

#include <QSqlRecord>

namespace horsereports {

namespace {

// The feed lines of the line's horse from its schedules started on the day,
// with the line's share (m), the horse's row (h) and any further tables;
// the day is bound first, then the line's owner and horse.
QString feedLinesOfTheDay(const ShareLine& line, const QVariant& startDate, const QString& furtherTables,
                          reports::ReportQuery& query)
{
    query.values << startDate;
    return QStringLiteral(" FROM tblFeedingHorse Fh, tblFeedingScheduleTime Fs, tblFeedingDetails Fd, tblHorseInfo h, ")
           + ownerShares() + furtherTables
           + QStringLiteral(" WHERE m.HorseID = h.HorseID AND h.HorseID = Fh.HorseID AND Fh.ScheduleID = Fs.ScheduleID"
                            " AND date(Fh.Start_Date) = date(?) AND Fs.TimeID = Fd.TimeID")
           + sharesOf({line}, query);
}

// By feed time code and line order; lines that tie keep their feed time's order.
const QString ByFeedTime = QStringLiteral(" ORDER BY Fs.Code, Fd.Orderby, Fs.TimeID");

// Positions of a stall card row that carry its running number.
constexpr int RunningNumberColumns = 6;

// The card rows' insert: the query's columns, then the running number.
QString cardInsert(int queryColumns)
{
    return QStringLiteral("INSERT INTO rptStall VALUES (%1)")
        .arg(QStringList(queryColumns + RunningNumberColumns, QStringLiteral("?")).join(QStringLiteral(", ")));
}

// Appends the line's card to rptStall; false when the card has no row.
// Throws db::DbError at the first row that does not go in.
bool stageCard(const ShareLine& line, const QVariant& startDate, int& runningNumber)
{
    QSqlQuery rows = reports::runReportQuery(stallCardQuery(line, startDate));
    const int columns = rows.record().count();
    db::Statement insert(cardInsert(columns));
    QVariantList values(columns + RunningNumberColumns);
    bool found = false;
    while (rows.next()) {
        found = true;
        ++runningNumber;
        for (int i = 0; i < columns; ++i)
            values[i] = rows.value(i);
        for (int i = columns; i < values.size(); ++i)
            values[i] = runningNumber;
        insert.run(values);
    }
    return found;
}

} // namespace

QString latestStartDateSql()
{
    return QStringLiteral("SELECT MAX(Start_Date) FROM tblFeedingHorse WHERE HorseID = ?");
}

QVariant latestStartDate(int horseId)
{
    return db::scalar(latestStartDateSql(), {horseId});
}

reports::ReportQuery feedingScheduleQuery(const ShareLine& line, const QVariant& startDate)
{
    reports::ReportQuery query;
    query.sql = QStringLiteral("SELECT Fh.HorseID, Fh.ScheduleID, Fh.Start_Date, Fs.FeedTime, Fs.Code, Fd.Feed_Type, "
                               "Fd.Amount, Fd.Orderby, m.OwnerID, h.HorseName")
                + feedLinesOfTheDay(line, startDate, {}, query) + ByFeedTime;
    return query;
}

reports::ReportQuery stallCardQuery(const ShareLine& line, const QVariant& startDate)
{
    reports::ReportQuery query;
    query.sql = QStringLiteral("SELECT ho.OwnersName, ho.PhoneNumber, ho.MobilePhone, ho.PrimaryVet, ho.VetDayPhone, "
                               "h.HorseName, ho.EmergContact, ho.EmergDayPhone, Fs.Code, Fs.FeedTime, Fd.Feed_Type, "
                               "Fd.Amount")
                + feedLinesOfTheDay(line, startDate, QStringLiteral(", tblHorseOwners ho"), query)
                + QStringLiteral(" AND ho.OwnersName = m.OwnerID") + ByFeedTime;
    return query;
}

ScheduleResult fillFeedingSchedule(const ShareLine& line)
{
    const QVariant start = latestStartDate(line.horseId);
    if (start.isNull())
        return ScheduleResult::NoSchedule;
    const FillResult filled = fillInTransaction(feedingScheduleQuery(line, start), FeedingTable);
    return filled == FillResult::Filled ? ScheduleResult::Filled : ScheduleResult::NoLines;
}

namespace {

StallResult stageStallCards(const QList<ShareLine>& selected)
{
    db::Transaction transaction;
    StallResult result = selected.isEmpty() ? StallResult::NothingSelected : StallResult::Staged;
    int runningNumber = 0;
    try {
        sql::emptyStagingTable(QStringLiteral("rptStall"));
        for (const ShareLine& line : selected) {
            const QVariant start = latestStartDate(line.horseId);
            if (start.isNull() || !stageCard(line, start, runningNumber)) {
                result = StallResult::NoCard;
                break;
            }
        }
    } catch (const db::DbError& e) {
        // A busy or read-only data base is the caller's to name; the card
        // message would blame the schedules. A refused row stages nothing.
        if (e.isAccessProblem())
            throw;
        return StallResult::NoCard;
    }
    // The table stays emptied, and the cards staged before a line without
    // one stay.
    transaction.commit();
    return result;
}

} // namespace

StallResult fillStallCards(const QList<ShareLine>& selected)
{
    return reports::stageReport([&selected] { return stageStallCards(selected); });
}

} // namespace horsereports
