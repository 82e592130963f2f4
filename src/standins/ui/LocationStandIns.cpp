#include "standins/ui/LocationStandIns.h"

#include "common/General.h"
#include "facilities/Locations.h"


void DefaultLocationStandIn::load()
{
    if (const auto id = locations::defaultLocationId()) {
        state().CurLocationID = *id;
        locationName_ = locations::readRow(*id).value(locations::NameColumn).toString();
    }
}

IncomeWindow::IncomeWindow(WindowRegistry& windows)
    : DefaultLocationStandIn(windows, Key, QStringLiteral("Operation Income"))
{
}

ExpensesWindow::ExpensesWindow(WindowRegistry& windows)
    : DefaultLocationStandIn(windows, Key, QStringLiteral("Facility Expenses"))
{
}
