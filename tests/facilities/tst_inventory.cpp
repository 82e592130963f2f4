/*
 * Drives the facility window's inventory tab through Qt Test, covering hay and grain counts per
 * location and date and the supplies and equipment list with its line totals and grand total. Each
 * test builds a fresh FarmFixture and adds a location through locationNamed. Where needed it seeds
 * rows straight into tblHayTypesInventory or tblTackInventory. It then opens the window on the
 * inventory tab, types and clicks through FacilityView, and checks boxes, list lines, the dialogs
 * the fixture records and the stored rows. Some tests call feedinventory::store or
 * supplies::SupplyList directly, to check storing and reading below the window's own checks.
 * Dialog answers must be queued before the click that raises them.
 */
#include "DeskLocale.h"
#include "FacilityDriving.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "facilities/FeedInventory.h"
#include "facilities/Supplies.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Database.h"
#include "platform/StoredMoney.h"
#include "widgets/LinkedLists.h"

#include <QtTest>

using namespace farmbuilder;

namespace {

// Index handed to showTab by openOnInventory; every test opens the window through that helper, so
// only this value ties the tests to the tab order.
constexpr int InventoryTab = 2;

// Adds a location through addLocation and returns its LocationID by looking it up by name, so each
// test gives its locations distinct names; every test marks the first location it adds as the
// default.
qint64 locationNamed(const QString& name, bool isDefault = false)
{
    addLocation(name, isDefault);
    return db::scalar(QStringLiteral("SELECT LocationID FROM tblLocation WHERE LocationName = ?"), {name}).toLongLong();
}

// Opens the facility window on the fixture's farm and switches to the inventory tab before any
// control is touched; every later type, click and read goes through the returned view.
FacilityView openOnInventory(FarmFixture& farm)
{
    const FacilityView facility = FacilityView::open(farm);
    facility.showTab(InventoryTab);
    return facility;
}

// Selects a feed type in the dbSelect list by clicking the centre of its row with the mouse, so
// the window reacts as it would to a user; the name must match exactly one entry.
void pickType(const FacilityView& facility, const QString& name)
{
    QListWidget* types = facility.list(QStringLiteral("dbSelect"));
    const QList<QListWidgetItem*> found = types->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, types->visualItemRect(found.first()).center());
}

// Seeds one Timothy hay count straight into the table, bypassing the window; isoDate is in
// year-month-day form, the note is a single space and the grade defaults to an empty string.
void storeHayCount(qint64 location, const QString& isoDate, double tons, double bale, const QString& grade = {})
{
    db::run(QStringLiteral("INSERT INTO tblHayTypesInventory (LocationID, HayType, DateEdited, Tonage, WeightPerBail, "
                           "Grade, Note) VALUES (?, 'Timothy', ?, ?, ?, ?, ' ')"),
            {location, isoDate, tons, bale, grade});
}

// Counts hay rows over every location and type; tests compare it with the rows they seeded or
// expect the window to add.
int hayCounts()
{
    return count(QStringLiteral("SELECT COUNT(*) FROM tblHayTypesInventory"));
}

bool enabled(const FacilityView& facility, const QString& name)
{
    return facility.button(name)->isEnabled();
}

// Fills the item, quantity and value boxes in that order and presses Add Item; a refused line
// raises a dialog and, as the refusal tests check, leaves the typed quantity in its box.
void addItem(const FacilityView& facility, const QString& item, const QString& quantity, const QString& value)
{
    facility.type(QStringLiteral("txtItem"), item);
    facility.type(QStringLiteral("txtQu"), quantity);
    facility.type(QStringLiteral("txtValue"), value);
    facility.click(QStringLiteral("cmdAddItem"));
}

// Returns the grand total label as shown, so callers compare formatted text, either a dollar
// amount or the cannot-be-made message, not a number.
QString grandTotal(const FacilityView& facility)
{
    return control<QLabel>(facility.window, QStringLiteral("lblGrandtotal"))->text();
}

} // namespace

