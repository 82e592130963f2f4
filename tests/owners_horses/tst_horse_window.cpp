/*
 * Drives the horse window through HorseWindowDriver. prepareFarm readies the farm, and
 * addHorseFromStartPage or openHorseWindow opens the window. HorseView types into boxes, clicks
 * buttons and reads texts and enabled states by object name. After each action the tests check the
 * stored rows, the shared farm.state fields and the messages collected in farm.dialogs. Text5,
 * Text9 and Text10 hold the birth date, breeder and markings, as anEditedHorseIsSavedInPlace
 * shows.
 */
#include "DeskLocale.h"
#include "HorseWindowDriver.h"
#include "TestMain.h"

#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace farmbuilder;
using namespace horsewindow;

// New horses, the checks and the store.
class HorseWindowTest : public QObject {
    Q_OBJECT

private slots:
    void newHorseFromTheStartPage()
    {
        FarmFixture farm;
        prepareFarm(farm);
        const int older = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        // A new horse from the start page begins with the owner chosen there, at 100 percent, and
        // an empty name.
        HorseView horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Smith"));
        QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("100"));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QString());
        // The browsing-only buttons stay off while the new horse is unsaved.
        for (const QString& button : browsingOnlyButtons)
            QVERIFY2(!horse.enabled(button), qPrintable(button));
        QVERIFY(horse.enabled(QStringLiteral("cmdSave")) && horse.enabled(QStringLiteral("cmdClose"))
                && horse.enabled(QStringLiteral("cmdLocationShow")));

        // With only a name given, fillRequired leaves a fee that is stored as 350.
        horse.fillRequired(QStringLiteral("Blaze"));
        horse.click(QStringLiteral("cmdSave"));

        // No message means the save passed both the checks and the store.
        QVERIFY(farm.dialogs.shown().isEmpty());
        const int id = db::scalar(QStringLiteral("SELECT HorseID FROM tblHorseInfo WHERE HorseName = 'Blaze'")).toInt();
        QVERIFY(id > older);
        QCOMPARE(horseColumn(id, QStringLiteral("OwnerName")).toString(), QStringLiteral("Smith"));
        QCOMPARE(horseColumn(id, QStringLiteral("BoardingFee")).toInt(), 350);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblMultiOwner WHERE OwnerID = 'Smith' AND HorseID = ? "
                                      "AND Percent = 100"), {id}), 1);
        // After the save the window is no longer adding: the new horse is current and the
        // new-horse flag is cleared.
        QCOMPARE(farm.state.CurHorseID, id);
        QCOMPARE(farm.state.ModeStr, OpenMode::None);
        QVERIFY(!farm.state.NewHorseFlag);
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Blaze"));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Smith"));
        QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("100"));
        // The boxes are reloaded from the stored row, so the fee comes back as currency text.
        QCOMPARE(horse.text(QStringLiteral("txtBoarding")), QStringLiteral("$350.00"));
        for (const QString& button : browsingOnlyButtons)
            QVERIFY2(horse.enabled(button), qPrintable(button));

        // Now by creating owner: Ann's Dusty, then Smith's Blaze.
        horse.click(QStringLiteral("cmdPrevious"));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Dusty"));
    }

    // A name of one blank is a name: it passes the check and is stored as
    // typed, as are blanks typed into another text box.
    void aHorseNamedWithOneBlankIsStoredAsTyped()
    {
        FarmFixture farm;
        prepareFarm(farm);
        HorseView horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        horse.fillRequired(QStringLiteral(" "));
        // Text10 is the markings box, and its two blanks are kept.
        horse.type(QStringLiteral("Text10"), QStringLiteral("  "));
        horse.click(QStringLiteral("cmdSave"));
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo WHERE HorseName = ' '")), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Markings FROM tblHorseInfo WHERE HorseName = ' '")).toString(),
                 QStringLiteral("  "));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral(" "));
        // The shared state keeps the name untrimmed as well.
        QCOMPARE(farm.state.CurHorseName, QStringLiteral(" "));
    }

    void newHorseFromAddNewBelongsToTheOwnerShown()
    {
        FarmFixture farm;
        prepareFarm(farm);
        addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        HorseView horse = openHorseWindow(farm);
        // The box is checked before Add New to show that Add New clears it.
        control<QCheckBox>(horse.window, QStringLiteral("chkTraining(3)"))->setChecked(true);
        horse.click(QStringLiteral("cmdAddNew"));
        // Add New starts a new horse: the flag is set, Next is disabled, and the owner of the
        // entry shown is filled in at 100 percent.
        QVERIFY(farm.state.NewHorseFlag);
        QVERIFY(!horse.enabled(QStringLiteral("cmdNext")));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Ann"));
        QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("100"));
        QVERIFY(!control<QCheckBox>(horse.window, QStringLiteral("chkTraining(3)"))->isChecked());

        // The second argument is the fee text.
        horse.fillRequired(QStringLiteral("Comet"), QStringLiteral("$1,200.50"));
        // chkInfo(1) is stored as Insured, -1 when checked.
        control<QCheckBox>(horse.window, QStringLiteral("chkInfo(1)"))->setChecked(true);
        horse.click(QStringLiteral("cmdSave"));

        const int id = db::scalar(QStringLiteral("SELECT HorseID FROM tblHorseInfo WHERE HorseName = 'Comet'")).toInt();
        QVERIFY(id > 0);
        QCOMPARE(horseColumn(id, QStringLiteral("BoardingFee")).toDouble(), 1200.5);
        QCOMPARE(horseColumn(id, QStringLiteral("Insured")).toInt(), -1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblMultiOwner WHERE OwnerID = 'Ann' AND HorseID = ?"), {id}),
                 1);
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Comet"));
        QCOMPARE(horse.text(QStringLiteral("txtBoarding")), QStringLiteral("$1,200.50"));
    }

    void validationMessagesComeInOrder_data()
    {
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Each row empties two boxes, and only the message for the earlier one is shown.
        QTest::newRow("name") << QStringList{"txtHorseName", "cboBreed"} << "You must have a horse name!"
                              << "txtHorseName";
        // No focus is checked for the owner row.
        QTest::newRow("owner") << QStringList{"txtOwner", "cboSex"} << "You must have an Owner Selected!" << "";
        QTest::newRow("breed") << QStringList{"cboBreed", "cboSex"}
                               << "You must have a breed selected. If you do not see a breed you would like in "
                                  "the list, click on the Breed Button in the toolbar to add a breed."
                               << "cboBreed";
        QTest::newRow("sex") << QStringList{"cboSex", "txtBoarding"} << "You must have a Sex Selected!" << "cboSex";
        QTest::newRow("location") << QStringList{"cboLocation"}
                                  << "A location must be selected. You may add a new location by clicking on the "
                                     "Horse Location Button Below."
                                  << "cboLocation";
        QTest::newRow("fee") << QStringList{"txtBoarding"}
                             << desk::refusedAmount("Boarding Feed must be numeric. You may enter a zero.")
                             << "txtBoarding";
    }
    void validationMessagesComeInOrder()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        FarmFixture farm;
        prepareFarm(farm);
        HorseView horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        horse.fillRequired(QStringLiteral("Blaze"));
        for (const QString& box : emptied)
            horse.type(box, QString());
        // Focus is first put on another box, so moving it to the refused box can be seen.
        horse.line(QStringLiteral("Text9"))->setFocus();
        horse.click(QStringLiteral("cmdSave"));

        QCOMPARE(farm.dialogs.messageTexts(), QStringList{message});
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Brindlewick"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::None);
        if (!focus.isEmpty())
            QCOMPARE(horse.window->focusWidget()->objectName(), focus);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 0);
        // saveFailed reports the refusal; the window stays adding, with Next off and nothing
        // stored.
        QVERIFY(horse.window->saveFailed());
        QVERIFY(!horse.enabled(QStringLiteral("cmdNext")));
        QCOMPARE(farm.state.ModeStr, OpenMode::AddHorse);
    }

    void aFeeThatIsNoAmountKeepsTheHorsePending()
    {
        FarmFixture farm;
        prepareFarm(farm);
        HorseView horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        // The fee abc passes the checks, but the conversion refuses it.
        horse.fillRequired(QStringLiteral("Blaze"), QStringLiteral("abc"));
        horse.click(QStringLiteral("cmdSave"));
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{desk::refusedAmount("Boarding Feed must be numeric. You may enter a zero.")});
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 0);
        // The horse stays pending with Add New off, so the typed boxes can be corrected and saved
        // again.
        QVERIFY(farm.state.NewHorseFlag);
        QVERIFY(!horse.enabled(QStringLiteral("cmdAddNew")));

        horse.type(QStringLiteral("txtBoarding"), QStringLiteral("0"));
        horse.click(QStringLiteral("cmdSave"));
        // There is still one message, because the second save added none.
        QCOMPARE(farm.dialogs.shown().size(), 1);
        // The table was empty, so the stored horse has HorseID 1.
        QCOMPARE(horseColumn(1, QStringLiteral("BoardingFee")).toInt(), 0);
        QCOMPARE(horse.text(QStringLiteral("txtBoarding")), QStringLiteral("$0.00"));
    }

    void aRefusedStoreSaysWhyAndKeepsNeitherRow()
    {
        FarmFixture farm;
        prepareFarm(farm);
        // The trigger aborts every share insert, so storing the new horse fails at its share.
        db::run(QStringLiteral("CREATE TRIGGER noShares BEFORE INSERT ON tblMultiOwner "
                               "BEGIN SELECT RAISE(ABORT, 'shares are locked'); END"));
        HorseView horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        horse.fillRequired(QStringLiteral("Blaze"));
        horse.click(QStringLiteral("cmdSave"));

        const QStringList messages = farm.dialogs.messageTexts();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first(), QStringLiteral("The new horse could not be stored."));
        // The details carry the database's error text.
        QVERIFY(farm.dialogs.lastMessage()->details.contains(QStringLiteral("shares are locked")));
        // No horse row remains, though only the share insert was aborted.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 0);
        QVERIFY(farm.state.NewHorseFlag);
        QVERIFY(!horse.enabled(QStringLiteral("cmdAddNew")));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Blaze"));
    }

    void anEditedHorseIsSavedInPlace()
    {
        FarmFixture farm;
        prepareFarm(farm);
        addHorse(QStringLiteral("Amber"), QStringLiteral("Smith"));
        const int blaze = addHorse(QStringLiteral("Blaze"), QStringLiteral("Smith"));
        addHorse(QStringLiteral("Comet"), QStringLiteral("Smith"));
        // The window opens on Amber; all three horses share one owner, so they follow in adding
        // order.
        HorseView horse = openHorseWindow(farm);
        horse.click(QStringLiteral("cmdNext"));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Blaze"));
        QCOMPARE(farm.state.CurHorseID, blaze);
        QCOMPARE(horse.text(QStringLiteral("txtBoarding")), QStringLiteral("$350.00"));

        horse.type(QStringLiteral("Text10"), QStringLiteral("Blaze face"));
        horse.type(QStringLiteral("txtBoarding"), QStringLiteral("300"));
        // The birth date is stored as a date and shown back in the form it was typed.
        horse.type(QStringLiteral("Text5"), QStringLiteral("3/9/2004"));
        horse.click(QStringLiteral("cmdSave"));

        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(horseColumn(blaze, QStringLiteral("Markings")).toString(), QStringLiteral("Blaze face"));
        QCOMPARE(horseColumn(blaze, QStringLiteral("BoardingFee")).toInt(), 300);
        QCOMPARE(horseColumn(blaze, QStringLiteral("BirthDate")).toString(), QStringLiteral("2004-03-09"));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Blaze"));
        QCOMPARE(horse.text(QStringLiteral("Text5")), QStringLiteral("3/9/2004"));
        QCOMPARE(horse.text(QStringLiteral("txtBoarding")), QStringLiteral("$300.00"));

        // Next on the last entry stores it and stays.
        horse.click(QStringLiteral("cmdNext"));
        horse.type(QStringLiteral("Text9"), QStringLiteral("Oak Farm"));
        horse.click(QStringLiteral("cmdNext"));
        // Comet was the last entry, so the second Next stored the breeder and left Comet shown.
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Comet"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Breeder FROM tblHorseInfo WHERE HorseName = 'Comet'")).toString(),
                 QStringLiteral("Oak Farm"));
    }

    void nothingToSaveWithoutAnEntry()
    {
        FarmFixture farm;
        prepareFarm(farm);
        // There are no horses, so the window opens without an entry, and filling the boxes does
        // not create one.
        HorseView horse = openHorseWindow(farm);
        horse.fillRequired(QStringLiteral("Blaze"));
        horse.type(QStringLiteral("txtOwner"), QStringLiteral("Smith"));
        horse.click(QStringLiteral("cmdSave"));
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("There is no horse record to save. Click on \"Add New\" to begin a new horse.")});
        QVERIFY(horse.window->saveFailed());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 0);
    }

    void nextWithoutANameStays()
    {
        FarmFixture farm;
        prepareFarm(farm);
        addHorse(QStringLiteral("Amber"), QStringLiteral("Smith"));
        addHorse(QStringLiteral("Blaze"), QStringLiteral("Smith"));
        HorseView horse = openHorseWindow(farm);
        horse.type(QStringLiteral("txtHorseName"), QString());
        horse.click(QStringLiteral("cmdNext"));
        // Next refuses with the name message and stays on Amber, whose row is not rewritten.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{QStringLiteral("You must have a horse name!")});
        QCOMPARE(horse.text(QStringLiteral("Text9")), QString());
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Smith"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT HorseName FROM tblHorseInfo WHERE HorseID = 1")).toString(),
                 QStringLiteral("Amber"));
        horse.click(QStringLiteral("cmdPrevious"));
        // Previous is refused the same way, which adds a second message.
        QCOMPARE(farm.dialogs.messageTexts().size(), 2);
    }

    void aHorseWithTwoOwnersIsListedTwice()
    {
        FarmFixture farm;
        prepareFarm(farm);
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        // Only Ann's share exists here, so it alone becomes 66.667.
        db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 66.667"));
        ownerhorse::addShare(QStringLiteral("Bob"), dusty, 33.333);
        HorseView horse = openHorseWindow(farm);
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Ann"));
        // Percents are shown with their three decimals.
        QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("66.667"));
        horse.click(QStringLiteral("cmdNext"));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Dusty"));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Bob"));
        QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("33.333"));
        // Stepping to Bob's share keeps the horse and changes the current owner.
        QCOMPARE(farm.state.CurOwnerName, QStringLiteral("Bob"));
        QCOMPARE(farm.state.CurHorseID, dusty);
    }
};

BRINDLEWICK_TEST_CLASS(HorseWindowTest)
#include "tst_horse_window.moc"
