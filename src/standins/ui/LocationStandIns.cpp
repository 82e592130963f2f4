#include "standins/ui/LocationStandIns.h"

#include "common/General.h"
#include "facilities/Locations.h"


void DefaultLocationStandIn::load()
{
    if (const auto id = locations::defaultLocationId())
        state().CurLocationID = *id;
}

IncomeWindow::IncomeWindow(WindowRegistry& windows)
    : DefaultLocationStandIn(windows, Key, QStringLiteral("Operation Income"))
{
}

ExpensesWindow::ExpensesWindow(WindowRegistry& windows)
    : DefaultLocationStandIn(windows, Key, QStringLiteral("Facility Expenses"))
{
}
