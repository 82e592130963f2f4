#include "main_window/Windows.h"

#include "main_window/WindowRegistry.h"
#include "main_window/frmSplash.h"
#include "owners_horses/frmAddHorse.h"
#include "standins/CatalogueStandIns.h"
#include "standins/FacilityStandIns.h"
#include "standins/HorseLookupStandIns.h"
#include "standins/HorseWindowStandIns.h"
#include "standins/LocationStandIns.h"

void registerWindows(WindowRegistry& windows)
{
    // Stand-ins first: the real window, registered later, takes the name over.
    windows.add<frmPedigree>();
    windows.add<frmMultipleOwners>();

    windows.add<frmSplash>();
    windows.add<frmStart>();
    windows.add<frmAddHorse>();
    windows.add<frmFacilities>();
    windows.add<frmEvents>();
    windows.add<frmHealth>();
    windows.add<frmPerformance>();
    windows.add<frmBreeding>();
    windows.add<frmFeeding1>();
    windows.add<frmBillable>();
    windows.add<frmIncome>();
    windows.add<frmExpenses>();
    windows.add<frmHorseReports>();
    windows.add<frmFacilityReports>();
    windows.add<frmExportSettings>();
}
