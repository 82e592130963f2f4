#include "reports/BreedingReports.h"

namespace horsereports {

namespace {

// A breeding report: its record table (alias r), the columns it stages
// before the share owner and the horse's name, its dated column, and what
// orders the rows of one horse.
struct BreedingQuery {
    QString table;
    QString columns;
    QString dateColumn;
    QString withinHorse;
    ReportFiles files;
};

const BreedingQuery& breedingQueryOf(BreedingReport report)
{
    static const QList<BreedingQuery> queries{
        {QStringLiteral("tblStudBooking"),
         QStringLiteral("r.BookingDate, r.BreedDate, r.Mare, r.Owner, r.Sire, r.Dam, r.Breed, r.Age, r.Maiden, "
                        "r.LastFoaled, r.Terms, r.Service, r.DateBookingFeePaid, r.BookingFee, r.DateStudFeesPaid, "
                        "r.StudFee, r.Note"),
         QStringLiteral("r.BreedDate"), QStringLiteral("r.StudBookingID"),
         {QStringLiteral("rptStudBooking"), QStringLiteral("studbooking.rpt")}},
        {QStringLiteral("tblStudHistory"),
         QStringLiteral("r.TestDate, r.SpermCount, r.SpermVolume, r.GelVolume, r.MotilityPercent, r.MorphologyPercent"),
         QStringLiteral("r.TestDate"), QStringLiteral("r.StudHistoryID"),
         {QStringLiteral("rptStudFertility"), QStringLiteral("studfertility.rpt")}},
        {QStringLiteral("tblFoalInfo"),
         QStringLiteral("r.FoalName, r.RegNum, r.Sire, r.DOB, r.Color, r.Sex, r.Note"),
         QStringLiteral("r.DOB"), QStringLiteral("r.DOB, r.FoalID"),
         {QStringLiteral("rptFoal"), QStringLiteral("marepoductivity.rpt")}},
    };
    return queries.at(int(report));
}

} // namespace

ReportFiles filesOf(BreedingReport report)
{
    return breedingQueryOf(report).files;
}

reports::ReportQuery breedingQuery(BreedingReport report, const QList<ShareLine>& selected, const DateRange& range)
{
    const BreedingQuery& breeding = breedingQueryOf(report);
    reports::ReportQuery query;
    // The values are bound in the order the clauses are written. The stud
    // records of one stallion keep the order they were entered in.
    query.sql = QStringLiteral("SELECT %1, m.OwnerID, h.HorseName, %2 FROM %3 r, tblHorseInfo h, %4"
                               " WHERE m.HorseID = h.HorseID AND r.HorseID = h.HorseID")
                    .arg(breeding.columns, recordColumns(breeding.dateColumn), breeding.table, ownerShares());
    query.record = reports::datedRecord(breeding.table);
    query.sql += sharesOf(selected, query);
    query.sql += dateClause(breeding.dateColumn, range, query.values);
    query.sql += QStringLiteral(" ORDER BY h.OwnerName ASC, h.HorseName ASC, h.HorseID, %1").arg(breeding.withinHorse);
    return query;
}

FillResult fillBreedingReport(BreedingReport report, const QList<ShareLine>& selected, const DateRange& range)
{
    const reports::ReportQuery query = breedingQuery(report, selected, range);
    // The check writes the selection too.
    reports::stageReport([&query] { reports::checkQuery(query); });
    return fillInTransaction(query, filesOf(report).stagingTable);
}

} // namespace horsereports
