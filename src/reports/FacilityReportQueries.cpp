/*
 * Builds the SQL for each facility report and copies its rows into the report's staging table.
 * sourcesOf maps a report to one or two rows of Sources. queryOf turns each row into a SELECT of
 * the location columns, the source's own columns and any record columns, limited to the chosen
 * locations and dates through bound values, then ordered. fillReport runs those queries in turn
 * inside reports::stageReport, with deleteFirst set for the first only, and reports whether any
 * row came.
 */
#include "reports/FacilityReportQueries.h"

#include "books/Ledger.h"
#include "facilities/Supplies.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"

namespace facilityreports {

namespace {

// These are selected ahead of every source's own columns.
const QString LocationColumns = QStringLiteral(
    "l.OwnerName, l.LocationName, l.LocationAddress1, l.LocationAddress2, l.LocationCity, l.LocationState, "
    "l.LocationZip, l.LocationPhone, l.LocationEmail");

// One query's own part: its columns after the location's, its tables, how
// its rows meet their location, the date it is sorted and limited by
// (none for inventories) and the row order within one date.
struct Source {
    // The source's columns are joined after LocationColumns with a comma.
    const char* columns;
    const char* tables;
    const char* join;
    // This is empty for inventories, so dateClause adds nothing and the ORDER BY has no date key.
    const char* dateColumn;
    // The last sort key, which gives rows on the same date a fixed order.
    const char* rowOrder;
};

// A race or show without winnings or entry fee counts the missing amount as
// nothing, so that its net amount is still printed and totalled.
const Source Sources[] = {
    {"hi.HayType, hi.Tonage, hi.Grade, hi.Note, hi.DateEdited", "tblHayTypesInventory hi, tblLocation l",
     "hi.LocationID = l.LocationID", "", "hi.rowid"},
    {"gi.GrainType, gi.Amount, gi.Grade, gi.Note, gi.DateEdited", "tblGrainInventory gi, tblLocation l",
     "gi.LocationID = l.LocationID", "", "gi.rowid"},
    {"si.SupType, si.Amount, si.Grade, si.Note, si.DateEdited", "tblSupInventory si, tblLocation l",
     "si.LocationID = l.LocationID", "", "si.rowid"},
    {"ti.ItemDesc, ti.TackQuantity, ti.Value", "tblTackInventory ti, tblLocation l", "ti.LocationID = l.LocationID", "",
     "ti.rowid"},
    {"em.DatePaid, em.ExpenseTo, em.AmountPaid, em.RemainingBalance", "tblExpenseMonthly em, tblLocation l",
     "em.LocationID = l.LocationID", "em.DatePaid", "em.ExpenseID"},
    {"em.ExpDate, em.ExpenseDescription, em.Expense, em.Supplier", "tblExpenseMisc em, tblLocation l",
     "em.LocationID = l.LocationID", "em.ExpDate", "em.ExpID"},
    {"bi.OwnerID, bi.DatePaid, bi.PreviousBalance, bi.AmountDue, bi.AmountPaid, bi.NewBalance, bi.FeeID",
     "tblIncomeBoarding bi, tblLocation l", "bi.LocationID = l.LocationID", "bi.DatePaid", "bi.PaymentID"},
    {"bi.PaidDate, bi.Service, bi.AmountRecieved, bi.Note", "tblBreedingIncome bi, tblLocation l",
     "bi.LocationID = l.LocationID", "bi.PaidDate", "bi.PriKey"},
    {"r.RaceDate, r.Racetrack, COALESCE(r.Winnings, 0) - COALESCE(r.EntryFee, 0) AS Total, h.HorseName",
     "tblRaceRecords r, tblLocation l, tblHorseInfo h", "h.LocationID = l.LocationName AND h.HorseID = r.HorseID",
     "r.RaceDate", "r.RaceID"},
    {"r.PerformanceDate, r.ShowName, COALESCE(r.WinningsValue, 0) - COALESCE(r.EntryFee, 0) AS Total, h.HorseName",
     "tblPerformance r, tblLocation l, tblHorseInfo h", "h.LocationID = l.LocationName AND h.HorseID = r.HorseID",
     "r.PerformanceDate", "r.ClassID"},
    {"s.SaleDate, s.NewOwner, s.OwnerAddress, s.HorseSold, s.SoldFor", "tblBreedingSales s, tblLocation l",
     "s.LocationID = l.LocationID", "s.SaleDate", "s.PriKey"},
    {"s.DateBookingFeePaid, s.BookingFee, s.DateStudFeesPaid, s.StudFee, s.Note, s.Owner, h.HorseName",
     "tblHorseInfo h, tblStudBooking s, tblLocation l", "s.LocationID = l.LocationName AND s.HorseID = h.HorseID",
     "s.DateBookingFeePaid", "s.StudBookingID"},
};

// Each value indexes Sources, so this order must match the array's rows: Hay is row 0 and Breeding
// is row 11.
enum SourceIndex { Hay, Grain, Supplement, Equipment, Monthly, Misc, Payments, Other, Racing, Shows, Sales, Breeding };

// The sources come in the order their rows are appended; AllExpenses gives Monthly, then Misc.
QList<SourceIndex> sourcesOf(Report report)
{
    switch (report) {
    case Report::Hay: return {Hay};
    case Report::Grain: return {Grain};
    case Report::Supplement: return {Supplement};
    case Report::Equipment: return {Equipment};
    case Report::MonthlyExpenses: return {Monthly};
    case Report::MiscExpenses: return {Misc};
    case Report::AllExpenses: return {Monthly, Misc};
    case Report::BoardingPayments: return {Payments};
    case Report::OtherIncome: return {Other};
    case Report::RacingIncome: return {Racing};
    case Report::PerformanceIncome: return {Shows};
    case Report::HorseSales: return {Sales};
    case Report::BreedingIncome: return {Breeding};
    }
    // This is reached only for a value outside the enum. An empty list gives no queries, so
    // fillReport then finds no rows.
    return {};
}

// The chosen locations stay bound values: a farm has a few, and as
// constants they let the planner search the records of each by location.
QString locationList(const QList<qint64>& locationIds, QVariantList& values)
{
    // Each id adds one ? mark and appends its value to values in the same order. Any clause added
    // later must therefore append its values after these.
    QStringList marks;
    for (qint64 id : locationIds) {
        marks << QStringLiteral("?");
        values << id;
    }
    return QStringLiteral(" AND l.LocationID IN (%1)").arg(marks.join(QStringLiteral(", ")));
}

// Both days included: a date kept with its time of day still falls on its day.
QString dateClause(const QString& column, const DateRange& range, QVariantList& values)
{
    if (column.isEmpty() || range.allDates)
        return {};
    // The end is moved one day later and compared with <. A range of 1/1 to 6/30 becomes >= 1/1
    // and < 7/1, so a row stamped late on 6/30 still counts.
    values << db::toDbDate(range.start) << db::toDbDate(range.end.addDays(1));
    return QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(column);
}

// What names a row's record when an amount the report totals is no amount,
// as the windows name it: the columns the query selects for it, and how.
// The racing and show totals are the data base's own sums, always numbers.
struct Record {
    // These columns are appended after the source's own columns; the string is empty when the
    // source needs no record.
    QString columns;
    // As the cases below build it, the record holds the count of those trailing columns and a
    // function that names the record from them.
    reports::QueryRecord record;
};

// Hay, Grain, Supplement, Racing and Shows fall through to an empty Record, so their queries
// select no extra columns.
Record recordOf(SourceIndex index)
{
    using reports::datedRecord;
    switch (index) {
    case Equipment:
        return {QStringLiteral("ti.ItemDesc, l.LocationName"),
                {2, [](const QString& field, const QVariantList& values) {
                     // The field decides the word: TackQuantity names the quantity and any other
                     // field names the unit value. The two values are the item description and the
                     // location name.
                     return supplies::lineRecord(field == QLatin1String("TackQuantity") ? "quantity" : "unit value",
                                                 values.value(0).toString(), values.value(1).toString());
                 }}};
    case Monthly:
        return {QStringLiteral("em.ExpenseID, em.DatePaid"),
                datedRecord(QStringLiteral("tblExpenseMonthly"), QStringLiteral("AmountPaid"))};
    case Misc:
        return {QStringLiteral("em.ExpID, em.ExpDate"),
                datedRecord(QStringLiteral("tblExpenseMisc"), QStringLiteral("Expense"))};
    case Payments:
        return {QStringLiteral("bi.PaymentID"), {1, [](const QString&, const QVariantList& values) {
                                                     return books::paymentRecord(values.value(0).toLongLong());
                                                 }}};
    case Other:
        return {QStringLiteral("bi.PriKey, bi.PaidDate"),
                datedRecord(QStringLiteral("tblBreedingIncome"), QStringLiteral("AmountRecieved"))};
    case Sales: return {QStringLiteral("s.PriKey, s.SaleDate"), datedRecord(QStringLiteral("tblBreedingSales"))};
    case Breeding:
        return {QStringLiteral("s.StudBookingID, s.DateBookingFeePaid"), datedRecord(QStringLiteral("tblStudBooking"))};
    case Hay:
    case Grain:
    case Supplement:
    case Racing:
    case Shows: break;
    }
    return {};
}

reports::ReportQuery queryOf(SourceIndex index, const QList<qint64>& locationIds, const DateRange& range)
{
    // Sources is indexed by the enum's value, so SourceIndex and Sources must stay in step.
    const Source& source = Sources[index];
    const QString date = QString::fromLatin1(source.dateColumn);
    const Record record = recordOf(index);
    reports::ReportQuery query;
    // %3 carries its own leading comma, so an empty record list leaves no stray comma before FROM.
    query.sql = QStringLiteral("SELECT %1, %2%3 FROM %4 WHERE %5")
                    .arg(LocationColumns, QString::fromLatin1(source.columns),
                         record.columns.isEmpty() ? QString() : QStringLiteral(", ") + record.columns,
                         QString::fromLatin1(source.tables), QString::fromLatin1(source.join));
    query.record = record.record;
    // paymentRowsOnly adds no bound values, so it can come before the location marks without
    // shifting them.
    if (index == Payments)
        query.sql += QStringLiteral(" AND ") + books::paymentRowsOnly();
    // Location values are bound before date values, matching the order of their ? marks in the
    // text.
    query.sql += locationList(locationIds, query.values);
    query.sql += dateClause(date, range, query.values);
    // Rows sort by location, then by date when the source has one, then by rowOrder. For Monthly
    // this gives ORDER BY l.LocationID ASC, em.DatePaid ASC, em.ExpenseID ASC.
    query.sql += QStringLiteral(" ORDER BY l.LocationID ASC") + (date.isEmpty() ? QString() : QStringLiteral(", ") + date + QStringLiteral(" ASC"))
        + QStringLiteral(", ") + QString::fromLatin1(source.rowOrder) + QStringLiteral(" ASC");
    return query;
}

// Appends the query's rows to the staging table, each value in its text
// form. The query and the table are read first: a failure there is thrown.
int copyRows(const reports::ReportQuery& query, const QString& table, bool deleteFirst)
{
    reports::checkQuery(query);
    if (!db::tableExists(table))
        throw db::DbError("no staging table " + table.toStdString());
    try {
        // deleteFirst is passed straight through. fillReport sets it only for the first query, so
        // the second query of All Expenses appends to the first query's rows.
        return reports::appendRows(query, table, deleteFirst);
    } catch (const db::DbError& e) {
        // A busy or read-only data base is its caller's to name.
        if (e.isAccessProblem())
            throw;
        // Any other database failure becomes FillFailed, carrying CopyErrorText and
        // CopyErrorTitle.
        throw reports::FillFailed(CopyErrorText, CopyErrorTitle);
    }
}

} // namespace

QString locationsSql()
{
    return QStringLiteral("SELECT LocationID, LocationName FROM tblLocation ORDER BY LocationID");
}

QList<Location> locations()
{
    // Rows arrive in LocationID order, and each one becomes an id and a name.
    QSqlQuery rows = db::run(locationsSql());
    QList<Location> found;
    while (rows.next())
        found.append({rows.value(0).toLongLong(), rows.value(1).toString()});
    return found;
}

QString periodText(const DateRange& range)
{
    if (range.allDates)
        return QStringLiteral("All Dates");
    // Both dates are shown in the locale's short form. The end is shown as stored, not moved a day
    // as in dateClause.
    return QStringLiteral("From %1 to %2").arg(localeformat::shortDate(range.start), localeformat::shortDate(range.end));
}

// Reports that share a template also share a staging table: Hay, Grain and Supplement all fill
// rptInven.
ReportFiles filesOf(Report report)
{
    switch (report) {
    case Report::Hay:
    case Report::Grain:
    case Report::Supplement:
        return {QStringLiteral("rptInven"), QStringLiteral("inventory.rpt")};
    case Report::Equipment:
        return {QStringLiteral("rptTackInv"), QStringLiteral("tackinventory.rpt")};
    case Report::MonthlyExpenses:
    case Report::MiscExpenses:
    case Report::AllExpenses:
        return {QStringLiteral("rptExpenses"), QStringLiteral("expense.rpt")};
    case Report::BoardingPayments:
        return {QStringLiteral("rptBoardInc"), QStringLiteral("BoardingIncome.rpt")};
    case Report::OtherIncome:
    case Report::RacingIncome:
    case Report::PerformanceIncome:
        return {QStringLiteral("rptIncome"), QStringLiteral("Income.rpt")};
    case Report::HorseSales:
        return {QStringLiteral("rptBreedSales"), QStringLiteral("horsesales.rpt")};
    case Report::BreedingIncome:
        return {QStringLiteral("rptBreedIncome"), QStringLiteral("breedincome.rpt")};
    }
    return {};
}

QList<reports::ReportQuery> reportQueries(Report report, const QList<qint64>& locationIds, const DateRange& range)
{
    QList<reports::ReportQuery> queries;
    for (SourceIndex index : sourcesOf(report))
        queries << queryOf(index, locationIds, range);
    return queries;
}

FillResult fillReport(Report report, const QList<qint64>& locationIds, const DateRange& range)
{
    // The copy runs inside stageReport, which the header describes as one transaction.
    return reports::stageReport([&] {
        const QString table = filesOf(report).stagingTable;
        int rows = 0;
        bool first = true;
        for (const reports::ReportQuery& query : reportQueries(report, locationIds, range)) {
            // Only the first query is told to delete first. The row count adds up what every query
            // appended.
            rows += copyRows(query, table, first);
            first = false;
        }
        // For example, Hay with 0 rows gives NoRows, while AllExpenses with 0 rows gives Filled.
        return rows > 0 || report == Report::AllExpenses ? FillResult::Filled : FillResult::NoRows;
    });
}

} // namespace facilityreports
