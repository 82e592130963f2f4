#include "main_window/Windows.h"

#include "main_window/WindowRegistry.h"
#include "main_window/frmSplash.h"
#include "owners_horses/frmMultipleOwners.h"
#include "owners_horses/frmPedigree.h"
#include "standins/CatalogueStandIns.h"
#include "standins/FacilityStandIns.h"
#include "standins/HorseLookupStandIns.h"
#include "standins/LocationStandIns.h"

void registerWindows(WindowRegistry& windows)
{
    windows.add<frmSplash>();
    windows.add<frmStart>();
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
    windows.add<frmMultipleOwners>();
    windows.add<frmPedigree>();
}
