/*
 * Drives the horse window through a FarmFixture as a user would, clicking buttons and typing into
 * boxes by object name. It then checks the database rows, the shared farm state (CurHorseName,
 * CurOwnerName, CurHorseID, NewHorseFlag) and the dialogs recorded by farm.dialogs. Each test
 * builds its own fixture, prepares the farm and adds horses before opening the window, so the
 * window finds them among its entries. Answers, inputs and file choices are queued on farm.dialogs
 * before the click that asks for them, and are taken in the order they were queued. Data-driven
 * tests pair a _data slot with rows fetched by column name.
 */
#include "DeskLocale.h"
#include "HorseWindowDriver.h"
#include "TestMain.h"
#include "WindowDriving.h"

#include "owners_horses/HorseRecord.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace farmbuilder;
using namespace horsewindow;

// Browsing, search, delete, close, the doors and the picture buttons.
class HorseBrowsingTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the text typed into the search prompt, the message texts expected afterwards,
    // and the horse name the window is left showing; the failing rows expect the window on Amber,
    // the first of the three horses.
    void searchFindsOrShowsTheFirstEntry_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("shown");
        // The answer is typed in capitals, BLAZE, yet Blaze is expected, so the search matches
        // names without regard to case.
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
        // The farm is prepared before any horse is added, and the horses are added before the
        // window opens, so all three are among its entries.
        FarmFixture farm;
        prepareFarm(farm);
        addHorse(QStringLiteral("Amber"), QStringLiteral("Smith"));
        addHorse(QStringLiteral("Blaze"), QStringLiteral("Ann"));
        addHorse(QStringLiteral("Comet"), QStringLiteral("Smith"));
        HorseView horse = openHorseWindow(farm);
        // Two Next clicks move from Amber to Comet before searching, so a result of Blaze or Amber
        // shows the search moved the window rather than leaving it in place.
        horse.click(QStringLiteral("cmdNext"));
        horse.click(QStringLiteral("cmdNext"));
        farm.dialogs.queueInput(answer);
        horse.click(QStringLiteral("cmdSearch"));

        // The prompt is the first dialog shown, yet messageTexts is empty in the found row, so
        // messageTexts counts the message boxes and not the input prompt.
        QCOMPARE(farm.dialogs.shown().first().text, QStringLiteral("Name of Horse to find:"));
        QCOMPARE(farm.dialogs.messageTexts(), messages);
        // The second dialog's title is compared only when a name was typed and not found; the
        // empty-answer row checks its two message texts but no title.
        if (messages.size() == 2 && !answer.isEmpty())
            QCOMPARE(farm.dialogs.shown().at(1).title, QStringLiteral("Not Found"));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), shown);
        // The shared state follows the window: the current horse is the name shown, and the
        // current owner is whatever the owner box holds.
        QCOMPARE(farm.state.CurHorseName, shown);
        QCOMPARE(farm.state.CurOwnerName, horse.text(QStringLiteral("txtOwner")));
    }

    void deletingTheOnlyHorseClosesTheWindow()
    {
        FarmFixture farm;
        prepareFarm(farm);
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Smith"));
        // A vaccination row for Dusty checks that deleting the horse leaves its vaccinations in
        // place.
        db::run(QStringLiteral("INSERT INTO tblVaccination (HorseID) VALUES (?)"), {dusty});
        HorseView horse = openHorseWindow(farm);

        // Answering No must leave both the horse and the open window; the second Delete click,
        // answered Yes, is the one that deletes.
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
        // Only tblHorseInfo and tblMultiOwner lose rows; the vaccination and the owner in
        // tblHorseOwners survive, and with no horse left CurHorseName is emptied.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblVaccination WHERE HorseID = ?"), {dusty}), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")), 1);
        QCOMPARE(farm.state.CurHorseName, QString());
    }

    void deletingAHorseShowsTheFirstEntry()
    {
        FarmFixture farm;
        prepareFarm(farm);
        addHorse(QStringLiteral("Amber"), QStringLiteral("Ann"));
        addHorse(QStringLiteral("Blaze"), QStringLiteral("Smith"));
        HorseView horse = openHorseWindow(farm);
        // After Next the window shows Blaze; deleting it keeps the window open on Amber, with the
        // shared state set to Amber's owner, Ann.
        horse.click(QStringLiteral("cmdNext"));
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        horse.click(QStringLiteral("cmdDelete"));
        QVERIFY(horse.isOpen());
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Amber"));
        QCOMPARE(farm.state.CurHorseName, QStringLiteral("Amber"));
        QCOMPARE(farm.state.CurOwnerName, QStringLiteral("Ann"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 1);
    }

    void closeInAddHorseModeAsksToSave()
    {
        FarmFixture farm;
        prepareFarm(farm);
        // In add-horse mode Close asks "Save Horse Information?". Answered Yes while no name is
        // typed, it shows "You must have a horse name!" and the window stays open.
        HorseView horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        horse.click(QStringLiteral("cmdClose"));
        QCOMPARE(farm.dialogs.shown().first().text, QStringLiteral("Save Horse Information?"));
        QCOMPARE(farm.dialogs.shown().first().title, QStringLiteral("Save"));
        QCOMPARE(farm.dialogs.shown().first().icon, dialogs::Icon::Critical);
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("You must have a horse name!"));
        QVERIFY(horse.isOpen());

        // Once a name is typed, answering No to the save question closes the window without
        // storing the horse.
        horse.type(QStringLiteral("txtHorseName"), QStringLiteral("Blaze"));
        farm.dialogs.queueAnswer(dialogs::Answer::No);
        horse.click(QStringLiteral("cmdClose"));
        QVERIFY(!horse.isOpen());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 0);
    }

    void closeStoresEditsUnchecked_data()
    {
        // Rows close the window either by the Close button or by unloading it through the main
        // window's window list, as the close box does.
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Close") << false;
        QTest::newRow("close box") << true;
    }

    void closeStoresEditsUnchecked()
    {
        QFETCH(bool, closeBox);
        FarmFixture farm;
        prepareFarm(farm);
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Smith"));
        HorseView horse = openHorseWindow(farm);
        // Text10 is checked against Markings and Text17 against Notes; emptying cboBreed must
        // store a null Breed, not an empty string.
        horse.type(QStringLiteral("Text10"), QStringLiteral("Snip"));
        horse.type(QStringLiteral("Text17"), QStringLiteral("Shy of clippers"));
        horse.type(QStringLiteral("cboBreed"), QString());
        if (closeBox)
            QVERIFY(farm.mainWindow().windows().unload(WindowKey::Horse));
        else
            horse.click(QStringLiteral("cmdClose"));
        // No dialog is shown: closing an existing horse stores the edits without asking.
        QVERIFY(farm.dialogs.shown().isEmpty());
        QVERIFY(!horse.isOpen());
        QCOMPARE(horseColumn(dusty, QStringLiteral("Markings")).toString(), QStringLiteral("Snip"));
        QCOMPARE(horseColumn(dusty, QStringLiteral("Notes")).toString(), QStringLiteral("Shy of clippers"));
        QVERIFY(horseColumn(dusty, QStringLiteral("Breed")).isNull());
    }

    void theCloseBoxAsksToSaveInAddHorseMode()
    {
        FarmFixture farm;
        prepareFarm(farm);
        HorseView horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        horse.fillRequired(QStringLiteral("Blaze"));
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        // unload returns false when the save question is answered Yes: the horse is stored, yet
        // the window stays open.
        QVERIFY(!farm.mainWindow().windows().unload(WindowKey::Horse));
        QCOMPARE(farm.dialogs.shown().first().text, QStringLiteral("Save Horse Information?"));
        QVERIFY(horse.isOpen());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo WHERE HorseName = 'Blaze'")), 1);
    }

    void feeBoxShowsCurrencyWhenLeft_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // With an amount, 1200, Return turns the text into currency, $1,200.00; text that is no
        // amount, abc, stays as typed and brings no message.
        QTest::newRow("amount") << "1200" << "$1,200.00";
        QTest::newRow("not a number") << "abc" << "abc";
    }
    void feeBoxShowsCurrencyWhenLeft()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        FarmFixture farm;
        prepareFarm(farm);
        HorseView horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        QLineEdit* fee = horse.line(QStringLiteral("txtBoarding"));
        // The focus and a select-all come first, so the typed keys replace the box's text instead
        // of adding to it.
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
        HorseView horse = openHorseWindow(farm);
        // The name is changed but not saved before Horse Health is clicked; the shared state takes
        // the name as typed, Dusty Rose, and the horse window stays enabled.
        horse.type(QStringLiteral("txtHorseName"), QStringLiteral("Dusty Rose"));
        horse.click(QStringLiteral("cmdHorseHealth"));
        QCOMPARE(farm.state.CurHorseName, QStringLiteral("Dusty Rose"));
        QCOMPARE(farm.state.CurOwnerName, QStringLiteral("Smith"));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Health));
        QVERIFY(horse.window->isEnabled());
        horse.click(QStringLiteral("cmdLocationShow"));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Facility));
    }

    void pedigreeHandsTheParentsBackAndSaves()
    {
        FarmFixture farm;
        prepareFarm(farm);
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Smith"));
        HorseView horse = openHorseWindow(farm);
        // Text15 holds the sire; the pedigree window must receive it in txtSir, with CurHorseID
        // naming Dusty and the horse window disabled while the pedigree is open.
        horse.type(QStringLiteral("Text15"), QStringLiteral("Old Sire"));
        horse.click(QStringLiteral("cmdPedegree"));
        Form* pedigree = farm.mainWindow().windows().find(WindowKey::Pedigree);
        QVERIFY(pedigree);
        QCOMPARE(pedigree->windowTitle(), QStringLiteral("Pedigree Chart"));
        QCOMPARE(farm.state.CurHorseID, dusty);
        QVERIFY(!horse.window->isEnabled());
        QCOMPARE(control<QLineEdit>(pedigree, QStringLiteral("txtSir"))->text(), QStringLiteral("Old Sire"));
        control<QLineEdit>(pedigree, QStringLiteral("txtDam"))->setText(QStringLiteral("Bright Mare"));

        // Unloading the pedigree window re-enables the horse window and stores both parents:
        // Father from the sire typed in the horse window, Mother from the dam set in the pedigree
        // window.
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Pedigree));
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
        HorseView horse = openHorseWindow(farm);
        // Next moves to Blaze, the horse whose shares are changed while the ownership window is
        // open.
        horse.click(QStringLiteral("cmdNext"));
        horse.click(QStringLiteral("cmdMulti"));
        Form* owners = farm.mainWindow().windows().find(WindowKey::Ownership);
        QVERIFY(owners);
        QCOMPARE(owners->windowTitle(), QStringLiteral("Multiple Owners"));
        QVERIFY(!horse.window->isEnabled());
        // A co-owner added meanwhile, listed before Smith's share.
        db::run(QStringLiteral("UPDATE tblMultiOwner SET OwnerID = 'Zed' WHERE HorseID = ?"), {blaze});
        ownerhorse::addShare(QStringLiteral("Smith"), blaze, 50);

        // Closing it hands the activation back to the horse window, which reads its entries again.
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Ownership));
        QVERIFY(horse.window->isEnabled());
        // After the reread Blaze is still shown, now with Zed's share first; Next then reaches
        // Smith's 50 percent share of the same horse, so each share is its own entry.
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Blaze"));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Zed"));
        horse.click(QStringLiteral("cmdNext"));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Smith"));
        QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("50"));
    }

    // The pedigree and ownership windows disable the horse window while they
    // are open; a fee typed before is kept in its box, as the desk writes
    // money, and stored only by the horse window's save: the pedigree
    // window's hand-back saves, closing the ownership window with its close
    // box does not, though the entries are read again then.
    void aFeeTypedBeforeADialogWaitsForTheHorseWindowsSave_data()
    {
        // Columns: the dialog opened, the desk locale, the fee typed, the text the box shows, and
        // the BoardingFee stored after the dialog closes and after Save.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("storedOnClose");
        QTest::addColumn<QString>("storedOnSave");
        const QString german = QStringLiteral("de_DE");
        QTest::newRow("ownership, US") << "Ownership" << "en_US" << "460" << "$460.00" << "450" << "460";
        // On a German desk "1.234,5" shows as "1.234,50 €" with a no-break space and is stored as
        // 1234.5 by Save; US text such as "$460.00" is no amount there, so 450 stays.
        QTest::newRow("ownership, German") << "Ownership" << german << "1.234,5" << "1.234,50\u00a0€" << "450"
                                           << "1234.5";
        QTest::newRow("ownership, US text on a German desk") << "Ownership" << german << "$460.00" << "$460.00"
                                                              << "450" << "450";
        QTest::newRow("ownership, no amount") << "Ownership" << "en_US" << "abc" << "abc" << "450" << "450";
        // Pedigree rows with an amount already store it when the dialog closes, since the
        // hand-back saves; rows with no amount keep 450 throughout.
        QTest::newRow("pedigree, US") << "Pedigree" << "en_US" << "460" << "$460.00" << "460" << "460";
        QTest::newRow("pedigree, German") << "Pedigree" << german << "460" << "460,00\u00a0€" << "460" << "460";
        QTest::newRow("pedigree, no amount") << "Pedigree" << "en_US" << "abc" << "abc" << "450" << "450";
    }
    void aFeeTypedBeforeADialogWaitsForTheHorseWindowsSave()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, desk);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, storedOnClose);
        QFETCH(QString, storedOnSave);
        FarmFixture farm;
        // onDesk chooses the German or the US desk from the row and lives until the test ends; it
        // is made before the farm is prepared and the window opened.
        const DeskLocale onDesk(desk == QLatin1String("de_DE") ? DeskLocale::german() : DeskLocale::us());
        prepareFarm(farm);
        addHorse(QStringLiteral("Amber"), QStringLiteral("Smith"));
        // Blaze starts with a stored fee of 450, the value the rows expect whenever the typed fee
        // is not stored.
        const int blaze = addHorse(Horse{QStringLiteral("Blaze"), QStringLiteral("Smith"), {}, 450});
        HorseView horse = openHorseWindow(farm);
        horse.click(QStringLiteral("cmdNext"));
        // The fee is typed as a user does: the click on the button takes
        // the focus from it.
        QVERIFY(QTest::qWaitForWindowActive(&farm.mainWindow()));
        QLineEdit* fee = horse.line(QStringLiteral("txtBoarding"));
        fee->setFocus();
        fee->selectAll();
        QTest::keyClicks(fee, typed);
        const bool ownership = dialog == QLatin1String("Ownership");
        horse.click(ownership ? QStringLiteral("cmdMulti") : QStringLiteral("cmdPedegree"));
        const WindowKey opened = ownership ? WindowKey::Ownership : WindowKey::Pedigree;
        QVERIFY(farm.mainWindow().windows().isLoaded(opened));
        QVERIFY(!horse.window->isEnabled());
        // The box already shows the currency text while the dialog is open, because the click took
        // the focus from it.
        QCOMPARE(fee->text(), shown);
        // Shares changed meanwhile: closing the ownership window reads the
        // entries again.
        db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 60 WHERE HorseID = ?"), {blaze});

        // After closing, BoardingFee equals storedOnClose: 450 for every ownership row, the typed
        // amount for pedigree rows with an amount.
        QVERIFY(farm.mainWindow().windows().unload(opened));
        QVERIFY(horse.window->isEnabled());
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Blaze"));
        QCOMPARE(fee->text(), shown);
        QCOMPARE(horseColumn(blaze, QStringLiteral("BoardingFee")).toString(), storedOnClose);
        // For ownership rows the percent box shows 60, so the entries were read again while the
        // typed fee was kept in its box.
        if (ownership)
            QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("60"));

        horse.click(QStringLiteral("cmdSave"));
        QCOMPARE(horseColumn(blaze, QStringLiteral("BoardingFee")).toString(), storedOnSave);
        // A fee that is no amount here is refused by each save: the pedigree
        // window's hand-back and Save.
        const bool refused = storedOnSave == QLatin1String("450");
        // Refused rows expect one refusal text for ownership, from Save alone, and two for
        // pedigree, from the hand-back and from Save, each built by desk::refusedAmount from the
        // boarding fee message.
        QCOMPARE(farm.dialogs.messageTexts(),
                 refused ? QStringList(ownership ? 1 : 2, desk::refusedAmount(horserecord::BoardingFeeMessage)) : QStringList{});
        QCOMPARE(fee->text(), shown);
    }

    // What was typed over the horse shown, and a picture chosen for it with
    // its description, wait unsaved through the entries read again after the
    // ownership window: put back while the entry there is of the same horse,
    // the owner typed only onto the same owner's share.
    void whatWasTypedWaitsThroughTheOwnershipReread_data()
    {
        // Columns: the change made while the ownership window is open, the horse and owner shown
        // afterwards, and whether the typed edits survive the reread.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("horseShown");
        QTest::addColumn<QString>("ownerShown");
        QTest::addColumn<bool>("kept");
        // Percent row: the same share of the same horse comes back, so the typed owner Smyth is
        // shown again. Owner row: Zed's share takes Blaze's place, the typed owner is not put on
        // it, but the other edits stay. Horse row: Blaze's share is gone, Amber stands there, and
        // the edits are dropped.
        QTest::newRow("the share's percent") << "percent" << "Blaze" << "Smyth" << true;
        QTest::newRow("another owner's share in its place") << "owner" << "Blaze" << "Zed" << true;
        QTest::newRow("another horse in its place") << "horse" << "Amber" << "Smith" << false;
    }
    void whatWasTypedWaitsThroughTheOwnershipReread()
    {
        QFETCH(QString, change);
        QFETCH(QString, horseShown);
        QFETCH(QString, ownerShown);
        QFETCH(bool, kept);
        FarmFixture farm;
        prepareFarm(farm);
        addHorse(QStringLiteral("Amber"), QStringLiteral("Smith"));
        const int blaze = addHorse(QStringLiteral("Blaze"), QStringLiteral("Smith"));
        HorseView horse = openHorseWindow(farm);
        horse.click(QStringLiteral("cmdNext"));
        // A 40 by 30 picture is saved in the fixture's folder; the queued file and description
        // answer, in order, the file dialog and the prompt raised by cmdPicture.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        const QString picture = farm.path(QStringLiteral("blaze.png"));
        QVERIFY(image.save(picture));
        farm.dialogs.queueFile(picture);
        farm.dialogs.queueInput(QStringLiteral("Blaze at the show"));
        horse.click(QStringLiteral("cmdPicture"));
        horse.type(QStringLiteral("Text10"), QStringLiteral("Star"));
        horse.type(QStringLiteral("txtOwner"), QStringLiteral("Smyth"));
        // The check box chkTraining(3) is compared against the Jumping column, which Save stores
        // as -1 when checked and which is 0 otherwise.
        auto* jumping = control<QCheckBox>(horse.window, QStringLiteral("chkTraining(3)"));
        jumping->setChecked(true);

        horse.click(QStringLiteral("cmdMulti"));
        if (change == QLatin1String("percent")) {
            db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 60 WHERE HorseID = ?"), {blaze});
        } else if (change == QLatin1String("owner")) {
            db::run(QStringLiteral("UPDATE tblMultiOwner SET OwnerID = 'Zed' WHERE HorseID = ?"), {blaze});
            ownerhorse::addShare(QStringLiteral("Smith"), blaze, 50);
        } else {
            db::run(QStringLiteral("DELETE FROM tblMultiOwner WHERE HorseID = ?"), {blaze});
        }
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Ownership));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), horseShown);
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), ownerShown);
        QCOMPARE(horse.text(QStringLiteral("Text10")), kept ? QStringLiteral("Star") : QString());
        QCOMPARE(jumping->isChecked(), kept);
        QCOMPARE(driving::shows(control<QLabel>(horse.window, QStringLiteral("Image1")), picture), kept);
        // Before Save nothing typed has reached the database: Markings and Picture are null,
        // Jumping is 0, and PicDesc still holds its earlier text.
        QVERIFY(horseColumn(blaze, QStringLiteral("Markings")).isNull());
        QVERIFY(horseColumn(blaze, QStringLiteral("Picture")).isNull());
        QCOMPARE(horseColumn(blaze, QStringLiteral("PicDesc")).toString(), QStringLiteral("Blaze in May"));
        QCOMPARE(horseColumn(blaze, QStringLiteral("Jumping")).toInt(), 0);

        horse.click(QStringLiteral("cmdSave"));
        QVERIFY(farm.dialogs.messageTexts().isEmpty());
        // Save stores the kept edits only; in the horse row nothing typed is stored, and no horse
        // takes the description.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo WHERE Markings = 'Star'")), kept ? 1 : 0);
        QCOMPARE(horseColumn(blaze, QStringLiteral("Picture")).toString(), kept ? picture : QString());
        // The description typed with the picture goes with it, onto no other horse.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo WHERE PicDesc = ?"),
                       {QStringLiteral("Blaze at the show")}),
                 kept ? 1 : 0);
        QCOMPARE(horseColumn(blaze, QStringLiteral("PicDesc")).toString(),
                 kept ? QStringLiteral("Blaze at the show") : QStringLiteral("Blaze in May"));
        QCOMPARE(horseColumn(blaze, QStringLiteral("Jumping")).toInt(), kept ? -1 : 0);
        // Smyth is stored as an owner only in the percent row, where the typed owner was put back
        // onto the same share.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblMultiOwner WHERE OwnerID = 'Smyth'")),
                 change == QLatin1String("percent") ? 1 : 0);
    }

    void activationReadsTheListsAgain()
    {
        FarmFixture farm;
        prepareFarm(farm);
        HorseView horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        // Pad is typed before Paddock exists; activate reads the list again, giving two items with
        // Paddock second, while the typed text stays.
        horse.type(QStringLiteral("cboLocation"), QStringLiteral("Pad"));
        addLocation(QStringLiteral("Paddock"));
        horse.window->activate();
        QComboBox* location = horse.combo(QStringLiteral("cboLocation"));
        QCOMPARE(location->count(), 2);
        QCOMPARE(location->itemText(1), QStringLiteral("Paddock"));
        QCOMPARE(location->currentText(), QStringLiteral("Pad"));
    }

    void editHorseInfoFindsTheOwnersShare()
    {
        FarmFixture farm;
        prepareFarm(farm);
        addHorse(QStringLiteral("Amber"), QStringLiteral("Smith"));
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        ownerhorse::addShare(QStringLiteral("Smith"), dusty, 50);
        HorseView horse = addHorseFromStartPage(farm, QStringLiteral("Smith"));
        horse.type(QStringLiteral("txtHorseName"), QStringLiteral("Half Begun"));

        // showShare matches without regard to case (DUSTY, smith), leaves add-horse mode, with
        // NewHorseFlag cleared and Next enabled, and stores nothing of the half-typed horse, so
        // two horses remain.
        QVERIFY(horse.window->showShare(QStringLiteral("DUSTY"), QStringLiteral("smith")));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Dusty"));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Smith"));
        QCOMPARE(horse.text(QStringLiteral("txtPercent")), QStringLiteral("50"));
        QVERIFY(horse.enabled(QStringLiteral("cmdNext")));
        QVERIFY(!farm.state.NewHorseFlag);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 2);

        // Amber has no share for Ann, so showShare returns false and the window keeps showing
        // Dusty with Smith.
        QVERIFY(!horse.window->showShare(QStringLiteral("Amber"), QStringLiteral("Ann")));
        QCOMPARE(horse.text(QStringLiteral("txtOwner")), QStringLiteral("Smith"));
        QCOMPARE(horse.text(QStringLiteral("txtHorseName")), QStringLiteral("Dusty"));
    }

    void pictureButtonsSetAndClearThePicture()
    {
        FarmFixture farm;
        prepareFarm(farm);
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Smith"));
        HorseView horse = openHorseWindow(farm);
        farm.dialogs.queueFile(QStringLiteral("/pictures/dusty.jpg"));
        farm.dialogs.queueInput(QStringLiteral("In the paddock"));
        horse.click(QStringLiteral("cmdPicture"));
        QCOMPARE(farm.dialogs.shown().first().title, QStringLiteral("Image File"));
        // The chosen picture waits in the window and reaches the Picture column only when Save is
        // clicked.
        QVERIFY(horseColumn(dusty, QStringLiteral("Picture")).isNull());   // stored with the entry

        horse.click(QStringLiteral("cmdSave"));
        QCOMPARE(horseColumn(dusty, QStringLiteral("Picture")).toString(), QStringLiteral("/pictures/dusty.jpg"));
        QCOMPARE(horseColumn(dusty, QStringLiteral("PicDesc")).toString(), QStringLiteral("In the paddock"));

        // Deleting the picture writes empty strings, not nulls, to Picture and PicDesc without a
        // Save; allAnswersUsed confirms that the queued file and description were both taken.
        horse.click(QStringLiteral("cmdDeletePicture"));
        QCOMPARE(horseColumn(dusty, QStringLiteral("Picture")).toString(), QString(""));
        QCOMPARE(horseColumn(dusty, QStringLiteral("PicDesc")).toString(), QString(""));
        QVERIFY(!horseColumn(dusty, QStringLiteral("Picture")).isNull());
        QVERIFY(farm.dialogs.allAnswersUsed());
    }
};

BRINDLEWICK_TEST_CLASS(HorseBrowsingTest)
#include "tst_horse_browsing.moc"
