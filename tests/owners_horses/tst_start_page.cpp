/*
 * Drives the start page window through a test fixture and checks what it shows and does. It covers
 * the owner combo box and the horse list it fills, the value labels and picture for the chosen
 * horse, the current owner and horse names kept in the fixture's shared state, and the message or
 * window each numbered button produces. Most tests build a fresh FarmFixture, seed rows with the
 * stable helper or builder calls, open the page through openStart, act on its controls, then
 * compare the recorded dialogs, the open windows and the database rows. Data-driven tests pair a
 * _data slot with a slot of the same name that runs once per row. Two tests call the page's pure
 * check functions, horseCheck and refusalMessage, with no window at all.
 */
#include "FarmFixture.h"
#include "FarmBuilder.h"
#include "TestMain.h"
#include "WindowDriving.h"

#include "common/General.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/HorsePictures.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/PagePictures.h"
#include "owners_horses/StartPageChoice.h"
#include "owners_horses/ui/OwnerWindow.h"
#include "owners_horses/ui/StartPage.h"
#include "owners_horses/ui/HorseWindow.h"
#include "gui/ErrorBoundary.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

using namespace farmbuilder;
using driving::click;
using driving::clickRow;
using driving::comeBackTo;
using driving::shows;

namespace {

// Holds the opened page with its owner combo box and horse list, which tests touch often. The
// other controls are looked up again on every call, so each getter returns whatever widget the
// page holds at that moment.
struct StartView {
    ::StartPage* window = nullptr;
    QComboBox* owner = nullptr;
    QListWidget* horses = nullptr;

    // Reads a label's current text by object name. The tests read Label9, Label10, Label11 and
    // Label12 as the horse panel fields, and Label10 carries the description text such as "Dusty
    // in May".
    QString value(const QString& label) const { return control<QLabel>(window, label)->text(); }
    // Image1 is the horse picture on this page. The page's own picture, Image2, is read directly
    // in startPagePicture.
    QLabel* picture() const { return control<QLabel>(window, QStringLiteral("Image1")); }
    // Builds the object name from the index, so button 3 is found as "cmdshow(3)". Callers pass
    // StartPage enum values, so each value must equal the index in the page's button name.
    QPushButton* button(int index) const
    {
        return control<QPushButton>(window, QStringLiteral("cmdshow(%1)").arg(index));
    }
    // Copies the rows in display order, so comparing with a QStringList checks both which horses
    // are listed and their order.
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < horses->count(); ++i)
            names << horses->item(i)->text();
        return names;
    }
};

// qobject_cast yields null if the window opened for this key is not a StartPage.
StartView openStart(FarmFixture& farm)
{
    auto* window = qobject_cast<::StartPage*>(farm.open(WindowKey::StartPage));
    return {window, control<QComboBox>(window, QStringLiteral("ComboOwner")),
            control<QListWidget>(window, QStringLiteral("lstHorse"))};
}

// QVERIFY inside this void helper only returns from the helper on failure; the calling test keeps
// running, with the failure already recorded.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Writes a 40 by 30 solid-colour image under the fixture's folder and returns its path. QImage
// picks the file format from the suffix, so "dusty.png" is saved as PNG.
QString savedPicture(FarmFixture& farm, const QString& name)
{
    const QString path = farm.path(name);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    image.save(path);
    return path;
}

// Asks the main window's window list whether the given window is loaded; tests use it to see that
// a window closed or opened after a click.
bool isOpen(FarmFixture& farm, WindowKey window)
{
    return farm.mainWindow().windows().isLoaded(window);
}

// Ann owns Dusty and a share of Bob's Rex; Bob owns Rex; Cy has no horse.
struct Stable {
    // HorseID returned by addHorse. Tests compare it with CurHorseID and use it in WHERE clauses.
    int dusty;
    int rex;
};

// Seeds the stable described above on an upgraded fixture. Dusty's record has an empty third
// field, the picture, so the page falls back to the default picture. Its value of 1234.5 is what
// the page later formats as "$1,234.50".
Stable stable(FarmFixture& farm)
{
    farm.upgradeOwnership();
    // The first owner's name contains an apostrophe, so every test built on this stable also runs
    // owner lookups with a quote character in the value.
    for (const char* name : {"Ann O'Hara", "Bob", "Cy"})
        addOwner(QString::fromLatin1(name));
    const int dusty = addHorse({QStringLiteral("Dusty"), QStringLiteral("Ann O'Hara"), {}, 1234.5});
    const int rex = addHorse(QStringLiteral("Rex"), QStringLiteral("Bob"));
    // The 40 percent share is why Rex appears in the first owner's list. It is also why the horse
    // window later shows 40 in txtPercent for that owner.
    ownerhorse::addShare(QStringLiteral("Ann O'Hara"), rex, 40);
    return {dusty, rex};
}

} // namespace

