/*
 * Registers each window class the main program can open, under the class name from that class's
 * meta-object. Every class but frmMain takes the default placement as a child in the main window's
 * area; frmMain is placed as a window of its own. Registration only stores factories, so no window
 * is created until the registry first loads it by name.
 */
#include "main_window/Windows.h"

#include "main_window/WindowRegistry.h"
#include "main_window/frmAbout.h"
#include "main_window/frmAdd.h"
#include "main_window/frmCalculator.h"
#include "main_window/frmCalendar.h"
#include "main_window/frmLinks.h"
#include "main_window/frmMain.h"
#include "main_window/frmSplash.h"
#include "main_window/frmemail1.h"
#include "owners_horses/frmAddHorse.h"
#include "owners_horses/frmEmergenyContact.h"
#include "owners_horses/frmMultipleOwners.h"
#include "owners_horses/frmOwner.h"
#include "owners_horses/frmPedigree.h"
#include "owners_horses/frmPictures.h"
#include "owners_horses/frmStart.h"
#include "standins/CatalogueStandIns.h"
#include "standins/FacilityStandIns.h"
#include "standins/HorseLookupStandIns.h"
#include "standins/LocationStandIns.h"

void registerWindows(WindowRegistry& windows)
{
    // The names come from the meta-object, so registering a class a second time would replace its
    // earlier factory.
    windows.add<frmSplash>();
    windows.add<frmAdd>();
    windows.add<frmStart>();
    windows.add<frmOwner>();
    windows.add<frmEmergenyContact>();
    windows.add<frmAddHorse>();
    windows.add<frmMultipleOwners>();
    windows.add<frmPedigree>();
    windows.add<frmPictures>();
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
