#include "reports/HorseReportEntries.h"

namespace reports {

namespace {

ReportColumn text(const char* field, const char* heading, double width = 1)
{
    return {QString::fromLatin1(field), QString::fromLatin1(heading), ColumnKind::Text, width};
}
ReportColumn date(const char* field, const char* heading)
{
    return {QString::fromLatin1(field), QString::fromLatin1(heading), ColumnKind::Date, 1};
}
ReportColumn money(const char* field, const char* heading)
{
    return {QString::fromLatin1(field), QString::fromLatin1(heading), ColumnKind::Money, 0.9};
}

// A care report: its records per share owner and horse, the costs totalled.
ReportEntry careReport(const char* file, const char* title, const char* table, QList<ReportColumn> columns,
                       const char* summed, QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    return {.file = QString::fromLatin1(file),
            .title = QString::fromLatin1(title),
            .orientation = orientation,
            .tables = {{QString::fromLatin1(table), std::move(columns)}},
            .groups = {{QStringLiteral("OwnerID"), QStringLiteral("Owner")},
                       {QStringLiteral("HorseName"), QStringLiteral("Horse")}},
            .sums = {QString::fromLatin1(summed)}};
}

ReportEntry horseInformation()
{
    QList<ReportColumn> yesNo;
    for (const char* field : {"Trail", "Drassage", "Jumping", "Tricks", "Ground Work", "Driving", "Roping", "Reinning",
                              "Western Pleasure", "Barrel Racing", "Cutting", "3 day eventing", "Hunter Class",
                              "Cross Country", "Edurance", "TrailerLoading", "Blood Type", "tblHorseInfo_Insured",
                              "tblHorseOwners_Insured", "BreedingAgreement", "Contract", "Waiver"})
        yesNo.append({QString::fromLatin1(field), {}, ColumnKind::YesNo});
    yesNo.append({QStringLiteral("BirthDate"), {}, ColumnKind::Date});
    yesNo.append({QStringLiteral("MareDueDate"), {}, ColumnKind::Date});
    yesNo.append({QStringLiteral("BoardingFee"), {}, ColumnKind::Money});
    return {.file = QStringLiteral("horsereport.rpt"),
            .title = QStringLiteral("Horse Information"),
            .layout = ReportLayout::Free,
            .tables = {{QStringLiteral("rptHorseInfo"), yesNo}}};
}

ReportEntry horseExpenses()
{
    return {.file = QStringLiteral("allhorseexpenses.rpt"),
            .title = QStringLiteral("Horse Expense Report"),
            .tables = {{QStringLiteral("rptHorseExp"),
                        {text("ExpDate", "Date"), text("Activity", "Activity", 3), money("Cost", "Cost")}}},
            .groups = {{QStringLiteral("OwnerID"), QStringLiteral("Owner")},
                       {QStringLiteral("HorseName"), QStringLiteral("Horse")}},
            .sums = {QStringLiteral("Cost")}};
}

} // namespace

QList<ReportEntry> horseReportEntries()
{
    constexpr auto Landscape = QPageLayout::Landscape;
    return {
        horseInformation(),
        careReport("coggins.rpt", "Coggins Tests", "rptCoggins",
                   {date("CogginsDate", "Date"), text("Laboritory", "Laboratory", 1.5), text("Results", "Results"),
                    money("Cost", "Cost"), text("Notes", "Notes", 2.5)},
                   "Cost"),
        careReport("training.rpt", "Training Log", "rptTraining",
                   {date("TrainingDate", "Date"), text("Activity", "Activity", 1.6), text("TimeSpent", "Time Spent"),
                    text("DoneBy", "Done By"), money("Cost", "Cost"), text("Notes", "Notes", 2.2)},
                   "Cost"),
        careReport("performance.rpt", "Horse Shows", "rptPerformance",
                   {date("PerformanceDate", "Date"), text("ShowName", "Show", 1.5), text("Location", "Location", 1.2),
                    text("Class", "Class", 1.2), text("ClassSize", "Size", 0.5), text("PlaceOrAward", "Place/Award"),
                    text("Judge", "Judge"), text("ShowedBy", "Shown By"), text("Trainer", "Trainer"),
                    money("WinningsValue", "Winnings"), money("EntryFee", "Entry Fee"), text("Notes", "Notes", 1.5)},
                   "EntryFee", Landscape),
        careReport("racing.rpt", "Race Records", "rptRace",
                   {date("RaceDate", "Date"), text("RaceTime", "Time", 0.7), text("RaceTrack", "Track", 1.2),
                    text("RaceType", "Type"), text("Conditions", "Conditions"), text("Distance", "Distance", 0.9),
                    text("Weight", "Weight", 0.8), text("TrackTime", "Track Time", 0.8), text("Placed", "Placed", 0.6),
                    money("Winnings", "Winnings"), money("EntryFee", "Entry Fee"), money("Purse", "Purse"),
                    text("Jockey", "Jockey"), text("Notes", "Notes", 1.3)},
                   "EntryFee", Landscape),
        careReport("generalhealth.rpt", "General Health", "rptGeneralHealth",
                   {date("HealthDate", "Date"), text("Condition", "Condition", 1.5), text("TreatmentBy", "Treated By"),
                    money("Costs", "Cost"), text("Results", "Results", 1.3), text("Notes", "Notes", 2)},
                   "Costs"),
        careReport("vaccinations.rpt", "Vaccinations", "rptVaccination",
                   {date("Date_Administered", "Date"), text("Vaccination_Type", "Vaccination", 1.5),
                    text("Administered_By", "Given By"), text("Dosage", "Dosage", 0.8), money("Cost", "Cost"),
                    date("Next_Vaccination", "Next"), text("Notes", "Notes", 1.8)},
                   "Cost"),
        careReport("worming.rpt", "Worming", "rptWorming",
                   {date("Worm_Date", "Date"), text("Worming_Brand", "Brand", 1.4), text("Dose", "Dose", 0.8),
                    date("Next_Dose", "Next Dose"), text("Administered_By", "Given By"), money("Cost", "Cost"),
                    text("Notes", "Notes", 1.8)},
                   "Cost"),
        careReport("hoofcare.rpt", "Hoof Care", "rptHoofCare",
                   {date("HoofDate", "Date"), text("FrontAngle", "Front Angle", 0.8), text("RearAngle", "Rear Angle", 0.8),
                    text("FrontToeLength", "Front Toe", 0.8), text("RearToeLength", "Rear Toe", 0.8),
                    text("Trim", "Trim", 0.5), text("Reset", "Reset", 0.5), text("NewShoes", "New Shoes", 0.7),
                    text("ShoeType", "Shoe Type"), text("Farrier", "Farrier"), money("Cost", "Cost"),
                    text("Notes", "Notes", 1.8)},
                   "Cost", Landscape),
        careReport("LegWatch.rpt", "Leg Watch", "rptLegWatch",
                   {date("Date", "Date"), text("Description", "Description", 1.8), text("Treatment", "Treatment", 1.8),
                    money("Cost", "Cost"), text("Notes", "Notes", 2)},
                   "Cost"),
        horseExpenses(),
    };
}

} // namespace reports
