#pragma once

#include "reports/ReportFill.h"

#include <QDate>
#include <QList>

// The reports of the facility report manager: inventories, expenses and
// income of the chosen locations. Each begins with the location's nine
// columns (owner, name, address, phone, e-mail) and comes sorted by
// location, then by date.
namespace facilityreports {

// In the order the window's options are tested.
enum class Report {
    Hay, Grain, Supplement, Equipment,
    MonthlyExpenses, MiscExpenses, AllExpenses,
    BoardingPayments, OtherIncome, RacingIncome, PerformanceIncome, HorseSales, BreedingIncome,
};

struct Location {
    qint64 id = 0;
    QString name;
};
// The farm's locations in the order they were stored, as the manager's
// lists show them.
QList<Location> locations();
// What it runs.
QString locationsSql();

struct DateRange {
    bool allDates = true;  // undated rows come only with all dates
    QDate start;           // both days included
    QDate end;
};

// The period a report covers, printed under its title: "From 1/1/2026 to
// 6/30/2026", or "All Dates" (inventories, which have no dates, too).
QString periodText(const DateRange& range);

struct ReportFiles {
    QString stagingTable;
    QString templateFile;
};
ReportFiles filesOf(Report report);

// The report's queries over the locations, in the order their rows are
// appended: two for "All Expenses" (monthly, then misc), one for the others.
// Inventories have no dates and ignore the range.
QList<reports::ReportQuery> reportQueries(Report report, const QList<qint64>& locationIds, const DateRange& range);

inline const QString CopyErrorText = QStringLiteral("Error, Try again.");
inline const QString CopyErrorTitle = QStringLiteral("Error");

enum class FillResult { Filled, NoRows };

// Refills the report's staging table in one transaction, the report's own
// (reports::stageReport). When a row cannot be written the copy throws
// reports::FillFailed with "Error, Try again." and the table is left as it
// was, rows an earlier query of the report staged too. "All Expenses"
// counts as filled even without rows, as it prints an empty report. Throws
// db::DbError when a query or the staging table itself cannot be read, or
// the data base is busy or read-only (it then tells that the report cannot
// be made); nothing is changed then either.
FillResult fillReport(Report report, const QList<qint64>& locationIds, const DateRange& range);

} // namespace facilityreports
