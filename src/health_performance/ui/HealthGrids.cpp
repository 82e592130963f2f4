/*
 * Builds the records-panel plan of each health kind. columnsOf gives the grid's columns in the
 * table's stored order, keys included but hidden. namesOf gives the object names and captions of
 * the grid and its controls. plan joins both with the table's name, key and date column, forming
 * each button and sort-box name from an index or a base name.
 */
#include "health_performance/ui/HealthGrids.h"

#include "health_performance/ui/CareGridColumns.h"

namespace healthgrids {

namespace {

using health::Kind;

using namespace carecolumns;

// Every kind lists its key columns with id(), so saved rows still carry them while the grid hides
// them. A value outside the switch falls through to an empty list.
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

// The sort boxes a grid gets: none, only the ascending box, or both the this-year and the
// ascending box.
enum class SortBoxes { None, AscendingOnly, Both };

struct Names {
    QString gridName;
    QString caption;
    int buttonIndex;        // Save is cmdUpdate(i), Add New Record cmdUpdate(i + 6)
    QString deleteName;
    QString sortName;       // the sort boxes are sortName(0), sortName(1)
    SortBoxes sortBoxes;
};

// The entries are picked by the kind's integer value and run leg, hoof, vaccination, worming,
// general, Coggins. That order must agree with health::Kind, or a grid gets another kind's names.
const Names& namesOf(Kind kind)
{
    static const QList<Names> names = {
        {QStringLiteral("dbgridleg"), QStringLiteral("Leg Status"), 0, QStringLiteral("cmdDelete(0)"),
         QStringLiteral("LameSort"), SortBoxes::Both},
        {QStringLiteral("dbgridHoofShoes"), QStringLiteral("Hoof Care"), 1, QStringLiteral("cmdDelete(1)"),
         QStringLiteral("HoofSort"), SortBoxes::Both},
        // Its sort boxes were never shown: the grid shows one type at a time.
        {QStringLiteral("dbGrdVaccInfo"), QStringLiteral("Vaccination Information"), 2, QStringLiteral("cmdDelete(2)"),
         QStringLiteral("VaccSort"), SortBoxes::None},
        {QStringLiteral("dbgridWorming"), QStringLiteral("Worming Information"), 3, QStringLiteral("cmdDelete(3)"),
         QStringLiteral("WormSort"), SortBoxes::Both},
        {QStringLiteral("dbgrdGeneral"), QStringLiteral("General Health"), 4, QStringLiteral("cmdDelete(4)"),
         QStringLiteral("GenSort"), SortBoxes::Both},
        {QStringLiteral("dbgCoggins"), QStringLiteral("Coggins Information"), 5, QStringLiteral("cmdCogginsDelete"),
         QStringLiteral("CogginsSort"), SortBoxes::AscendingOnly},
    };
    return names.at(static_cast<int>(kind));
}

} // namespace

RecordsPlan plan(health::Kind kind)
{
    const health::Table& table = health::table(kind);
    const Names& names = namesOf(kind);
    RecordsPlan plan;
    plan.source = {table.name, table.key, columnsOf(kind)};
    plan.gridName = names.gridName;
    plan.caption = names.caption;
    plan.dateColumn = table.dateColumn;
    // Both the date column and the column that typing starts in are set to the table's date
    // column.
    plan.typingColumn = table.dateColumn;
    // Save and Add New share the cmdUpdate base, with Add offset by 6. For example, the hoof grid
    // (index 1) gets cmdUpdate(1) for Save and cmdUpdate(7) for Add.
    plan.saveName = QStringLiteral("cmdUpdate(%1)").arg(names.buttonIndex);
    plan.addName = QStringLiteral("cmdUpdate(%1)").arg(names.buttonIndex + 6);
    plan.addCaption = QStringLiteral("Add New Record");
    plan.deleteName = names.deleteName;
    // For example, the leg grid's sortBox(1) is LameSort(1).
    const auto sortBox = [&](int index) { return QStringLiteral("%1(%2)").arg(names.sortName).arg(index); };
    plan.thisYearCaption = QStringLiteral("View This Year Only");
    plan.ascendingCaption = QStringLiteral("View Assending");
    // With both boxes, index 0 is the this-year box and index 1 the ascending box. The Coggins
    // grid's single box is index 0 and is the ascending one. The vaccination grid gets neither
    // name.
    if (names.sortBoxes == SortBoxes::Both) {
        plan.thisYearName = sortBox(0);
        plan.ascendingName = sortBox(1);
    } else if (names.sortBoxes == SortBoxes::AscendingOnly) {
        plan.ascendingName = sortBox(0);
        // The Coggins grid opens its new row for typing whatever the order.
        plan.typeWhenAscending = true;
    }
    return plan;
}

} // namespace healthgrids
