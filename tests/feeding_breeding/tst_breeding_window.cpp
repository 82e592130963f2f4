/*
 * Tests the breeding window by driving it through its named controls as a user would, with a fresh
 * FarmFixture database for each test. Each test builds horses, foals, stud fees or history rows
 * with farmbuilder and direct SQL. It then sets the current owner and horse in the fixture state
 * and opens the window through openOn. Next it clicks, types and selects rows, then checks the
 * list lines, the grids, the dialogs the fixture recorded and the stored columns. Breeding looks
 * each control up by name on every call. Each list line joins a horse name and an owner name with
 * Separator.
 */
#include "DeskLocale.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "feeding_breeding/ui/BreedingWindow.h"
#include "gui/ErrorBoundary.h"
#include "gui/RecordGrid.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/ui/HorseWindowHandOver.h"
#include "platform/Database.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

using farmbuilder::addHorse;
using farmbuilder::count;

namespace {

// Each list line is the horse name, this separator and the owner name; the expected lines are
// built with it, so it must match what the window writes exactly.
const QString Separator = QStringLiteral("          --          ");

// The breeding window as a user drives it.
struct Breeding {
    FarmFixture& farm;
    Form* window;

    QListView* list() const { return control<QListView>(window, QStringLiteral("lstHorses")); }
    // Lines are read through the model row by row, so lines not scrolled into view are counted
    // too.
    QStringList lines() const
    {
        QStringList shown;
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            shown << list()->model()->index(row, 0).data().toString();
        return shown;
    }
    QString currentLine() const { return list()->currentIndex().data().toString(); }
    int currentRow() const { return list()->currentIndex().row(); }
    // Setting the current index stands for the user's selection; the tests then read the fixture
    // state the window changes in response.
    void selectRow(int row) const { list()->setCurrentIndex(list()->model()->index(row, 0)); }
    void click(const QString& name) const
    {
        auto* button = control<QAbstractButton>(window, name);
        // On failure QVERIFY2 returns from click, so a hidden or disabled button is never clicked
        // and the test fails naming it.
        QVERIFY2(button->isEnabled() && button->isVisible(), qPrintable(name));
        button->click();
    }
    void type(const QString& box, const QString& text) const { control<QLineEdit>(window, box)->setText(text); }
    QString text(const QString& box) const { return control<QLineEdit>(window, box)->text(); }
    RecordGrid* grid(const QString& name) const { return control<RecordGrid>(window, name); }
    QTabWidget* tabs() const { return control<QTabWidget>(window, QStringLiteral("tbBreedTabs")); }
};

// The window reads the current owner and horse from the fixture state when it opens, so both are
// set before open.
Breeding openOn(FarmFixture& farm, const QString& owner, const QString& horse)
{
    farm.state.CurOwnerName = owner;
    farm.state.CurHorseName = horse;
    return {farm, farm.open(WindowKey::Breeding)};
}

int addOfSex(const QString& name, const QString& owner, const QString& sex)
{
    return addHorse({.name = name, .creator = owner, .sex = sex});
}

// The foal is written straight into the table, past the window, with its date as stored text.
void addFoal(int mare, const QString& name, const QString& born)
{
    db::run(QStringLiteral("INSERT INTO tblFoalInfo (HorseID, FoalName, DOB) VALUES (?, ?, ?)"), {mare, name, born});
}

// Null and the empty text are not the same value here.
void compareStored(const QVariant& actual, const QVariant& expected)
{
    // Both checks are needed: a null and an empty QVariant both give an empty string, so only
    // isNull tells them apart.
    QCOMPARE(actual.isNull(), expected.isNull());
    QCOMPARE(actual.toString(), expected.toString());
}

QStringList column(const RecordGrid* grid, const QString& name)
{
    QStringList values;
    // Values are read from the grid's model by column name, so the order of columns on screen does
    // not matter.
    const int col = grid->records().columnIndex(name);
    for (int row = 0; row < grid->records().rowCount(); ++row)
        values << grid->records().index(row, col).data().toString();
    return values;
}

} // namespace

class BreedingWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theHandedOverHorseIsShownBySex_data()
    {
        // Each row gives the handed-over horse's sex, the tab expected current and the sex option
        // expected checked, an empty text when neither is.
        QTest::addColumn<QString>("sex");
        QTest::addColumn<int>("tab");   // -1: the notice instead of the tabs
        QTest::addColumn<QString>("option");
        QTest::newRow("mare") << "Mare" << 1 << "optSex(1)";
        QTest::newRow("stallion") << "Stallion" << 0 << "optSex(0)";
        // This row expects the same as "Mare", so the sex is matched without regard to case.
        QTest::newRow("mare in small letters") << "mare" << 1 << "optSex(1)";
        // A gelding checks neither option and shows the notice with an empty list.
        QTest::newRow("gelding") << "Gelding" << -1 << "";
    }
    void theHandedOverHorseIsShownBySex()
    {
        QFETCH(QString, sex);
        QFETCH(int, tab);
        QFETCH(QString, option);
        FarmFixture farm;
        farm.upgradeOwnership();
        // Aster is another owner's mare, so the list has a line besides the handed-over horse; she
        // must not become current.
        addOfSex(QStringLiteral("Aster"), QStringLiteral("Ann"), QStringLiteral("Mare"));
        const int star = addOfSex(QStringLiteral("Star"), QStringLiteral("Bob"), sex);

        const Breeding breeding = openOn(farm, QStringLiteral("Bob"), QStringLiteral("Star"));

        QCOMPARE(farm.state.CurHorseID, star);
        QCOMPARE(breeding.tabs()->isVisible(), tab >= 0);
        QCOMPARE(control<QLabel>(breeding.window, QStringLiteral("lblNotice"))->isVisible(), tab < 0);
        // Each option must be checked exactly when it is the one named in the row; for the gelding
        // the option text is empty, so both must be unchecked.
        for (const char* name : {"optSex(0)", "optSex(1)"})
            QCOMPARE(control<QRadioButton>(breeding.window, QString::fromLatin1(name))->isChecked(),
                     option == QLatin1String(name));
        // With the notice shown there are no lines, and the tab and selection checks below do not
        // apply.
        if (tab < 0) {
            QVERIFY(breeding.lines().isEmpty());
            return;
        }
        QCOMPARE(breeding.tabs()->currentIndex(), tab);
        QCOMPARE(breeding.currentLine(), QStringLiteral("Star") + Separator + QStringLiteral("Bob"));
        // Showing a mare or a stallion raises no message.
        QVERIFY(farm.dialogs.messageTexts().isEmpty());
    }

    // The list reads its lines a page at a time: lines past the first page
    // keep the order, shares of one name stay in the order they were added,
    // and a handed-over share deep in the list is the one selected.
    void aListOfSeveralPagesKeepsItsOrderAndFindsTheHandedOverShare()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        {
            db::Transaction many;
            // The numbers are padded to three digits, so text order equals number order: 7 gives
            // "Mare 007".
            for (int n = 0; n < 450; ++n)
                addOfSex(QStringLiteral("Mare %1").arg(n, 3, 10, QLatin1Char('0')), QStringLiteral("Ann"),
                         QStringLiteral("Mare"));
            many.commit();
        }
        // A second horse named "Mare 250", created by Cy, with a share given to Bob: three lines
        // share that name, the last two for the same horse.
        const int twin = addOfSex(QStringLiteral("Mare 250"), QStringLiteral("Cy"), QStringLiteral("Mare"));
        ownerhorse::addShare(QStringLiteral("Bob"), twin, 50);

        const Breeding breeding = openOn(farm, QStringLiteral("Bob"), QStringLiteral("Mare 250"));

        const QStringList lines = breeding.lines();
        // 450 mares plus the twin's two lines give 452.
        QCOMPARE(lines.size(), 452);
        QCOMPARE(lines.at(0), QStringLiteral("Mare 000") + Separator + QStringLiteral("Ann"));
        QCOMPARE(lines.mid(250, 3), (QStringList{QStringLiteral("Mare 250") + Separator + QStringLiteral("Ann"),
                                                 QStringLiteral("Mare 250") + Separator + QStringLiteral("Cy"),
                                                 QStringLiteral("Mare 250") + Separator + QStringLiteral("Bob")}));
        QCOMPARE(lines.last(), QStringLiteral("Mare 449") + Separator + QStringLiteral("Ann"));
        // Row 252 is Bob's line of the twin, found by both owner and name rather than by the first
        // line carrying the name.
        QCOMPARE(breeding.currentRow(), 252);
        QCOMPARE(farm.state.CurHorseID, twin);

        // Row 451 is the last line, Ann's Mare 449; selecting it changes the current horse name.
        breeding.selectRow(451);
        QCOMPARE(farm.state.CurHorseName, QStringLiteral("Mare 449"));
    }

    void eachShareIsALineAndEveryLineShowsItsHorse()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int belle = addOfSex(QStringLiteral("Belle"), QStringLiteral("Ann"), QStringLiteral("Mare"));
        // The share gives Belle a second line, under Bob.
        ownerhorse::addShare(QStringLiteral("Bob"), belle, 50);
        // A name holding the separator stays whole, as the line carries the horse.
        const int star = addOfSex(QStringLiteral("Star -- Bright"), QStringLiteral("Cy -- Dee"),
                                  QStringLiteral("Mare"));
        // Duke is a stallion, so he has no line in the mare list.
        addOfSex(QStringLiteral("Duke"), QStringLiteral("Ann"), QStringLiteral("Stallion"));
        // Each mare has one foal, so the productivity grid shows which mare is current.
        addFoal(belle, QStringLiteral("Bluebell"), QStringLiteral("2026-04-02"));
        addFoal(star, QStringLiteral("Twinkle"), QStringLiteral("2025-05-03"));

        const Breeding breeding = openOn(farm, QStringLiteral("Bob"), QStringLiteral("Belle"));
        QCOMPARE(breeding.lines(), (QStringList{QStringLiteral("Belle") + Separator + QStringLiteral("Ann"),
                                                QStringLiteral("Belle") + Separator + QStringLiteral("Bob"),
                                                QStringLiteral("Star -- Bright") + Separator
                                                    + QStringLiteral("Cy -- Dee")}));
        // Row 1 is Bob's line of Belle, matching the handed-over owner.
        QCOMPARE(breeding.currentRow(), 1);
        QCOMPARE(column(breeding.grid(QStringLiteral("ProductivityGrid")), QStringLiteral("FoalName")),
                 QStringList{QStringLiteral("Bluebell")});

        // Row 2 must give back both whole names, including the " -- " inside them.
        breeding.selectRow(2);
        QCOMPARE(farm.state.CurHorseName, QStringLiteral("Star -- Bright"));
        QCOMPARE(farm.state.CurOwnerName, QStringLiteral("Cy -- Dee"));
        QCOMPARE(farm.state.CurHorseID, star);
        QCOMPARE(column(breeding.grid(QStringLiteral("ProductivityGrid")), QStringLiteral("FoalName")),
                 QStringList{QStringLiteral("Twinkle")});

        // Row 0 is Ann's line of the same horse: the owner changes to Ann while the horse id stays
        // Belle's.
        breeding.selectRow(0);
        QCOMPARE(farm.state.CurOwnerName, QStringLiteral("Ann"));
        QCOMPARE(farm.state.CurHorseID, belle);
    }

    void choosingASexWithoutHorsesSaysSo()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int belle = addOfSex(QStringLiteral("Belle"), QStringLiteral("Ann"), QStringLiteral("Mare"));
        addFoal(belle, QStringLiteral("Bluebell"), QStringLiteral("2026-04-02"));
        const Breeding breeding = openOn(farm, QStringLiteral("Ann"), QStringLiteral("Belle"));

        // optSex(0) is the stallion option, as the handed-over test shows, and there are no
        // stallions here.
        breeding.click(QStringLiteral("optSex(0)"));

        // The scripted dialogs record the message instead of showing it.
        const ScriptedDialogs::Shown* shown = farm.dialogs.lastMessage();
        QVERIFY(shown);
        QCOMPARE(shown->text, QStringLiteral("There are no Stallions Recorded to display breeding information."));
        QCOMPARE(shown->title, QStringLiteral("No Stallions"));
        QCOMPARE(shown->icon, dialogs::Icon::Critical);
        QVERIFY(breeding.lines().isEmpty());
        // The window still switches to the stallion view: tab 0, the stud frame visible and an
        // empty booking grid.
        QCOMPARE(breeding.tabs()->currentIndex(), 0);
        QVERIFY(control<QWidget>(breeding.window, QStringLiteral("framStud"))->isVisible());
        QCOMPARE(breeding.grid(QStringLiteral("dbBookingGrid"))->records().rowCount(), 0);
        // With no stallion to show, no stud fee row is written.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblStudFees")), 0);
        const auto* unavailable = control<QLabel>(breeding.window, QStringLiteral("Label1(0)"));
        // isVisibleTo the parent checks the label's own visibility, not whether its tab is on
        // screen.
        QVERIFY(unavailable->isVisibleTo(unavailable->parentWidget()));

        // Mares again: the first one is shown.
        breeding.click(QStringLiteral("optSex(1)"));
        QCOMPARE(breeding.currentLine(), QStringLiteral("Belle") + Separator + QStringLiteral("Ann"));
        QCOMPARE(breeding.grid(QStringLiteral("ProductivityGrid"))->records().rowCount(), 1);
    }

    void aMaresStatusIsSaved_data()
    {
        // Each row gives the typed due date, the value expected in MareDueDate (a null QVariant
        // for none) and the message expected, empty when none is.
        QTest::addColumn<QString>("due");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("a date") << "5/1/2027" << QVariant(QStringLiteral("2027-05-01")) << "";
        // A two-digit year is read into the same full date as the four-digit one.
        QTest::newRow("a two-digit year") << "5/1/27" << QVariant(QStringLiteral("2027-05-01")) << "";
        QTest::newRow("no date") << "" << QVariant() << "";
        QTest::newRow("a word") << "spring" << QVariant() << "You must have a valid due date!";
        // A day the month does not have is refused like a word.
        QTest::newRow("no such day") << "2/30/2027" << QVariant() << "You must have a valid due date!";
    }
    void aMaresStatusIsSaved()
    {
        QFETCH(QString, due);
        QFETCH(QVariant, stored);
        QFETCH(QString, message);
        FarmFixture farm;
        farm.upgradeOwnership();
        const int belle = addOfSex(QStringLiteral("Belle"), QStringLiteral("Ann"), QStringLiteral("Mare"));
        const Breeding breeding = openOn(farm, QStringLiteral("Ann"), QStringLiteral("Belle"));
        // Tab 2 holds the status boxes used below.
        breeding.tabs()->setCurrentIndex(2);

        control<QComboBox>(breeding.window, QStringLiteral("cboStatus"))->setCurrentText(QStringLiteral("In Foal"));
        breeding.type(QStringLiteral("txtInFoal"), QStringLiteral("Duke"));
        breeding.type(QStringLiteral("txtDateDue"), due);
        breeding.click(QStringLiteral("cmdSaveChanges"));

        // A refused due date saves none of the status, not even the status and the stallion typed
        // beside it, and the box keeps the typed text.
        const bool refused = !message.isEmpty();
        // An empty text stands for no message at all.
        QCOMPARE(farm.dialogs.lastMessage() ? farm.dialogs.lastMessage()->text : QString(), message);
        if (refused) {
            QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Valid Date"));
            QCOMPARE(breeding.text(QStringLiteral("txtDateDue")), due);
        }
        compareStored(farmbuilder::horseColumn(belle, QStringLiteral("MareStatus")),
                      refused ? QVariant() : QVariant(QStringLiteral("In Foal")));
        compareStored(farmbuilder::horseColumn(belle, QStringLiteral("MareInFoalTo")),
                      refused ? QVariant() : QVariant(QStringLiteral("Duke")));
        // Without a date the due date is stored as null, not as empty text, which compareStored
        // tells apart.
        compareStored(farmbuilder::horseColumn(belle, QStringLiteral("MareDueDate")), stored);
    }

    void aFoalIsAddedReadyForItsNameAndDeletedOnYes()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int belle = addOfSex(QStringLiteral("Belle"), QStringLiteral("Ann"), QStringLiteral("Mare"));
        addFoal(belle, QStringLiteral("Bluebell"), QStringLiteral("2025-04-02"));
        const Breeding breeding = openOn(farm, QStringLiteral("Ann"), QStringLiteral("Belle"));
        breeding.tabs()->setCurrentIndex(2);
        RecordGrid* foals = breeding.grid(QStringLiteral("ProductivityGrid"));

        // cmdUpdate(1) stores a new foal for the mare with a birth date and no name. The grid
        // lists it first, newest date first, with the cursor on its FoalName cell.
        breeding.click(QStringLiteral("cmdUpdate(1)"));

        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblFoalInfo WHERE HorseID = ? AND DOB = '2026-12-14'"),
                       {belle}), 1);
        // Stored year-month-day dates show as month/day/year without leading zeros.
        QCOMPARE(column(foals, QStringLiteral("DOB")), (QStringList{"12/14/2026", "4/2/2025"}));
        QCOMPARE(foals->currentIndex().row(), 0);
        QCOMPARE(foals->currentIndex().column(), foals->records().columnIndex(QStringLiteral("FoalName")));

        // A No answer to the confirmation leaves both rows stored.
        farm.dialogs.queueAnswer(dialogs::Answer::No);
        breeding.click(QStringLiteral("cmdDelete(0)"));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblFoalInfo")), 2);
        // Moves the cursor to row 1, Bluebell's row, before the second delete.
        foals->setCurrentIndex(foals->records().index(1, 2));
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        breeding.click(QStringLiteral("cmdDelete(0)"));
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("Are you sure you wish to delete this record?"));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Delete"));
        // Only the new foal remains, its name still empty.
        QCOMPARE(column(foals, QStringLiteral("FoalName")), QStringList{QString()});
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblFoalInfo WHERE FoalName = 'Bluebell'")), 0);
    }

    void theCloseBoxStoresTheFoalNameBeingTyped()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int belle = addOfSex(QStringLiteral("Belle"), QStringLiteral("Ann"), QStringLiteral("Mare"));
        const Breeding breeding = openOn(farm, QStringLiteral("Ann"), QStringLiteral("Belle"));
        breeding.tabs()->setCurrentIndex(2);
        RecordGrid* foals = breeding.grid(QStringLiteral("ProductivityGrid"));
        breeding.click(QStringLiteral("cmdUpdate(1)"));
        // The new row's FoalName cell holds an open line editor; setting its text does not store
        // the name yet.
        auto* editor = qobject_cast<QLineEdit*>(foals->indexWidget(foals->currentIndex()));
        QVERIFY(editor);
        editor->setText(QStringLiteral("Bluebell"));

        // Closing the window must commit the editor's text, so the name is in the table
        // afterwards; unload returning true means the close went through.
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Breeding));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblFoalInfo WHERE HorseID = ? AND FoalName = 'Bluebell'"),
                       {belle}), 1);
    }

    void theViewBoxesLimitAndOrderTheRows_data()
    {
        // thisYear clicks FertSort(0) and ascending clicks FertSort(1); each expected list holds
        // Duke's test dates only.
        QTest::addColumn<bool>("thisYear");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("tests");
        QTest::newRow("all, newest first") << false << false << QStringList{"12/1/2026", "3/5/2026", "7/7/2025"};
        QTest::newRow("all, oldest first") << false << true << QStringList{"7/7/2025", "3/5/2026", "12/1/2026"};
        // The this-year rows drop the test from the earlier year.
        QTest::newRow("this year") << true << false << QStringList{"12/1/2026", "3/5/2026"};
        QTest::newRow("this year, oldest first") << true << true << QStringList{"3/5/2026", "12/1/2026"};
    }
    void theViewBoxesLimitAndOrderTheRows()
    {
        QFETCH(bool, thisYear);
        QFETCH(bool, ascending);
        QFETCH(QStringList, tests);
        FarmFixture farm;
        farm.upgradeOwnership();
        const int duke = addOfSex(QStringLiteral("Duke"), QStringLiteral("Ann"), QStringLiteral("Stallion"));
        const int rex = addOfSex(QStringLiteral("Rex"), QStringLiteral("Ann"), QStringLiteral("Stallion"));
        for (const char* day : {"2026-03-05", "2025-07-07", "2026-12-01"})
            db::run(QStringLiteral("INSERT INTO tblStudHistory (HorseID, TestDate) VALUES (?, ?)"), {duke, day});
        // Rex's test must never appear, since the grid holds only the current horse's rows.
        db::run(QStringLiteral("INSERT INTO tblStudHistory (HorseID, TestDate) VALUES (?, '2026-06-06')"), {rex});
        const Breeding breeding = openOn(farm, QStringLiteral("Ann"), QStringLiteral("Duke"));

        // Without either click the grid shows all of Duke's tests, newest first.
        if (thisYear)
            breeding.click(QStringLiteral("FertSort(0)"));
        if (ascending)
            breeding.click(QStringLiteral("FertSort(1)"));

        QCOMPARE(column(breeding.grid(QStringLiteral("FertilityGrid")), QStringLiteral("TestDate")), tests);
    }

    void aStallionsFeesAreSavedAsMoney_data()
    {
        // Each row names the box typed into, the text typed, what the box shows afterwards and the
        // stored value. A refused row keeps the typed text in the box.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QVariant>("stored");   // the box's column; none: refused, as it was
        // A plain number is stored as 1500 and shown as money with a thousands separator and two
        // decimals.
        QTest::newRow("a number") << "txtStudFee" << "1500" << "$1,500.00" << QVariant(1500);
        QTest::newRow("money text") << "txtStudFee" << "$2,250.50" << "$2,250.50" << QVariant(2250.5);
        QTest::newRow("a word") << "txtStudFee" << "abc" << "abc" << QVariant();
        // One billion is over the largest kept amount, $999,999,999.99, and gets its own message
        // instead of the currency one.
        QTest::newRow("too large") << "txtStudFee" << "1000000000" << "1000000000" << QVariant();
        QTest::newRow("booking fee a word") << "txtBookingFee" << "lots" << "lots" << QVariant();
        QTest::newRow("breedings a word") << "txtBreedingPerYear" << "many" << "many" << QVariant();
    }
    void aStallionsFeesAreSavedAsMoney()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QVariant, stored);
        FarmFixture farm;
        farm.upgradeOwnership();
        const int duke = addOfSex(QStringLiteral("Duke"), QStringLiteral("Ann"), QStringLiteral("Stallion"));
        const Breeding breeding = openOn(farm, QStringLiteral("Ann"), QStringLiteral("Duke"));
        // Opening a stallion writes his fee row, so exactly one exists before anything is saved.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblStudFees WHERE HorseID = ?"), {duke}), 1);
        const QString column = box == QLatin1String("txtStudFee")      ? QStringLiteral("StudFee")
                             : box == QLatin1String("txtBookingFee") ? QStringLiteral("BookingFee")
                                                                      : QStringLiteral("BreedingsPerYear");
        // The value stored before typing, so a refused save can be checked to leave it unchanged.
        const QVariant before = db::scalar(QStringLiteral("SELECT %1 FROM tblStudFees WHERE HorseID = ?").arg(column), {duke});

        breeding.type(box, typed);
        // After chkService(2) and a save, Live reads -1; a refused save leaves it 0.
        breeding.click(QStringLiteral("chkService(2)"));
        breeding.click(QStringLiteral("cmdSaveStud"));

        const bool refused = stored.isNull();
        // A fee too large to keep names the largest kept.
        const QString message = typed == QLatin1String("1000000000")
            ? QStringLiteral("\"1000000000\" is too large: the largest amount kept is $999,999,999.99.")
            : desk::refusedAmount(QStringLiteral("Values must be a Currency!"));
        // A refusal gives exactly one message, and a save gives none.
        QCOMPARE(farm.dialogs.messageTexts(), refused ? QStringList{message} : QStringList());
        if (refused)
            QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Invalid Data"));
        QCOMPARE(breeding.text(box), shown);
        // The box shows the largest fee whole.
        for (const char* name : {"txtStudFee", "txtBookingFee"}) {
            const QLineEdit* fee = control<QLineEdit>(breeding.window, QString::fromLatin1(name));
            QVERIFY2(fee->width() > fee->fontMetrics().horizontalAdvance(QStringLiteral("$99,999.99")), name);
        }
        compareStored(db::scalar(QStringLiteral("SELECT %1 FROM tblStudFees WHERE HorseID = ?").arg(column), {duke}),
                      refused ? before : stored);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Live FROM tblStudFees WHERE HorseID = ?"), {duke}).toInt(),
                 refused ? 0 : -1);

        // Shown again: still one fee row.
        breeding.click(QStringLiteral("optSex(0)"));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblStudFees")), 1);
    }

    // A stud fee that is no amount keeps none of the stallion's other
    // records from being used: it is shown as stored, marked and named once,
    // and stays as stored through a Save of the rest until an amount is
    // typed in its place.
    void aStudFeeOfNoAmountIsShownAsStoredBesideTheRest()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int duke = addOfSex(QStringLiteral("Duke"), QStringLiteral("Ann"), QStringLiteral("Stallion"));
        addOfSex(QStringLiteral("Rex"), QStringLiteral("Ann"), QStringLiteral("Stallion"));
        // StudFee holds text that is no amount, and BookingFee has three decimals.
        db::run(QStringLiteral("INSERT INTO tblStudFees (HorseID, BreedingsPerYear, StudFee, BookingFee) "
                               "VALUES (?, 10, '2K', 250.125)"),
                {duke});
        db::run(QStringLiteral("INSERT INTO tblStudHistory (HorseID, TestDate) VALUES (?, '2026-06-06')"), {duke});
        db::run(QStringLiteral("INSERT INTO tblStudBooking (HorseID, BookingDate, Mare) VALUES (?, '2026-05-05', 'Belle')"),
                {duke});
        const Breeding breeding = openOn(farm, QStringLiteral("Ann"), QStringLiteral("Duke"));
        // Posted meta-call events are delivered before the messages are read, so a notice queued
        // as a posted call is counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);

        const QString named =
            QStringLiteral("The stud fee of the stallion \"Duke\" is stored as \"2K\", which is no amount of money.");
        // The message names the fee, then after a carriage return says it stays as stored.
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{named + "\rIt stays as it is stored until an amount is typed in its place."});
        const QLineEdit* studFee = control<QLineEdit>(breeding.window, QStringLiteral("txtStudFee"));
        // The box shows the raw text with the naming sentence as its tooltip; the booking fee box
        // has none.
        QCOMPARE(studFee->text(), QStringLiteral("2K"));
        QCOMPARE(studFee->toolTip(), named);
        // 250.125 shows as $250.12, while the stored value stays 250.125, as checked after the
        // save.
        QCOMPARE(breeding.text(QStringLiteral("txtBookingFee")), QStringLiteral("$250.12"));
        QCOMPARE(control<QLineEdit>(breeding.window, QStringLiteral("txtBookingFee"))->toolTip(), QString());
        QCOMPARE(breeding.text(QStringLiteral("txtBreedingPerYear")), QStringLiteral("10"));
        QCOMPARE(column(breeding.grid(QStringLiteral("FertilityGrid")), QStringLiteral("TestDate")).size(), 1);
        QCOMPARE(column(breeding.grid(QStringLiteral("dbBookingGrid")), QStringLiteral("Mare")),
                 QStringList{QStringLiteral("Belle")});

        // The rest is saved, the fees as stored; shown again, none is named again.
        breeding.click(QStringLiteral("chkService(2)"));
        breeding.click(QStringLiteral("cmdSaveStud"));
        // cmdUpdate(3) adds a fertility test, giving Duke two history rows.
        breeding.click(QStringLiteral("cmdUpdate(3)"));
        const int dukesLine = breeding.currentRow();
        // With two stallion lines, 1 - dukesLine is the other row: leaving Duke and returning
        // shows his fees again.
        breeding.selectRow(1 - dukesLine);
        breeding.selectRow(dukesLine);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // The fee is named only once, however often Duke is shown again.
        QCOMPARE(farm.dialogs.messageTexts().size(), 1);
        compareStored(db::scalar(QStringLiteral("SELECT StudFee FROM tblStudFees WHERE HorseID = ?"), {duke}),
                      QStringLiteral("2K"));
        compareStored(db::scalar(QStringLiteral("SELECT BookingFee FROM tblStudFees WHERE HorseID = ?"), {duke}),
                      250.125);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Live FROM tblStudFees WHERE HorseID = ?"), {duke}).toInt(), -1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblStudHistory WHERE HorseID = ?"), {duke}), 2);

        // He is booked all the same, the booking taking the fee as stored,
        // marked in its row and corrected there.
        breeding.click(QStringLiteral("cmdUpdate(5)"));
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::StudBooking));
        RecordGridModel& bookings = breeding.grid(QStringLiteral("dbBookingGrid"))->records();
        const QModelIndex booked = bookings.index(0, bookings.columnIndex(QStringLiteral("StudFee")));
        QCOMPARE(booked.data().toString(), QStringLiteral("2K"));
        // The booking row copies the fee text, coloured red, with a tooltip naming the record by
        // its key.
        QCOMPARE(booked.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(booked.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("The StudFee of the tblStudBooking record %1 is stored as \"2K\", which is no amount "
                                "of money.")
                     .arg(bookings.key(0).toLongLong()));
        // Setting an amount in the cell stores it, formats it as money and clears both marks.
        QVERIFY(bookings.setData(booked, QStringLiteral("1900")));
        QCOMPARE(booked.data().toString(), QStringLiteral("$1,900.00"));
        QVERIFY(booked.data(Qt::ToolTipRole).isNull() && booked.data(Qt::ForegroundRole).isNull());

        // Typed over, the amount is stored and the mark is gone.
        breeding.type(QStringLiteral("txtStudFee"), QStringLiteral("2000"));
        QCOMPARE(studFee->toolTip(), QString());
        breeding.click(QStringLiteral("cmdSaveStud"));
        compareStored(db::scalar(QStringLiteral("SELECT StudFee FROM tblStudFees WHERE HorseID = ?"), {duke}), 2000);
        QCOMPARE(breeding.text(QStringLiteral("txtStudFee")), QStringLiteral("$2,000.00"));
        // Still only the first message: the corrected fee names nothing new.
        QCOMPARE(farm.dialogs.messageTexts().size(), 1);
    }

    void aFailingReadIsReported()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        addOfSex(QStringLiteral("Duke"), QStringLiteral("Ann"), QStringLiteral("Stallion"));
        addOfSex(QStringLiteral("Rex"), QStringLiteral("Ann"), QStringLiteral("Stallion"));
        const Breeding breeding = openOn(farm, QStringLiteral("Ann"), QStringLiteral("Duke"));
        // Renaming the fee table after the window opens makes the next read of a stallion's fees
        // fail.
        db::run(QStringLiteral("ALTER TABLE tblStudFees RENAME TO tblStudFeesGone"));
        // Earlier messages are cleared, so only the error is counted.
        farm.dialogs.forgetShown();

        breeding.selectRow(1);

        // The failure is reported through errorboundary with the window's caption, leading space
        // included. The selection change still goes through and the window stays enabled.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{errorboundary::messageFor(QStringLiteral(" Horse Breeding"))});
        QCOMPARE(farm.state.CurHorseName, QStringLiteral("Rex"));
        QVERIFY(breeding.window->isEnabled());
    }

    void theBookingGridShowsTheBookingsColumns()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        addOfSex(QStringLiteral("Duke"), QStringLiteral("Ann"), QStringLiteral("Stallion"));
        const Breeding breeding = openOn(farm, QStringLiteral("Ann"), QStringLiteral("Duke"));
        const RecordGridModel& bookings = breeding.grid(QStringLiteral("dbBookingGrid"))->records();
        QStringList captions;
        for (int col = 0; col < bookings.columnCount(); ++col)
            captions << bookings.headerData(col, Qt::Horizontal).toString();
        // Nineteen captions in table order, the two key columns included; columns 14 and 16 are
        // the booking and stud fees.
        QCOMPARE(captions, (QStringList{"StudBookingID", "HorseID", "Booking Date", "Breed Date", "Mare", "Owner",
                                        "Sire", "Dam", "Breed", "Age", "Maiden", "Last Foaled", "Terms", "Service",
                                        "Booking Fee", "Date Booking Fee Paid", "Stud Fee", "Date Stud Fees Paid",
                                        "Note"}));
        for (int col : {14, 16})
            QCOMPARE(bookings.column(col).kind, GridColumn::Kind::Money);
    }

    void exportTakesTheStallionsIncome()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        addOfSex(QStringLiteral("Duke"), QStringLiteral("Ann"), QStringLiteral("Stallion"));
        const Breeding breeding = openOn(farm, QStringLiteral("Ann"), QStringLiteral("Duke"));

        breeding.click(QStringLiteral("cmdExport"));

        // Export sets the mode to Stud and opens the export settings window; the breeding window
        // stays disabled until that window is unloaded.
        QCOMPARE(farm.state.ModeStr, OpenMode::Stud);
        QVERIFY(farm.find(QStringLiteral("frmExportSettings")));
        QVERIFY(!breeding.window->isEnabled());
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::ExportSettings));
        QVERIFY(breeding.window->isEnabled());
    }

    void theOpenersShowTheirHorse()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        farmbuilder::addOwner(QStringLiteral("Ann"));
        farmbuilder::addOwner(QStringLiteral("Bob"));
        addOfSex(QStringLiteral("Belle"), QStringLiteral("Ann"), QStringLiteral("Mare"));
        const int duke = addOfSex(QStringLiteral("Duke"), QStringLiteral("Bob"), QStringLiteral("Stallion"));
        // First opener: the horse window's Breeding button, on Bob's stallion Duke, which checks
        // the stallion option.
        horsewindow::showHorseOf(farm.mainWindow().windows(), QStringLiteral("Duke"), QStringLiteral("Bob"));
        Form* horseWindow = farm.find(QStringLiteral("frmAddHorse"));
        QTest::mouseClick(control<QPushButton>(horseWindow, QStringLiteral("cmdBreeding")), Qt::LeftButton);

        auto* window = farm.mainWindow().windows().find<BreedingWindow>();
        QVERIFY(window);
        QCOMPARE(farm.state.CurHorseID, duke);
        QCOMPARE(window->horseList->currentIndex().data().toString(), QStringLiteral("Duke") + Separator + QStringLiteral("Bob"));
        QVERIFY(window->stallionButton->isChecked());
        // The breeding window is unloaded before the second opener is used.
        farm.mainWindow().windows().unload(WindowKey::Breeding);

        // Second opener: the start page's cmdshow(7), with Ann's first horse selected; it opens on
        // Belle with the mare option checked.
        Form* start = farm.open(WindowKey::StartPage);
        control<QComboBox>(start, QStringLiteral("ComboOwner"))->setEditText(QStringLiteral("Ann"));
        control<QListWidget>(start, QStringLiteral("lstHorse"))->setCurrentRow(0);
        QTest::mouseClick(control<QPushButton>(start, QStringLiteral("cmdshow(7)")), Qt::LeftButton);
        window = farm.mainWindow().windows().find<BreedingWindow>();
        QVERIFY(window);
        QCOMPARE(window->horseList->currentIndex().data().toString(), QStringLiteral("Belle") + Separator + QStringLiteral("Ann"));
        QVERIFY(window->mareButton->isChecked());
    }
};

BRINDLEWICK_TEST_CLASS(BreedingWindowTest)
#include "tst_breeding_window.moc"
