/*
 * Describes the horse report manager's reports as ReportEntry values: which table feeds each
 * report, which columns print and in what form, and how rows are grouped and totalled. Most
 * entries come from careReport, which fixes grouping by owner then horse, one summed column and
 * counting by HorseID. Horse information uses the free layout over rptHorseInfo with typed
 * columns. The expense report groups the same way but sorts each horse's rows by date.
 */
#include "reports/HorseReportEntries.h"

namespace reports {

namespace {

// A care report: its records per share owner and horse, the costs totalled
// per horse, per owner (that owner's horses) and overall, where a co-owned
// horse printed under each of its owners is counted once.
ReportEntry careReport(const char* file, const char* title, const char* table, QList<ReportColumn> columns,
                       const char* summed, QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    // Designated initializers must follow ReportEntry's member order. Members left out, such as
    // layout and rowOrder here, keep their defaults.
    return {.file = QString::fromLatin1(file),
            .title = QString::fromLatin1(title),
            .orientation = orientation,
            .tables = {{QString::fromLatin1(table), std::move(columns)}},
            .groups = {{QStringLiteral("OwnerID"), QStringLiteral("Owner")},
                       {QStringLiteral("HorseName"), QStringLiteral("Horse")}},
            .sums = {QString::fromLatin1(summed)},
            .countOnceBy = QStringLiteral("HorseID")};
}

// One table, rptHorseInfo, with no groups, no sums and the free layout.
ReportEntry horseInformation()
{
    // Despite its name, the list holds every typed column: two date columns and one money column
    // are appended after the yes/no fields.
    QList<ReportColumn> yesNo;
    // Each name is used as the column's field name exactly as written here.
    for (const char* field : {"Trail", "Drassage", "Jumping", "Tricks", "Ground Work", "Driving", "Roping", "Reinning",
                              "Western Pleasure", "Barrel Racing", "Cutting", "3 day eventing", "Hunter Class",
                              "Cross Country", "Edurance", "TrailerLoading", "Blood Type", "tblHorseInfo_Insured",
                              "tblHorseOwners_Insured", "BreedingAgreement", "Contract", "Waiver"})
        yesNo.append({QString::fromLatin1(field), {}, ColumnKind::YesNo});
    yesNo.append({QStringLiteral("BirthDate"), {}, ColumnKind::Date});
    yesNo.append({QStringLiteral("MareDueDate"), {}, ColumnKind::Date});
    yesNo.append({QStringLiteral("BoardingFee"), {}, ColumnKind::Money});
    // .orientation is left out, so this entry takes ReportEntry's default.
    return {.file = QStringLiteral("horsereport.rpt"),
            .title = QStringLiteral("Horse Information"),
            .layout = ReportLayout::Free,
            .tables = {{QStringLiteral("rptHorseInfo"), yesNo}}};
}

// Like the care reports, it groups by owner then horse and sums Cost, but it sets no countOnceBy.
ReportEntry horseExpenses()
{
    return {.file = QStringLiteral("allhorseexpenses.rpt"),
            .title = QStringLiteral("Horse Expense Report"),
            .tables = {{QStringLiteral("rptHorseExp"),
                        {textColumn("ExpDate", "Date"), textColumn("Activity", "Activity", 3), moneyColumn("Cost", "Cost")}}},
            .groups = {{QStringLiteral("OwnerID"), QStringLiteral("Owner")},
                       {QStringLiteral("HorseName"), QStringLiteral("Horse")}},
            .sums = {QStringLiteral("Cost")},
            // The rows come kind by kind; a horse's costs read by date.
            .rowOrder = QStringLiteral("ExpDate")};
}

} // namespace

// The list is built anew on each call.
QList<ReportEntry> horseReportEntries()
{
    // Landscape is used for the widest reports: shows and hoof care have twelve columns and races
    // have fourteen, while the portrait ones have five to seven.
    constexpr auto Landscape = QPageLayout::Landscape;
    // Horse information comes first and expenses last. The shows and races entries total EntryFee
    // rather than their winnings.
    return {
        horseInformation(),
        careReport("coggins.rpt", "Coggins Tests", "rptCoggins",
                   {dateColumn("CogginsDate", "Date"), textColumn("Laboritory", "Laboratory", 1.5), textColumn("Results", "Results"),
                    moneyColumn("Cost", "Cost"), textColumn("Notes", "Notes", 2.5)},
                   "Cost"),
        careReport("training.rpt", "Training Log", "rptTraining",
                   {dateColumn("TrainingDate", "Date"), textColumn("Activity", "Activity", 1.6), textColumn("TimeSpent", "Time Spent"),
                    textColumn("DoneBy", "Done By"), moneyColumn("Cost", "Cost"), textColumn("Notes", "Notes", 2.2)},
                   "Cost"),
        careReport("performance.rpt", "Horse Shows", "rptPerformance",
                   {dateColumn("PerformanceDate", "Date"), textColumn("ShowName", "Show", 1.5), textColumn("Location", "Location", 1.2),
                    textColumn("Class", "Class", 1.2), textColumn("ClassSize", "Size", 0.5), textColumn("PlaceOrAward", "Place/Award"),
                    textColumn("Judge", "Judge"), textColumn("ShowedBy", "Shown By"), textColumn("Trainer", "Trainer"),
                    moneyColumn("WinningsValue", "Winnings"), moneyColumn("EntryFee", "Entry Fee"), textColumn("Notes", "Notes", 1.5)},
                   "EntryFee", Landscape),
        careReport("racing.rpt", "Race Records", "rptRace",
                   {dateColumn("RaceDate", "Date"), textColumn("RaceTime", "Time", 0.7), textColumn("RaceTrack", "Track", 1.2),
                    textColumn("RaceType", "Type"), textColumn("Conditions", "Conditions"), textColumn("Distance", "Distance", 0.9),
                    textColumn("Weight", "Weight", 0.8), textColumn("TrackTime", "Track Time", 0.8), textColumn("Placed", "Placed", 0.6),
                    moneyColumn("Winnings", "Winnings"), moneyColumn("EntryFee", "Entry Fee"), moneyColumn("Purse", "Purse"),
                    textColumn("Jockey", "Jockey"), textColumn("Notes", "Notes", 1.3)},
                   "EntryFee", Landscape),
        careReport("generalhealth.rpt", "General Health", "rptGeneralHealth",
                   {dateColumn("HealthDate", "Date"), textColumn("Condition", "Condition", 1.5), textColumn("TreatmentBy", "Treated By"),
                    moneyColumn("Costs", "Cost"), textColumn("Results", "Results", 1.3), textColumn("Notes", "Notes", 2)},
                   "Costs"),
        careReport("vaccinations.rpt", "Vaccinations", "rptVaccination",
                   {dateColumn("Date_Administered", "Date"), textColumn("Vaccination_Type", "Vaccination", 1.5),
                    textColumn("Administered_By", "Given By"), textColumn("Dosage", "Dosage", 0.8), moneyColumn("Cost", "Cost"),
                    dateColumn("Next_Vaccination", "Next"), textColumn("Notes", "Notes", 1.8)},
                   "Cost"),
        careReport("worming.rpt", "Worming", "rptWorming",
                   {dateColumn("Worm_Date", "Date"), textColumn("Worming_Brand", "Brand", 1.4), textColumn("Dose", "Dose", 0.8),
                    dateColumn("Next_Dose", "Next Dose"), textColumn("Administered_By", "Given By"), moneyColumn("Cost", "Cost"),
                    textColumn("Notes", "Notes", 1.8)},
                   "Cost"),
        careReport("hoofcare.rpt", "Hoof Care", "rptHoofCare",
                   {dateColumn("HoofDate", "Date"), textColumn("FrontAngle", "Front Angle", 0.8), textColumn("RearAngle", "Rear Angle", 0.8),
                    textColumn("FrontToeLength", "Front Toe", 0.8), textColumn("RearToeLength", "Rear Toe", 0.8),
                    textColumn("Trim", "Trim", 0.5), textColumn("Reset", "Reset", 0.5), textColumn("NewShoes", "New Shoes", 0.7),
                    textColumn("ShoeType", "Shoe Type"), textColumn("Farrier", "Farrier"), moneyColumn("Cost", "Cost"),
                    textColumn("Notes", "Notes", 1.8)},
                   "Cost", Landscape),
        careReport("LegWatch.rpt", "Leg Watch", "rptLegWatch",
                   {dateColumn("Date", "Date"), textColumn("Description", "Description", 1.8), textColumn("Treatment", "Treatment", 1.8),
                    moneyColumn("Cost", "Cost"), textColumn("Notes", "Notes", 2)},
                   "Cost"),
        horseExpenses(),
    };
}

} // namespace reports
