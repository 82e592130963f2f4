/*
 * Income and expense windows that, on load, set General::CurLocationID to the default location
 * when there is one and otherwise leave it as it was.
 */
#include "standins/LocationStandIns.h"

#include "common/General.h"
#include "facilities/Locations.h"


void DefaultLocationStandIn::load()
{
    if (const auto id = locations::defaultLocationId())
        General::CurLocationID = *id;
}

frmIncome::frmIncome(WindowRegistry& windows)
    : DefaultLocationStandIn(windows, QStringLiteral("frmIncome"), QStringLiteral("Operation Income"))
{
}

frmExpenses::frmExpenses(WindowRegistry& windows)
    : DefaultLocationStandIn(windows, QStringLiteral("frmExpenses"), QStringLiteral("Facility Expenses"))
{
}
