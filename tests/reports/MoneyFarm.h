/*
 * Seeds a test farm's database with one row of each kind the money reports print, and opens and
 * drives the facility report manager by the object names of its controls. buildFarm is the entry
 * point: it upgrades ownership, then adds the two locations, then the records. The records refer
 * to the locations in two ways. Inventories, expenses, income, sales and fee lines use WillowId or
 * HilltopId, which match the order addLocations inserts Willow and Hilltop. Horses and the stud
 * booking store the location name itself. Manager wraps the opened form, and each of its helpers
 * finds its control afresh by name.
 */
#pragma once

#include "FarmBuilder.h"
#include "FarmFixture.h"

#include "platform/LocaleFormat.h"
#include "platform/Sql.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

// A small farm with a row of every kind the money reports print: two
// locations, inventories, expenses, payments, income, a race, a show, a
// sale, a stud booking and an invoice; and the facility report manager
// driven by its controls' names.
namespace moneyfarm {

// The location names are stored both as LocationName and as the LocationID column of horse and
// stud booking rows, so a change must keep both in step.
inline const QString Willow = QStringLiteral("Willow Creek Farm");
inline const QString Hilltop = QStringLiteral("Hilltop Stables");
// These ids hold only if Willow and Hilltop are the first two location rows inserted, in that
// order.
constexpr qint64 WillowId = 1;
constexpr qint64 HilltopId = 2;

// Discards the row id sql::insert returns; addAnnsInvoice calls sql::insert directly where it
// needs the id.
inline void add(const QString& table, const QVariantMap& row)
{
    sql::insert(table, row);
}

inline void addLocations()
{
    add(QStringLiteral("tblLocation"), {{"LocationName", Willow}, {"LocationAddress1", "12 Mill Road"},
                                        {"LocationCity", "Lexington"}, {"LocationState", "KY"},
                                        {"LocationZip", "40511"}, {"Priority", -1}});
    // Hilltop has no LocationZip, so an address printed from it has a missing field.
    add(QStringLiteral("tblLocation"), {{"LocationName", Hilltop}, {"LocationAddress1", "9 Ridge Lane"},
                                        {"LocationCity", "Paris"}, {"LocationState", "KY"}, {"Priority", 0}});
}

// Ann O'Hara's invoice 1001 of December at Willow Creek Farm, a payment of
// it and the ledger's invoice row, which is no payment.
inline qint64 addAnnsInvoice()
{
    // Its total as money text of the desk's, as the invoice editor stores it.
    const QString total = localeformat::currencyText(Currency::fromUnits(4699900));
    // The returned row id becomes, as text, the FeeID of each fee line below.
    const qint64 invoice = sql::insert(QStringLiteral("ZZZ"), {{"1", "December/2026"}, {"2", "Ann O'Hara"},
                                                              {"3", "1"}, {"4", total},
                                                              {"6", "2026-12-01"}, {"7", "2026-12-31"}});
    // The three lines sum to 350 + 19.99 + 100 = 469.99, the amount the ledger row below records
    // as due.
    const QList<std::pair<const char*, double>> lines{
        {"Horse Boarding: Star 100%", 350}, {"Vaccination: Rabies", 19.99}, {"Pro Rated Boarding: Dusty 100%/10 Day(s)", 100}};
    int position = 0;
    for (const auto& [description, amount] : lines)
        add(QStringLiteral("tblIncomeFee"), {{"FeeID", QString::number(invoice)}, {"LocationID", WillowId},
                                             {"PaymentID", ++position}, {"FeeDesc", description},
                                             {"FeeAmount", amount}, {"OwnerID", "Ann O'Hara"}});
    // Dated the first of the month with nothing paid, and carrying the due amount as a negative.
    add(QStringLiteral("tblIncomeBoarding"), {{"FeeID", "December/2026"}, {"LocationID", WillowId},
                                              {"OwnerID", "Ann O'Hara"}, {"DatePaid", "2026-12-01"},
                                              {"AmountDue", -469.99}, {"AmountPaid", 0}});
    // The payment of 350 against the balance of -469.99 leaves -469.99 + 350 = -119.99.
    add(QStringLiteral("tblIncomeBoarding"), {{"FeeID", "December/2026"}, {"LocationID", WillowId},
                                              {"OwnerID", "Ann O'Hara"}, {"DatePaid", "2026-12-02"},
                                              {"PreviousBalance", -469.99}, {"AmountPaid", 350},
                                              {"NewBalance", -119.99}});
    return invoice;
}

inline void addRecords()
{
    add(QStringLiteral("tblHayTypesInventory"), {{"LocationID", WillowId}, {"HayType", "Timothy"},
                                                 {"DateEdited", "2026-12-01"}, {"Tonage", 12.5}, {"Grade", "A"}});
    // Value is stored as locale money text, unlike the plain numeric amounts of the other tables.
    add(QStringLiteral("tblTackInventory"), {{"LocationID", WillowId}, {"ItemDesc", "Western saddle"},
                                             {"TackQuantity", 2},
                                             {"Value", localeformat::currencyText(Currency::fromWhole(1200))}});
    add(QStringLiteral("tblExpenseMonthly"), {{"LocationID", WillowId}, {"DatePaid", "2026-01-01"},
                                              {"ExpenseTo", "Kentucky Power"}, {"AmountPaid", 210.5}});
    // The two monthly expenses fall on the first and last day of 2026, one at each location.
    add(QStringLiteral("tblExpenseMonthly"), {{"LocationID", HilltopId}, {"DatePaid", "2026-12-31"},
                                              {"ExpenseTo", "Farm Mortgage"}, {"AmountPaid", 1999.99}});
    add(QStringLiteral("tblExpenseMisc"), {{"LocationID", WillowId}, {"ExpDate", "2026-03-09"},
                                           {"ExpenseDescription", "Fence boards"}, {"Expense", 19.99},
                                           {"Supplier", "Lumber Yard"}});
    add(QStringLiteral("tblBreedingIncome"), {{"LocationID", WillowId}, {"PaidDate", "2026-06-01"},
                                              {"Service", "Riding lesson"}, {"AmountRecieved", 45}});
    add(QStringLiteral("tblBreedingSales"), {{"LocationID", WillowId}, {"SaleDate", "2026-05-15"},
                                             {"NewOwner", "Carl Hay"}, {"HorseSold", "Moonlight"}, {"SoldFor", 3500}});
    // addHorse returns the horse id that the race and show rows take as HorseID.
    const int star = farmbuilder::addHorse({.name = "Star", .creator = "Ann O'Hara", .columns = {{"LocationID", Willow}}});
    add(QStringLiteral("tblRaceRecords"), {{"HorseID", star}, {"RaceDate", "2026-07-04"}, {"Racetrack", "Keeneland"},
                                           {"Winnings", 900}, {"EntryFee", 150}});
    // A race without an entry fee still nets its winnings.
    add(QStringLiteral("tblRaceRecords"), {{"HorseID", star}, {"RaceDate", "2026-09-01"},
                                           {"Racetrack", "Churchill Downs"}, {"Winnings", 100}});
    add(QStringLiteral("tblPerformance"), {{"HorseID", star}, {"PerformanceDate", "2026-08-01"},
                                           {"ShowName", "Spring Classic"}, {"WinningsValue", 500}, {"EntryFee", 45}});
    // Thunder is entered as a stallion so that the stud booking below belongs to one.
    const int thunder = farmbuilder::addHorse(
        {.name = "Thunder", .creator = "Ann O'Hara", .sex = "Stallion", .columns = {{"LocationID", Willow}}});
    // The booking fee and the stud fee each carry their own paid date.
    add(QStringLiteral("tblStudBooking"), {{"HorseID", thunder}, {"Owner", "Eve Park"}, {"LocationID", Willow},
                                           {"DateBookingFeePaid", "2026-02-01"}, {"BookingFee", 500},
                                           {"DateStudFeesPaid", "2026-04-01"}, {"StudFee", 1500}});
}

// Ownership is upgraded before any rows are added, and locations come before records so the fixed
// location ids exist when records use them.
inline void buildFarm(FarmFixture& farm)
{
    farm.upgradeOwnership();
    addLocations();
    addRecords();
}

// The facility report manager's tab, driven as a user does.
struct Manager {
    // Stays null until open fills it with the form the fixture opens.
    Form* window = nullptr;

    // Aggregate-initialises the Manager with the opened form.
    static Manager open(FarmFixture& farm) { return {farm.open(QStringLiteral("frmFacilityReports"))}; }

    QTabWidget* tabs() const { return control<QTabWidget>(window, QStringLiteral("SSTab2")); }
    void showTab(int tab) const { tabs()->setCurrentIndex(tab); }
    void choose(const QString& option) const { control<QRadioButton>(window, option)->click(); }
    // Clicks the centre of the row's rectangle on the viewport, so the list handles a real mouse
    // press as it would for a user. The row must exist in the list.
    void clickLocation(const QString& list, int row) const
    {
        auto* locations = control<QListWidget>(window, list);
        QTest::mouseClick(locations->viewport(), Qt::LeftButton, {},
                          locations->visualItemRect(locations->item(row)).center());
    }
    // Clicks the named push button, as a user would.
    void view(const QString& button) const { control<QPushButton>(window, button)->click(); }
};

} // namespace moneyfarm
