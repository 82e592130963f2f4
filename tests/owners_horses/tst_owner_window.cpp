/*
 * Tests the owner window by driving its controls and checking both its widgets and the rows it
 * leaves in tblHorseOwners and the linked horse and share tables. Each test builds its own
 * FarmFixture, usually seeds three owners, and opens the window through openOwners. It then acts
 * on controls found by object name and reads results back through stored, ownerCount and count,
 * and through the dialogs the fixture records. Answers and typed input for dialogs are queued on
 * farm.dialogs before the click that asks for them. Shared flags such as NewOwnerFlag,
 * CurOwnerName and FoundFlag live in farm.state and are checked alongside the widgets.
 */
#include "DeskLocale.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "FullDisk.h"
#include "TestMain.h"
#include "WindowDriving.h"

#include "common/General.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/OwnerRecords.h"
#include "owners_horses/PagePictures.h"
#include "owners_horses/ui/EmergencyContactWindow.h"
#include "owners_horses/ui/OwnerWindow.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace farmbuilder;
using driving::click;

namespace {

// Holds the owner window and finds its controls by object name on every call, so no widget pointer
// is kept between steps.
struct OwnerView {
    ::OwnerWindow* window = nullptr;

    QLineEdit* box(const QString& name) const { return control<QLineEdit>(window, name); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(window, name); }
    // Text1 is the owner name box throughout these tests, so its text is the name of the owner
    // being shown.
    QString name() const { return box(QStringLiteral("Text1"))->text(); }
    // Clears the box first so the typed text replaces what was there rather than being added to
    // it. keyClicks sends real key events, so the window's edit handling runs as it would for a
    // user, unlike a plain setText.
    void type(const QString& boxName, const QString& text) const
    {
        QLineEdit* target = box(boxName);
        target->clear();
        QTest::keyClicks(target, text);
    }
};

// qobject_cast gives nullptr if the opened form is not an OwnerWindow.
OwnerView openOwners(FarmFixture& farm)
{
    return {qobject_cast<::OwnerWindow*>(farm.open(WindowKey::Owner))};
}

// The start page, open behind the owner window, with the owner chosen.
QComboBox* startPageOwnerBox(FarmFixture& farm, const QString& owner)
{
    // The start page is opened and given its owner before the owner window is opened, so the owner
    // window opens in front of it.
    auto* box = control<QComboBox>(farm.open(WindowKey::StartPage), QStringLiteral("ComboOwner"));
    box->setEditText(owner);
    return box;
}

// Returns the given column of the named owner's row as a QVariant. A null result is how tests tell
// a column the window never wrote apart from one written as an empty string.
QVariant stored(const QString& owner, const QString& column)
{
    const QString select = QStringLiteral("SELECT %1 FROM tblHorseOwners WHERE OwnersName = ?");
    // Only values can be bound, so the column name goes into the text through quoteIdentifier. The
    // owner name is bound, so names with an apostrophe such as Ann O'Hara need no escaping.
    return db::scalar(select.arg(sql::quoteIdentifier(column)), {owner});
}

int ownerCount()
{
    // Counts every row, including any row without a name.
    return count(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners"));
}

bool isOpen(FarmFixture& farm, WindowKey window)
{
    return farm.mainWindow().windows().isLoaded(window);
}

// Seeds Ann O'Hara, Bob and José Ruiz in that order, and the window steps through them in the same
// order: it opens on Ann, Next goes to Bob, then to José. The names give an apostrophe, a short
// name whose first letters can be typed alone, and an accented letter for matching without regard
// to case. fromUtf8 is needed because of the é.
void threeOwners()
{
    for (const char* name : {"Ann O'Hara", "Bob", "José Ruiz"})
        addOwner(QString::fromUtf8(name));
}

} // namespace

// Each private slot is one Qt test, and each slot ending in _data supplies the rows for the slot
// of the same name without that suffix.
class OwnerWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Both boxes are ticked on Ann before Add New, so the test can show that Add New writes Ann's
    // edits and then clears the boxes for the new owner.
    void addNewStartsAnOwnerOfItsOwn()
    {
        FarmFixture farm;
        threeOwners();
        OwnerView owner = openOwners(farm);
        QCOMPARE(owner.name(), QStringLiteral("Ann O'Hara"));
        QVERIFY(owner.box(QStringLiteral("Text1"))->isReadOnly());
        control<QCheckBox>(owner.window, QStringLiteral("Signed(1)"))->setChecked(true);
        control<QCheckBox>(owner.window, QStringLiteral("Check4"))->setChecked(true);
        click(owner.button(QStringLiteral("cmdAddNew")));

        // While a new owner is being entered, every other action is disabled, so only Save or
        // Close can end the entry.
        QVERIFY(farm.state.NewOwnerFlag);
        QVERIFY(!owner.box(QStringLiteral("Text1"))->isReadOnly());
        for (const char* name : {"cmdAddHorse", "cmdAddNew", "cmdDelete", "cmdEnergangy", "cmdNext", "cmdPrevious",
                                 "cmdSearch"})
            QVERIFY2(!owner.button(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(owner.button(QStringLiteral("cmdSave"))->isEnabled());
        QVERIFY(owner.button(QStringLiteral("cmdClose"))->isEnabled());
        // The two deposit boxes start a new owner at $0.00; the save below stores that text as it
        // is shown in blank1.
        QCOMPARE(owner.box(QStringLiteral("Text13"))->text(), QStringLiteral("$0.00"));
        QCOMPARE(owner.box(QStringLiteral("Text14"))->text(), QStringLiteral("$0.00"));
        QVERIFY(!control<QCheckBox>(owner.window, QStringLiteral("Signed(1)"))->isChecked());
        // Moving off Ann wrote her edits.
        QVERIFY(db::fromYesNo(stored(QStringLiteral("Ann O'Hara"), QStringLiteral("Contract"))));

        owner.type(QStringLiteral("Text1"), QStringLiteral("Dora Lee"));
        owner.type(QStringLiteral("Text7"), QStringLiteral("Lexington"));
        click(owner.button(QStringLiteral("cmdSave")));
        // Three seeded owners plus Dora Lee: exactly one row was inserted.
        QCOMPARE(ownerCount(), 4);
        QCOMPARE(stored(QStringLiteral("Dora Lee"), QStringLiteral("City")).toString(), QStringLiteral("Lexington"));
        QCOMPARE(stored(QStringLiteral("Dora Lee"), QStringLiteral("blank1")).toString(), QStringLiteral("$0.00"));
        QVERIFY(!farm.state.NewOwnerFlag);
        QCOMPARE(farm.state.CurOwnerName, QStringLiteral("Dora Lee"));
        QVERIFY(owner.box(QStringLiteral("Text1"))->isReadOnly());
        QVERIFY(owner.button(QStringLiteral("cmdNext"))->isEnabled());
        QVERIFY(farm.dialogs.shown().isEmpty());
        // The new owner is the last one.
        click(owner.button(QStringLiteral("cmdNext")));
        QCOMPARE(owner.name(), QStringLiteral("Dora Lee"));
    }

    // On a full disk the owner is not saved, and the message says so and
    // why; the note stays in its box and is saved once there is room.
    void aFullDiskIsNamedAndTheEditsAreKept()
    {
        FarmFixture farm;
        threeOwners();
        OwnerView owner = openOwners(farm);
        auto* notes = control<QPlainTextEdit>(owner.window, QStringLiteral("Text11"));
        // A note of 100000 characters is set before the disk is filled, so the save has data to
        // write.
        const QString note(100000, QLatin1Char('n'));
        notes->setPlainText(note);
        {
            // The FullDisk object lives only in this block, so the disk has room again when the
            // block ends, before the retry below. full.ok() makes sure the disk really was filled,
            // or the test would prove nothing.
            FullDisk full;
            QVERIFY(full.ok());
            click(owner.button(QStringLiteral("cmdSave")));
        }
        // The parts of the message are separated by \r.
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The disk is full: nothing was saved.\r"
                                            "The owner could not be read or written.\r"
                                            "Make room on the disk that holds the farm folder, then try again.")});
        QCOMPARE(notes->toPlainText(), note);
        // Ann's notes are still empty in the database while the note stays in the box.
        QCOMPARE(stored(QStringLiteral("Ann O'Hara"), QStringLiteral("Notes")).toString(), QString());
        click(owner.button(QStringLiteral("cmdSave")));
        QCOMPARE(stored(QStringLiteral("Ann O'Hara"), QStringLiteral("Notes")).toString(), note);
        // The retry shows no second message.
        QCOMPARE(farm.dialogs.messageTexts().size(), 1);
    }

    // The icon is passed as an int built from the enum. Rows: an empty name is refused with no
    // icon, and a name matching an existing owner in any case is refused with a critical icon. The
    // José row shows that case folding reaches accented letters such as É and é.
    void saveRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::newRow("empty name") << "" << "Name Required" << int(dialogs::Icon::None);
        QTest::newRow("name in another case") << "ANN O'HARA" << "Owners with same name!" << int(dialogs::Icon::Critical);
        QTest::newRow("same name") << "Bob" << "Owners with same name!" << int(dialogs::Icon::Critical);
        QTest::newRow("accented name in another case") << "JOSÉ RUIZ" << "Owners with same name!" << int(dialogs::Icon::Critical);
    }
    void saveRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(int, icon);
        FarmFixture farm;
        threeOwners();
        OwnerView owner = openOwners(farm);
        click(owner.button(QStringLiteral("cmdAddNew")));
        owner.type(QStringLiteral("Text1"), name);
        click(owner.button(QStringLiteral("cmdSave")));
        QCOMPARE(farm.dialogs.lastMessage()->title, title);
        QCOMPARE(int(farm.dialogs.lastMessage()->icon), icon);
        // No row was added, and the refused name stays in its box so it can be corrected.
        QCOMPARE(ownerCount(), 3);
        // Still entering the new owner, for another name.
        QVERIFY(farm.state.NewOwnerFlag);
        QVERIFY(!owner.box(QStringLiteral("Text1"))->isReadOnly());
        QCOMPARE(owner.name(), name);
    }

    // The fixture has no owners here. Two blanks are not treated as an empty name: the name is
    // neither trimmed nor refused, and it is stored as typed.
    void aNameOfBlanksIsSaved()
    {
        FarmFixture farm;
        OwnerView owner = openOwners(farm);
        click(owner.button(QStringLiteral("cmdAddNew")));
        owner.type(QStringLiteral("Text1"), QStringLiteral("  "));
        click(owner.button(QStringLiteral("cmdSave")));
        QCOMPARE(stored(QStringLiteral("  "), QStringLiteral("OwnersName")).toString(), QStringLiteral("  "));
    }

    // Closing during Add New discards the typed owner: there are still three rows.
    void closingDropsAnUnsavedOwner()
    {
        FarmFixture farm;
        threeOwners();
        OwnerView owner = openOwners(farm);
        click(owner.button(QStringLiteral("cmdAddNew")));
        owner.type(QStringLiteral("Text1"), QStringLiteral("Dora"));
        click(owner.button(QStringLiteral("cmdClose")));
        QVERIFY(!isOpen(farm, WindowKey::Owner));
        QCOMPARE(ownerCount(), 3);
    }

    // Two ways of closing: the window's Close button, or unloading it through the main window,
    // which is how the close box is tested.
    void closingWritesTheShownOwner_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Close") << false;
        QTest::newRow("close box") << true;
    }

    // Either way of closing writes the edits of the owner being shown before the window goes away.
    void closingWritesTheShownOwner()
    {
        QFETCH(bool, closeBox);
        FarmFixture farm;
        threeOwners();
        OwnerView owner = openOwners(farm);
        owner.type(QStringLiteral("Text2"), QStringLiteral("555-0101"));
        // unload returns true here, which means the close was not refused.
        if (closeBox)
            QVERIFY(farm.mainWindow().windows().unload(WindowKey::Owner));
        else
            click(owner.button(QStringLiteral("cmdClose")));
        QVERIFY(!isOpen(farm, WindowKey::Owner));
        QCOMPARE(stored(QStringLiteral("Ann O'Hara"), QStringLiteral("PhoneNumber")).toString(),
                 QStringLiteral("555-0101"));
    }

    // Moving with Next writes the owner being left. Only changed boxes are written, so untouched
    // columns stay null rather than becoming empty strings.
    void nextAndPreviousStoreEdits()
    {
        FarmFixture farm;
        threeOwners();
        OwnerView owner = openOwners(farm);
        click(owner.button(QStringLiteral("cmdPrevious")));   // stays on the first
        QCOMPARE(owner.name(), QStringLiteral("Ann O'Hara"));
        owner.type(QStringLiteral("Text2"), QStringLiteral("555-0101"));
        control<QPlainTextEdit>(owner.window, QStringLiteral("Text11"))->setPlainText(QStringLiteral("Pays early"));
        click(owner.button(QStringLiteral("cmdNext")));
        QCOMPARE(owner.name(), QStringLiteral("Bob"));
        QCOMPARE(farm.state.CurOwnerName, QStringLiteral("Bob"));
        QCOMPARE(stored(QStringLiteral("Ann O'Hara"), QStringLiteral("PhoneNumber")).toString(),
                 QStringLiteral("555-0101"));
        QCOMPARE(stored(QStringLiteral("Ann O'Hara"), QStringLiteral("Notes")).toString(), QStringLiteral("Pays early"));
        // Untouched boxes write nothing.
        QVERIFY(stored(QStringLiteral("Ann O'Hara"), QStringLiteral("City")).isNull());

        // Paris is typed on Bob. The first Next writes it and moves to José, the second stays on
        // José, and Previous reads Bob back from the database with Paris in the city box.
        owner.type(QStringLiteral("Text7"), QStringLiteral("Paris"));
        click(owner.button(QStringLiteral("cmdNext")));
        click(owner.button(QStringLiteral("cmdNext")));   // stays on the last
        QCOMPARE(owner.name(), QStringLiteral("José Ruiz"));
        click(owner.button(QStringLiteral("cmdPrevious")));
        QCOMPARE(owner.box(QStringLiteral("Text7"))->text(), QStringLiteral("Paris"));
    }

    // Search matches the whole name, without regard to case and including accented letters. It
    // does not match on first letters alone or ignore a trailing blank. A failed search shows Ann,
    // the first owner. Empty or cancelled input leaves Bob shown, and FoundFlag is true only when
    // no message appears.
    void search_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("found in another case") << "JOSÉ ruiz" << "" << "José Ruiz";
        QTest::newRow("apostrophe") << "ann o'hara" << "" << "Ann O'Hara";
        QTest::newRow("first letters only") << "Bo" << "Unable to find!" << "Ann O'Hara";
        QTest::newRow("trailing blank") << "Bob " << "Unable to find!" << "Ann O'Hara";
        QTest::newRow("empty or cancelled") << "" << "Must enter a Name." << "Bob";
    }
    // The search starts on Bob so that "stays where it was" (Bob) and "moves to the first owner"
    // (Ann) give different results.
    void search()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        FarmFixture farm;
        threeOwners();
        OwnerView owner = openOwners(farm);
        click(owner.button(QStringLiteral("cmdNext")));   // on Bob
        // The answer must be queued before the click, because the prompt asks for it during the
        // click.
        farm.dialogs.queueInput(answer);
        click(owner.button(QStringLiteral("cmdSearch")));
        QCOMPARE(farm.dialogs.shown().first().text, QStringLiteral("Name of Owner to find:"));
        // lastMessage is null when only the prompt was shown, so an empty expected message means
        // no message box appeared.
        QCOMPARE(farm.dialogs.lastMessage() ? farm.dialogs.lastMessage()->text : QString(), message);
        QCOMPARE(owner.name(), shown);
        QCOMPARE(farm.state.CurOwnerName, shown);
        QCOMPARE(farm.state.FoundFlag, message.isEmpty());
    }

    // Uses the owner record set directly, without the window.
    void findOwnerWalksTheOwnersInUpperCase()
    {
        FarmFixture farm;
        threeOwners();
        // Adds a row with no OwnersName, so find runs into a row whose name is null.
        db::run(QStringLiteral("INSERT INTO tblHorseOwners (Email) VALUES ('no name')"));
        owners::OwnerRecordSet records;
        records.open();
        using Found = owners::OwnerRecordSet::FindResult;
        QCOMPARE(records.find(QStringLiteral("BOB")), Found::Found);
        QCOMPARE(records.currentName(), QStringLiteral("Bob"));
        // find with an empty string still returns NotFound although the nameless row exists. It
        // then leaves the set off any record, and previous moves it back onto one.
        QCOMPARE(records.find(QString()), Found::NotFound);   // an owner without a name never matches
        QVERIFY(!records.onRecord());
        records.previous();
        QVERIFY(records.onRecord());
    }

    // Ann owns Dusty and Bob owns Rex. Bob holds a 30 share in Dusty and Ann a 50 share in Rex.
    // Deleting Ann, the owner first shown, should remove her, her horse Dusty and her shares, and
    // should not write her unsaved phone number anywhere.
    void deleteRemovesTheOwnerHorsesAndShares()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        threeOwners();
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann O'Hara"));
        const int rex = addHorse(QStringLiteral("Rex"), QStringLiteral("Bob"));
        ownerhorse::addShare(QStringLiteral("Bob"), dusty, 30);
        ownerhorse::addShare(QStringLiteral("Ann O'Hara"), rex, 50);
        QComboBox* pageOwner = startPageOwnerBox(farm, QStringLiteral("Bob"));
        OwnerView owner = openOwners(farm);
        owner.type(QStringLiteral("Text2"), QStringLiteral("555-0101"));
        // The Yes answer is queued before the click that asks the question.
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        click(owner.button(QStringLiteral("cmdDelete")));

        QCOMPARE(farm.dialogs.lastMessage()->text,
                 QStringLiteral("This will also delete all horse records for this owner! Do you wish to continue?"));
        QCOMPARE(farm.dialogs.lastMessage()->buttons, dialogs::Buttons::YesNo);
        QVERIFY(!isOpen(farm, WindowKey::Owner));
        // The start page was told and, come forward, holds no owner.
        QVERIFY(pageOwner->currentText().isEmpty());
        QCOMPARE(ownerCount(), 2);
        // Only Rex is left of the two horses.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblMultiOwner WHERE OwnerID = 'Ann O''Hara'")), 0);
        // Bob's share in the deleted horse stays; nothing was written over another owner.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblMultiOwner WHERE OwnerID = 'Bob'")), 2);
        // The phone number typed just before the delete is written to no row.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners WHERE PhoneNumber IS NOT NULL")), 0);
    }

    // Answering No changes nothing: all three owners stay, the window stays open, and the start
    // page keeps Bob.
    void deleteAnsweredNoKeepsAll()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        threeOwners();
        QComboBox* pageOwner = startPageOwnerBox(farm, QStringLiteral("Bob"));
        OwnerView owner = openOwners(farm);
        farm.dialogs.queueAnswer(dialogs::Answer::No);
        click(owner.button(QStringLiteral("cmdDelete")));
        QCOMPARE(ownerCount(), 3);
        QVERIFY(isOpen(farm, WindowKey::Owner));
        farm.open(WindowKey::StartPage);
        QCOMPARE(pageOwner->currentText(), QStringLiteral("Bob"));
    }

    // A deposit is stored as the desk's currency text, as shown once the
    // box is left; a text that is no amount on the desk, or an amount too
    // large to keep (typed whole, never cut short), is refused by its box:
    // nothing is stored, and the window stays on the owner.
    void depositsAreStoredAsShownOrRefused_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");   // empty: stored as shown
        // %1 is filled with the typed text for each row. The limit is $999,999,999.99, so
        // 1000000000 is the first whole number refused.
        const QString tooLarge = QStringLiteral("\"%1\" is too large: the largest amount kept is $999,999,999.99.");
        // Rows: US amounts, with parentheses read as a negative amount, are formatted in US form.
        // Words and amounts over the limit are refused. On the German desk, "12.50" is not an
        // amount, while "1.234,5" becomes the German form with a non-breaking space before €. The
        // message names the deposit paid for Text13 and the deposit returned for Text14.
        QTest::newRow("number") << "en_US" << "Text13" << "1234.5" << "$1,234.50" << "";
        QTest::newRow("longer than the box once formatted") << "en_US" << "Text13" << "1234567" << "$1,234,567.00"
                                                            << "";
        QTest::newRow("currency text") << "en_US" << "Text14" << "($25)" << "-$25.00" << "";
        QTest::newRow("letters") << "en_US" << "Text13" << "paid cash" << "paid cash"
                                 << "The deposit paid must be an amount of money.\nEnter an amount such as 1,234.56.";
        QTest::newRow("a billion") << "en_US" << "Text13" << "1000000000" << "1000000000" << tooLarge.arg("1000000000");
        QTest::newRow("sixteen digits") << "en_US" << "Text14" << "1234567890123456" << "1234567890123456"
                                        << tooLarge.arg("1234567890123456");
        QTest::newRow("de, a US amount") << "de_DE" << "Text14" << "12.50" << "12.50"
                                         << "The deposit returned must be an amount of money.\nEnter an amount "
                                            "such as 1.234,56.";
        QTest::newRow("de, an amount") << "de_DE" << "Text13" << "1.234,5" << "1.234,50\u00a0€" << "";
    }
    void depositsAreStoredAsShownOrRefused()
    {
        QFETCH(QString, desk);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        FarmFixture farm;
        // The desk locale object is built from the row's desk and stays in scope until the test
        // ends.
        const DeskLocale onDesk(desk == QLatin1String("de_DE") ? DeskLocale::german() : DeskLocale::us());
        threeOwners();
        // Text13 is stored in blank1 and Text14 in blank2.
        const QString column = box == QLatin1String("Text13") ? QStringLiteral("blank1") : QStringLiteral("blank2");
        OwnerView owner = openOwners(farm);
        owner.type(box, typed);
        // A FocusOut event sent straight to the box makes it handle leaving, as it would when the
        // user tabs away, without a real focus change.
        QFocusEvent leave(QEvent::FocusOut);
        QCoreApplication::sendEvent(owner.box(box), &leave);
        QCOMPARE(owner.box(box)->text(), shown);
        click(owner.button(QStringLiteral("cmdSave")));
        // Accepted: no dialog is shown, and the column holds exactly the formatted text the box
        // shows.
        if (message.isEmpty()) {
            QVERIFY(farm.dialogs.shown().isEmpty());
            QCOMPARE(stored(QStringLiteral("Ann O'Hara"), column).toString(), shown);
            return;
        }
        // Refused: Save and Next each show the same message, giving two entries. The window stays
        // on Ann, the box keeps the raw typed text, and the column stays null.
        click(owner.button(QStringLiteral("cmdNext")));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList(2, message));
        QCOMPARE(owner.name(), QStringLiteral("Ann O'Hara"));
        QCOMPARE(owner.box(box)->text(), typed);
        QVERIFY(stored(QStringLiteral("Ann O'Hara"), column).isNull());
    }

    // A deposit is shown as the desk reads what is stored: another desk's
    // amount in this desk's form, text that is no amount as it is stored,
    // named once. Shown, left and saved, it is stored as it was.
    void storedDepositsAreShownNotChanged_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("kept");
        // Rows: words, and "1.234" (ambiguous on either desk), are shown as stored and named. An
        // amount stored in the other desk's form is shown in this desk's form without a message.
        QTest::addColumn<QString>("shown");   // empty: as kept, and named
        QTest::newRow("us, words") << "en_US" << "paid cash" << "";
        QTest::newRow("us, 1.234: an amount or a thousand") << "en_US" << "1.234" << "";
        QTest::newRow("de, 1.234: an amount or a thousand") << "de_DE" << "1.234" << "";
        QTest::newRow("us, a German amount") << "en_US" << "1.234,50 \u20ac" << "$1,234.50";
        QTest::newRow("de, a US amount") << "de_DE" << "$1,234.50" << "1.234,50\u00a0\u20ac";
    }
    void storedDepositsAreShownNotChanged()
    {
        QFETCH(QString, desk);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        FarmFixture farm;
        const DeskLocale onDesk(desk == QLatin1String("de_DE") ? DeskLocale::german() : DeskLocale::us());
        threeOwners();
        // Writes blank1 directly, without going through the window.
        db::run(QStringLiteral("UPDATE tblHorseOwners SET blank1 = ? WHERE OwnersName = 'Ann O''Hara'"), {kept});
        OwnerView owner = openOwners(farm);
        // Named as the window is there to be seen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QLineEdit* box = owner.box(QStringLiteral("Text13"));
        const QStringList named =
            shown.isEmpty()
                ? QStringList{QStringLiteral("The deposit paid of the owner \"Ann O'Hara\" is stored as \"%1\", which "
                                             "is no amount of money.\rIt stays as it is stored until an amount is "
                                             "typed in its place.")
                                  .arg(kept)}
                : QStringList{};
        QCOMPARE(box->text(), shown.isEmpty() ? kept : shown);
        QCOMPARE(farm.dialogs.messageTexts(), named);
        // Focusing and then leaving the box does not reformat or change what is shown.
        box->setFocus();
        QFocusEvent leave(QEvent::FocusOut);
        QCoreApplication::sendEvent(box, &leave);
        QCOMPARE(box->text(), shown.isEmpty() ? kept : shown);
        // Save, Next and Previous come back to Ann, flushing after each move. The message list is
        // unchanged, so returning to Ann does not name the deposit again. The column still holds
        // the kept text, even in rows where the box shows it in another form.
        click(owner.button(QStringLiteral("cmdSave")));
        click(owner.button(QStringLiteral("cmdNext")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        click(owner.button(QStringLiteral("cmdPrevious")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(owner.name(), QStringLiteral("Ann O'Hara"));
        QCOMPARE(farm.dialogs.messageTexts(), named);
        QCOMPARE(stored(QStringLiteral("Ann O'Hara"), QStringLiteral("blank1")).toString(), kept);
        // Typed over, it is stored as typed.
        owner.type(QStringLiteral("Text13"), QStringLiteral("12"));
        click(owner.button(QStringLiteral("cmdSave")));
        QCOMPARE(stored(QStringLiteral("Ann O'Hara"), QStringLiteral("blank1")).toString(),
                 desk == QLatin1String("de_DE") ? QStringLiteral("12,00\u00a0\u20ac") : QStringLiteral("$12.00"));
    }

    // "Update Owner" opens the owner window on the owner chosen on the start
    // page: what is named is that owner's, not the first owner's, whom the
    // window showed on its way.
    void updateOwnerNamesTheChosenOwnersDepositOnly()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        threeOwners();
        // Every owner gets the same deposit that is not an amount, so any owner the window showed
        // would be named. The single expected message proves that only Bob was named.
        db::run(QStringLiteral("UPDATE tblHorseOwners SET blank1 = 'paid cash'"));
        startPageOwnerBox(farm, QStringLiteral("Bob"));
        // This start page button opens the owner window; posted events are flushed so the naming
        // can appear.
        click(control<QPushButton>(farm.open(WindowKey::StartPage), QStringLiteral("cmdshow(1)")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(openOwners(farm).name(), QStringLiteral("Bob"));
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The deposit paid of the owner \"Bob\" is stored as \"paid cash\", which "
                                            "is no amount of money.\rIt stays as it is stored until an amount is "
                                            "typed in its place.")});
    }

    void theNameCannotBeChanged()
    {
        FarmFixture farm;
        threeOwners();
        OwnerView owner = openOwners(farm);
        // Clicking the read-only name box shows the message. The x typed afterwards changes
        // nothing, since Ann's row keeps her name.
        QTest::mouseClick(owner.box(QStringLiteral("Text1")), Qt::LeftButton);
        QCOMPARE(farm.dialogs.lastMessage()->text,
                 QStringLiteral("Owner name can't be changed once it is entered. You may delete this Owner!"));
        QTest::keyClicks(owner.box(QStringLiteral("Text1")), QStringLiteral("x"));
        click(owner.button(QStringLiteral("cmdSave")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners WHERE OwnersName = 'Ann O''Hara'")), 1);
    }

    // Add Horse opens the horse window as a new horse, with the shown owner and a 100 percent
    // share already filled in, and leaves ModeStr at None.
    void addAHorseToThisOwner()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        threeOwners();
        OwnerView owner = openOwners(farm);
        click(owner.button(QStringLiteral("cmdAddHorse")));
        Form* horse = farm.mainWindow().windows().find(WindowKey::Horse);
        QVERIFY(horse && farm.state.NewHorseFlag);
        QCOMPARE(control<QLineEdit>(horse, QStringLiteral("txtOwner"))->text(), QStringLiteral("Ann O'Hara"));
        QCOMPARE(control<QLineEdit>(horse, QStringLiteral("txtPercent"))->text(), QStringLiteral("100"));
        QCOMPARE(farm.state.ModeStr, OpenMode::None);
    }

    // The contact window opens for the owner being shown, and the owner window stays enabled
    // behind it. Saving closes the contact window and writes the vet and notes to that owner's
    // row.
    void emergencyContactsOfTheShownOwner()
    {
        FarmFixture farm;
        threeOwners();
        OwnerView owner = openOwners(farm);
        click(owner.button(QStringLiteral("cmdEnergangy")));
        auto* contacts = qobject_cast<EmergencyContactWindow*>(
            farm.mainWindow().windows().find(WindowKey::EmergencyContact));
        QVERIFY(contacts && owner.window->isEnabled());
        QCOMPARE(control<QLineEdit>(contacts, QStringLiteral("Text1"))->text(), QStringLiteral("Ann O'Hara"));
        QTest::keyClicks(control<QLineEdit>(contacts, QStringLiteral("txtVeternarian")), QStringLiteral("Dr. Hay"));
        control<QPlainTextEdit>(contacts, QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("Allergic to bute"));
        click(control<QPushButton>(contacts, QStringLiteral("cmdSave")));
        QVERIFY(!isOpen(farm, WindowKey::EmergencyContact));
        QCOMPARE(stored(QStringLiteral("Ann O'Hara"), QStringLiteral("PrimaryVet")).toString(), QStringLiteral("Dr. Hay"));
        QCOMPARE(stored(QStringLiteral("Ann O'Hara"), QStringLiteral("EmergNotes")).toString(),
                 QStringLiteral("Allergic to bute"));
    }

    // The contact window is opened from CurOwnerName alone, without the owner window. Close writes
    // nothing: the farrier column stays null.
    void emergencyCloseDropsEdits()
    {
        FarmFixture farm;
        threeOwners();
        farm.state.CurOwnerName = QStringLiteral("Bob");
        Form* contacts = farm.open(WindowKey::EmergencyContact);
        QTest::keyClicks(control<QLineEdit>(contacts, QStringLiteral("txtFarrier")), QStringLiteral("Joe"));
        click(control<QPushButton>(contacts, QStringLiteral("cmdClose")));
        QVERIFY(stored(QStringLiteral("Bob"), QStringLiteral("PrimaryFarrier")).isNull());
    }

    // No owner exists in this fixture, so Save is refused with a message and the window stays
    // open.
    void emergencyWithoutAnOwnerStaysOpen()
    {
        FarmFixture farm;
        farm.state.CurOwnerName = QStringLiteral("Nobody");
        Form* contacts = farm.open(WindowKey::EmergencyContact);
        click(control<QPushButton>(contacts, QStringLiteral("cmdSave")));
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("You do not have a valid Owner above."));
        QVERIFY(isOpen(farm, WindowKey::EmergencyContact));
    }

    // Clicking the start page button again, now for Bob, reuses the same contact window (the
    // pointer comparison checks this) and loads Bob into it. Ann's unsaved clinic text is cleared
    // and never stored, and Bob's save writes only his row.
    void emergencyWindowFollowsTheOwnerItIsOpenedFor()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        threeOwners();
        Form* start = farm.open(WindowKey::StartPage);   // on Ann
        auto* emergency = control<QPushButton>(start, QStringLiteral("cmdshow(2)"));
        click(emergency);
        Form* contacts = farm.mainWindow().windows().find(WindowKey::EmergencyContact);
        QTest::keyClicks(control<QLineEdit>(contacts, QStringLiteral("txtClinic")), QStringLiteral("Ann's clinic"));

        driving::comeBackTo(farm, WindowKey::StartPage);
        control<QComboBox>(start, QStringLiteral("ComboOwner"))->setEditText(QStringLiteral("Bob"));
        click(emergency);
        QCOMPARE(farm.mainWindow().windows().find(WindowKey::EmergencyContact), contacts);
        QCOMPARE(control<QLineEdit>(contacts, QStringLiteral("Text1"))->text(), QStringLiteral("Bob"));
        QVERIFY(control<QLineEdit>(contacts, QStringLiteral("txtClinic"))->text().isEmpty());
        QTest::keyClicks(control<QLineEdit>(contacts, QStringLiteral("txtClinic")), QStringLiteral("Bob's clinic"));
        click(control<QPushButton>(contacts, QStringLiteral("cmdSave")));
        QCOMPARE(stored(QStringLiteral("Bob"), QStringLiteral("VetClinic")).toString(), QStringLiteral("Bob's clinic"));
        QVERIFY(stored(QStringLiteral("Ann O'Hara"), QStringLiteral("VetClinic")).isNull());
    }

    // Calls beginNewOwner and findOwner directly. A successful find ends the half-typed entry
    // without saving it, leaves the name read-only and navigation enabled, and keeps three rows.
    void findOwnerDropsAnUnsavedNewOwner()
    {
        FarmFixture farm;
        threeOwners();
        OwnerView owner = openOwners(farm);
        owner.window->beginNewOwner();
        owner.type(QStringLiteral("Text1"), QStringLiteral("Half typed"));
        QVERIFY(owner.window->findOwner(QStringLiteral("josé ruiz")));
        QVERIFY(farm.state.FoundFlag);
        QVERIFY(!farm.state.NewOwnerFlag);
        QCOMPARE(owner.name(), QStringLiteral("José Ruiz"));
        QVERIFY(owner.box(QStringLiteral("Text1"))->isReadOnly());
        QVERIFY(owner.button(QStringLiteral("cmdNext"))->isEnabled());
        QCOMPARE(ownerCount(), 3);
    }

    // Each record is a quoted path ending in CRLF. A path to a missing file is reported; an empty
    // path is not.
    void ownerPagePicture_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("reported");
        QTest::newRow("file gone") << QByteArray("\"/no/such/owners.jpg\"\r\n") << true;
        QTest::newRow("empty path") << QByteArray("\"\"\r\n") << false;
    }
    void ownerPagePicture()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, reported);
        FarmFixture farm;
        // Picture1.txt is written into the farm folder before the window opens, and the message is
        // checked right after opening.
        QFile file(farm.path(QStringLiteral("Picture1.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(record);
        file.close();
        OwnerView owner = openOwners(farm);
        QCOMPARE(farm.dialogs.messageTexts(),
                 reported ? QStringList{pagepictures::missingText(pagepictures::Page::Owner)} : QStringList{});
        // In both rows the label shows the built-in owner page picture.
        QVERIFY(driving::shows(control<QLabel>(owner.window, QStringLiteral("Image1")),
                               QStringLiteral(":/pictures/owner_page.png")));
    }
};

BRINDLEWICK_TEST_CLASS(OwnerWindowTest)
#include "tst_owner_window.moc"
