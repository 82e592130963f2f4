#pragma once

#include "reports/HorseReportLists.h"
#include "reports/ReportFill.h"

#include <QDate>
#include <QList>

// The reports of the horse report manager's first two tabs: the queries
// built from the selected lines and dates, and the fills of their staging
// tables.
namespace horsereports {

struct DateRange {
    bool allDates = true;  // undated records come only with all dates
    QDate start;           // both days included
    QDate end;
};

// The reports of the general tab, in the order their options are tested.
enum class GeneralReport {
    HorseInfo, Coggins, Training, Performance, Racing, GeneralHealth, Vaccinations, Worming, HoofCare, LegWatch
};

// A report's staging table and template.
struct ReportFiles {
    QString stagingTable;
    QString templateFile;
};
ReportFiles filesOf(GeneralReport report);

// The query of a general report: each selected line brings its horse's
// records through its own share, so a co-owned horse's records come under
// each of its owners whose line is selected, and under no other.
reports::ReportQuery generalQuery(GeneralReport report, const QList<ShareLine>& selected, const DateRange& range);

// The nine expense queries, in the order their rows are appended: each
// selected line brings its own horse through its own share only.
QList<reports::ReportQuery> expenseQueries(const QList<ShareLine>& selected, const DateRange& range);

inline const QString ExpenseTable = QStringLiteral("rptHorseExp");
inline const QString ExpenseTemplate = QStringLiteral("allhorseexpenses.rpt");

enum class FillResult { Filled, NoRows };

// The one owner-horse rule of every horse report. The shares as the books
// keep them, as the table m (OwnerID, HorseID, Percent) to join a horse's
// records to their owners:
QString ownerShares();
// and the clause that keeps them to the selected lines, which it sets as the
// query's selection: each line brings its own horse's records through its
// own share only.
QString sharesOf(const QList<ShareLine>& selected, reports::ReportQuery& query);

// The columns a query of the records r selects after those it stages, so
// that an amount it totals that is no amount names its record as the
// windows name a dated record (reports::datedRecord): its key and day.
QString recordColumns(const QString& dateColumn);

// " AND column >= ? AND column < ?" for the range, both days included;
// empty for all dates. Records without a date fall outside any range.
QString dateClause(const QString& column, const DateRange& range, QVariantList& values);

// Fills the staging table, emptied first, with the query's rows in one
// transaction: a failure throws reports::FillFailed and leaves the table as
// it was. Throws db::DbError when the transaction itself fails; on a data
// base that can only be read it tells that the report cannot be made
// (reports::stageReport), as every fill here does.
FillResult fillInTransaction(const reports::ReportQuery& query, const QString& stagingTable);

// Each fill is one transaction: a failure throws reports::FillFailed and
// leaves the staging table as it was. Throws db::DbError when the
// transaction itself cannot be started or committed, and the expense fill
// also when the data base refuses one of its queries.
FillResult fillGeneralReport(GeneralReport report, const QList<ShareLine>& selected, const DateRange& range);
FillResult fillExpenseReport(const QList<ShareLine>& selected, const DateRange& range);

} // namespace horsereports
