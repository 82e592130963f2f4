/*
 * Builds the SQL of the horse report manager's general and expense reports and fills their staging
 * tables. Each care or expense query joins a record table r to tblHorseInfo h and to the
 * owner-share subquery m from ownerShares. sharesOf then limits the rows to the selected (owner,
 * horse) pairs, dateClause appends the range and binds its values, and sortedBy orders the rows.
 * careQuery and expenseKinds hold each report's table and columns as fixed lists. The fills run
 * the built queries inside reports::stageReport.
 */
#include "reports/HorseReportQueries.h"

#include "books/Shares.h"
#include "platform/Database.h"

#include <QSet>

namespace horsereports {

namespace {

// A care report: its record table (alias r), the columns it stages in
// order, and the dated column its range and sort use.
struct CareQuery {
    // columns is written verbatim ahead of recordColumns, so each entry must already carry its r.,
    // h. or m. prefix. dateColumn is prefixed the same way because it goes straight into the
    // range, the sort and recordColumns.
    QString table;
    QString columns;
    QString dateColumn;
    ReportFiles files;
};

// The order here is the staged order, and horseInfoYesNoColumns counts positions from 0 in this
// list, so inserting or moving a column shifts them. Notes and Insured exist in both h and o, and
// the AS names keep them apart.
const QString HorseInfoColumns = QStringLiteral(
    "h.HorseID, h.HorseName, m.OwnerID, h.Breed, h.Color, h.Sex, h.Height, h.Weight, h.BirthDate, h.Age, "
    "h.\"Registartion #\", h.\"Blood Type\", h.Markings, h.\"Brand/Tattoo\", h.Breeder, h.\"Previous Owner\", "
    "h.Mother, h.Father, h.Notes AS tblHorseInfo_Notes, h.Trail, h.Drassage, h.Jumping, h.Tricks, "
    "h.\"Ground Work\", h.Driving, h.Roping, h.Reinning, h.\"Western Pleasure\", h.\"Barrel Racing\", h.Cutting, "
    "h.\"3 day eventing\", h.\"Hunter Class\", h.\"Cross Country\", h.Edurance, h.TrailerLoading, h.Active, "
    "h.\"Inactive Reason\", h.LocationID, h.Picture, h.PicDesc, h.Insured AS tblHorseInfo_Insured, h.BoardingFee, "
    "h.MareStatus, h.MareInFoalTo, h.MareDueDate, o.OwnersName, o.Address, o.AddressLine2, o.City, "
    "o.StateOrProvince, o.PostalCode, o.Country, o.PhoneNumber, o.Email, o.MobilePhone, "
    "o.Notes AS tblHorseOwners_Notes, o.FaxNumber, o.Insured AS tblHorseOwners_Insured, o.BreedingAgreement, "
    "o.Contract, o.Waiver, o.EmergContact, o.EmergDayPhone, o.EmergEvenPhon, o.PrimaryVet, o.VetClinic, "
    "o.VetDayPhone, o.VetEvenPhon, o.PrimaryFarrier, o.Business, o.FarDayPhon, o.FarEvenPhone, o.EmergNotes");

// Positions of the Yes/No columns above: blood type, the sixteen trainings
// and the horse's and owner's flags.
QSet<int> horseInfoYesNoColumns()
{
    // Positions from 0: 11 is h."Blood Type", 40 the horse's Insured, and 57 to 60 the owner's
    // Insured, BreedingAgreement, Contract and Waiver.
    QSet<int> columns{11, 40, 57, 58, 59, 60};
    // 19 to 34 inclusive is sixteen columns, Trail through TrailerLoading.
    for (int i = 19; i <= 34; ++i)
        columns.insert(i);
    return columns;
}

// Looked up by the enum's distance from Coggins, so this list must follow GeneralReport's order
// from Coggins to LegWatch. HorseInfo has no entry (its offset would be -1), so callers test for
// it first.
const CareQuery& careQuery(GeneralReport report)
{
    static const QList<CareQuery> queries{
        {QStringLiteral("tblCoggins"),
         QStringLiteral("r.CogginsID, h.HorseID, r.CogginsDate, r.Laboritory, r.Results, r.Cost, r.Notes, h.HorseName, "
                        "m.OwnerID"),
         QStringLiteral("r.CogginsDate"), {QStringLiteral("rptCoggins"), QStringLiteral("coggins.rpt")}},
        {QStringLiteral("tblDetailedTrainingLog"),
         QStringLiteral("r.HorseID, r.TrainingID, r.Activity, r.TrainingDate, r.TimeSpent, r.DoneBy, r.Cost, r.Notes, "
                        "h.HorseName, m.OwnerID"),
         QStringLiteral("r.TrainingDate"), {QStringLiteral("rptTraining"), QStringLiteral("training.rpt")}},
        {QStringLiteral("tblPerformance"),
         QStringLiteral("r.ClassID, r.HorseID, r.PerformanceDate, r.ShowName, r.Location, r.Class, r.ClassSize, "
                        "r.PlaceOrAward, r.Judge, r.ShowedBy, r.Trainer, r.WinningsValue, r.EntryFee, r.Notes, "
                        "h.HorseName, m.OwnerID"),
         QStringLiteral("r.PerformanceDate"), {QStringLiteral("rptPerformance"), QStringLiteral("performance.rpt")}},
        {QStringLiteral("tblRaceRecords"),
         QStringLiteral("r.RaceID, r.HorseID, r.RaceDate, r.RaceTime, r.RaceTrack, r.RaceType, r.Conditions, "
                        "r.Distance, r.Weight, r.TrackTime, r.Placed, r.Winnings, r.EntryFee, r.Purse, r.Jockey, "
                        "r.Notes, h.HorseName, m.OwnerID"),
         QStringLiteral("r.RaceDate"), {QStringLiteral("rptRace"), QStringLiteral("racing.rpt")}},
        {QStringLiteral("tblGeneralHealth"),
         QStringLiteral("r.ConditionID, r.HorseID, r.HealthDate, r.Condition, r.TreatmentBy, r.Costs, r.Notes, "
                        "r.Results, m.OwnerID, h.HorseName"),
         QStringLiteral("r.HealthDate"), {QStringLiteral("rptGeneralHealth"), QStringLiteral("generalhealth.rpt")}},
        {QStringLiteral("tblVaccination"),
         QStringLiteral("r.VaccinationID, r.HorseID, r.Vaccination_Type, r.Date_Administered, r.Administered_By, "
                        "r.Dosage, r.Cost, r.Next_Vaccination, r.Notes, m.OwnerID, h.HorseName"),
         QStringLiteral("r.Date_Administered"), {QStringLiteral("rptVaccination"), QStringLiteral("vaccinations.rpt")}},
        {QStringLiteral("tblWorming"),
         QStringLiteral("r.HorseID, r.Worm_Date, r.Worming_Brand, r.Dose, r.Next_Dose, r.Administered_By, r.Cost, "
                        "r.Notes, m.OwnerID, h.HorseName"),
         QStringLiteral("r.Worm_Date"), {QStringLiteral("rptWorming"), QStringLiteral("worming.rpt")}},
        {QStringLiteral("tblHoofCare"),
         QStringLiteral("r.HorseID, r.HoofDate, r.FrontAngle, r.RearAngle, r.FrontToeLength, r.RearToeLength, "
                        "r.Trim, r.Reset, r.NewShoes, r.ShoeType, r.Farrier, r.Cost, r.Notes, m.OwnerID, h.HorseName"),
         QStringLiteral("r.HoofDate"), {QStringLiteral("rptHoofCare"), QStringLiteral("hoofcare.rpt")}},
        {QStringLiteral("tblLegWatch"),
         QStringLiteral("r.HorseID, r.\"Date\", r.Description, r.Treatment, r.Cost, r.Notes, m.OwnerID, h.HorseName"),
         QStringLiteral("r.\"Date\""), {QStringLiteral("rptLegWatch"), QStringLiteral("LegWatch.rpt")}},
    };
    return queries.at(int(report) - int(GeneralReport::Coggins));
}

// One expense query: the activity (a fixed label, or a column of the
// record), the cost column and the dated column of its record table.
struct ExpenseQuery {
    QString table;
    QString activityColumn;   // empty: the fixed label
    QString activityLabel;
    QString costColumn;
    QString dateColumn;
};

// Rows are appended to ExpenseTable in this order. Race and performance records charge their
// EntryFee; the others charge a Cost or Costs column. Names are bare here, and expenseQueries adds
// the r. prefix.
const QList<ExpenseQuery>& expenseKinds()
{
    static const QList<ExpenseQuery> kinds{
        {QStringLiteral("tblCoggins"), {}, QStringLiteral("COGGINGS TEST"), QStringLiteral("Cost"), QStringLiteral("CogginsDate")},
        {QStringLiteral("tblGeneralHealth"), QStringLiteral("Condition"), {}, QStringLiteral("Costs"), QStringLiteral("HealthDate")},
        {QStringLiteral("tblDetailedTrainingLog"), QStringLiteral("Activity"), {}, QStringLiteral("Cost"), QStringLiteral("TrainingDate")},
        {QStringLiteral("tblVaccination"), QStringLiteral("Vaccination_Type"), {}, QStringLiteral("Cost"), QStringLiteral("Date_Administered")},
        {QStringLiteral("tblWorming"), {}, QStringLiteral("WORMING"), QStringLiteral("Cost"), QStringLiteral("Worm_Date")},
        {QStringLiteral("tblLegWatch"), QStringLiteral("Description"), {}, QStringLiteral("Cost"), QStringLiteral("\"Date\"")},
        {QStringLiteral("tblHoofCare"), {}, QStringLiteral("Horse Shoeing"), QStringLiteral("Cost"), QStringLiteral("HoofDate")},
        {QStringLiteral("tblRaceRecords"), {}, QStringLiteral("Racing Fee"), QStringLiteral("EntryFee"), QStringLiteral("RaceDate")},
        {QStringLiteral("tblPerformance"), {}, QStringLiteral("Horse Show"), QStringLiteral("EntryFee"), QStringLiteral("PerformanceDate")},
    };
    return kinds;
}

QString sortedBy(const QString& dateColumn)
{
    // Sorted by owner, then horse, then the record's day, so each owner's horses come together
    // with their records oldest first.
    return QStringLiteral(" ORDER BY h.OwnerName ASC, h.HorseName ASC, %1 ASC").arg(dateColumn);
}

// Ties the share m and the record r to the same horse h. It only works after a FROM list that
// names all three aliases.
const QString ShareJoin = QStringLiteral(" WHERE m.HorseID = h.HorseID AND h.HorseID = r.HorseID");

// A page per selected line: its horse with the line's owner.
reports::ReportQuery horseInfoQuery(const QList<ShareLine>& selected)
{
    // There is no record table here: the owner o is found by name through the share's OwnerID.
    // Each selected line gives one row of horse and owner fields, with no date range or sort.
    reports::ReportQuery query;
    query.sql = QStringLiteral("SELECT %1 FROM tblHorseOwners o, tblHorseInfo h, %2"
                               " WHERE o.OwnersName = m.OwnerID AND m.HorseID = h.HorseID")
                    .arg(HorseInfoColumns, ownerShares());
    query.sql += sharesOf(selected, query);
    query.yesNoColumns = horseInfoYesNoColumns();
    return query;
}

} // namespace

QString recordColumns(const QString& dateColumn)
{
    // The date column arrives already prefixed, so "r.HoofDate" gives "r.rowid, r.HoofDate".
    return QStringLiteral("r.rowid, ") + dateColumn;
}

QString ownerShares()
{
    // Every report joins shares through this one subquery, so the owner-horse rule lives in a
    // single place.
    return QStringLiteral("(%1) m").arg(books::ownerHorseShares());
}

QString sharesOf(const QList<ShareLine>& selected, reports::ReportQuery& query)
{
    // Each selected line becomes one (owner, horse) row. A co-owned horse chosen under one owner
    // therefore does not bring in the records of its other owners.
    reports::Selection shares{QStringLiteral("selectedShares"),
                              {QStringLiteral("OwnerID TEXT COLLATE NOCASE"), QStringLiteral("HorseID INTEGER")},
                              {}};
    for (const ShareLine& line : selected)
        shares.rows.append(QVariantList{line.owner, line.horseId});
    query.selection = std::move(shares);
    return reports::selectedBy(QStringLiteral("(m.OwnerID, m.HorseID)"), *query.selection);
}

QString dateClause(const QString& column, const DateRange& range, QVariantList& values)
{
    // A record of the last day keeps its time of day, so the end is
    // compared with the start of the next day.
    if (range.allDates)
        return {};
    // Example: a range from the 1st to the 31st binds the 1st and the next month's 1st, so a
    // record timed late on the 31st still counts. The two values go after any bound earlier,
    // matching the placeholders' place at the end of the WHERE.
    values << db::toDbDate(range.start) << db::toDbDate(range.end.addDays(1));
    return QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(column);
}

FillResult fillInTransaction(const reports::ReportQuery& query, const QString& stagingTable)
{
    return reports::stageReport([&] {
        // The true empties the staging table before the fill. Any staged row makes the result
        // Filled.
        return reports::FillReportTable(query, stagingTable, true) > 0 ? FillResult::Filled : FillResult::NoRows;
    });
}

ReportFiles filesOf(GeneralReport report)
{
    // HorseInfo has no CareQuery entry, so its files are named here.
    if (report == GeneralReport::HorseInfo)
        return {QStringLiteral("rptHorseInfo"), QStringLiteral("horsereport.rpt")};
    return careQuery(report).files;
}

reports::ReportQuery generalQuery(GeneralReport report, const QList<ShareLine>& selected, const DateRange& range)
{
    // HorseInfo is handled apart because its query joins owners instead of a record table and
    // takes no date range.
    if (report == GeneralReport::HorseInfo)
        return horseInfoQuery(selected);
    const CareQuery& care = careQuery(report);
    reports::ReportQuery query;
    // One step at a time: the values are bound in the order the clauses are written.
    query.sql = QStringLiteral("SELECT %1, %2 FROM %3 r, tblHorseInfo h, %4")
                    .arg(care.columns, recordColumns(care.dateColumn), care.table, ownerShares())
        + ShareJoin;
    // Names the table whose rowid and day recordColumns selects.
    query.record = reports::datedRecord(care.table);
    query.sql += sharesOf(selected, query);
    query.sql += dateClause(care.dateColumn, range, query.values);
    query.sql += sortedBy(care.dateColumn);
    return query;
}

QList<reports::ReportQuery> expenseQueries(const QList<ShareLine>& selected, const DateRange& range)
{
    QList<reports::ReportQuery> queries;
    for (const ExpenseQuery& kind : expenseKinds()) {
        reports::ReportQuery query;
        // A fixed label is bound as a parameter rather than spliced into the SQL. Its ? sits in
        // the SELECT list ahead of dateClause's placeholders, so its value must be appended to
        // values first.
        QString activity = QStringLiteral("r.") + kind.activityColumn;
        if (kind.activityColumn.isEmpty()) {
            activity = QStringLiteral("?");
            query.values << kind.activityLabel;
        }
        const QString dated = QStringLiteral("r.") + kind.dateColumn;
        // Each kind selects the same leading columns in the same order (activity, cost, date,
        // owner, horse), so all nine can append into one staging table.
        query.sql = QStringLiteral("SELECT %1, r.%2, %3, m.OwnerID, h.HorseName, %4 FROM %5 r, tblHorseInfo h, %6")
                        .arg(activity, kind.costColumn, dated, recordColumns(dated), kind.table, ownerShares())
            + ShareJoin;
        query.record = reports::datedRecord(kind.table, kind.costColumn);
        query.sql += sharesOf(selected, query);
        query.sql += dateClause(dated, range, query.values);
        query.sql += sortedBy(dated);
        queries << query;
    }
    return queries;
}

FillResult fillGeneralReport(GeneralReport report, const QList<ShareLine>& selected, const DateRange& range)
{
    return fillInTransaction(generalQuery(report, selected, range), filesOf(report).stagingTable);
}

FillResult fillExpenseReport(const QList<ShareLine>& selected, const DateRange& range)
{
    const QList<reports::ReportQuery> queries = expenseQueries(selected, range);
    return reports::stageReport([&] {
        // The check writes the selection too.
        for (const reports::ReportQuery& query : queries)
            reports::checkQuery(query);
        int rows = 0;
        bool first = true;
        // Only the first fill empties ExpenseTable, and the rest append to it. rows counts over
        // all nine, so NoRows means that no kind found any record.
        for (const reports::ReportQuery& query : queries) {
            rows += reports::FillReportTable(query, ExpenseTable, first);
            first = false;
        }
        return rows > 0 ? FillResult::Filled : FillResult::NoRows;
    });
}

} // namespace horsereports
