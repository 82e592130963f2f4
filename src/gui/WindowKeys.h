#pragma once

#include <QString>
#include <optional>

// Every window of the main program, by what it is. A window's key names it
// to the registry; its object name (frmOwner, ...) is the name the window
// is found by among the open ones, and the name the registry's messages
// and list of loaded windows give it.
enum class WindowKey {
    FirstRun,
    LookupListEditor,
    StartPage,
    Owner,
    EmergencyContact,
    Horse,
    Ownership,
    Pedigree,
    PagePictures,
    Facility,
    EventCalendar,
    Health,
    Performance,
    Breeding,
    Feeding,
    ServicesCatalogue,
    Income,
    Expenses,
    HorseReports,
    FacilityReports,
    ExportSettings,
    DatePicker,
    EmailPicker,
    WebLinks,
    About,
    FinanceCalculator,
    Journal,
    Reminder,
    Hoof,
    CopyHealthRecord,
    EditFeedTime,
    FeedingApply,
    StudBooking,
    BreedChartAdd,
    BreedChartKey,
    RecordPayment,
    CreateBill,
    AddBill,
};

inline constexpr int WindowKeyCount = int(WindowKey::AddBill) + 1;

// The window's object name.
QString windowName(WindowKey key);
// The key of the window with that object name, if there is one.
std::optional<WindowKey> windowKeyNamed(const QString& name);
