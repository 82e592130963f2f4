#include "health_performance/ui/HealthGrids.h"

#include "health_performance/ui/CareGridColumns.h"

namespace healthgrids {

namespace {

using health::Kind;

using namespace carecolumns;

QList<GridColumn> columnsOf(Kind kind)
{
    switch (kind) {
    case Kind::Leg:
        return {id("HorseID"), date("Date"), text("Description"), text("Treatment"), cost(), billableNotes(), id("LegID")};
    case Kind::Hoof:
        return {id("HoofCareID"), id("HorseID"), date("HoofDate", "Date"), text("FrontAngle", "Front Angle"),
                text("RearAngle", "Rear Angle"), text("FrontToeLength", "Front Toe Length"),
                text("RearToeLength", "Rear Toe Length"), text("Trim", "Trimmed"), text("Reset"),
                text("NewShoes", "New Shoes"), text("ShoeType", "Shoe Type"), text("Farrier"), cost(), billableNotes()};
    case Kind::Vaccination:
        // The grid shows one type: the type is the one chosen, not typed.
        return {id("VaccinationID"), id("HorseID"), text("Vaccination_Type").locked(), text("Administered"),
                date("Date_Administered"), text("Administered_By"), text("Dosage"), cost(),
                text("Next_Vaccination", "Next Vaccination (date)"), billableNotes()};
    case Kind::Worming:
        return {id("WormingID"), id("HorseID"), date("Worm_Date", "Date"),
                text("Worming_Brand", "Brand/Active Drugs"), text("Dose"), text("Next_Dose", "Next Dose"),
                text("Administered_By", "Administered By"), cost(), billableNotes()};
    case Kind::General:
        return {id("ConditionID"), id("HorseID"), date("HealthDate", "Health Date"), text("Condition"),
                text("TreatmentBy", "Treatment By"), cost("Costs"), billableNotes(), text("Results")};
    case Kind::Coggins:
        return {id("CogginsID"), id("HorseID"), date("CogginsDate", "Coggins Date"),
                text("Laboritory", "Laboratory"), text("Results"), cost(), billableNotes()};
    }
    return {};
}

} // namespace

const Plan& plan(health::Kind kind)
{
    static const QList<Plan> plans = {
        {Kind::Leg, QStringLiteral("dbgridleg"), QStringLiteral("Leg Status"), 0, QStringLiteral("cmdDelete(0)"),
         QStringLiteral("LameSort"), SortBoxes::Both},
        {Kind::Hoof, QStringLiteral("dbgridHoofShoes"), QStringLiteral("Hoof Care"), 1,
         QStringLiteral("cmdDelete(1)"), QStringLiteral("HoofSort"), SortBoxes::Both},
        // Its sort boxes were never shown: the grid shows one type at a time.
        {Kind::Vaccination, QStringLiteral("dbGrdVaccInfo"), QStringLiteral("Vaccination Information"), 2,
         QStringLiteral("cmdDelete(2)"), QStringLiteral("VaccSort"), SortBoxes::None},
        {Kind::Worming, QStringLiteral("dbgridWorming"), QStringLiteral("Worming Information"), 3,
         QStringLiteral("cmdDelete(3)"), QStringLiteral("WormSort"), SortBoxes::Both},
        {Kind::General, QStringLiteral("dbgrdGeneral"), QStringLiteral("General Health"), 4,
         QStringLiteral("cmdDelete(4)"), QStringLiteral("GenSort"), SortBoxes::Both},
        {Kind::Coggins, QStringLiteral("dbgCoggins"), QStringLiteral("Coggins Information"), 5,
         QStringLiteral("cmdCogginsDelete"), QStringLiteral("CogginsSort"), SortBoxes::AscendingOnly},
    };
    return plans.at(static_cast<int>(kind));
}

GridSource source(health::Kind kind)
{
    const health::Table& table = health::table(kind);
    return {table.name, table.key, columnsOf(kind)};
}

} // namespace healthgrids