// Each slot is one scenario on a fresh FarmFixture; a slot ending in _data supplies rows, and Qt
// Test runs the matching slot once per row.
class InventoryTest : public QObject {
    Q_OBJECT

private slots:
    void aCountDatedTodayIsChangedNotMadeAgain()
    {
        FarmFixture farm;
        const qint64 location = locationNamed(QStringLiteral("Home Barn"), true);
        storeHayCount(location, QStringLiteral("2026-12-01"), 4, 55);
        storeHayCount(location, QStringLiteral("2026-12-14"), 2.5, 60);
        // Of the two seeded counts, picking the type must show the later one, with tonnage to two
        // decimals; hay shows the tonnage box and hides the grain amount box.
        const FacilityView facility = openOnInventory(farm);
        pickType(facility, QStringLiteral("Timothy"));
        QCOMPARE(facility.text(QStringLiteral("txtInvDate")), QStringLiteral("12/14/2026"));
        QCOMPARE(facility.text(QStringLiteral("txtTonage")), QStringLiteral("2.50"));
        QCOMPARE(facility.text(QStringLiteral("txtBail")), QStringLiteral("60"));
        QVERIFY(facility.box(QStringLiteral("txtTonage"))->isVisibleTo(facility.window));
        QVERIFY(!facility.box(QStringLiteral("txtAmount"))->isVisibleTo(facility.window));

        // Today's count already exists, so Add New is refused with Already made and the window
        // stays out of adding mode, which is why Next is still enabled.
        facility.click(QStringLiteral("cmdAddnewInv"));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Already made"));
        QVERIFY(enabled(facility, QStringLiteral("cmdNext")));
        // Today typed with a two-digit year is today all the same.
        facility.type(QStringLiteral("txtInvDate"), QStringLiteral("12/14/26"));
        // The second refusal adds exactly one more message, showing the two-digit year was read as
        // the same day rather than rejected as a bad date.
        facility.click(QStringLiteral("cmdAddnewInv"));
        QCOMPARE(farm.dialogs.messageTexts().size(), 2);
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Already made"));

        // Edit rewrites the shown row in place: the row count stays at two, only today's row takes
        // the new tonnage, and the box shows 3 again as 3.00.
        facility.type(QStringLiteral("txtTonage"), QStringLiteral("3"));
        facility.click(QStringLiteral("cmdEdit"));
        QCOMPARE(hayCounts(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Tonage FROM tblHayTypesInventory WHERE DateEdited = '2026-12-14'"))
                     .toDouble(),
                 3.0);
        QCOMPARE(facility.text(QStringLiteral("txtTonage")), QStringLiteral("3.00"));
    }

    // On a German desk tonnage and quantities are shown and typed with a
    // decimal comma: what is shown is taken back as it was stored.
    void germanDecimalsAreShownAsTyped()
    {
        FarmFixture farm;
        // The German desk settings are held by this object for the whole test, so both showing and
        // reading back use a decimal comma.
        const DeskLocale german(DeskLocale::german());
        const qint64 location = locationNamed(QStringLiteral("Home Barn"), true);
        storeHayCount(location, QStringLiteral("2026-12-14"), 2.5, 60.5);
        const FacilityView facility = openOnInventory(farm);
        pickType(facility, QStringLiteral("Timothy"));
        // Tonnage 2.5 is shown with two fixed decimals as 2,50, while bale weight 60.5 is shown as
        // 60,5, so the two boxes are formatted differently.
        QCOMPARE(facility.text(QStringLiteral("txtTonage")), QStringLiteral("2,50"));
        QCOMPARE(facility.text(QStringLiteral("txtBail")), QStringLiteral("60,5"));
        // Saving untouched text must raise no dialog and store the same numbers, proving that 2,50
        // and 60,5 parse back to 2.5 and 60.5.
        facility.click(QStringLiteral("cmdEdit"));
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(db::scalar(QStringLiteral("SELECT Tonage FROM tblHayTypesInventory")).toDouble(), 2.5);
        QCOMPARE(db::scalar(QStringLiteral("SELECT WeightPerBail FROM tblHayTypesInventory")).toDouble(), 60.5);

        // Supply quantity and value typed with a comma are accepted as well, and the quantity list
        // shows the quantity as typed.
        addItem(facility, QStringLiteral("Oil"), QStringLiteral("1,5"), QStringLiteral("0,15"));
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(facility.lines(QStringLiteral("lstQu")), QStringList{"1,5"});
    }

    void aNewCountIsMadeForTodayOfTheTypeChosen()
    {
        FarmFixture farm;
        const qint64 location = locationNamed(QStringLiteral("Home Barn"), true);
        const FacilityView facility = openOnInventory(farm);
        // Before a feed type is picked, Add New is refused with a message naming the step still to
        // do.
        facility.click(QStringLiteral("cmdAddnewInv"));
        const auto* refused = farm.dialogs.lastMessage();
        QCOMPARE(refused->text, QStringLiteral("Step #2 must first be completed."));
        QCOMPARE(refused->title, QStringLiteral("Inventory?"));

        // Choosing the grain option and picking Oats, which has no stored count, leaves Edit and
        // Delete disabled because there is no row to act on.
        facility.choose(QStringLiteral("optFeed(1)"));
        pickType(facility, QStringLiteral("Oats"));
        QVERIFY(!enabled(facility, QStringLiteral("cmdEdit")));
        QVERIFY(!enabled(facility, QStringLiteral("cmdDeleteInv")));
        // Adding fills in today's date and disables navigation, Add New, Delete and the type list
        // while the new count is pending.
        facility.click(QStringLiteral("cmdAddnewInv"));
        QCOMPARE(facility.text(QStringLiteral("txtInvDate")), QStringLiteral("12/14/2026"));
        for (const char* name : {"cmdNext", "cmdPrevious", "cmdAddnewInv", "cmdDeleteInv"})
            QVERIFY2(!enabled(facility, QString::fromLatin1(name)), name);
        QVERIFY(!facility.list(QStringLiteral("dbSelect"))->isEnabled());

        // For grain the amount is free text; saving stores one row for the chosen location, type
        // and today's date in year-month-day form, with blank grade and note each stored as a
        // single space.
        facility.type(QStringLiteral("txtAmount"), QStringLiteral("4 bags"));
        facility.click(QStringLiteral("cmdEdit"));
        QSqlQuery stored = db::run(QStringLiteral("SELECT LocationID, GrainType, DateEdited, Amount, Grade, Note "
                                                  "FROM tblGrainInventory"));
        QVERIFY(stored.next());
        QCOMPARE(stored.value(0).toLongLong(), location);
        QCOMPARE(stored.value(1).toString(), QStringLiteral("Oats"));
        QCOMPARE(stored.value(2).toString(), QStringLiteral("2026-12-14"));
        QCOMPARE(stored.value(3).toString(), QStringLiteral("4 bags"));
        QCOMPARE(stored.value(4).toString(), QStringLiteral(" "));
        QCOMPARE(stored.value(5).toString(), QStringLiteral(" "));
        QVERIFY(!stored.next());
        // After storing, the window leaves adding mode and every listed button, as well as the
        // type list, is enabled again.
        for (const char* name : {"cmdNext", "cmdPrevious", "cmdAddnewInv", "cmdDeleteInv", "cmdEdit"})
            QVERIFY2(enabled(facility, QString::fromLatin1(name)), name);
        QVERIFY(facility.list(QStringLiteral("dbSelect"))->isEnabled());
    }

    // Each row types one bad value after valid tonnage and bale weight; emptied says whether the
    // window clears that box on refusal, which happens for the numeric boxes but not for the date.
    void aHayCountThatDoesNotReadIsRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("tonnage") << "txtTonage" << "lots" << "Amount must be numeric" << true;
        // An empty tonnage is refused like a word, so a blank is never taken as zero.
        QTest::newRow("empty tonnage") << "txtTonage" << "" << "Amount must be numeric" << true;
        QTest::newRow("bale weight") << "txtBail" << "heavy" << "Bail weight must be numeric" << true;
        // Month 13 cannot form a date, and the window's message for that case is compared word for
        // word.
        QTest::newRow("date") << "txtInvDate" << "13/45/2026" << "An error occured, you may have an invalid date?"
                              << false;
    }
    void aHayCountThatDoesNotReadIsRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, emptied);
        FarmFixture farm;
        locationNamed(QStringLiteral("Home Barn"), true);
        const FacilityView facility = openOnInventory(farm);
        pickType(facility, QStringLiteral("Timothy"));
        // Add New starts today's count, and valid numbers are typed before the bad value
        // overwrites one box, so only that box can cause the refusal.
        facility.click(QStringLiteral("cmdAddnewInv"));
        facility.type(QStringLiteral("txtTonage"), QStringLiteral("2"));
        facility.type(QStringLiteral("txtBail"), QStringLiteral("60"));
        facility.type(box, typed);
        facility.click(QStringLiteral("cmdEdit"));
        QCOMPARE(farm.dialogs.lastMessage()->text, message);
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Error"));
        // A refused save stores nothing, and the box is cleared or left as typed according to the
        // emptied column.
        QCOMPARE(hayCounts(), 0);
        QCOMPARE(facility.text(box), emptied ? QString() : typed);
        // Still adding: corrected, it saves.
        QVERIFY(!enabled(facility, QStringLiteral("cmdNext")));
        // A date corrected with a two-digit year is this year's.
        const bool date = box == QLatin1String("txtInvDate");
        // The correction goes into the same box; for the date a two-digit year is typed, and the
        // test checks it is stored with the full year.
        facility.type(box, date ? QStringLiteral("12/13/26") : QStringLiteral("5"));
        facility.click(QStringLiteral("cmdEdit"));
        QCOMPARE(hayCounts(), 1);
        if (date)
            QCOMPARE(db::scalar(QStringLiteral("SELECT DateEdited FROM tblHayTypesInventory")).toString(),
                     QStringLiteral("2026-12-13"));
    }

    // Below the window's check: a quantity that reads as no number stops
    // the store, naming the count, and nothing is stored in its place.
    void aHayCountIsNeverStoredWithAQuantityThatDoesNotRead_data()
    {
        // named is the expected start of the exception text: which quantity failed, its text in
        // quotes, the hay type and the count's date.
        QTest::addColumn<QString>("tonnage");
        QTest::addColumn<QString>("baleWeight");
        QTest::addColumn<QString>("named");
        QTest::newRow("tonnage") << "lots" << "60" << "The tonnage \"lots\" of the Timothy count of 12/14/2026";
        QTest::newRow("empty bale weight") << "2" << "" << "The bale weight \"\" of the Timothy count of 12/14/2026";
    }
    void aHayCountIsNeverStoredWithAQuantityThatDoesNotRead()
    {
        QFETCH(QString, tonnage);
        QFETCH(QString, baleWeight);
        QFETCH(QString, named);
        FarmFixture farm;
        const qint64 home = locationNamed(QStringLiteral("Home Barn"), true);
        // The form carries the date, tonnage and bale weight as text, as the window would pass
        // them, and leaves its last three fields default.
        const feedinventory::CountForm form{QStringLiteral("12/14/2026"), tonnage, baleWeight, {}, {}, {}};
        QString message;
        // store is called directly, below the window's checks; a refusal surfaces as
        // std::invalid_argument, whose text is kept, and if nothing is thrown the message stays
        // empty and the prefix check fails.
        try {
            feedinventory::store(feedinventory::Kind::Hay, home, QStringLiteral("Timothy"), form, std::nullopt,
                                 FarmFixture::today());
        } catch (const std::invalid_argument& e) {
            message = QString::fromUtf8(e.what());
        }
        QVERIFY2(message.startsWith(named), qPrintable(message));
        QCOMPARE(hayCounts(), 0);
    }

    void deletingCountsShowsTheLatestLeft()
    {
        FarmFixture farm;
        const qint64 location = locationNamed(QStringLiteral("Home Barn"), true);
        // Two graded counts are seeded; the later one is shown first and is the first one deleted.
        storeHayCount(location, QStringLiteral("2026-12-01"), 4, 55, QStringLiteral("Good"));
        storeHayCount(location, QStringLiteral("2026-12-10"), 2.5, 60, QStringLiteral("Fair"));
        const FacilityView facility = openOnInventory(farm);
        pickType(facility, QStringLiteral("Timothy"));
        // Yes is queued before the click so the Delete? confirmation is answered; the window then
        // falls back to the remaining earlier count, whose day is shown without a leading zero.
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        facility.click(QStringLiteral("cmdDeleteInv"));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Delete?"));
        QCOMPARE(facility.text(QStringLiteral("txtInvDate")), QStringLiteral("12/1/2026"));
        QCOMPARE(hayCounts(), 1);

        // Deleting the last count empties date and tonnage and disables Delete and Edit, while the
        // grade box is expected still to show Good from the earlier count.
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        facility.click(QStringLiteral("cmdDeleteInv"));
        QCOMPARE(hayCounts(), 0);
        QCOMPARE(facility.text(QStringLiteral("txtInvDate")), QString());
        QCOMPARE(facility.text(QStringLiteral("txtTonage")), QString());
        QCOMPARE(facility.text(QStringLiteral("txtGrade")), QStringLiteral("Good"));
        QVERIFY(!enabled(facility, QStringLiteral("cmdDeleteInv")));
        QVERIFY(!enabled(facility, QStringLiteral("cmdEdit")));
    }

    // In the four-decimal row, 1.5 × 0.15 = 0.225, 0.25 × 0.99 = 0.2475 and 2.5 × 0.33 = 0.825
    // list as $0.22, $0.25 and $0.82, and the grand total $1.29 is their sum, not 1.2975 rounded
    // to $1.30.
    void supplyLinesAddUp_data()
    {
        // The other columns are the list contents expected after the window is reopened, and
        // grandTotal is the label's text both before and after.
        QTest::addColumn<QList<QStringList>>("typed");   // item, quantity, unit value
        QTest::addColumn<QStringList>("quantities");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QString>("grandTotal");
        QTest::newRow("quantity and value") << QList<QStringList>{{"Saddle", "2", "150"}} << QStringList{"2"}
                                            << QStringList{"$150.00"} << QStringList{"$300.00"} << "$300.00";
        // A blank quantity is listed as 0 and a blank value as $0.00, so either one makes the line
        // total $0.00.
        QTest::newRow("empty quantity") << QList<QStringList>{{"Bucket", "", "4.99"}} << QStringList{"0"}
                                        << QStringList{"$4.99"} << QStringList{"$0.00"} << "$0.00";
        QTest::newRow("empty value") << QList<QStringList>{{"Rope", "3", ""}} << QStringList{"3"}
                                     << QStringList{"$0.00"} << QStringList{"$0.00"} << "$0.00";
        // Each line is listed to the cent, and the grand total is the sum of
        // what is listed (exactly: 1.2975).
        QTest::newRow("four-decimal products")
            << QList<QStringList>{{"Oil", "1.5", "0.15"}, {"Soap", "0.25", "0.99"}, {"Wax", "2.5", "0.33"}}
            << QStringList{"1.5", "0.25", "2.5"} << QStringList{"$0.15", "$0.99", "$0.33"}
            << QStringList{"$0.22", "$0.25", "$0.82"} << "$1.29";
        // Tenths add up exactly: 3, 7 and 11 times $0.10 list as $0.30, $0.70 and $1.10 and total
        // $2.10, and a value typed with a dollar sign reads the same as one without.
        QTest::newRow("many tenths") << QList<QStringList>{{"Nails", "3", "0.10"}, {"Pins", "7", "0.10"},
                                                           {"Tacks", "11", "$0.10"}}
                                     << QStringList{"3", "7", "11"} << QStringList{"$0.10", "$0.10", "$0.10"}
                                     << QStringList{"$0.30", "$0.70", "$1.10"} << "$2.10";
        // 100000 × $92,233,720.00 must list as $9,223,372,000,000.00, and a value typed with
        // thousands separators and a dollar sign is read back in that form.
        QTest::newRow("large amounts") << QList<QStringList>{{"Fencing", "100000", "$92,233,720.00"}}
                                       << QStringList{"100000"} << QStringList{"$92,233,720.00"}
                                       << QStringList{"$9,223,372,000,000.00"} << "$9,223,372,000,000.00";
    }
    void supplyLinesAddUp()
    {
        QFETCH(QList<QStringList>, typed);
        QFETCH(QStringList, quantities);
        QFETCH(QStringList, values);
        QFETCH(QStringList, totals);
        QFETCH(QString, grandTotal);
        FarmFixture farm;
        locationNamed(QStringLiteral("Home Barn"), true);
        {
            // The first window lives in its own scope and is unloaded there, so the lists checked
            // below come from a freshly opened window.
            const FacilityView facility = openOnInventory(farm);
            for (const QStringList& line : typed)
                addItem(facility, line[0], line[1], line[2]);
            QVERIFY(farm.dialogs.shown().isEmpty());
            // The scope operator reaches the grandTotal helper, which the fetched string of the
            // same name hides in this slot.
            QCOMPARE(::grandTotal(facility), grandTotal);
            // unload must report that the facility window was closed before it is opened again.
            QVERIFY(farm.mainWindow().windows().unload(WindowKey::Facility));
        }
        // As entered after the window is opened again.
        const FacilityView facility = openOnInventory(farm);
        QCOMPARE(facility.lines(QStringLiteral("lstQu")), quantities);
        QCOMPARE(facility.lines(QStringLiteral("lstValue")), values);
        QCOMPARE(facility.lines(QStringLiteral("lsttotal")), totals);
        QCOMPARE(::grandTotal(facility), grandTotal);
    }

    void aSupplyLineThatDoesNotReadIsRefused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("title");
        // Each row breaks one box, and the expected dialog title names that box.
        QTest::newRow("no item") << "" << "2" << "150" << "Enter Item";
        QTest::newRow("quantity a word") << "Saddle" << "two" << "150" << "Quantity";
        QTest::newRow("value a word") << "Saddle" << "2" << "lots" << "Unit Value";
    }
    void aSupplyLineThatDoesNotReadIsRefused()
    {
        QFETCH(QString, item);
        QFETCH(QString, quantity);
        QFETCH(QString, value);
        QFETCH(QString, title);
        FarmFixture farm;
        locationNamed(QStringLiteral("Home Barn"), true);
        const FacilityView facility = openOnInventory(farm);
        addItem(facility, item, quantity, value);
        QCOMPARE(farm.dialogs.lastMessage()->title, title);
        // A refused line is never stored, and the quantity box keeps what was typed so it can be
        // corrected.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblTackInventory")), 0);
        QCOMPARE(facility.text(QStringLiteral("txtQu")), quantity);
    }

    void theGrandTotalFollowsEveryChangeAndEveryLocation()
    {
        FarmFixture farm;
        // Two locations are added; the window opens on the default one, and each location has its
        // own supply list.
        locationNamed(QStringLiteral("Alpha"), true);
        locationNamed(QStringLiteral("Beta"));
        const FacilityView facility = openOnInventory(farm);
        addItem(facility, QStringLiteral("Saddle"), QStringLiteral("2"), QStringLiteral("150"));
        addItem(facility, QStringLiteral("Bridle"), QStringLiteral("1"), QStringLiteral("80"));
        // 2 × $150 + 1 × $80 = $380.
        QCOMPARE(grandTotal(facility), QStringLiteral("$380.00"));

        // Clicking a line in the totals list selects the same row in the item list; lines are in
        // item order, so row 0 is Bridle, and deleting it leaves 2 × $150 = $300.00.
        facility.clickLine(QStringLiteral("lsttotal"), 0);
        QCOMPARE(facility.list(QStringLiteral("lstItem"))->currentRow(), 0);
        facility.click(QStringLiteral("cmdDeleteItem"));
        QCOMPARE(facility.lines(QStringLiteral("lstItem")), QStringList{QStringLiteral("Saddle")});
        QCOMPARE(grandTotal(facility), QStringLiteral("$300.00"));

        // Next moves to the other location, whose empty list totals $0.00, and Previous brings
        // back the first location's remaining line.
        facility.click(QStringLiteral("cmdNext"));
        QVERIFY(facility.lines(QStringLiteral("lstItem")).isEmpty());
        QCOMPARE(grandTotal(facility), QStringLiteral("$0.00"));
        facility.click(QStringLiteral("cmdPrevious"));
        QCOMPARE(facility.lines(QStringLiteral("lstItem")), QStringList{QStringLiteral("Saddle")});
    }

    void aLineTakenForEditingIsNotLost()
    {
        FarmFixture farm;
        const qint64 location = locationNamed(QStringLiteral("Home Barn"), true);
        const FacilityView facility = openOnInventory(farm);
        addItem(facility, QStringLiteral("Saddle"), QStringLiteral("2"), QStringLiteral("150"));
        // Edit Item moves the selected line into the boxes, with the value shown as money text,
        // and takes it off the list, so the grand total reads $0.00 while it is edited.
        facility.clickLine(QStringLiteral("lstItem"), 0);
        facility.click(QStringLiteral("cmdEditItem"));
        QCOMPARE(facility.text(QStringLiteral("txtItem")), QStringLiteral("Saddle"));
        QCOMPARE(facility.text(QStringLiteral("txtQu")), QStringLiteral("2"));
        QCOMPARE(facility.text(QStringLiteral("txtValue")), QStringLiteral("$150.00"));
        QCOMPARE(grandTotal(facility), QStringLiteral("$0.00"));
        // The window is closed with the line still in the boxes; reading the location's list from
        // the store shows the line is still there: one Saddle line worth 2 × $150 = $300.
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Facility));
        supplies::SupplyList stored;
        stored.open(location);
        QCOMPARE(stored.lines().size(), 1);
        QCOMPARE(stored.lines().first().item, QStringLiteral("Saddle"));
        QCOMPARE(stored.grandTotal(), Currency::fromWhole(300));
    }

    // Unit values are kept as money text, and a quantity kept as text (the
    // column takes a number as one) is read as money text is: another
    // desk's is the same amount here, and one that is none is named, never
    // counted as zero: the list has no total then.
    void supplyLinesWrittenOnAnyDeskAreRead_data()
    {
        QTest::addColumn<QVariant>("quantity");
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("total");     // in units
        QTest::addColumn<QString>("message");  // empty: read
        const QString noAmount = QStringLiteral("The unit value of \"Saddle\" in the supplies and equipment list is "
                                                "stored as \"%1\", which is no amount of money.");
        const QString noNumber = QStringLiteral("The quantity of \"Saddle\" in the supplies and equipment list is "
                                                "stored as \"%1\", which is no number.");
        // 2 × $12.50 = $25.00 is expected as 250000 units, so every expected total here is the
        // dollar amount times 10000.
        QTest::newRow("us money text") << QVariant(2) << "$12.50" << qint64(250000) << "";
        // Dot for thousands and comma for decimals: 2 × 1012.50 = 2025, or 20250000 units.
        QTest::newRow("german money text") << QVariant(2) << "1.012,50 \u20ac" << qint64(20250000) << "";
        // Grouping with a quote sign and a no-break space before CHF: 2 × 1200 = 2400, or 24000000
        // units.
        QTest::newRow("swiss money text") << QVariant(2) << "1\u2019200.00\u00a0CHF" << qint64(24000000) << "";
        QTest::newRow("french money text") << QVariant(2) << "1\u202f012,50\u00a0\u20ac" << qint64(20250000) << "";
        // 1,01,012.50 is 101012.50, and twice that is 202025, or 2020250000 units.
        QTest::newRow("indian money text") << QVariant(2) << "\u20b91,01,012.50" << qint64(2020250000) << "";
        // This text reads as different amounts on different desks, so it is named as no amount
        // rather than taken as either.
        QTest::newRow("two desks, two amounts") << QVariant(2) << "1.500 CHF" << qint64(0) << noAmount.arg("1.500 CHF");
        QTest::newRow("plain") << QVariant(2) << "12.5" << qint64(250000) << "";
        QTest::newRow("no amount") << QVariant(2) << "a lot" << qint64(0) << noAmount.arg("a lot");
        // A quantity stored as the text 1,5 times $10.00 gives 15, or 150000 units.
        QTest::newRow("a German quantity") << QVariant("1,5") << "$10.00" << qint64(150000) << "";
        // A null quantity raises no message and the total is present and zero, unlike quantity
        // text that is no number.
        QTest::newRow("no quantity") << QVariant() << "$10.00" << qint64(0) << "";
        QTest::newRow("a quantity in words") << QVariant("a few") << "$10.00" << qint64(0) << noNumber.arg("a few");
    }
    void supplyLinesWrittenOnAnyDeskAreRead()
    {
        QFETCH(QVariant, quantity);
        QFETCH(QString, value);
        QFETCH(qint64, total);
        QFETCH(QString, message);
        FarmFixture farm;
        const qint64 location = locationNamed(QStringLiteral("Home Barn"), true);
        db::run(QStringLiteral("INSERT INTO tblTackInventory (LocationID, ItemDesc, TackQuantity, Value) "
                               "VALUES (?, 'Saddle', ?, ?)"),
                {location, quantity, value});
        // The list is opened from the store without the window; a line with a message makes
        // grandTotal empty rather than a partial sum.
        supplies::SupplyList list;
        list.open(location);
        QCOMPARE(list.lines().size(), 1);
        QCOMPARE(list.lines().first().unreadable, message);
        if (message.isEmpty())
            QCOMPARE(list.grandTotal(), std::optional(Currency::fromUnits(total)));
        else
            QCOMPARE(list.grandTotal(), std::nullopt);
    }

    // A line that cannot be read is listed beside the others, as stored and
    // marked, and named once; the grand total names it rather than add up
    // without it. The list still takes lines, and rewriting it keeps that
    // line's stored text untouched until the user corrects or deletes it.
    void aSupplyLineThatCannotBeReadIsListedAndMended_data()
    {
        QTest::addColumn<QString>("mend");
        QTest::addColumn<bool>("quantity"); // the quantity is what cannot be read, else the unit value
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("total");
        // Bridle is 1 × $10 and the added Halter is 2 × $17 = $34, so without Saddle the total is
        // $44.00, and with Saddle corrected to 2 × $12.34 = $24.68 it is $68.68.
        QTest::newRow("value corrected") << "cmdEditItem" << false << QStringList{"Bridle", "Halter", "Saddle"}
                                         << "$68.68";
        QTest::newRow("value deleted") << "cmdDeleteItem" << false << QStringList{"Bridle", "Halter"} << "$44.00";
        QTest::newRow("quantity corrected")
            << "cmdEditItem" << true << QStringList{"Bridle", "Halter", "Saddle"} << "$68.68";
    }
    void aSupplyLineThatCannotBeReadIsListedAndMended()
    {
        QFETCH(QString, mend);
        QFETCH(bool, quantity);
        QFETCH(QStringList, items);
        QFETCH(QString, total);
        FarmFixture farm;
        const DeskLocale us(DeskLocale::us());
        const qint64 home = locationNamed(QStringLiteral("Home Barn"), true);
        const QString insert = QStringLiteral("INSERT INTO tblTackInventory (LocationID, ItemDesc, TackQuantity, Value) "
                                              "VALUES (?, ?, ?, ?)");
        // Depending on the row, the unreadable text goes into either the quantity or the value
        // column, and list and box name the matching list and input box for the checks.
        const QString stored = quantity ? QStringLiteral("5 DOZ") : QStringLiteral("12;34");
        const QString column = quantity ? QStringLiteral("TackQuantity") : QStringLiteral("Value");
        const QString list = quantity ? QStringLiteral("lstQu") : QStringLiteral("lstValue");
        const QString box = quantity ? QStringLiteral("txtQu") : QStringLiteral("txtValue");
        // Bridle is readable, with its value stored as plain 10; the test later checks that this
        // text is written back unchanged.
        db::run(insert, {home, QStringLiteral("Bridle"), 1, QStringLiteral("10")});
        db::run(insert, {home, QStringLiteral("Saddle"), quantity ? QVariant(stored) : QVariant(2),
                         quantity ? QStringLiteral("12.34") : stored});
        const FacilityView facility = openOnInventory(farm);
        const QString named =
            quantity ? QStringLiteral("The quantity of \"Saddle\" in the supplies and equipment list is stored as "
                                      "\"5 DOZ\", which is no number.")
                     : QStringLiteral("The unit value of \"Saddle\" in the supplies and equipment list is "
                                      "stored as \"12;34\", which is no amount of money.");
        // The unreadable line is listed with its text as stored and is marked, with no line total,
        // while Bridle's line is unmarked.
        QCOMPARE(facility.lines(QStringLiteral("lstItem")), (QStringList{"Bridle", "Saddle"}));
        QCOMPARE(facility.lines(list).last(), stored);
        QCOMPARE(facility.lines(QStringLiteral("lsttotal")), (QStringList{"$10.00", ""}));
        QVERIFY(!linkedlists::isMarkedUnreadable(*facility.list(list), 0));
        QVERIFY(linkedlists::isMarkedUnreadable(*facility.list(list), 1));
        // The label carries a refusal and the line's message instead of a sum, and that message is
        // shown once as a dialog on opening.
        QCOMPARE(grandTotal(facility), QStringLiteral("Cannot be made. ") + named);
        QCOMPARE(farm.dialogs.messageTexts().size(), 1);
        QVERIFY(farm.dialogs.lastMessage()->text.startsWith(named));

        // A line added: the others are written back as stored, and the line
        // is named no more.
        addItem(facility, QStringLiteral("Halter"), QStringLiteral("2"), QStringLiteral("17"));
        // Adding Halter raises no new dialog, and both Saddle's unreadable text and Bridle's plain
        // 10 stay in the store unchanged rather than reformatted.
        QCOMPARE(facility.lines(QStringLiteral("lstItem")), (QStringList{"Bridle", "Halter", "Saddle"}));
        QCOMPARE(farm.dialogs.messageTexts().size(), 1);
        const QString storedOf = QStringLiteral("SELECT %1 FROM tblTackInventory WHERE ItemDesc = ?").arg(column);
        QCOMPARE(db::scalar(storedOf, {QStringLiteral("Saddle")}).toString(), stored);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Value FROM tblTackInventory WHERE ItemDesc = 'Bridle'")).toString(),
                 QStringLiteral("10"));

        // Row 2 is Saddle in item order; the row's button either deletes it or takes it out for
        // editing.
        facility.clickLine(QStringLiteral("lstItem"), 2);
        facility.click(mend);
        if (mend == QLatin1String("cmdEditItem")) {
            // Taken out as stored, it is refused as it stands.
            QCOMPARE(facility.text(box), stored);
            facility.click(QStringLiteral("cmdAddItem"));
            QCOMPARE(farm.dialogs.lastMessage()->title,
                     quantity ? QStringLiteral("Quantity") : QStringLiteral("Unit Value"));
            // After a readable value is typed and added again, the line is stored and the list and
            // label must match the row's expectations.
            facility.type(box, quantity ? QStringLiteral("2") : QStringLiteral("12.34"));
            facility.click(QStringLiteral("cmdAddItem"));
        }
        QCOMPARE(facility.lines(QStringLiteral("lstItem")), items);
        QCOMPARE(grandTotal(facility), total);
        // The stored row count must equal the listed items, so deleting removes the row and
        // editing replaces it instead of adding a copy.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblTackInventory")), items.size());
    }

    // A line taken out with Edit Item and added again keeps what was left as
    // shown as it was stored, another desk's text too; what is typed over is
    // stored in this desk's form.
    void anEditedLineKeepsWhatWasLeftAsShown()
    {
        FarmFixture farm;
        const DeskLocale us(DeskLocale::us());
        const qint64 home = locationNamed(QStringLiteral("Home Barn"), true);
        // Both columns hold comma-decimal text that the US desk must still read.
        db::run(QStringLiteral("INSERT INTO tblTackInventory (LocationID, ItemDesc, TackQuantity, Value) "
                               "VALUES (?, 'Saddle', '1,5', '1.012,50 \u20ac')"),
                {home});
        const FacilityView facility = openOnInventory(farm);
        // Reads the single row's quantity and value as text joined by a bar, or returns an empty
        // string when there is no row.
        const auto stored = [] {
            QSqlQuery row = db::run(QStringLiteral("SELECT TackQuantity, Value FROM tblTackInventory"));
            return row.next() ? row.value(0).toString() + QLatin1Char('|') + row.value(1).toString() : QString();
        };
        facility.clickLine(QStringLiteral("lstItem"), 0);
        facility.click(QStringLiteral("cmdEditItem"));
        // Taken out for editing, the value is shown in this desk's money form.
        QCOMPARE(facility.text(QStringLiteral("txtValue")), QStringLiteral("$1,012.50"));
        facility.click(QStringLiteral("cmdAddItem"));
        // Added back untouched, both columns keep exactly the text first stored.
        QCOMPARE(stored(), QStringLiteral("1,5|1.012,50 \u20ac"));
        facility.clickLine(QStringLiteral("lstItem"), 0);
        facility.click(QStringLiteral("cmdEditItem"));
        facility.type(QStringLiteral("txtValue"), QStringLiteral("12"));
        facility.click(QStringLiteral("cmdAddItem"));
        // Only the retyped value takes this desk's form; the quantity stays 1,5 and reads as 1.5,
        // giving 1.5 × $12 = $18.00.
        QCOMPARE(stored(), QStringLiteral("1,5|$12.00"));
        QCOMPARE(grandTotal(facility), QStringLiteral("$18.00"));
    }

    // A hay count's measure kept as text (the column takes a number as
    // one) is read as stored money is: another desk's decimal is a number.
    void aStoredMeasureIsShownAsItReads_data()
    {
        QTest::addColumn<QVariant>("tons");
        QTest::addColumn<QString>("shown");
        // A numeric 2.5 and the text 2,5 both show as 2.50, while text that is no number is shown
        // unchanged.
        QTest::newRow("a number") << QVariant(2.5) << "2.50";
        QTest::newRow("a German decimal") << QVariant("2,5") << "2.50";
        QTest::newRow("words") << QVariant("a ton") << "a ton";
    }
    void aStoredMeasureIsShownAsItReads()
    {
        QFETCH(QVariant, tons);
        QFETCH(QString, shown);
        FarmFixture farm;
        const DeskLocale us(DeskLocale::us());
        const qint64 location = locationNamed(QStringLiteral("Home Barn"), true);
        db::run(QStringLiteral("INSERT INTO tblHayTypesInventory (LocationID, HayType, DateEdited, Tonage, "
                               "WeightPerBail, Grade, Note) VALUES (?, 'Timothy', '2026-12-14', ?, 60, ' ', ' ')"),
                {location, tons});
        const FacilityView facility = openOnInventory(farm);
        pickType(facility, QStringLiteral("Timothy"));
        QCOMPARE(facility.text(QStringLiteral("txtTonage")), shown);
    }
};

// The class is declared with Q_OBJECT inside this .cpp file, so its moc output is included after
// it.
BRINDLEWICK_TEST_CLASS(InventoryTest)
#include "tst_inventory.moc"
