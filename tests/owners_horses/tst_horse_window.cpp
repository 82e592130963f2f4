#include "FarmFixture.h"
#include "HorseFarm.h"
#include "TestMain.h"

#include "common/General.h"
#include "main_window/MDIForm1.h"
#include "owners_horses/frmAddHorse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace horsefarm;

namespace {

const QStringList browsingOnlyButtons = {
    "cmdAddNew", "cmdBreeding", "cmdDelete", "cmdPedegree", "cmdFeeding", "cmdHorseHealth", "cmdNext",
    "cmdPerformance", "cmdPicture", "cmdSearch", "cmdPrevious", "cmdMulti", "cmdDeletePicture"};

// The horse window of a farm, driven through its controls.
struct HorseWindow {
    FarmFixture& farm;
    frmAddHorse* window;

    QLineEdit* line(const QString& name) const { return control<QLineEdit>(window, name); }
    QComboBox* combo(const QString& name) const { return control<QComboBox>(window, name); }
    QString text(const QString& name) const
    {
        if (auto* box = window->findChild<QComboBox*>(name))
            return box->currentText();
        return line(name)->text();
    }
    void type(const QString& name, const QString& value) const
    {
        if (auto* box = window->findChild<QComboBox*>(name))
            box->setEditText(value);
        else
            line(name)->setText(value);
    }
    void click(const QString& name) const
    {
        QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton);
    }
    bool enabled(const QString& name) const { return control<QPushButton>(window, name)->isEnabled(); }
    bool isOpen() const { return farm.mainWindow().windows().isLoaded(QStringLiteral("frmAddHorse")); }
    // Fills the six required boxes.
    void fillRequired(const QString& name, const QString& fee = QStringLiteral("350")) const
    {
        type(QStringLiteral("txtHorseName"), name);
        type(QStringLiteral("cboBreed"), QStringLiteral("Arabian"));
        type(QStringLiteral("cboSex"), QStringLiteral("Mare"));
        type(QStringLiteral("cboLocation"), QStringLiteral("Home Barn"));
        type(QStringLiteral("txtBoarding"), fee);
    }
};

HorseWindow openHorseWindow(FarmFixture& farm)
{
    return {farm, qobject_cast<frmAddHorse*>(farm.open(QStringLiteral("frmAddHorse")))};
}

// What the start page's "Add a Horse" does for its owner.
HorseWindow addHorseFromStartPage(FarmFixture& farm, const QString& owner)
{
    General::CurOwnerName = owner;
    General::ModeStr = QStringLiteral("Add Horse");
    HorseWindow horse = openHorseWindow(farm);
    General::NewHorseFlag = true;
    General::NewHorseRecord(farm.mainWindow().windows());
    horse.window->handOverNewHorseOwner(General::CurOwnerName);
    return horse;
}

// A farm with its default location and the owner Smith.
void prepareFarm(FarmFixture& farm)
{
    farm.upgradeOwnership();
    addLocation(QStringLiteral("Home Barn"), true);
    addOwner(QStringLiteral("Smith"));
}

} // namespace

