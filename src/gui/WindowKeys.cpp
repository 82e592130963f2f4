/*
 * Maps each WindowKey to its object name through a table indexed by the enum's value, and maps a
 * name back to its key by searching that table.
 */
#include "gui/WindowKeys.h"

#include <array>

namespace {

// Entry i is the name of WindowKey(i), so the order must follow the enum's declaration; a list
// longer than WindowKeyCount does not compile.
constexpr std::array<const char*, WindowKeyCount> Names = {
    "frmSplash",       "frmAdd",         "frmStart",          "frmOwner",         "frmEmergenyContact",
    "frmAddHorse",     "frmMultipleOwners", "frmPedigree",    "frmPictures",      "frmFacilities",
    "frmEvents",       "frmHealth",      "frmPerformance",    "frmBreeding",      "frmFeeding1",
    "frmBillable",     "frmIncome",      "frmExpenses",       "frmHorseReports",  "frmFacilityReports",
    "frmExportSettings", "frmCalendar",  "frmemail1",         "frmLinks",         "frmAbout",
    "frmCalculator",   "frmMain",
    "frmReminder",     "frmHoof",        "frmBatch",          "frmEditFeedTime",  "frmFeedingApply",
    "frmStudBooking",  "frmBreedChartAdd", "frmBreedChartKey", "frmRecordPayment",
    "frmCreateBill",   "frmAddBill",
};

} // namespace

QString windowName(WindowKey key)
{
    // at() throws std::out_of_range for a value outside the table instead of reading past it.
    return QString::fromLatin1(Names.at(std::size_t(key)));
}

std::optional<WindowKey> windowKeyNamed(const QString& name)
{
    // The search is linear and the comparison exact, case included; the first matching name wins.
    for (int i = 0; i < WindowKeyCount; ++i)
        if (name == QLatin1String(Names[std::size_t(i)]))
            return WindowKey(i);
    return std::nullopt;
}
