#include "main_window/Windows.h"

#include "main_window/WindowRegistry.h"
#include "main_window/frmAbout.h"
#include "main_window/frmCalculator.h"
#include "main_window/frmCalendar.h"
#include "main_window/frmLinks.h"
#include "main_window/frmMain.h"
#include "main_window/frmSplash.h"
#include "main_window/frmemail1.h"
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
    windows.add<frmCalendar>();
    windows.add<frmemail1>();
    windows.add<frmLinks>();
    windows.add<frmAbout>();
    windows.add<frmCalculator>();
    windows.add<frmMain>(WindowRegistry::Placement::OwnWindow);
}
