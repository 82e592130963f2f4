#include "main_window/Windows.h"

#include "main_window/WindowRegistry.h"
#include "main_window/frmSplash.h"
#include "owners_horses/frmEmergenyContact.h"
#include "owners_horses/frmOwner.h"
#include "owners_horses/frmStart.h"
#include "standins/CatalogueStandIns.h"
#include "standins/FacilityStandIns.h"
#include "standins/HorseLookupStandIns.h"
#include "standins/LocationStandIns.h"
#include "standins/StartPageStandIns.h"

void registerWindows(WindowRegistry& windows)
{
    // Stand-ins for windows not built yet; a later registration of the
    // same class replaces them.
    windows.add<frmAddHorse>();

    windows.add<frmSplash>();
    windows.add<frmStart>();
    windows.add<frmOwner>();
    windows.add<frmEmergenyContact>();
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