// Each private slot is one test. Qt runs a slot named X_data first, then runs X once for each row
// that slot adds.
class StartPageTest : public QObject {
    Q_OBJECT

private slots:
    // On opening, the page selects the first owner and that owner's first listed horse, fills the
    // labels, and writes both names into the shared state. Dusty has no stored picture, so Image1
    // shows the default picture file, and nothing opens a dialog.
    void opensOnTheFirstOwnerAndHorse()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        QCOMPARE(page.owner->currentText(), QStringLiteral("Ann O'Hara"));
        QCOMPARE(page.listed(), (QStringList{"Dusty", "Rex"}));
        QCOMPARE(page.horses->currentItem()->text(), QStringLiteral("Dusty"));
        QCOMPARE(page.value(QStringLiteral("Label11")), QStringLiteral("$1,234.50"));
        QCOMPARE(page.value(QStringLiteral("Label12")), QStringLiteral("Morgan"));
        QCOMPARE(page.value(QStringLiteral("Label10")), QStringLiteral("Dusty in May"));
        QCOMPARE(farm.state.CurOwnerName, QStringLiteral("Ann O'Hara"));
        QCOMPARE(farm.state.CurHorseName, QStringLiteral("Dusty"));
        QVERIFY(page.window->ownerValid());
        QVERIFY(shows(page.picture(), farm.path(horsepictures::DefaultPictureFile)));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // With no owner rows, the combo and list stay empty and no dialog appears. Image1 still falls
    // back to the default picture file.
    void opensEmptyWithoutOwners()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        StartView page = openStart(farm);
        QVERIFY(page.owner->currentText().isEmpty());
        QCOMPARE(page.owner->count(), 0);
        QCOMPARE(page.horses->count(), 0);
        QVERIFY(shows(page.picture(), farm.path(horsepictures::DefaultPictureFile)));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // The rows cover an exact match with the creating owner, a match that differs only in letter
    // case, an owner with no horses, and an unknown name. The "other case" row shows that the list
    // ignores case while ownerValid does not.
    void ownerChoiceListsTheOwnersShares_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("horses");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("horse");
        QTest::newRow("creator") << "Bob" << QStringList{"Rex"} << true << "Rex";
        QTest::newRow("other case") << "ann o'hara" << QStringList{"Dusty", "Rex"} << false << "Dusty";
        QTest::newRow("no horses") << "Cy" << QStringList{} << true << "";
        QTest::newRow("no such owner") << "Dora" << QStringList{} << false << "";
    }
    // Only the typed text drives the page here. The edit-text change refills the list and sets the
    // state names without any further action.
    void ownerChoiceListsTheOwnersShares()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, horses);
        QFETCH(bool, valid);
        QFETCH(QString, horse);
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        page.owner->setEditText(typed);
        QCOMPARE(page.listed(), horses);
        QCOMPARE(page.window->ownerValid(), valid);
        // CurOwnerName takes the text exactly as typed, for example "ann o'hara" in lower case,
        // not the stored spelling.
        QCOMPARE(farm.state.CurOwnerName, typed);
        QCOMPARE(farm.state.CurHorseName, horse);
        // With no horse listed, CurHorseName is empty and the panel keeps what it showed for Dusty
        // when the page opened.
        if (horses.isEmpty()) {
            // The value labels clear; the description and picture stay.
            QVERIFY(page.value(QStringLiteral("Label9")).isEmpty());
            QVERIFY(page.value(QStringLiteral("Label11")).isEmpty());
            QCOMPARE(page.value(QStringLiteral("Label10")), QStringLiteral("Dusty in May"));
        } else {
            // With horses listed, the first listed horse is selected, so its name prefixes the
            // description.
            QCOMPARE(page.value(QStringLiteral("Label10")), horse + QStringLiteral(" in May"));
        }
    }

    // Both mouse and keyboard selection update the state and the panel.
    void pickingAHorseShowsIt()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        // Row 1 is Rex, the second entry in the first owner's list, and its value label reads
        // "$350.00".
        clickRow(page.horses, 1);
        QCOMPARE(farm.state.CurHorseName, QStringLiteral("Rex"));
        QCOMPARE(page.value(QStringLiteral("Label11")), QStringLiteral("$350.00"));
        QCOMPARE(page.value(QStringLiteral("Label10")), QStringLiteral("Rex in May"));
        // Key_Up moves the selection back to row 0, Dusty, and the description follows it.
        QTest::keyClick(page.horses, Qt::Key_Up);
        QCOMPARE(farm.state.CurHorseName, QStringLiteral("Dusty"));
        QCOMPARE(page.value(QStringLiteral("Label10")), QStringLiteral("Dusty in May"));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // With the owner text cleared, a click on the list's viewport produces the refusal dialog
    // checked below, with both its text and its title.
    void pickingWithoutAnOwnerIsRefused()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        page.owner->setEditText(QString());
        QTest::mouseClick(page.horses->viewport(), Qt::LeftButton);
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("First Select an Owner!"));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Select Owner First"));
    }

    // Dusty's stored path points at moved.jpg, which is never written. The page therefore reports
    // a critical message and shows the default picture. The count is read rather than fixed
    // because opening may report the file more than once.
    void aMissingHorsePictureIsReportedEachTime()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        addOwner(QStringLiteral("Ann"));
        addHorse({QStringLiteral("Dusty"), QStringLiteral("Ann"), farm.path(QStringLiteral("moved.jpg"))});
        StartView page = openStart(farm);
        const int reports = farm.dialogs.messageTexts().count(horsepictures::MissingText);
        QVERIFY(reports >= 1);
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QVERIFY(shows(page.picture(), farm.path(horsepictures::DefaultPictureFile)));
        // Each return to the page reports the missing file exactly once more, and the stored path
        // is left as it was.
        comeBackTo(farm, WindowKey::StartPage);
        QCOMPARE(farm.dialogs.messageTexts().count(horsepictures::MissingText), reports + 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Picture FROM tblHorseInfo")).toString(),
                 farm.path(QStringLiteral("moved.jpg")));
    }

    // Activation rereads CurOwnerName and CurHorseName. A horse of the current owner is
    // reselected. A horse name not in the new owner's list, such as "Whatever", is replaced by
    // that owner's first horse, Rex.
    void activationFollowsTheCurrentOwnerAndHorse()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        farm.state.CurHorseName = QStringLiteral("Rex");   // another window moved to Ann's other horse
        comeBackTo(farm, WindowKey::StartPage);
        QCOMPARE(page.horses->currentItem()->text(), QStringLiteral("Rex"));
        QCOMPARE(page.value(QStringLiteral("Label10")), QStringLiteral("Rex in May"));

        farm.state.CurOwnerName = QStringLiteral("Bob");   // and then to another owner's horse
        farm.state.CurHorseName = QStringLiteral("Whatever");
        comeBackTo(farm, WindowKey::StartPage);
        QCOMPARE(page.owner->currentText(), QStringLiteral("Bob"));
        QCOMPARE(farm.state.CurHorseName, QStringLiteral("Rex"));
        QCOMPARE(page.listed(), QStringList{"Rex"});
    }

    // A queued Yes answers the delete confirmation. Activation afterwards clears the combo text,
    // the list and both state names.
    void activationAfterAnOwnerDeleteClearsTheChoice()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        Form* owners = farm.open(WindowKey::Owner);
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        // The owner window is on its first record, so this deletes the first owner.
        click(control<QPushButton>(owners, QStringLiteral("cmdDelete")));   // Ann, the first owner

        // The owner window closes, and the start page becomes the active window.
        QVERIFY(!isOpen(farm, WindowKey::Owner));
        QVERIFY(page.owner->currentText().isEmpty());
        QCOMPARE(page.horses->count(), 0);
        // Three seeded owners minus the deleted one leaves 2 entries in the combo.
        QCOMPARE(page.owner->count(), 2);
        QVERIFY(farm.state.CurOwnerName.isEmpty() && farm.state.CurHorseName.isEmpty());
        // The panel keeps the deleted horse's values.
        QCOMPARE(page.value(QStringLiteral("Label11")), QStringLiteral("$1,234.50"));
    }

    // After the data-changed announcement, activation resets the choice even though the current
    // owner's own list is unchanged. The new share then shows once its owner is typed.
    void activationAfterAShareChangeClearsTheChoice()
    {
        FarmFixture farm;
        const Stable horses = stable(farm);
        StartView page = openStart(farm);
        // The shared ownership window gives Cy a share of Dusty and closes.
        ownerhorse::addShare(QStringLiteral("Cy"), horses.dusty, 10);
        farm.mainWindow().windows().announceDataChanged();
        comeBackTo(farm, WindowKey::StartPage);
        QVERIFY(page.owner->currentText().isEmpty());
        QCOMPARE(page.horses->count(), 0);
        page.owner->setEditText(QStringLiteral("Cy"));
        QCOMPARE(page.listed(), QStringList{"Dusty"});
    }

    // Each row gives the owner text, the button index, the expected last message (empty for none),
    // and the object name of the window expected to open (empty for none). The rows show the order
    // of checks. An empty owner fails the owner check on owner buttons but the combination check
    // on horse buttons. A case-only match fails as not stored on horse buttons. An owner with no
    // horses can open owner windows but not health.
    void buttonChecks_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("opens");
        const QString ownerCheck = startpage::OwnerCheckText;
        const QString combination = QStringLiteral("You must have a valid Horse Owner and Horse Combination Selected");
        const QString noHorse = QStringLiteral("You must first have a horse selected");
        QTest::newRow("no owner: update") << "" << int(StartPage::UpdateOwner) << ownerCheck << "";
        QTest::newRow("no owner: emergency") << "" << int(StartPage::EmergencyInfo) << ownerCheck << "";
        QTest::newRow("no owner: add horse") << "" << int(StartPage::AddAHorse) << ownerCheck << "";
        QTest::newRow("no owner: edit horse") << "" << int(StartPage::EditHorseInfo) << combination << "";
        QTest::newRow("no owner: picture") << "" << int(StartPage::EnterPicture) << combination << "";
        QTest::newRow("other case: update") << "BOB" << int(StartPage::UpdateOwner) << ownerCheck << "";
        QTest::newRow("other case: health") << "BOB" << int(StartPage::HorsesHealth) << startpage::OwnerNotStoredText
                                            << "";
        QTest::newRow("other case: picture") << "BOB" << int(StartPage::EnterPicture)
                                             << startpage::OwnerNotStoredText << "";
        QTest::newRow("no horses: health") << "Cy" << int(StartPage::HorsesHealth) << noHorse << "";
        QTest::newRow("no horses: update") << "Cy" << int(StartPage::UpdateOwner) << "" << "frmOwner";
        QTest::newRow("no horses: emergency") << "Cy" << int(StartPage::EmergencyInfo) << "" << "frmEmergenyContact";
        QTest::newRow("valid: health") << "Bob" << int(StartPage::HorsesHealth) << "" << "frmHealth";
        QTest::newRow("valid: breeding") << "Bob" << int(StartPage::HorseBreeding) << "" << "frmBreeding";
        QTest::newRow("valid: performance") << "Bob" << int(StartPage::Performance) << "" << "frmPerformance";
    }
    // forgetShown drops the dialogs from opening and typing, so lastMessage reflects only the
    // click. CurHorseID is zeroed so the final comparison sees whether the click set it.
    void buttonChecks()
    {
        QFETCH(QString, owner);
        QFETCH(int, button);
        QFETCH(QString, message);
        QFETCH(QString, opens);
        FarmFixture farm;
        const Stable horses = stable(farm);
        StartView page = openStart(farm);
        page.owner->setEditText(owner);
        farm.dialogs.forgetShown();
        farm.state.CurHorseID = 0;
        click(page.button(button));

        // A null lastMessage counts as an empty text, which matches rows expecting no dialog.
        QCOMPARE(farm.dialogs.lastMessage() ? farm.dialogs.lastMessage()->text : QString(), message);
        // Each of the six windows must exist exactly when it is the row's expected one, so no
        // extra window may open.
        for (const char* window : {"frmOwner", "frmEmergenyContact", "frmAddHorse", "frmHealth", "frmBreeding",
                                   "frmPerformance"})
            QCOMPARE(farm.find(QString::fromLatin1(window)) != nullptr, opens == QLatin1String(window));
        // Only buttons at or after EditHorseInfo that open a window set CurHorseID. In the valid
        // rows the owner is the creator of Rex, so the ID becomes rex. This relies on the owner
        // buttons having lower enum values than EditHorseInfo.
        QCOMPARE(farm.state.CurHorseID, opens.isEmpty() || button < StartPage::EditHorseInfo ? 0 : horses.rex);
    }

    // UpdateOwner sets FoundFlag and opens the owner window with Text1 holding the typed owner.
    void updateOwnerFindsTheOwner()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        page.owner->setEditText(QStringLiteral("Cy"));
        click(page.button(StartPage::UpdateOwner));
        QVERIFY(farm.state.FoundFlag);
        QCOMPARE(control<QLineEdit>(farm.mainWindow().windows().find(WindowKey::Owner),
                                    QStringLiteral("Text1"))->text(), QStringLiteral("Cy"));
    }

    // AddNewOwner sets NewOwnerFlag and opens the owner window with Text1 editable.
    void addNewOwnerStartsANewOwner()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        click(page.button(StartPage::AddNewOwner));
        QVERIFY(farm.state.NewOwnerFlag);
        Form* owners = farm.mainWindow().windows().find(WindowKey::Owner);
        QVERIFY(!control<QLineEdit>(owners, QStringLiteral("Text1"))->isReadOnly());
    }

    // AddAHorse sets the add mode and NewHorseFlag. It opens the horse window prefilled with the
    // chosen owner and a 100 percent share.
    void addAHorseStartsTheOwnersHorse()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        page.owner->setEditText(QStringLiteral("Cy"));
        click(page.button(StartPage::AddAHorse));
        QCOMPARE(farm.state.ModeStr, OpenMode::AddHorse);
        QVERIFY(farm.state.NewHorseFlag);
        Form* horse = farm.mainWindow().windows().find(WindowKey::Horse);
        QCOMPARE(control<QLineEdit>(horse, QStringLiteral("txtOwner"))->text(), QStringLiteral("Cy"));
        QCOMPARE(control<QLineEdit>(horse, QStringLiteral("txtPercent"))->text(), QStringLiteral("100"));
    }

    // A lower-case spelling fails the owner check. ModeStr is already AddHorse even then, while
    // NewHorseFlag stays false and no horse window loads.
    void addAHorseSetsTheModeEvenWhenRefused()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        page.owner->setEditText(QStringLiteral("cy"));
        click(page.button(StartPage::AddAHorse));
        QCOMPARE(farm.state.ModeStr, OpenMode::AddHorse);
        QVERIFY(!farm.state.NewHorseFlag);
        QVERIFY(!isOpen(farm, WindowKey::Horse));
    }

    // The horse window opens on the selected owner's share row, so it shows 40 percent for the
    // first owner rather than the creator's row.
    void editHorseInfoFindsTheOwnersShare()
    {
        FarmFixture farm;
        const Stable horses = stable(farm);
        StartView page = openStart(farm);
        clickRow(page.horses, 1);   // Rex, which Ann shares with Bob
        click(page.button(StartPage::EditHorseInfo));
        auto* horse = qobject_cast<HorseWindow*>(farm.mainWindow().windows().find(WindowKey::Horse));
        QVERIFY(horse && farm.state.FoundFlag);
        QCOMPARE(farm.state.CurHorseID, horses.rex);
        QCOMPARE(control<QLineEdit>(horse, QStringLiteral("txtOwner"))->text(), QStringLiteral("Ann O'Hara"));
        QCOMPARE(control<QLineEdit>(horse, QStringLiteral("txtPercent"))->text(), QStringLiteral("40"));
    }

    // The horse window reads its entries as it moves: a horse added after
    // it opened is found there.
    void editHorseInfoFindsAHorseAddedSinceTheHorseWindowOpened()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        farm.open(WindowKey::Horse);
        addOwner(QStringLiteral("Dora"));
        addHorse(QStringLiteral("Star"), QStringLiteral("Dora"));
        comeBackTo(farm, WindowKey::StartPage);
        // Typing the new owner lists Star as the only horse, so EditHorseInfo targets it.
        page.owner->setEditText(QStringLiteral("Dora"));
        click(page.button(StartPage::EditHorseInfo));
        QVERIFY(farm.state.FoundFlag);
        QVERIFY(farm.dialogs.shown().isEmpty());
        Form* horse = farm.mainWindow().windows().find(WindowKey::Horse);
        QCOMPARE(control<QLineEdit>(horse, QStringLiteral("txtHorseName"))->text(), QStringLiteral("Star"));
        QCOMPARE(control<QLineEdit>(horse, QStringLiteral("txtOwner"))->text(), QStringLiteral("Dora"));
    }

    // The file dialog returns a saved image and the input dialog returns an empty string. The
    // picture path is stored at once, the description is stored empty, Label10 clears and Image1
    // shows the new file.
    void enterPictureStoresItAtOnce()
    {
        FarmFixture farm;
        const Stable horses = stable(farm);
        StartView page = openStart(farm);
        const QString picture = farm.path(QStringLiteral("dusty.png"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        // The result is verified here because a failed save would leave shows() comparing against
        // a missing file.
        QVERIFY(image.save(picture));
        farm.dialogs.queueFile(picture);
        farm.dialogs.queueInput(QString());   // the description box cancelled
        click(page.button(StartPage::EnterPicture));

        // The second-to-last dialog is the file chooser, opened in the home folder. The last is
        // the description prompt, so the file is asked before the text.
        const auto* dialog = &farm.dialogs.shown().at(farm.dialogs.shown().size() - 2);
        QCOMPARE(dialog->title, QStringLiteral("Image File"));
        QCOMPARE(dialog->folder, QDir::homePath());
        QCOMPARE(farm.dialogs.shown().last().text, QStringLiteral("Discription"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Picture FROM tblHorseInfo WHERE HorseID = ?"), {horses.dusty})
                     .toString(), picture);
        QCOMPARE(db::scalar(QStringLiteral("SELECT PicDesc FROM tblHorseInfo WHERE HorseID = ?"), {horses.dusty})
                     .toString(), QString());
        QVERIFY(page.value(QStringLiteral("Label10")).isEmpty());
        QVERIFY(shows(page.picture(), picture));
    }

    void aPictureTheDataBaseDoesNotTakeIsNotShown()
    {
        FarmFixture farm;
        const Stable horses = stable(farm);
        StartView page = openStart(farm);
        const QString picture = savedPicture(farm, QStringLiteral("dusty.png"));
        farm.dialogs.queueFile(picture);
        farm.dialogs.queueInput(QStringLiteral("Dusty at the show"));
        db::run(QStringLiteral("PRAGMA query_only = ON"));
        click(page.button(StartPage::EnterPicture));

        // Built with the ReadOnly kind and the fixture's connection string so the helper formats
        // the same text the page reports.
        const db::DbError readOnly("", db::DbError::Kind::ReadOnly, {}, farm.state.ConnStr);
        QCOMPARE(farm.dialogs.lastMessage()->text,
                 errorboundary::messageFor(errorboundary::actionName(page.button(StartPage::EnterPicture)->text()),
                                           readOnly));
        QVERIFY(db::scalar(QStringLiteral("SELECT Picture FROM tblHorseInfo WHERE HorseID = ?"), {horses.dusty})
                    .isNull());
        QCOMPARE(page.value(QStringLiteral("Label10")), QStringLiteral("Dusty in May"));
        QVERIFY(!shows(page.picture(), picture));
    }

    // Only a file answer is queued. Its empty name leaves the stored picture NULL and the
    // description as it was.
    void enterPictureCancelledChangesNothing()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        farm.dialogs.queueFile(QString());
        click(page.button(StartPage::EnterPicture));
        QVERIFY(db::scalar(QStringLiteral("SELECT Picture FROM tblHorseInfo WHERE HorseName = 'Dusty'")).isNull());
        QCOMPARE(page.value(QStringLiteral("Label10")), QStringLiteral("Dusty in May"));
    }

    // While the feeding window is loaded, the start page is disabled. The unload call must
    // succeed, and the page is enabled again afterwards.
    void feedingScheduleDisablesTheStartPage()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        click(page.button(StartPage::FeedingSchedule));
        QVERIFY(!page.window->isEnabled());
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Feeding));
        QVERIFY(page.window->isEnabled());
    }

    // A second click replaces the reports window rather than reusing it. The QPointer to the first
    // turns null once that object is deleted, and QTRY_VERIFY keeps polling so a deletion on a
    // later event-loop turn is still seen.
    void facilityReportsAlwaysOpenAfresh()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        StartView page = openStart(farm);
        auto* reports = control<QPushButton>(page.window, QStringLiteral("cmdFinReports"));
        click(reports);
        QPointer<Form> first = farm.mainWindow().windows().find(WindowKey::FacilityReports);
        QVERIFY(first);
        comeBackTo(farm, WindowKey::StartPage);
        click(reports);
        QTRY_VERIFY(first.isNull());
        QVERIFY(isOpen(farm, WindowKey::FacilityReports));
    }

    // Each button is tried after the same typed completion; the row names the window object it
    // must open.
    void aTypedOwnerCompletesAndEveryButtonActs_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("opens");
        QTest::newRow("update owner") << int(StartPage::UpdateOwner) << "frmOwner";
        QTest::newRow("edit horse") << int(StartPage::EditHorseInfo) << "frmAddHorse";
        QTest::newRow("health") << int(StartPage::HorsesHealth) << "frmHealth";
    }
    // Typing the owner in lower case, key by key, lets the combo complete it to the stored
    // spelling. After that the owner is valid, the state holds the stored name and the first
    // horse, and each button acts without a dialog.
    void aTypedOwnerCompletesAndEveryButtonActs()
    {
        QFETCH(int, button);
        QFETCH(QString, opens);
        FarmFixture farm;
        farm.upgradeOwnership();
        addOwner(QStringLiteral("Ann"));
        addOwner(QStringLiteral("Margaret Hollis"));
        addHorse(QStringLiteral("Bramble"), QStringLiteral("Margaret Hollis"));
        StartView page = openStart(farm);
        // Clearing first makes keyClicks type into an empty field instead of after the name shown
        // on opening.
        page.owner->lineEdit()->clear();
        QTest::keyClicks(page.owner->lineEdit(), QStringLiteral("margaret hollis"));

        QCOMPARE(page.owner->currentText(), QStringLiteral("Margaret Hollis"));
        QVERIFY(page.window->ownerValid());
        QCOMPARE(farm.state.CurOwnerName, QStringLiteral("Margaret Hollis"));
        QCOMPARE(farm.state.CurHorseName, QStringLiteral("Bramble"));
        click(page.button(button));
        QVERIFY(farm.dialogs.shown().isEmpty());
        QVERIFY(farm.find(opens));
    }

    // Typing one letter completes inline to the stored owner starting with it. The untyped rest,
    // "ob", stays selected so further typing replaces it, and the completed owner already counts
    // as valid and lists its horse.
    void aTypedBeginningProposesTheStoredOwner()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        page.owner->lineEdit()->clear();
        QTest::keyClicks(page.owner->lineEdit(), QStringLiteral("b"));
        QCOMPARE(page.owner->currentText(), QStringLiteral("Bob"));
        QCOMPARE(page.owner->lineEdit()->selectedText(), QStringLiteral("ob"));
        QVERIFY(page.window->ownerValid());
        QCOMPARE(page.listed(), QStringList{"Rex"});
    }

    void everyHorseRefusalSaysWhy_data()
    {
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("text");
        using startpage::HorseRefusal;
        QTest::newRow("combination") << int(HorseRefusal::Combination)
                                     << "You must have a valid Horse Owner and Horse Combination Selected";
        QTest::newRow("no horse") << int(HorseRefusal::NoHorseSelected) << "You must first have a horse selected";
        QTest::newRow("owner not stored") << int(HorseRefusal::OwnerNotStored) << startpage::OwnerNotStoredText;
        QTest::newRow("horse gone") << int(HorseRefusal::HorseGone) << startpage::HorseGoneText;
    }
    // refusalMessage maps each HorseRefusal to its text and a non-empty title, with no window
    // involved.
    void everyHorseRefusalSaysWhy()
    {
        QFETCH(int, refusal);
        QFETCH(QString, text);
        const startpage::Refusal message = startpage::refusalMessage(startpage::HorseRefusal(refusal));
        QCOMPARE(message.text, text);
        QVERIFY(!message.title.isEmpty());
    }

    // The columns are horseCheck's inputs in order: owner, horse, valid, listed, hasHorses,
    // rowShown. Each row fails only the next check, which fixes the order: combination, no horse
    // selected, owner not stored, horse gone, then None.
    void horseChecksInOrder_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("horse");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<bool>("hasHorses");
        QTest::addColumn<bool>("rowShown");
        QTest::addColumn<int>("refusal");
        using startpage::HorseRefusal;
        QTest::newRow("nothing chosen") << "" << "" << false << "" << false << false << int(HorseRefusal::Combination);
        QTest::newRow("nothing listed") << "Bob" << "" << true << "" << false << false
                                        << int(HorseRefusal::NoHorseSelected);
        QTest::newRow("other case") << "BOB" << "Rex" << false << "Rex" << true << true
                                    << int(HorseRefusal::OwnerNotStored);
        QTest::newRow("row gone") << "Bob" << "Rex" << true << "Rex" << true << false << int(HorseRefusal::HorseGone);
        QTest::newRow("acts") << "Bob" << "Rex" << true << "Rex" << true << true << int(HorseRefusal::None);
    }
    void horseChecksInOrder()
    {
        QFETCH(QString, owner);
        QFETCH(QString, horse);
        QFETCH(bool, valid);
        QFETCH(QString, listed);
        QFETCH(bool, hasHorses);
        QFETCH(bool, rowShown);
        QFETCH(int, refusal);
        // The brace list fills horseCheck's argument struct by position, so the column order must
        // follow its field order.
        QCOMPARE(int(startpage::horseCheck({owner, horse, valid, listed, hasHorses, rowShown})), refusal);
    }

    // A picture entered on the start page while the horse window is open on Dusty shows in that
    // window once it is active again, and the window stays on Dusty.
    void aPictureEnteredHereShowsInTheOpenHorseWindow()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        click(page.button(StartPage::EditHorseInfo));   // Dusty
        Form* horse = farm.find(QStringLiteral("frmAddHorse"));
        QVERIFY(horse);
        comeBackTo(farm, WindowKey::StartPage);
        const QString picture = savedPicture(farm, QStringLiteral("dusty.png"));
        farm.dialogs.queueFile(picture);
        farm.dialogs.queueInput(QStringLiteral("Dusty at the show"));
        click(page.button(StartPage::EnterPicture));

        comeBackTo(farm, WindowKey::Horse);
        QVERIFY(shows(control<QLabel>(horse, QStringLiteral("Image1")), picture));
        QCOMPARE(control<QLineEdit>(horse, QStringLiteral("txtHorseName"))->text(), QStringLiteral("Dusty"));
    }

    void theHorseWindowKeepsItsEditsThroughThePictureReread_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::newRow("storable") << "Text15" << "Father" << "Storm";
        QTest::newRow("fee that is no amount") << "txtBoarding" << "BoardingFee" << "abc";
    }
    // Kept unsaved: the horse window's Save stores them.
    void theHorseWindowKeepsItsEditsThroughThePictureReread()
    {
        QFETCH(QString, box);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        FarmFixture farm;
        stable(farm);
        const QString storedSql =
            QStringLiteral("SELECT %1 FROM tblHorseInfo WHERE HorseName = 'Dusty'").arg(sql::quoteIdentifier(column));
        const QVariant stored = db::scalar(storedSql);
        StartView page = openStart(farm);
        click(page.button(StartPage::EditHorseInfo));   // Dusty
        Form* horse = farm.find(QStringLiteral("frmAddHorse"));
        QVERIFY(horse);
        control<QLineEdit>(horse, box)->setText(typed);
        comeBackTo(farm, WindowKey::StartPage);
        const QString picture = savedPicture(farm, QStringLiteral("dusty.png"));
        farm.dialogs.queueFile(picture);
        farm.dialogs.queueInput(QString());
        click(page.button(StartPage::EnterPicture));

        comeBackTo(farm, WindowKey::Horse);
        QCOMPARE(control<QLineEdit>(horse, box)->text(), typed);
        QCOMPARE(control<QLineEdit>(horse, QStringLiteral("txtHorseName"))->text(), QStringLiteral("Dusty"));
        QVERIFY(shows(control<QLabel>(horse, QStringLiteral("Image1")), picture));
        QCOMPARE(db::scalar(storedSql), stored);
    }

    // AddAHorse for the first owner leaves an unsaved new horse named Foal. Choosing Dusty and
    // entering its picture must keep that entry, NewHorseFlag and the 100 percent share, and no
    // row named Foal may be stored.
    void aPendingNewHorseSurvivesThePictureReread()
    {
        FarmFixture farm;
        stable(farm);
        StartView page = openStart(farm);
        click(page.button(StartPage::AddAHorse));   // for Ann
        Form* horse = farm.find(QStringLiteral("frmAddHorse"));
        QVERIFY(horse);
        control<QLineEdit>(horse, QStringLiteral("txtHorseName"))->setText(QStringLiteral("Foal"));
        comeBackTo(farm, WindowKey::StartPage);
        clickRow(page.horses, 0);   // Dusty
        farm.dialogs.queueFile(savedPicture(farm, QStringLiteral("dusty.png")));
        farm.dialogs.queueInput(QString());
        click(page.button(StartPage::EnterPicture));

        comeBackTo(farm, WindowKey::Horse);
        QVERIFY(farm.state.NewHorseFlag);
        QCOMPARE(control<QLineEdit>(horse, QStringLiteral("txtHorseName"))->text(), QStringLiteral("Foal"));
        QCOMPARE(control<QLineEdit>(horse, QStringLiteral("txtPercent"))->text(), QStringLiteral("100"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo WHERE HorseName = 'Foal'")).toInt(), 0);
    }

    void startPagePicture_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("reported");
        QTest::newRow("file gone") << QByteArray("\"/no/such/barn.jpg\"\r\n") << true;
        QTest::newRow("empty path") << QByteArray("\"\"\r\n") << false;
    }
    // Picture.txt in the fixture folder holds one quoted path record. A path to a missing file is
    // reported once with the start page's missing text, and an empty path is not reported. Either
    // way, Image2 shows the bundled resource picture.
    void startPagePicture()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, reported);
        FarmFixture farm;
        farm.upgradeOwnership();
        writeFile(farm.path(QStringLiteral("Picture.txt")), record);
        StartView page = openStart(farm);
        QCOMPARE(farm.dialogs.messageTexts(),
                 reported ? QStringList{pagepictures::missingText(pagepictures::Page::Start)} : QStringList{});
        QVERIFY(shows(control<QLabel>(page.window, QStringLiteral("Image2")), QStringLiteral(":/pictures/start_page.png")));
    }
};

// The moc file included below supplies the Q_OBJECT code for a class declared in this .cpp file.
BRINDLEWICK_TEST_CLASS(StartPageTest)
#include "tst_start_page.moc"
