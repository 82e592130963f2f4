/*
 * Qt Test cases that drive the facility (locations) window through a FacilityView over a fresh
 * FarmFixture in each test. Each test seeds rows in tblLocation and its related tables, clicks and
 * types into named controls, and then checks both the window's boxes and the stored rows through
 * SQL or locations::readRow. Data-driven slots pair with a _data slot that fills the rows QFETCH
 * reads. Dialogs are recorded by farm.dialogs and answered from a queue filled before the click
 * that asks. Failure paths use refuseWrites and allowWrites to make one insert fail, which shows
 * what is stored together and what the window keeps.
 */
#include "DeskLocale.h"
#include "FacilityDriving.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "facilities/Locations.h"
#include "gui/ErrorBoundary.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Database.h"

#include <QCheckBox>
#include <QtTest>

using namespace farmbuilder;

namespace {

// The location name box, read and typed into by almost every test and helper below.
const QString NameBox = QStringLiteral("txtName");
// The boarding charges, box stalls, runs and pasture, per month and per day.
const QStringList ChargeBoxes = {"Text6", "Text7", "Text9", "Text8", "Text13", "Text12"};

QStringList storedNames()
{
    // Rows come back in LocationID order, which is the order the tests compare whole name lists
    // against.
    QSqlQuery query = db::run(QStringLiteral("SELECT LocationName FROM tblLocation ORDER BY LocationID"));
    QStringList names;
    while (query.next())
        names << (query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString());
    return names;
}

qint64 idOf(const QString& name)
{
    // Exact SQL equality on the name, so the tests keep their location names distinct and never
    // use it on a name that differs only by letter case.
    return db::scalar(QStringLiteral("SELECT LocationID FROM tblLocation WHERE LocationName = ?"), {name}).toLongLong();
}

QVariant storedColumn(const QString& name, const QString& column)
{
    // Reads through locations::readRow rather than raw SQL, so the value is what the locations
    // module itself reads back for that row.
    return locations::readRow(idOf(name)).value(column);
}

// Add New, a name, Save Changes.
void addLocationNamed(const FacilityView& facility, const QString& name)
{
    facility.click(QStringLiteral("cmdAddNew"));
    facility.type(NameBox, name);
    // Save can be refused, for example for a taken name, and the window then stays in adding mode,
    // which the refusal tests rely on.
    facility.click(QStringLiteral("cmdSave"));
}

bool isAdding(const FacilityView& facility)
{
    // Adding mode is recognised only when Add New, Next and Delete are all disabled together; any
    // one still enabled counts as not adding.
    return !facility.button(QStringLiteral("cmdAddNew"))->isEnabled()
        && !facility.button(QStringLiteral("cmdNext"))->isEnabled()
        && !facility.button(QStringLiteral("cmdDelete"))->isEnabled();
}

// Alpha (the default) with a task and a supply line, both taken out into
// the boxes for editing, and a city typed; Beta after it.
FacilityView openEditingAlpha(FarmFixture& farm)
{
    for (const char* name : {"Alpha", "Beta"})
        addLocation(QString::fromLatin1(name));
    // The task and supply line are inserted straight into the tables before the window opens, so
    // the window loads them with Alpha.
    const qint64 alpha = idOf(QStringLiteral("Alpha"));
    db::run(QStringLiteral("INSERT INTO tblTodoList (LocationID, TaskDescription) VALUES (?, 'Farrier')"), {alpha});
    db::run(QStringLiteral("INSERT INTO tblTackInventory (LocationID, ItemDesc, TackQuantity) VALUES (?, 'Saddle', 2)"),
            {alpha});
    const FacilityView facility = FacilityView::open(farm);
    // The typed city is an unsaved change to Alpha that is only written when the location is left.
    facility.type(QStringLiteral("Text1"), QStringLiteral("Lexington"));
    facility.showTab(1);
    facility.clickLine(QStringLiteral("dbtodoList"), 0);
    // Edit takes the task out of its table into the boxes: the later counts of 0 for Alpha show
    // the row is gone until the location is written.
    facility.click(QStringLiteral("cmdEditTask"));
    facility.showTab(2);
    facility.clickLine(QStringLiteral("lstItem"), 0);
    // The supply line on tab 2 is taken out the same way, leaving Alpha with no stored tack row
    // until it is written back.
    facility.click(QStringLiteral("cmdEditItem"));
    return facility;
}

int stored(const QString& table, const QString& name)
{
    // The table name is spliced into the SQL text with arg, so callers pass only fixed table
    // names; the location is matched by the id of its name.
    return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LocationID = ?").arg(table), {idOf(name)});
}

// The "\r" is the line break the message text itself carries, so the comparison must keep it.
const QString DuplicateText =
    QStringLiteral("You have two locations with the same name.\rSlightly rename the location you are adding.");

} // namespace

class LocationsTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowOpensOnTheDefaultLocation_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<bool>>("marked");
        QTest::addColumn<QString>("shown");
        // Each row pairs names with default marks by position; the expected name is the one the
        // window should open on.
        QTest::newRow("one marked") << QStringList{"Back Pasture", "Home Barn"} << QList<bool>{false, true}
                                    << "Home Barn";
        // With two defaults marked, the one with the lower LocationID, here added first, is
        // expected.
        QTest::newRow("two marked: the first of them") << QStringList{"Back Pasture", "Home Barn", "Ridge Stable"}
                                                        << QList<bool>{false, true, true} << "Home Barn";
        QTest::newRow("none marked: the first row") << QStringList{"Back Pasture", "Home Barn"}
                                                     << QList<bool>{false, false} << "Back Pasture";
        // With no rows at all the boxes are empty and both the window's key and the default id
        // read as 0.
        QTest::newRow("no locations") << QStringList{} << QList<bool>{} << "";
    }
    void theWindowOpensOnTheDefaultLocation()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<bool>, marked);
        QFETCH(QString, shown);
        FarmFixture farm;
        for (int i = 0; i < names.size(); ++i)
            addLocation(names[i], marked[i]);
        const FacilityView facility = FacilityView::open(farm);
        // Text28 is checked to carry the same name as the name box wherever a location is shown.
        QCOMPARE(facility.text(NameBox), shown);
        QCOMPARE(facility.text(QStringLiteral("Text28")), shown);
        QCOMPARE(facility.window->locationKey(), shown.isEmpty() ? 0 : idOf(shown));
        // value_or(0) turns "no default" into 0 so it compares against the same expected key as
        // the window.
        QCOMPARE(qint64(locations::defaultLocationId().value_or(0)), shown.isEmpty() ? 0 : idOf(shown));
    }

    void nextAndPreviousStopAtTheEndsAndWriteTheRowLeft()
    {
        FarmFixture farm;
        for (const char* name : {"Alpha", "Beta", "Gamma"})
            addLocation(QString::fromLatin1(name));
        const FacilityView facility = FacilityView::open(farm);
        // Previous on the first row stays on it rather than wrapping or clearing.
        facility.click(QStringLiteral("cmdPrevious"));
        QCOMPARE(facility.text(NameBox), QStringLiteral("Alpha"));

        facility.type(QStringLiteral("Text1"), QStringLiteral("Lexington"));
        // Moving with Next is what writes the typed city to Alpha; the stored column is checked
        // right after.
        facility.click(QStringLiteral("cmdNext"));
        QCOMPARE(storedColumn(QStringLiteral("Alpha"), QStringLiteral("LocationCity")).toString(),
                 QStringLiteral("Lexington"));
        // From Beta the first click reaches Gamma and the other two find no next row, so the
        // window must stay on Gamma with its key unchanged.
        for (int i = 0; i < 3; ++i)
            facility.click(QStringLiteral("cmdNext"));
        QCOMPARE(facility.text(NameBox), QStringLiteral("Gamma"));
        QCOMPARE(facility.window->locationKey(), idOf(QStringLiteral("Gamma")));
        facility.click(QStringLiteral("cmdPrevious"));
        QCOMPARE(facility.text(NameBox), QStringLiteral("Beta"));
        QCOMPARE(facility.text(QStringLiteral("Text28")), QStringLiteral("Beta"));
    }

    void aNewLocationWithATakenNameIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same name") << "Home Barn" << true;
        // Letter case is ignored when comparing names, so "HOME barn" counts as taken.
        QTest::newRow("other letter case") << "HOME barn" << true;
        // The trailing blank is not trimmed, so "Home Barn " is a different name and is stored as
        // typed.
        QTest::newRow("trailing blank") << "Home Barn " << false;
        QTest::newRow("another name") << "Back Pasture" << false;
    }
    void aNewLocationWithATakenNameIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        FarmFixture farm;
        addLocation(QStringLiteral("Home Barn"), true);
        const FacilityView facility = FacilityView::open(farm);
        facility.click(QStringLiteral("cmdAddNew"));
        // Add New gives its own hint, checked before the save clears the recorded dialogs.
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("Click \"Save Changes\" when finished."));
        QVERIFY(isAdding(facility));
        facility.type(NameBox, typed);
        facility.type(QStringLiteral("Text1"), QStringLiteral("Paris"));
        // Clearing the recorded dialogs lets the accepted branch assert that Save showed none.
        farm.dialogs.forgetShown();
        facility.click(QStringLiteral("cmdSave"));

        // The duplicate check reports its result in the fixture's shared FoundFlag, which must
        // match whether the name was refused.
        QCOMPARE(farm.state.FoundFlag, refused);
        if (refused) {
            const auto* shown = farm.dialogs.lastMessage();
            QVERIFY(shown);
            QCOMPARE(shown->text, DuplicateText);
            QCOMPARE(shown->title, QStringLiteral("Location Name"));
            QCOMPARE(shown->icon, dialogs::Icon::Critical);
            // Nothing is stored, neither nameless nor under the other name.
            QCOMPARE(storedNames(), QStringList{QStringLiteral("Home Barn")});
            // On refusal the typed name and city stay in their boxes and adding mode stays on, so
            // the user can rename and save again.
            QCOMPARE(facility.text(NameBox), typed);
            QCOMPARE(facility.text(QStringLiteral("Text1")), QStringLiteral("Paris"));
            QVERIFY(isAdding(facility));
        } else {
            QVERIFY(farm.dialogs.shown().isEmpty());
            QCOMPARE(storedNames(), (QStringList{QStringLiteral("Home Barn"), typed}));
            QCOMPARE(storedColumn(typed, QStringLiteral("LocationCity")).toString(), QStringLiteral("Paris"));
            // An accepted save leaves adding mode and makes the new row the current one, in the
            // key and in Text28 alike.
            QVERIFY(!isAdding(facility));
            QCOMPARE(facility.window->locationKey(), idOf(typed));
            QCOMPARE(facility.text(QStringLiteral("Text28")), typed);
        }
    }

    void aRefusedLocationRenamedIsStoredAndTheTabsActOnIt()
    {
        FarmFixture farm;
        addLocation(QStringLiteral("Home Barn"), true);
        const FacilityView facility = FacilityView::open(farm);
        addLocationNamed(facility, QStringLiteral("home barn"));
        // The refusal is seen by the dialog title before renaming in the same adding session.
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Location Name"));
        facility.type(NameBox, QStringLiteral("Hill Barn"));
        facility.click(QStringLiteral("cmdSave"));
        QCOMPARE(storedNames(), (QStringList{QStringLiteral("Home Barn"), QStringLiteral("Hill Barn")}));
        QVERIFY(!isAdding(facility));

        // Adding a task on tab 1 right after the save checks that the task is filed under the new
        // location's id, not the old one.
        facility.showTab(1);
        facility.type(QStringLiteral("txtDescription"), QStringLiteral("Mend the gate"));
        facility.click(QStringLiteral("cmdAddNewTask"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT LocationID FROM tblTodoList")).toLongLong(),
                 idOf(QStringLiteral("Hill Barn")));
    }

    void theCloseBoxWritesTheLocationShown()
    {
        FarmFixture farm;
        addLocation(QStringLiteral("Alpha"), true);
        const FacilityView facility = FacilityView::open(farm);
        facility.type(QStringLiteral("Text1"), QStringLiteral("Lexington"));
        // unload returns whether the window closed; closing it must write the pending city edit to
        // the location shown.
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Facility));
        QCOMPARE(storedColumn(QStringLiteral("Alpha"), QStringLiteral("LocationCity")).toString(),
                 QStringLiteral("Lexington"));
    }

    void aRefusedLocationIsDroppedWhenTheWindowCloses()
    {
        FarmFixture farm;
        addLocation(QStringLiteral("Home Barn"), true);
        const FacilityView facility = FacilityView::open(farm);
        addLocationNamed(facility, QStringLiteral("Home Barn"));
        // Closing while a refused new location is still being added stores nothing for it, and the
        // existing row is untouched.
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Facility));
        QCOMPARE(storedNames(), QStringList{QStringLiteral("Home Barn")});
        // Opened again it shows the location that was there.
        const FacilityView again = FacilityView::open(farm);
        QCOMPARE(again.text(NameBox), QStringLiteral("Home Barn"));
        // Reopened, the window is back on the stored default and not in adding mode.
        QVERIFY(!isAdding(again));
    }

    void aNewLocationKeepsWhatWasSetBeforeSaving()
    {
        FarmFixture farm;
        addOwner(QStringLiteral("Ann Smith"));
        addLocation(QStringLiteral("Home Barn"), true);
        const FacilityView facility = FacilityView::open(farm);
        facility.click(QStringLiteral("cmdAddNew"));
        // A new location starts with these check boxes cleared, even though the default location
        // shown before has chkDefault set.
        for (const char* name : {"chkDetails(0)", "chkDetails(3)", "chkDefault"})
            QVERIFY(!control<QCheckBox>(facility.window, QString::fromLatin1(name))->isChecked());
        facility.type(NameBox, QStringLiteral("Ridge"));
        // The owner is chosen by typing into the combo, and the save must carry it into OwnerName.
        facility.typeInto(QStringLiteral("DBCombo4"), QStringLiteral("Ann Smith"));
        control<QCheckBox>(facility.window, QStringLiteral("chkDetails(3)"))->setChecked(true);
        facility.type(QStringLiteral("Text6"), QStringLiteral("350"));
        facility.click(QStringLiteral("cmdSave"));
        const locations::Values row = locations::readRow(idOf(QStringLiteral("Ridge")));
        QCOMPARE(row.value(QStringLiteral("OwnerName")).toString(), QStringLiteral("Ann Smith"));
        // A checked box is stored as -1 and an unchecked one as 0, so chkDetails(3) gives
        // IndoorArena -1 while RoundPen and Priority stay 0.
        QCOMPARE(row.value(QStringLiteral("IndoorArena")).toInt(), -1);
        QCOMPARE(row.value(QStringLiteral("RoundPen")).toInt(), 0);
        QCOMPARE(row.value(QStringLiteral("Priority")).toInt(), 0);
        // The rate box lost the focus before the save: it was stored as shown.
        QCOMPARE(row.value(QStringLiteral("IndoorPerMonth")).toString(), QStringLiteral("$350.00"));
    }

    void deleteTakesOnlyTheLocationRow()
    {
        FarmFixture farm;
        for (const char* name : {"Alpha", "Beta"})
            addLocation(QString::fromLatin1(name));
        const qint64 alpha = idOf(QStringLiteral("Alpha"));
        db::run(QStringLiteral("INSERT INTO tblTodoList (LocationID, TaskDescription) VALUES (?, 'Fence')"), {alpha});
        const FacilityView facility = FacilityView::open(farm);

        // The answer is queued before the click because Delete asks for confirmation at once; No
        // must leave both rows.
        farm.dialogs.queueAnswer(dialogs::Answer::No);
        facility.click(QStringLiteral("cmdDelete"));
        QCOMPARE(storedNames(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));

        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        facility.click(QStringLiteral("cmdDelete"));
        const auto* asked = farm.dialogs.lastMessage();
        // The confirmation text, title, buttons and icon are checked on the second, answered Yes,
        // prompt.
        QCOMPARE(asked->text, QStringLiteral("Are you sure you wish to delete?\rThis will delete all Facility records!"));
        QCOMPARE(asked->title, QStringLiteral("Delete Facility"));
        QCOMPARE(asked->buttons, dialogs::Buttons::YesNo);
        QCOMPARE(asked->icon, dialogs::Icon::Exclamation);
        QCOMPARE(storedNames(), QStringList{QStringLiteral("Beta")});
        // Delete removes only the tblLocation row; Alpha's task row is still counted under Alpha's
        // old id.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblTodoList WHERE LocationID = ?"), {alpha}), 1);
        // After the delete the window moves on to the next remaining location, Beta, in both its
        // boxes and its key.
        QCOMPARE(facility.text(NameBox), QStringLiteral("Beta"));
        QCOMPARE(facility.window->locationKey(), idOf(QStringLiteral("Beta")));
    }

    void leavingALocationStoresWhatItKeepsTogether_data()
    {
        QTest::addColumn<bool>("closing");
        // The same checks run for leaving by Next and by closing the window.
        QTest::newRow("Next") << false;
        QTest::newRow("Close") << true;
    }

    void leavingALocationStoresWhatItKeepsTogether()
    {
        QFETCH(bool, closing);
        FarmFixture farm;
        const FacilityView facility = openEditingAlpha(farm);
        // leave reports success: for closing, the unload result; for Next, whether the window
        // actually reached Beta.
        const auto leave = [&] {
            if (closing)
                return farm.mainWindow().windows().unload(WindowKey::Facility);
            facility.click(QStringLiteral("cmdNext"));
            return facility.text(NameBox) == QStringLiteral("Beta");
        };
        // The supply line is the last thing written.
        refuseWrites(QStringLiteral("INSERT"), QStringLiteral("tblTackInventory"));
        // The failed tack insert makes the whole leave fail, and the assertions below show the
        // city and the task are not kept either, so the three writes stand or fall together.
        QVERIFY(!leave());
        // The error message is named after the action that failed, "Closing Management" or "Next".
        QCOMPARE(farm.dialogs.lastMessage()->text,
                 errorboundary::messageFor(closing ? QStringLiteral("Closing Management") : QStringLiteral("Next")));
        QVERIFY(storedColumn(QStringLiteral("Alpha"), QStringLiteral("LocationCity")).toString().isEmpty());
        QCOMPARE(stored(QStringLiteral("tblTodoList"), QStringLiteral("Alpha")), 0);
        QCOMPARE(stored(QStringLiteral("tblTackInventory"), QStringLiteral("Alpha")), 0);
        // The window is as it was, with what was typed and taken.
        QCOMPARE(facility.text(NameBox), QStringLiteral("Alpha"));
        QCOMPARE(facility.text(QStringLiteral("Text1")), QStringLiteral("Lexington"));
        QCOMPARE(facility.text(QStringLiteral("txtDescription")), QStringLiteral("Farrier"));
        QCOMPARE(facility.text(QStringLiteral("txtItem")), QStringLiteral("Saddle"));

        allowWrites(QStringLiteral("tblTackInventory"));
        // With writes allowed again, the same leave succeeds and stores the city, the task and the
        // supply line once each.
        QVERIFY(leave());
        QCOMPARE(storedColumn(QStringLiteral("Alpha"), QStringLiteral("LocationCity")).toString(),
                 QStringLiteral("Lexington"));
        QCOMPARE(stored(QStringLiteral("tblTodoList"), QStringLiteral("Alpha")), 1);
        QCOMPARE(stored(QStringLiteral("tblTackInventory"), QStringLiteral("Alpha")), 1);
        // Only moving with Next is checked to clear the edit boxes; a closed window is not
        // inspected.
        if (!closing) {
            QVERIFY(facility.text(QStringLiteral("txtDescription")).isEmpty());
            QVERIFY(facility.text(QStringLiteral("txtItem")).isEmpty());
        }
    }

    void aNewLocationIsStoredWithTheLinesOfTheOneLeft()
    {
        FarmFixture farm;
        const FacilityView facility = openEditingAlpha(farm);
        // Adding a new location while Alpha's lines are still taken out means the save of Ridge
        // must also write them back to Alpha.
        facility.click(QStringLiteral("cmdAddNew"));
        facility.type(NameBox, QStringLiteral("Ridge"));
        refuseWrites(QStringLiteral("INSERT"), QStringLiteral("tblTackInventory"));
        facility.click(QStringLiteral("cmdSave"));
        // The failed tack insert aborts the save: Ridge is not stored, Alpha's task is not put
        // back, and adding mode continues with the boxes intact.
        QCOMPARE(farm.dialogs.lastMessage()->text, errorboundary::messageFor(QStringLiteral("Save Changes")));
        QCOMPARE(storedNames(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
        QCOMPARE(stored(QStringLiteral("tblTodoList"), QStringLiteral("Alpha")), 0);
        QVERIFY(isAdding(facility));
        QCOMPARE(facility.text(NameBox), QStringLiteral("Ridge"));
        QCOMPARE(facility.text(QStringLiteral("txtDescription")), QStringLiteral("Farrier"));

        allowWrites(QStringLiteral("tblTackInventory"));
        // The retry stores Ridge and returns both lines to Alpha, after which Ridge is current and
        // the task box is empty.
        facility.click(QStringLiteral("cmdSave"));
        QCOMPARE(storedNames(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Ridge")}));
        QCOMPARE(stored(QStringLiteral("tblTodoList"), QStringLiteral("Alpha")), 1);
        QCOMPARE(stored(QStringLiteral("tblTackInventory"), QStringLiteral("Alpha")), 1);
        QCOMPARE(facility.window->locationKey(), idOf(QStringLiteral("Ridge")));
        QVERIFY(facility.text(QStringLiteral("txtDescription")).isEmpty());
    }

    void aLineBeingEditedIsNotPutBackOnADeletedLocation()
    {
        FarmFixture farm;
        const FacilityView facility = openEditingAlpha(farm);
        const qint64 alpha = idOf(QStringLiteral("Alpha"));
        // A second task, Fence, is stored directly so the delete can be seen to leave Alpha's
        // other rows in place.
        db::run(QStringLiteral("INSERT INTO tblTodoList (LocationID, TaskDescription) VALUES (?, 'Fence')"), {alpha});
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        // Deleting Alpha while its task and item are taken out must not write them back under the
        // deleted id.
        facility.click(QStringLiteral("cmdDelete"));
        QCOMPARE(facility.text(NameBox), QStringLiteral("Beta"));
        // The deleted location's other rows stay; the lines being edited
        // stay in the boxes, for the location shown.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblTodoList WHERE LocationID = ?"), {alpha}), 1);
        // Saddle, taken out for editing, is not put back on Alpha, so the tack count for the
        // deleted id stays 0.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblTackInventory WHERE LocationID = ?"), {alpha}), 0);
        QCOMPARE(facility.text(QStringLiteral("txtDescription")), QStringLiteral("Farrier"));
        QCOMPARE(facility.text(QStringLiteral("txtItem")), QStringLiteral("Saddle"));
        // Adding the item from the boxes while Beta is shown files Saddle under Beta, which the
        // count after closing confirms.
        facility.click(QStringLiteral("cmdAddItem"));
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Facility));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblTodoList WHERE LocationID = ?"), {alpha}), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblTackInventory WHERE LocationID = ?"), {alpha}), 0);
        QCOMPARE(stored(QStringLiteral("tblTackInventory"), QStringLiteral("Beta")), 1);
    }

    void theDefaultBoxGivesItsAdviceWhenClicked()
    {
        FarmFixture farm;
        addLocation(QStringLiteral("Home Barn"));
        const FacilityView facility = FacilityView::open(farm);
        auto* box = control<QCheckBox>(facility.window, QStringLiteral("chkDefault"));
        // Each mouse click gives the advice, whether it checks or clears the box, so two clicks
        // give two identical messages.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList(2, QStringLiteral("It is recomended that you have only one default location.")));
        box->setFocus();
        // Toggling by the keyboard changes the box without the advice, so the count of shown
        // dialogs stays at 2.
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        QCOMPARE(farm.dialogs.shown().size(), 2);
        facility.click(QStringLiteral("cmdSave"));
        // The checked default box is stored as -1 in Priority on save.
        QCOMPARE(storedColumn(QStringLiteral("Home Barn"), QStringLiteral("Priority")).toInt(), -1);
    }

    // Each boarding charge that holds an amount is rewritten as currency
    // text, whatever the boxes before it hold.
    void eachBoardingChargeShowsAsCurrencyOnItsOwn()
    {
        FarmFixture farm;
        // The US desk locale is held in a local for the whole test, so the expected currency texts
        // use its format.
        const DeskLocale us(DeskLocale::us());
        addLocation(QStringLiteral("Home Barn"));
        const FacilityView facility = FacilityView::open(farm);
        // "call" is no amount and the empty box holds nothing, so both stay as typed while the
        // other four become currency.
        const QStringList typed = {"350", "call", "10", "", "1200", "5"};
        const QStringList shown = {"$350.00", "call", "$10.00", "", "$1,200.00", "$5.00"};
        for (int i = 0; i < 6; ++i)
            facility.box(ChargeBoxes[i])->setText(typed[i]);
        QFocusEvent leave(QEvent::FocusOut);
        // One focus-out on the first box is enough to rewrite all six, which shows each box is
        // formatted on its own regardless of the texts before it.
        QCoreApplication::sendEvent(facility.box(ChargeBoxes[0]), &leave);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(facility.text(ChargeBoxes[i]), shown[i]);
    }

    // A boarding charge is stored as the desk's currency text, as shown; a
    // text that is no amount on the desk is refused by its box, and nothing
    // is stored: neither it, nor the other boxes, nor the move away.
    void boardingChargesAreStoredAsShownOrRefused_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("typed");
        // An empty stored value marks a refused row, whose expected message is then non-empty; an
        // accepted row has an empty message.
        QTest::addColumn<QString>("stored");   // empty: refused with the message
        QTest::addColumn<QString>("message");
        const QString notAnAmount = QStringLiteral("The boarding charge/day of box stalls must be an amount of money.\n"
                                                   "Enter an amount such as 1,234.56.");
        const QString notAnAmountDe = QStringLiteral("The boarding charge/day of box stalls must be an amount of money.\n"
                                                     "Enter an amount such as 1.234,56.");
        QTest::newRow("us, letters") << "en_US" << "abc" << "" << notAnAmount;
        // In the US format a group separator right after a leading 0, as in "0,125", is not
        // accepted as an amount.
        QTest::newRow("us, a group after 0") << "en_US" << "0,125" << "" << notAnAmount;
        // The limit is 999,999,999.99, so 1000000000 is refused with a message quoting the typed
        // text and the largest amount.
        QTest::newRow("us, too large") << "en_US" << "1000000000" << ""
                                       << "\"1000000000\" is too large: the largest amount kept is $999,999,999.99.";
        QTest::newRow("us, an amount") << "en_US" << "1,234.5" << "$1,234.50" << "";
        QTest::newRow("de, letters") << "de_DE" << "abc" << "" << notAnAmountDe;
        // On the German desk "12.50" is refused, as the dot is a group separator there.
        QTest::newRow("de, a US amount") << "de_DE" << "12.50" << "" << notAnAmountDe;
        QTest::newRow("de, a group after 0") << "de_DE" << "0.125" << "" << notAnAmountDe;
        QTest::newRow("de, too large") << "de_DE" << "1000000000" << ""
                                       << "\"1000000000\" is too large: the largest amount kept is 999.999.999,99\u00a0€.";
        // A German amount is stored in the German currency text, with a no-break space before the
        // euro sign.
        QTest::newRow("de, an amount") << "de_DE" << "1.234,5" << "1.234,50\u00a0€" << "";
    }
    void boardingChargesAreStoredAsShownOrRefused()
    {
        QFETCH(QString, desk);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        FarmFixture farm;
        const DeskLocale onDesk(desk == QLatin1String("de_DE") ? DeskLocale::german() : DeskLocale::us());
        addLocation(QStringLiteral("Home Barn"));
        addLocation(QStringLiteral("West Barn"));
        // A text stored before, shown as it is and left alone, is no change;
        // it is named as the location is shown.
        db::run(QStringLiteral("UPDATE tblLocation SET IndoorPerMonth = 'call us', IndoorPerDay = '$10.00'"));
        const FacilityView facility = FacilityView::open(farm);
        // The warning about the stored non-amount is delivered through a queued call, so posted
        // MetaCall events are sent before checking it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The boarding charge/month of box stalls of the location \"Home Barn\" is "
                                            "stored as \"call us\", which is no amount of money.\rIt stays as it is "
                                            "stored until an amount is typed in its place.")});
        farm.dialogs.forgetShown();
        // Text12, the pasture charge per day, is set to 5 to show whether other boxes are stored
        // along with Text7.
        const QString five = desk == QLatin1String("de_DE") ? QStringLiteral("5,00\u00a0€") : QStringLiteral("$5.00");
        facility.type(QStringLiteral("Text7"), typed);
        facility.type(QStringLiteral("Text12"), QStringLiteral("5"));
        facility.click(QStringLiteral("cmdSave"));
        // The unreadable stored text in IndoorPerMonth is never rewritten, in either the accepted
        // or the refused case.
        QCOMPARE(storedColumn(QStringLiteral("Home Barn"), QStringLiteral("IndoorPerMonth")).toString(),
                 QStringLiteral("call us"));
        if (message.isEmpty()) {
            QVERIFY(farm.dialogs.shown().isEmpty());
            // An accepted amount is stored in IndoorPerDay as currency text, and Text7 shows
            // exactly the stored text.
            QCOMPARE(storedColumn(QStringLiteral("Home Barn"), QStringLiteral("IndoorPerDay")).toString(), stored);
            QCOMPARE(storedColumn(QStringLiteral("Home Barn"), QStringLiteral("PasturePerDay")).toString(), five);
            QCOMPARE(facility.text(QStringLiteral("Text7")), stored);
            return;
        }
        // After the refused Save, Next is tried too; it must also be refused and not leave the
        // location.
        facility.click(QStringLiteral("cmdNext"));
        // Two identical messages: one from Save and one from the refused Next.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList(2, message));
        QCOMPARE(facility.text(QStringLiteral("Text28")), QStringLiteral("Home Barn"));
        QCOMPARE(storedColumn(QStringLiteral("Home Barn"), QStringLiteral("IndoorPerDay")).toString(),
                 QStringLiteral("$10.00"));
        // Nothing is stored: IndoorPerDay keeps its old value, PasturePerDay stays null, and both
        // boxes keep what was typed.
        QVERIFY(storedColumn(QStringLiteral("Home Barn"), QStringLiteral("PasturePerDay")).isNull());
        QCOMPARE(facility.text(QStringLiteral("Text7")), typed);
        QCOMPARE(facility.text(QStringLiteral("Text12")), QStringLiteral("5"));
    }

    void theOpenersShowThisWindow()
    {
        FarmFixture farm;
        addLocation(QStringLiteral("Home Barn"), true);
        Form* start = farm.open(WindowKey::StartPage);
        // The start page's cmdBudget button is one of the ways this window is opened.
        QTest::mouseClick(control<QPushButton>(start, QStringLiteral("cmdBudget")), Qt::LeftButton);
        auto* facility = farm.mainWindow().windows().find<FacilityWindow>();
        QVERIFY(facility && facility->isVisible());
        // The window opened this way shows the default location.
        QCOMPARE(facility->locationKey(), idOf(QStringLiteral("Home Barn")));
    }
};

BRINDLEWICK_TEST_CLASS(LocationsTest)
#include "tst_locations.moc"
