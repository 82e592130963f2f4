/*
 * Tests the ownership window, where a horse's shares are listed, edited, added and saved, along
 * with the checks checkAdd and roundedTotal behind it. openForDusty builds owners Ann and Bob and
 * Ann's horse Dusty, can replace her whole share with given shares, and opens the window through
 * the horse window's cmdMulti button. OwnersWindow drives the controls by object name and reads
 * the stored shares back. FarmFixture's scripted dialogs record each message and hand out queued
 * answers, so a test queues its answer before the click that asks. DeskLocale switches the number
 * format between the German and US cases.
 */
#include "DeskLocale.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "common/General.h"
#include "gui/ErrorBoundary.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/Ownership.h"
#include "owners_horses/ui/HorseWindow.h"
#include "platform/Currency.h"
#include "platform/Database.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// Registers AddCheck so that QTest data columns can hold it.
Q_DECLARE_METATYPE(ownership::AddCheck)

namespace {

using ownership::Share;

// The text of a list's row; for a row the list lacks, a text no row holds,
// so that the comparison fails where the test would otherwise crash.
QString rowText(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    // The list's objectName makes the failure message say which list was short.
    return item ? item->text() : QStringLiteral("(no row %1 in %2)").arg(row).arg(list->objectName());
}

// window is the ownership form and opener the horse window that opened it. opener is null when a
// test opens the form directly. horseId selects the shares that storedShares reads.
struct OwnersWindow {
    Form* window = nullptr;
    HorseWindow* opener = nullptr;
    int horseId = 0;

    // Sets the editable combo's text rather than picking an item, so names not in the combo go
    // through too. Nothing here checks the outcome; tests look at the list or at the dialogs.
    void add(const QString& owner, const QString& percent) const
    {
        control<QComboBox>(window, QStringLiteral("cboOwner"))->setEditText(owner);
        control<QLineEdit>(window, QStringLiteral("txtPercent"))->setText(percent);
        click("cmdAdd");
    }
    void click(const char* button) const
    {
        QTest::mouseClick(control<QPushButton>(window, QString::fromLatin1(button)), Qt::LeftButton);
    }
    QListWidget* owners() const { return control<QListWidget>(window, QStringLiteral("lstOwner")); }
    QList<Share> storedShares() const { return ownership::sharesOf(horseId); }
    // Edit on the owner's share, then Add with the percent.
    void edit(const QString& owner, const QString& percent) const
    {
        // Selects the first row whose text is exactly the owner's name.
        owners()->setCurrentRow(owners()->row(owners()->findItems(owner, Qt::MatchExactly).value(0)));
        click("cmdEdit");
        add(owner, percent);
    }
};

// Ann's horse Dusty, with her whole share, and its ownership window opened
// from the horse window's button; Bob is an owner too. Shares listed (plain
// decimals, Ann's first) stand in the place of her whole one, their owners
// made.
OwnersWindow openForDusty(FarmFixture& farm, const QList<Share>& shares = {})
{
    // The ownership upgrade must come before addHorse so that the creator's share row has a table.
    farm.upgradeOwnership();
    farmbuilder::addOwner(QStringLiteral("Ann"));
    farmbuilder::addOwner(QStringLiteral("Bob"));
    const int dusty = farmbuilder::addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
    if (!shares.isEmpty())
        db::run(QStringLiteral("DELETE FROM tblMultiOwner WHERE HorseID = ?"), {dusty});
    for (const Share& share : shares) {
        if (!ownership::storedOwnerName(share.owner))
            farmbuilder::addOwner(share.owner);
        ownerhorse::addShare(share.owner, dusty, share.percent.toDouble());
    }
    auto* horseWindow = farm.mainWindow().windows().show<HorseWindow>();
    QTest::mouseClick(control<QPushButton>(horseWindow, QStringLiteral("cmdMulti")), Qt::LeftButton);
    Form* window = farm.mainWindow().windows().find(WindowKey::Ownership);
    // Stops the test with this text instead of returning a null window to every caller.
    if (!window)
        testmain::endTest(QStringLiteral("the horse window opened no ownership window"));
    return {window, horseWindow, dusty};
}

} // namespace