class HorseWindowTest : public QObject {
    Q_OBJECT

private slots:
    void newHorseFromTheStartPage()
    {
        FarmFixture farm;
        prepareFarm(farm);
        const int older = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        HorseWindow horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Smith"));
        QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("100"));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QString());
        for (const QString& button : browsingOnlyButtons)
            QVERIFY2(!horse.enabled(button), qPrintable(button));
        QVERIFY(horse.enabled(QStringLiteral("cmdSave")) && horse.enabled(QStringLiteral("cmdClose"))
                && horse.enabled(QStringLiteral("cmdLocationShow")));

        horse.fillRequired(QStringLiteral("Blaze"));
        horse.click(QStringLiteral("cmdSave"));

        QVERIFY(farm.dialogs.shown().isEmpty());
        const int id = db::scalar(QStringLiteral("SELECT HorseID FROM tblHorseInfo WHERE HorseName = 'Blaze'")).toInt();
        QVERIFY(id > older);
        QCOMPARE(horseColumn(id, QStringLiteral("OwnerName")).toString(), QStringLiteral("Smith"));
        QCOMPARE(horseColumn(id, QStringLiteral("BoardingFee")).toInt(), 350);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblMultiOwner WHERE OwnerID = 'Smith' AND HorseID = ? "
                                      "AND Percent = 100"), {id}), 1);
        QCOMPARE(General::CurHorseID, id);
        QCOMPARE(General::ModeStr, QString());
        QVERIFY(!General::NewHorseFlag);
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Blaze"));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Smith"));
        QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("100"));
        QCOMPARE(horse.text(QStringLiteral("txtBoarding")), QStringLiteral("$350.00"));
        for (const QString& button : browsingOnlyButtons)
            QVERIFY2(horse.enabled(button), qPrintable(button));

        // Now by creating owner: Ann's Dusty, then Smith's Blaze.
        horse.click(QStringLiteral("cmdPrevious"));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Dusty"));
    }

    void newHorseFromAddNewBelongsToTheOwnerShown()
    {
        FarmFixture farm;
        prepareFarm(farm);
        addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        HorseWindow horse = openHorseWindow(farm);
        control<QCheckBox>(horse.window, QStringLiteral("chkTraining(3)"))->setChecked(true);
        horse.click(QStringLiteral("cmdAddNew"));
        QVERIFY(General::NewHorseFlag);
        QVERIFY(!horse.enabled(QStringLiteral("cmdNext")));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Ann"));
        QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("100"));
        QVERIFY(!control<QCheckBox>(horse.window, QStringLiteral("chkTraining(3)"))->isChecked());

        horse.fillRequired(QStringLiteral("Comet"), QStringLiteral("$1,200.50"));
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
        QTest::newRow("name") << QStringList{"txtHorseName", "cboBreed"} << "You must have a horse name!"
                              << "txtHorseName";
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
        QTest::newRow("fee") << QStringList{"txtBoarding"} << "Boarding Feed must be numeric. You may enter a zero."
                             << "txtBoarding";
    }
    void validationMessagesComeInOrder()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        FarmFixture farm;
        prepareFarm(farm);
        HorseWindow horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        horse.fillRequired(QStringLiteral("Blaze"));
        for (const QString& box : emptied)
            horse.type(box, QString());
        horse.click(QStringLiteral("cmdSave"));

        QCOMPARE(farm.dialogs.messageTexts(), QStringList{message});
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Brindlewick"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::None);
        if (!focus.isEmpty())
            QCOMPARE(horse.window->focusWidget()->objectName(), focus);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 0);
        QVERIFY(horse.window->saveFailed());
        QVERIFY(!horse.enabled(QStringLiteral("cmdNext")));
        QCOMPARE(General::ModeStr, QStringLiteral("Add Horse"));
    }

    void aFeeThatIsNoAmountKeepsTheHorsePending()
    {
        FarmFixture farm;
        prepareFarm(farm);
        HorseWindow horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        horse.fillRequired(QStringLiteral("Blaze"), QStringLiteral("abc"));
        horse.click(QStringLiteral("cmdSave"));
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("Boarding Feed must be numeric. You may enter a zero.")});
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 0);
        QVERIFY(General::NewHorseFlag);
        QVERIFY(!horse.enabled(QStringLiteral("cmdAddNew")));

        horse.type(QStringLiteral("txtBoarding"), QStringLiteral("0"));
        horse.click(QStringLiteral("cmdSave"));
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QCOMPARE(horseColumn(1, QStringLiteral("BoardingFee")).toInt(), 0);
        QCOMPARE(horse.text(QStringLiteral("txtBoarding")), QStringLiteral("$0.00"));
    }

    void aRefusedStoreSaysWhyAndKeepsNeitherRow()
    {
        FarmFixture farm;
        prepareFarm(farm);
        db::run(QStringLiteral("CREATE TRIGGER noShares BEFORE INSERT ON tblMultiOwner "
                               "BEGIN SELECT RAISE(ABORT, 'shares are locked'); END"));
        HorseWindow horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        horse.fillRequired(QStringLiteral("Blaze"));
        horse.click(QStringLiteral("cmdSave"));

        const QStringList messages = farm.dialogs.messageTexts();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().startsWith(QStringLiteral("The new horse could not be stored.\r\n")));
        QVERIFY(messages.first().contains(QStringLiteral("shares are locked")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 0);
        QVERIFY(General::NewHorseFlag);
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
        HorseWindow horse = openHorseWindow(farm);
        horse.click(QStringLiteral("cmdNext"));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Blaze"));
        QCOMPARE(General::CurHorseID, blaze);
        QCOMPARE(horse.text(QStringLiteral("txtBoarding")), QStringLiteral("$250.00"));

        horse.type(QStringLiteral("Text10"), QStringLiteral("Blaze face"));
        horse.type(QStringLiteral("txtBoarding"), QStringLiteral("300"));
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
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Comet"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Breeder FROM tblHorseInfo WHERE HorseName = 'Comet'")).toString(),
                 QStringLiteral("Oak Farm"));
    }

    void nextWithoutANameStays()
    {
        FarmFixture farm;
        prepareFarm(farm);
        addHorse(QStringLiteral("Amber"), QStringLiteral("Smith"));
        addHorse(QStringLiteral("Blaze"), QStringLiteral("Smith"));
        HorseWindow horse = openHorseWindow(farm);
        horse.type(QStringLiteral("txtHorseName"), QString());
        horse.click(QStringLiteral("cmdNext"));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{QStringLiteral("You must have a horse name!")});
        QCOMPARE(horse.text(QStringLiteral("Text9")), QString());
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Smith"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT HorseName FROM tblHorseInfo WHERE HorseID = 1")).toString(),
                 QStringLiteral("Amber"));
        horse.click(QStringLiteral("cmdPrevious"));
        QCOMPARE(farm.dialogs.messageTexts().size(), 2);
    }

    void aHorseWithTwoOwnersIsListedTwice()
    {
        FarmFixture farm;
        prepareFarm(farm);
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 66.667"));
        ownerhorse::addShare(QStringLiteral("Bob"), dusty, 33.333);
        HorseWindow horse = openHorseWindow(farm);
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Ann"));
        QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("66.667"));
        horse.click(QStringLiteral("cmdNext"));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Dusty"));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Bob"));
        QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("33.333"));
        QCOMPARE(General::CurOwnerName, QStringLiteral("Bob"));
        QCOMPARE(General::CurHorseID, dusty);
    }

    void searchFindsOrShowsTheFirstEntry_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("shown");
        QTest::newRow("found") << "BLAZE" << QStringList{} << "Blaze";
        QTest::newRow("not found") << "Nope" << QStringList{"Unable to locate requested Horse.", "Not Found"}
                                   << "Amber";
        QTest::newRow("empty after a failed find") << "" << QStringList{"Must enter a Horse Name.", "Not Found"}
                                                   << "Amber";
    }
    void searchFindsOrShowsTheFirstEntry()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, messages);
        QFETCH(QString, shown);
        FarmFixture farm;
        prepareFarm(farm);
        addHorse(QStringLiteral("Amber"), QStringLiteral("Smith"));
        addHorse(QStringLiteral("Blaze"), QStringLiteral("Ann"));
        addHorse(QStringLiteral("Comet"), QStringLiteral("Smith"));
        HorseWindow horse = openHorseWindow(farm);
        horse.click(QStringLiteral("cmdNext"));
        horse.click(QStringLiteral("cmdNext"));
        farm.dialogs.queueInput(answer);
        horse.click(QStringLiteral("cmdSearch"));

        QCOMPARE(farm.dialogs.shown().first().text, QStringLiteral("Name of Horse to find:"));
        QCOMPARE(farm.dialogs.messageTexts(), messages);
        if (messages.size() == 2 && !answer.isEmpty())
            QCOMPARE(farm.dialogs.shown().at(1).title, QStringLiteral("Not Found"));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), shown);
        QCOMPARE(General::CurHorseName, shown);
        QCOMPARE(General::CurOwnerName, horse.text(QStringLiteral("txtOwner")));
    }

    void deletingTheOnlyHorseClosesTheWindow()
    {
        FarmFixture farm;
        prepareFarm(farm);
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Smith"));
        db::run(QStringLiteral("INSERT INTO tblVaccination (HorseID) VALUES (?)"), {dusty});
        HorseWindow horse = openHorseWindow(farm);

        farm.dialogs.queueAnswer(dialogs::Answer::No);
        horse.click(QStringLiteral("cmdDelete"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 1);
        QVERIFY(horse.isOpen());

        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        horse.click(QStringLiteral("cmdDelete"));
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("This will delete the horse! Do you wish to continue?"));
        QCOMPARE(farm.dialogs.lastMessage()->buttons, dialogs::Buttons::YesNo);
        QVERIFY(!horse.isOpen());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblMultiOwner")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblVaccination WHERE HorseID = ?"), {dusty}), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")), 1);
        QCOMPARE(General::CurHorseName, QString());
    }

    void deletingAHorseShowsTheFirstEntry()
    {
        FarmFixture farm;
        prepareFarm(farm);
        addHorse(QStringLiteral("Amber"), QStringLiteral("Ann"));
        addHorse(QStringLiteral("Blaze"), QStringLiteral("Smith"));
        HorseWindow horse = openHorseWindow(farm);
        horse.click(QStringLiteral("cmdNext"));
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        horse.click(QStringLiteral("cmdDelete"));
        QVERIFY(horse.isOpen());
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Amber"));
        QCOMPARE(General::CurHorseName, QStringLiteral("Amber"));
        QCOMPARE(General::CurOwnerName, QStringLiteral("Ann"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 1);
    }

    void closeInAddHorseModeAsksToSave()
    {
        FarmFixture farm;
        prepareFarm(farm);
        HorseWindow horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        horse.click(QStringLiteral("cmdClose"));
        QCOMPARE(farm.dialogs.shown().first().text, QStringLiteral("Save Horse Information?"));
        QCOMPARE(farm.dialogs.shown().first().title, QStringLiteral("Save"));
        QCOMPARE(farm.dialogs.shown().first().icon, dialogs::Icon::Critical);
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("You must have a horse name!"));
        QVERIFY(horse.isOpen());

        horse.type(QStringLiteral("txtHorseName"), QStringLiteral("Blaze"));
        farm.dialogs.queueAnswer(dialogs::Answer::No);
        horse.click(QStringLiteral("cmdClose"));
        QVERIFY(!horse.isOpen());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 0);
    }

    void closeStoresEditsUnchecked()
    {
        FarmFixture farm;
        prepareFarm(farm);
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Smith"));
        HorseWindow horse = openHorseWindow(farm);
        horse.type(QStringLiteral("Text10"), QStringLiteral("Snip"));
        horse.type(QStringLiteral("cboBreed"), QString());
        horse.click(QStringLiteral("cmdClose"));
        QVERIFY(farm.dialogs.shown().isEmpty());
        QVERIFY(!horse.isOpen());
        QCOMPARE(horseColumn(dusty, QStringLiteral("Markings")).toString(), QStringLiteral("Snip"));
        QVERIFY(horseColumn(dusty, QStringLiteral("Breed")).isNull());
    }

    void feeBoxShowsCurrencyWhenLeft_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("amount") << "1200" << "$1,200.00";
        QTest::newRow("not a number") << "abc" << "abc";
    }
    void feeBoxShowsCurrencyWhenLeft()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        FarmFixture farm;
        prepareFarm(farm);
        HorseWindow horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        QLineEdit* fee = horse.line(QStringLiteral("txtBoarding"));
        fee->setFocus();
        fee->selectAll();
        QTest::keyClicks(fee, typed);
        QTest::keyClick(fee, Qt::Key_Return);
        QCOMPARE(fee->text(), shown);
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void doorsHandOverTheHorseShown()
    {
        FarmFixture farm;
        prepareFarm(farm);
        addHorse(QStringLiteral("Dusty"), QStringLiteral("Smith"));
        HorseWindow horse = openHorseWindow(farm);
        horse.type(QStringLiteral("txtHorseName"), QStringLiteral("Dusty Rose"));
        horse.click(QStringLiteral("cmdHorseHealth"));
        QCOMPARE(General::CurHorseName, QStringLiteral("Dusty Rose"));
        QCOMPARE(General::CurOwnerName, QStringLiteral("Smith"));
        QVERIFY(farm.mainWindow().windows().isLoaded(QStringLiteral("frmHealth")));
        QVERIFY(horse.window->isEnabled());
        horse.click(QStringLiteral("cmdLocationShow"));
        QVERIFY(farm.mainWindow().windows().isLoaded(QStringLiteral("frmFacilities")));
    }

    void pedigreeHandsTheParentsBackAndSaves()
    {
        FarmFixture farm;
        prepareFarm(farm);
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Smith"));
        HorseWindow horse = openHorseWindow(farm);
        horse.type(QStringLiteral("Text15"), QStringLiteral("Old Sire"));
        horse.click(QStringLiteral("cmdPedegree"));
        Form* pedigree = farm.mainWindow().windows().find(QStringLiteral("frmPedigree"));
        QVERIFY(pedigree);
        QCOMPARE(pedigree->windowTitle(), QStringLiteral("Pedigree Chart"));
        QCOMPARE(General::CurHorseID, dusty);
        QVERIFY(!horse.window->isEnabled());
        QCOMPARE(control<QLineEdit>(pedigree, QStringLiteral("txtSir"))->text(), QStringLiteral("Old Sire"));
        control<QLineEdit>(pedigree, QStringLiteral("txtDam"))->setText(QStringLiteral("Bright Mare"));

        QVERIFY(farm.mainWindow().windows().unload(QStringLiteral("frmPedigree")));
        QVERIFY(horse.window->isEnabled());
        QCOMPARE(horseColumn(dusty, QStringLiteral("Father")).toString(), QStringLiteral("Old Sire"));
        QCOMPARE(horseColumn(dusty, QStringLiteral("Mother")).toString(), QStringLiteral("Bright Mare"));
    }

    void changedOwnershipIsReadAgainInPlace()
    {
        FarmFixture farm;
        prepareFarm(farm);
        addHorse(QStringLiteral("Amber"), QStringLiteral("Smith"));
        const int blaze = addHorse(QStringLiteral("Blaze"), QStringLiteral("Smith"));
        HorseWindow horse = openHorseWindow(farm);
        horse.click(QStringLiteral("cmdNext"));
        horse.click(QStringLiteral("cmdMulti"));
        Form* owners = farm.mainWindow().windows().find(QStringLiteral("frmMultipleOwners"));
        QVERIFY(owners);
        QCOMPARE(owners->windowTitle(), QStringLiteral("Multiple Owners"));
        QVERIFY(!horse.window->isEnabled());
        // A co-owner added meanwhile, listed before Smith's share.
        db::run(QStringLiteral("UPDATE tblMultiOwner SET OwnerID = 'Zed' WHERE HorseID = ?"), {blaze});
        ownerhorse::addShare(QStringLiteral("Smith"), blaze, 50);

        // Closing it hands the activation back to the horse window, which reads its entries again.
        QVERIFY(farm.mainWindow().windows().unload(QStringLiteral("frmMultipleOwners")));
        QVERIFY(!General::DataChangedFlag);
        QVERIFY(horse.window->isEnabled());
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Blaze"));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Zed"));
        horse.click(QStringLiteral("cmdNext"));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Smith"));
        QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("50"));
    }

    void activationReadsTheListsAgain()
    {
        FarmFixture farm;
        prepareFarm(farm);
        HorseWindow horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        horse.type(QStringLiteral("cboLocation"), QStringLiteral("Pad"));
        addLocation(QStringLiteral("Paddock"));
        horse.window->activate();
        QComboBox* location = horse.combo(QStringLiteral("cboLocation"));
        QCOMPARE(location->count(), 2);
        QCOMPARE(location->itemText(1), QStringLiteral("Paddock"));
        QCOMPARE(location->currentText(), QStringLiteral("Pad"));
    }
};

BRINDLEWICK_TEST_CLASS(HorseWindowTest)
#include "tst_horse_window.moc"
