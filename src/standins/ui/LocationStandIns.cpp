/*
 * On load, the expense window takes the default location, if any, as the current one and keeps its
 * name for exportTexts.
 */
#include "standins/ui/LocationStandIns.h"

#include "common/General.h"
#include "facilities/Locations.h"


ExpensesWindow::ExpensesWindow(WindowRegistry& windows)
    : StandInForm(windows, Key, QStringLiteral("Facility Expenses"))
{
}

void ExpensesWindow::load()
{
    // Without a default location, both the current ID and the kept name stay as they were.
    if (const auto id = locations::defaultLocationId()) {
        state().CurLocationID = *id;
        locationName_ = locations::readRow(*id).value(locations::NameColumn).toString();
    }
}