class OwnershipTest : public QObject {
    Q_OBJECT

private slots:
    // The list already holds Ann at 50. Only a positive plain number with an owner is accepted. A
    // percent sign, letters, 0, a negative value or an empty field is Invalid. Ann is
    // AlreadyListed whatever the case of the name typed.
    void addIsChecked_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<ownership::AddCheck>("check");
        QTest::newRow("a third") << "Cy" << "33.333" << ownership::AddCheck::Accepted;
        QTest::newRow("percent sign") << "Cy" << "50%" << ownership::AddCheck::Invalid;
        QTest::newRow("letters") << "Cy" << "abc" << ownership::AddCheck::Invalid;
        QTest::newRow("zero") << "Cy" << "0" << ownership::AddCheck::Invalid;
        QTest::newRow("negative") << "Cy" << "-5" << ownership::AddCheck::Invalid;
        QTest::newRow("no owner") << "" << "50" << ownership::AddCheck::Invalid;
        QTest::newRow("no percent") << "Cy" << "" << ownership::AddCheck::Invalid;
        QTest::newRow("listed") << "Ann" << "10" << ownership::AddCheck::AlreadyListed;
        QTest::newRow("listed in other case") << "ANN" << "10" << ownership::AddCheck::AlreadyListed;
    }
    void addIsChecked()
    {
        QFETCH(QString, owner);
        QFETCH(QString, percent);
        QFETCH(ownership::AddCheck, check);
        QCOMPARE(ownership::checkAdd(owner, percent, {{QStringLiteral("Ann"), QStringLiteral("50")}}), check);
    }

    // Sums are rounded half to even. Three thirds total 99.999 and give 100; 100.5 gives 100; 99.5
    // gives 100; 98.5 gives 98; 100.6 gives 101; 99.4 gives 99.
    void totalsRoundHalfToEven_data()
    {
        QTest::addColumn<QStringList>("percents");
        QTest::addColumn<long long>("total");
        QTest::newRow("three thirds") << QStringList{"33.333", "33.333", "33.333"} << 100LL;
        QTest::newRow("100.5") << QStringList{"50", "50.5"} << 100LL;
        QTest::newRow("99.5") << QStringList{"49.5", "50"} << 100LL;
        QTest::newRow("98.5") << QStringList{"98.5"} << 98LL;
        QTest::newRow("100.6") << QStringList{"100.6"} << 101LL;
        QTest::newRow("99.4") << QStringList{"99.4"} << 99LL;
    }
    void totalsRoundHalfToEven()
    {
        QFETCH(QStringList, percents);
        QFETCH(long long, total);
        QList<Share> shares;
        for (const QString& percent : percents)
            shares.append({QStringLiteral("x"), percent});
        QCOMPARE(ownership::roundedTotal(shares), total);
    }

    // Typing 50 characters past OwnerNameLimit leaves exactly the limit, so the combo's line edit
    // cuts the input at that length.
    void aNewOwnerTakesTheOwnerWindowsNameLimit()
    {
        FarmFixture farm;
        OwnersWindow w = openForDusty(farm);
        auto* owner = control<QComboBox>(w.window, QStringLiteral("cboOwner"));
        QTest::keyClicks(owner->lineEdit(), QString(ownerhorse::OwnerNameLimit + 50, QLatin1Char('x')));
        QCOMPARE(owner->currentText().size(), ownerhorse::OwnerNameLimit);
    }

    // Zoë is stored after the window opened. Edit lifts Ann's share out and it is re-added at 50.
    // ZOË then matches Zoë with case folded beyond ASCII, so the share is stored under the stored
    // spelling, no owner is created, and the count stays 3.
    void anOwnerInAnotherAlphabetsCaseIsTheStoredOne()
    {
        FarmFixture farm;
        OwnersWindow w = openForDusty(farm);
        db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES (?)"), {QStringLiteral("Zoë")});
        w.owners()->setCurrentRow(0);
        w.window->findChild<QListWidget*>(QStringLiteral("lstPercent"))->setCurrentRow(0);
        w.click("cmdEdit");
        w.add(QStringLiteral("Ann"), QStringLiteral("50"));
        w.add(QStringLiteral("ZOË"), QStringLiteral("50"));
        w.click("cmdSave");
        QCOMPARE(w.storedShares(), (QList<Share>{{"Ann", "50"}, {"Zoë", "50"}}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")).toInt(), 3);
    }

    // The horse window stays disabled while the ownership window is open. Edit moves Ann's 100
    // into the percent box. Three shares of 33.333 total 99.999, which rounds to 100, so no
    // percent question is asked. Only Cy, who is unknown, brings a question.
    void threeThirdsAreSavedWithoutAQuestion()
    {
        FarmFixture farm;
        OwnersWindow w = openForDusty(farm);
        QVERIFY(!w.opener->isEnabled());
        QCOMPARE(w.owners()->count(), 1);
        w.window->findChild<QListWidget*>(QStringLiteral("lstPercent"))->setCurrentRow(0);
        w.click("cmdEdit");
        QCOMPARE(control<QLineEdit>(w.window, QStringLiteral("txtPercent"))->text(), QStringLiteral("100"));
        w.add(QStringLiteral("Ann"), QStringLiteral("33.333"));
        w.add(QStringLiteral("bob"), QStringLiteral("33.333"));   // the stored Bob
        w.add(QStringLiteral("Bob"), QStringLiteral("1"));        // already listed
        // A second share for a listed owner is refused with a message titled Click Edit, and the
        // percent box is emptied.
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Click Edit"));
        QVERIFY(control<QLineEdit>(w.window, QStringLiteral("txtPercent"))->text().isEmpty());
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);            // create Cy
        w.add(QStringLiteral("Cy"), QStringLiteral("33.333"));
        w.click("cmdSave");

        // Shares are stored in the order they were added. The lower-case "bob" is stored under the
        // existing spelling.
        QCOMPARE(w.storedShares(), (QList<Share>{{"Ann", "33.333"}, {"Bob", "33.333"}, {"Cy", "33.333"}}));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Create Owner?"));
        QVERIFY(farm.dialogs.lastMessage()->text.startsWith(
            QStringLiteral("Cy doen't not match any existing horse owners.\r\nCreate a new owner \"Cy\"")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")).toInt(), 3);
        // Saving unloads the ownership window, enables the horse window again and brings it to the
        // front, showing the first new share.
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::Ownership));
        QVERIFY(w.opener->isEnabled());
        // It is in front, showing the new shares rather than the old whole horse.
        QCOMPARE(farm.mainWindow().area().activeSubWindow()->widget(), w.opener);
        QCOMPARE(control<QLineEdit>(w.opener, QStringLiteral("txtOwner"))->text(), QStringLiteral("Ann"));
        QCOMPARE(control<QLineEdit>(w.opener, QStringLiteral("txtPercent"))->text(), QStringLiteral("33.333"));
        QTest::mouseClick(control<QPushButton>(w.opener, QStringLiteral("cmdNext")), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(w.opener, QStringLiteral("txtOwner"))->text(), QStringLiteral("Bob"));
    }

    // On a German desk: Ann, Bob and Cy share Dusty, Ann first, as the
    // horse window shows it. Edited, each share keeps its place, whatever
    // order Edit and Add leave the list in.
    void editedSharesKeepTheirOrderAndTheCurrentOwner_data()
    {
        QTest::addColumn<QStringList>("edits");   // owner, percent typed, ...
        QTest::addColumn<QStringList>("stored");  // the percents after, in the shares' order
        QTest::newRow("the first, then the last") << QStringList{"Ann", "49,5", "Cy", "25,5"}
                                                  << QStringList{"49,5", "25", "25,5"};
        QTest::newRow("the last, then the first") << QStringList{"Cy", "25,5", "Ann", "49,5"}
                                                  << QStringList{"49,5", "25", "25,5"};
        QTest::newRow("the middle, as it was") << QStringList{"Bob", "25"} << QStringList{"50", "25", "25"};
    }
    // On this desk percents are typed and stored with a decimal comma. Edit and Add put the edited
    // owner at the end of the list, yet the saved order is still Ann, Bob, Cy. Each case totals
    // exactly 100, for example 49,5 + 25 + 25,5.
    void editedSharesKeepTheirOrderAndTheCurrentOwner()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, stored);
        FarmFixture farm;
        const DeskLocale onDesk(DeskLocale::german());
        const OwnersWindow w = openForDusty(farm, {{"Ann", "50"}, {"Bob", "25"}, {"Cy", "25"}});
        QCOMPARE(control<QLineEdit>(w.opener, QStringLiteral("txtOwner"))->text(), QStringLiteral("Ann"));
        // Edits come in owner and percent pairs; the i + 1 bound skips a trailing owner that has
        // no percent.
        for (qsizetype i = 0; i + 1 < edits.size(); i += 2)
            w.edit(edits[i], edits[i + 1]);
        w.click("cmdSave");

        // An exact total of 100 asks nothing.
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(w.storedShares(), (QList<Share>{{"Ann", stored[0]}, {"Bob", stored[1]}, {"Cy", stored[2]}}));
        QCOMPARE(control<QLineEdit>(w.opener, QStringLiteral("txtOwner"))->text(), QStringLiteral("Ann"));
        QCOMPARE(control<QLineEdit>(w.opener, QStringLiteral("txtPercent"))->text(), stored[0]);
    }

    // On a German desk a total over 100 is asked about however little it is
    // over; one that rounds to 100 from below is the whole horse.
    void aTotalOverAHundredIsAskedAboutHoweverLittle_data()
    {
        QTest::addColumn<QStringList>("percents");   // Ann's, Bob's, Cy's, as typed
        QTest::addColumn<QString>("question");       // empty: none, the shares stored
        // 100,0001 would round to 100, yet it is still asked about, so the over-100 test uses the
        // exact total and not roundedTotal. 99,5 rounds to 100 and passes quietly, while 99,4 is
        // asked about as less.
        QTest::newRow("100,0001 alone") << QStringList{"100,0001"} << "greater that";
        QTest::newRow("100,5") << QStringList{"50", "50,5"} << "greater that";
        QTest::newRow("thirds over by a thousandth") << QStringList{"33,334", "33,334", "33,333"} << "greater that";
        QTest::newRow("three thirds") << QStringList{"33,333", "33,333", "33,333"} << "";
        QTest::newRow("100") << QStringList{"99,9999", "0,0001"} << "";
        QTest::newRow("99,5") << QStringList{"99,5"} << "";
        QTest::newRow("99,4") << QStringList{"99,4"} << "less than";
    }
    void aTotalOverAHundredIsAskedAboutHoweverLittle()
    {
        QFETCH(QStringList, percents);
        QFETCH(QString, question);
        FarmFixture farm;
        const DeskLocale onDesk(DeskLocale::german());
        const OwnersWindow w = openForDusty(farm);
        farmbuilder::addOwner(QStringLiteral("Cy"));
        // Deleting Ann's share leaves the list empty, so the typed percents are the whole total.
        w.owners()->setCurrentRow(0);
        w.click("cmdDelete");
        const QStringList owners{"Ann", "Bob", "Cy"};
        for (qsizetype i = 0; i < percents.size(); ++i)
            w.add(owners[i], percents[i]);
        // No is queued only where a question is expected. Refusing keeps the stored Ann 100 and
        // keeps the window open.
        if (!question.isEmpty())
            farm.dialogs.queueAnswer(dialogs::Answer::No);
        w.click("cmdSave");

        if (question.isEmpty()) {
            QVERIFY(farm.dialogs.shown().isEmpty());
            QCOMPARE(w.storedShares().size(), percents.size());
            return;
        }
        // Exactly one message, so no other dialog came before the question.
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{
                     QStringLiteral("The percent total is %1 100%. Are you sure you wish to continue?").arg(question)});
        QCOMPARE(w.storedShares(), (QList<Share>{{"Ann", "100"}}));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Ownership));
    }

    // Bob's 50 beside Ann's 100 makes 150, over. For the under case Ann's share is deleted first,
    // leaving Bob's 10 alone. Yes stores the shares and closes the window; No stores nothing and
    // leaves it open.
    void aTotalOtherThanAHundredIsQuestioned_data()
    {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("question");
        QTest::addColumn<dialogs::Answer>("answer");
        QTest::newRow("over, no") << "50" << "greater" << dialogs::Answer::No;
        QTest::newRow("over, yes") << "50" << "greater" << dialogs::Answer::Yes;
        QTest::newRow("under, no") << "10" << "less" << dialogs::Answer::No;
    }
    void aTotalOtherThanAHundredIsQuestioned()
    {
        QFETCH(QString, percent);
        QFETCH(QString, question);
        QFETCH(dialogs::Answer, answer);
        FarmFixture farm;
        OwnersWindow w = openForDusty(farm);
        if (question == QLatin1String("less")) {
            w.owners()->setCurrentRow(0);
            w.click("cmdDelete");
        }
        w.add(QStringLiteral("Bob"), percent);
        farm.dialogs.queueAnswer(answer);
        w.click("cmdSave");
        QVERIFY(farm.dialogs.lastMessage()->text.contains(question));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Percent Total"));
        const QList<Share> expected = answer == dialogs::Answer::Yes
            ? QList<Share>{{"Ann", "100"}, {"Bob", "50"}}
            : QList<Share>{{"Ann", "100"}};
        QCOMPARE(w.storedShares(), expected);
        QCOMPARE(farm.mainWindow().windows().isLoaded(WindowKey::Ownership),
                 answer != dialogs::Answer::Yes);
    }

    // Bob 50 and Dee 50 total 100, so the only question is whether to create Dee. Answering No
    // stores no shares, adds no owner row and keeps the window.
    void decliningANewOwnerKeepsTheShares()
    {
        FarmFixture farm;
        OwnersWindow w = openForDusty(farm);
        w.owners()->setCurrentRow(0);
        w.click("cmdDelete");
        w.add(QStringLiteral("Bob"), QStringLiteral("50"));
        w.add(QStringLiteral("Dee"), QStringLiteral("50"));
        farm.dialogs.queueAnswer(dialogs::Answer::No);
        w.click("cmdSave");
        QCOMPARE(w.storedShares(), (QList<Share>{{"Ann", "100"}}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")).toInt(), 2);
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Ownership));
    }

    // Edit with no row selected gives a message. Saving an empty list is refused with a message.
    // Unloading without saving then leaves the store as it is, including a share written meanwhile
    // outside the window. The horse window reloads, so Next reaches Bob.
    void closingWithoutSavingStoresNothing()
    {
        FarmFixture farm;
        OwnersWindow w = openForDusty(farm);
        w.click("cmdEdit");
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("You must first select which owner it to be removed."));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Brindlewick"));
        w.owners()->setCurrentRow(0);
        w.click("cmdDelete");
        w.click("cmdSave");
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("You must have atleast one owner."));
        ownerhorse::addShare(QStringLiteral("Bob"), w.horseId, 50);   // stored meanwhile by another window
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Ownership));
        QCOMPARE(w.storedShares(), (QList<Share>{{"Ann", "100"}, {"Bob", "50"}}));
        QVERIFY(w.opener->isEnabled());
        QTest::mouseClick(control<QPushButton>(w.opener, QStringLiteral("cmdNext")), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(w.opener, QStringLiteral("txtOwner"))->text(), QStringLiteral("Bob"));
    }

    // The trigger makes every insert of a share abort. The error shows once through the error
    // boundary's Save message, with the trigger's text in the details. Ann's old share is still
    // stored, so the failed save left nothing changed, and the window keeps Bob listed.
    void sharesThatCannotBeStoredKeepTheWindow()
    {
        FarmFixture farm;
        OwnersWindow w = openForDusty(farm);
        w.owners()->setCurrentRow(0);
        w.click("cmdDelete");
        w.add(QStringLiteral("Bob"), QStringLiteral("100"));
        db::run(QStringLiteral("CREATE TRIGGER noShares BEFORE INSERT ON tblMultiOwner "
                               "BEGIN SELECT RAISE(ABORT, 'shares are locked'); END"));
        w.click("cmdSave");

        QCOMPARE(farm.dialogs.messageTexts(), QStringList{errorboundary::messageFor(QStringLiteral("Save"))});
        QVERIFY(farm.dialogs.lastMessage()->details.contains(QStringLiteral("shares are locked")));
        QCOMPARE(w.storedShares(), (QList<Share>{{"Ann", "100"}}));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Ownership));
        QCOMPARE(rowText(w.owners(), 0), QStringLiteral("Bob"));
    }

    // A percent is typed in the desk's form, grouped strictly, and shown in
    // it again: in the list, the hint's example and the horse window.
    void percentsAreTypedAndShownInTheDesksForm_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("typed");
        // Units are ten-thousandths of a percent: 50 becomes 500000 and 33,333 becomes 333330.
        QTest::addColumn<qint64>("storedUnits");   // -1: refused
        QTest::addColumn<QString>("shown");
        QTest::newRow("de: a third") << DeskLocale::german() << "33,333" << qint64(333330) << "33,333";
        QTest::newRow("de: a half") << DeskLocale::german() << "50" << qint64(500000) << "50";
        // Separators are checked strictly. On the German desk a point groups thousands, so
        // "0.125", with a lone 0 before the group, and "12.5", with a one-digit group, are
        // refused. The same holds for commas on the US desk, as with "0,125" and "33,33".
        QTest::newRow("de: a point after a lone 0") << DeskLocale::german() << "0.125" << qint64(-1) << "";
        QTest::newRow("de: a point for the decimals") << DeskLocale::german() << "12.5" << qint64(-1) << "";
        QTest::newRow("us: a third") << DeskLocale::us() << "33.333" << qint64(333330) << "33.333";
        QTest::newRow("us: a comma after a lone 0") << DeskLocale::us() << "0,125" << qint64(-1) << "";
        QTest::newRow("us: a comma for the decimals") << DeskLocale::us() << "33,33" << qint64(-1) << "";
    }
    void percentsAreTypedAndShownInTheDesksForm()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, typed);
        QFETCH(qint64, storedUnits);
        QFETCH(QString, shown);
        FarmFixture farm;
        const DeskLocale onDesk(desk);
        OwnersWindow w = openForDusty(farm);
        // The hint's example for a third uses the desk's decimal point.
        const QString example = desk.decimalPoint() == QLatin1String(",") ? QStringLiteral("33,333") : QStringLiteral("33.333");
        QVERIFY(control<QLabel>(w.window, QStringLiteral("lbl(2)"))->text().contains(
            QStringLiteral("For example for 1/3 enter %1 for percent.").arg(example)));
        w.owners()->setCurrentRow(0);
        w.click("cmdDelete");
        w.add(QStringLiteral("Bob"), typed);
        // A refused percent shows the input message, and the list stays empty after Ann's share
        // was deleted.
        if (storedUnits < 0) {
            QCOMPARE(farm.dialogs.messageTexts(),
                     QStringList{"You must have an onwer and percent filled in. The Percent must be numeric, greater "
                                 "than zero, and contain no percent sign."});
            QCOMPARE(w.owners()->count(), 0);
            return;
        }
        // The list shows the percent just as it was typed.
        QCOMPARE(rowText(control<QListWidget>(w.window, QStringLiteral("lstPercent")), 0), typed);
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);   // less than 100 %
        w.click("cmdSave");
        const QVariant stored = db::scalar(QStringLiteral("SELECT Percent FROM tblMultiOwner WHERE HorseID = ?"), {w.horseId});
        // The Percent column read as Currency must equal the expected units exactly.
        QCOMPARE(Currency::fromDbValue(stored), std::optional(Currency::fromUnits(storedUnits)));
        QCOMPARE(w.storedShares(), (QList<Share>{{"Bob", shown}}));
        QCOMPARE(control<QLineEdit>(w.opener, QStringLiteral("txtPercent"))->text(), shown);
    }

    // A stored percent that reads as no number is listed as it is stored,
    // and Save names the share rather than counting it as 0.
    void aStoredPercentThatIsNoNumberIsNamed()
    {
        // The window is opened directly from state and not through the horse window, so
        // OwnersWindow has no opener. Bob's Percent holds text that is no number.
        FarmFixture farm;
        farm.upgradeOwnership();
        farmbuilder::addOwner(QStringLiteral("Ann"));
        farmbuilder::addOwner(QStringLiteral("Bob"));
        const int dusty = farmbuilder::addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 50 WHERE HorseID = ?"), {dusty});
        db::run(QStringLiteral("INSERT INTO tblMultiOwner (OwnerID, HorseID, Percent) VALUES ('Bob', ?, 'fifty')"),
                {dusty});
        farm.state.CurHorseID = dusty;
        farm.state.CurHorseName = QStringLiteral("Dusty");
        Form* window = farm.open(WindowKey::Ownership);
        QVERIFY(window);
        const OwnersWindow w{window, nullptr, dusty};
        // Row 1 shows the stored text unchanged and not as 0.
        QCOMPARE(rowText(control<QListWidget>(window, QStringLiteral("lstPercent")), 1), QStringLiteral("fifty"));
        w.click("cmdSave");
        // A single message names Bob's share. Nothing is written, and the window stays open.
        QCOMPARE(farm.dialogs.messageTexts().size(), 1);
        QVERIFY(farm.dialogs.lastMessage()->text.contains(
            QStringLiteral("The percent of the share of \"Bob\" is stored as \"fifty\", which is no percent.")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Percent FROM tblMultiOwner WHERE OwnerID = 'Bob'")).toString(),
                 QStringLiteral("fifty"));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Ownership));
    }

    // A percent with a sign is refused with a critical Error message. The typed text stays in the
    // box to be corrected, and only Ann is listed.
    void aBadPercentIsRefused()
    {
        FarmFixture farm;
        OwnersWindow w = openForDusty(farm);
        w.add(QStringLiteral("Bob"), QStringLiteral("50%"));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Error"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QCOMPARE(control<QLineEdit>(w.window, QStringLiteral("txtPercent"))->text(), QStringLiteral("50%"));
        QCOMPARE(w.owners()->count(), 1);
    }
};

BRINDLEWICK_TEST_CLASS(OwnershipTest)
#include "tst_ownership.moc"
