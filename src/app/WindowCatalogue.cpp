/*
 * Makes the main program's window types known to a WindowRegistry. registerWindows calls the
 * registry's add template once for each of 38 types, covering start-up, owners and horses,
 * facilities, health, feeding and breeding, billing, reports, export and small pickers and
 * editors. The main program calls it on the main window's registry right after building the main
 * window and before its start-up runs. Only one entry passes a placement of its own; every other
 * type relies on add's default argument.
 */
#include "app/WindowCatalogue.h"

#include "billing/ui/AddBillWindow.h"
#include "billing/ui/ExpensesWindow.h"
#include "billing/ui/IncomeWindow.h"
#include "billing/ui/InvoiceEditorWindow.h"
#include "billing/ui/RecordPaymentWindow.h"
#include "export/ui/ExportWindow.h"
#include "facilities/ui/EventCalendarWindow.h"
#include "facilities/ui/ReminderWindow.h"
#include "feeding_breeding/ui/BreedChartDayWindow.h"
#include "feeding_breeding/ui/BreedChartKeyWindow.h"
#include "feeding_breeding/ui/BreedingWindow.h"
#include "feeding_breeding/ui/StudBookingWindow.h"
#include "gui/WindowRegistry.h"
#include "facilities/ui/FacilityWindow.h"
#include "health_performance/ui/HealthWindow.h"
#include "health_performance/ui/HoofServiceDialog.h"
#include "health_performance/ui/CopyRecordDialog.h"
#include "health_performance/ui/PerformanceWindow.h"
#include "feeding_breeding/ui/FeedTimeEditor.h"
#include "feeding_breeding/ui/FeedingApplyWindow.h"
#include "feeding_breeding/ui/FeedingWindow.h"
#include "main_window/ui/AboutWindow.h"
#include "main_window/ui/LookupListEditor.h"
#include "main_window/ui/FinanceCalculatorWindow.h"
#include "main_window/ui/DatePickerWindow.h"
#include "main_window/ui/WebLinksEditor.h"
#include "main_window/ui/JournalWindow.h"
#include "main_window/ui/FirstRunWindow.h"
#include "main_window/ui/EmailPickerWindow.h"
#include "owners_horses/ui/HorseWindow.h"
#include "owners_horses/ui/EmergencyContactWindow.h"
#include "owners_horses/ui/OwnershipWindow.h"
#include "owners_horses/ui/OwnerWindow.h"
#include "owners_horses/ui/PedigreeWindow.h"
#include "owners_horses/ui/PagePicturesWindow.h"
#include "owners_horses/ui/StartPage.h"
#include "billing/ui/ServicesCatalogueWindow.h"
#include "reports/ui/HorseReportsWindow.h"
#include "reports/ui/FacilityReportsWindow.h"

// Adding a window twice or leaving one out is decided only here, since this function is the sole
// list of the types the registry is given.
void registerWindows(WindowRegistry& windows)
{
    windows.add<FirstRunWindow>();
    windows.add<LookupListEditor>();
    windows.add<StartPage>();
    windows.add<OwnerWindow>();
    windows.add<EmergencyContactWindow>();
    windows.add<HorseWindow>();
    windows.add<OwnershipWindow>();
    windows.add<PedigreeWindow>();
    windows.add<PagePicturesWindow>();
    windows.add<FacilityWindow>();
    windows.add<EventCalendarWindow>();
    windows.add<HealthWindow>();
    windows.add<PerformanceWindow>();
    windows.add<BreedingWindow>();
    windows.add<FeedingWindow>();
    windows.add<FeedTimeEditor>();
    windows.add<FeedingApplyWindow>();
    windows.add<ServicesCatalogueWindow>();
    windows.add<IncomeWindow>();
    windows.add<RecordPaymentWindow>();
    windows.add<InvoiceEditorWindow>();
    windows.add<AddBillWindow>();
    windows.add<ExpensesWindow>();
    windows.add<HorseReportsWindow>();
    windows.add<FacilityReportsWindow>();
    windows.add<ExportWindow>();
    windows.add<DatePickerWindow>();
    windows.add<EmailPickerWindow>();
    windows.add<WebLinksEditor>();
    windows.add<AboutWindow>();
    windows.add<FinanceCalculatorWindow>();
    windows.add<ReminderWindow>();
    windows.add<StudBookingWindow>();
    windows.add<BreedChartDayWindow>();
    windows.add<BreedChartKeyWindow>();
    // JournalWindow is the only type given Placement::OwnWindow; moving the argument to another
    // line changes which window gets that placement.
    windows.add<JournalWindow>(WindowRegistry::Placement::OwnWindow);
    windows.add<HoofServiceDialog>();
    windows.add<CopyRecordDialog>();
}
