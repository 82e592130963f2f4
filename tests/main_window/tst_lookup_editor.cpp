/*
 * Tests for the lookup list editor, which edits a one-column list table such as tblBreedType
 * through a list, an entry box and numbered command buttons. fillBreeds writes the breed table
 * straight into the database and tableBreeds reads it back in row order, so a test can compare
 * what the editor shows with what it wrote. Editor holds the window's controls and turns short
 * step strings into the clicks a user makes, and openBreeds reaches the window through its menu
 * action as a user does. The fixture's dialogs record each message box so the tests can check its
 * text and title.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "common/General.h"
#include "main_window/LookupLists.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// A name in test data that stands for a NULL row; fillBreeds binds an empty QVariant for it.
const QString NullEntry = QStringLiteral("<null>");

// Empties the table and inserts the names in list order, so RowID order follows the given list.
void fillBreeds(const QStringList& breeds)
{
    db::run(QStringLiteral("DELETE FROM tblBreedType"));
    for (const QString& breed : breeds)
        db::run(QStringLiteral("INSERT INTO tblBreedType (BreedType) VALUES (?)"),
                {breed == NullEntry ? QVariant() : QVariant(breed)});
}

// Ordering by RowID gives insertion order, so comparing with the expected list also checks the
// order in which the editor wrote the rows; a NULL value reads as an empty string.
QStringList tableBreeds()
{
    QSqlQuery query = db::run(QStringLiteral("SELECT BreedType FROM tblBreedType ORDER BY RowID"));
    QStringList breeds;
    while (query.next())
        breeds << query.value(0).toString();
    return breeds;
}

struct Editor {
    Form* window = nullptr;
    QListWidget* list = nullptr;
    QLineEdit* entry = nullptr;

    // Looks the button up by object name each time, so it finds the window's current button.
    QPushButton* button(const char* name) const { return control<QPushButton>(window, QString::fromLatin1(name)); }
    // A real mouse click, so a disabled button does nothing, as it would for a user.
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    QStringList shown() const
    {
        QStringList entries;
        for (int row = 0; row < list->count(); ++row)
            entries << list->item(row)->text();
        return entries;
    }
    // Exact and case-sensitive, since "Morgan" and "morgan" can both be listed; a name not listed
    // fails the test.
    void select(const QString& text) const
    {
        const auto found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("not listed: ") + text), __FILE__, __LINE__);
        else
            list->setCurrentItem(found.first());
    }
    // "add:Name", "edit:Old>New", "delete:Name", or "edit:" / "delete:" with nothing selected.
    void perform(const QString& step) const
    {
        // Splits at the first colon only: "edit:Morgan>Mustang" gives verb "edit" and
        // "Morgan>Mustang".
        const QString verb = step.section(QLatin1Char(':'), 0, 0);
        const QString what = step.section(QLatin1Char(':'), 1);
        if (verb == QLatin1String("add")) {
            // Add New shows the entry box, then Command1 saves what was typed.
            click("Command2");
            entry->setText(what);
            click("Command1");
        } else if (verb == QLatin1String("edit")) {
            // With nothing after the colon no item is chosen and only Edit is clicked, which
            // brings up the select-first error.
            if (!what.isEmpty())
                select(what.section(QLatin1Char('>'), 0, 0));
            click("Command3");
            if (!what.isEmpty()) {
                entry->setText(what.section(QLatin1Char('>'), 1));
                click("Command1");
            }
        } else if (verb == QLatin1String("delete")) {
            if (!what.isEmpty())
                select(what);
            // Delete acts on the current item, or shows the error when none is chosen.
            click("Command4");
        }
    }
};

// Triggering the menu action picks the breed list and opens the editor, which is then looked up in
// the window registry.
Editor openBreeds(FarmFixture& farm)
{
    control<QAction>(&farm.mainWindow(), QStringLiteral("mnuBreed"))->trigger();
    Form* window = farm.mainWindow().windows().find(WindowKey::LookupListEditor);
    return {window, control<QListWidget>(window, QStringLiteral("DBList1")),
            control<QLineEdit>(window, QStringLiteral("Text1"))};
}

} // namespace

class LookupEditorTest : public QObject {
    Q_OBJECT

private slots:
    // Each row seeds the table, runs the steps and checks the list, the table, any message and the
    // button state.
    void editsTheList_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("after");      // list and table, in order
        QTest::addColumn<QString>("message");        // the one box shown, or empty
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("browsing");          // Add New, Edit and Delete enabled afterwards
        const QStringList two = {"Arabian", "Morgan"};
        QTest::newRow("add takes its place") << two << QStringList{"add:Haflinger"}
            << QStringList{"Arabian", "Haflinger", "Morgan"} << "" << "" << true;
        QTest::newRow("order ignores case") << two << QStringList{"add:belgian"}
            << QStringList{"Arabian", "belgian", "Morgan"} << "" << "" << true;
        // A refused name leaves the editor in entry mode, so the browsing buttons stay disabled.
        QTest::newRow("duplicate refused") << two << QStringList{"add:Morgan"} << two
            << " Morgan is already in the list" << "Already in list" << false;
        QTest::newRow("other case accepted") << two << QStringList{"add:morgan"}
            << QStringList{"Arabian", "Morgan", "morgan"} << "" << "" << true;
        QTest::newRow("empty entry does nothing") << two << QStringList{"add:"} << two << "" << "" << false;
        // A single blank is kept and sorts before letters.
        QTest::newRow("a blank is an entry, as typed") << two << QStringList{"add: "}
            << QStringList{" ", "Arabian", "Morgan"} << "" << "" << true;
        QTest::newRow("edit") << two << QStringList{"edit:Morgan>Mustang"}
            << QStringList{"Arabian", "Mustang"} << "" << "" << true;
        // Edit takes the item out of the list while it is being edited, so only "Arabian" is shown
        // after the refused rename.
        QTest::newRow("edit into a listed name") << two << QStringList{"edit:Morgan>Arabian"}
            << QStringList{"Arabian"} << " Arabian is already in the list" << "Already in list" << false;
        QTest::newRow("delete") << two << QStringList{"delete:Arabian"} << QStringList{"Morgan"} << "" << "" << true;
        QTest::newRow("delete the last") << QStringList{"Arabian"} << QStringList{"delete:Arabian"}
            << QStringList{} << "" << "" << true;
        // The first delete succeeds; the second finds no item chosen and shows the error once.
        QTest::newRow("delete twice without choosing again") << two << QStringList{"delete:Arabian", "delete:"}
            << QStringList{"Morgan"} << "First select what you would like to delete!" << "Error" << true;
        QTest::newRow("delete nothing selected") << two << QStringList{"delete:"} << two
            << "First select what you would like to delete!" << "Error" << true;
        QTest::newRow("edit nothing selected") << two << QStringList{"edit:"} << two
            << "First select what you would like to Edit!" << "Error" << true;
        // NULL and empty rows are dropped when the table is rewritten after the add.
        QTest::newRow("empty names left out") << QStringList{"Morgan", NullEntry, "", "Arabian"}
            << QStringList{"add:Welsh"} << QStringList{"Arabian", "Morgan", "Welsh"} << "" << "" << true;
    }
    void editsTheList()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, after);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(bool, browsing);
        FarmFixture farm;
        fillBreeds(before);
        const Editor editor = openBreeds(farm);
        QVERIFY(editor.list && editor.entry);
        for (const QString& step : steps)
            editor.perform(step);

        QCOMPARE(editor.shown(), after);
        // An "Error" box comes after earlier steps have already saved, so the table matches the
        // list; a refused save leaves the table as it was seeded.
        if (message.isEmpty() || title == QLatin1String("Error"))
            QCOMPARE(tableBreeds(), after);
        else  // the table keeps what it had until a save succeeds
            QCOMPARE(tableBreeds(), before);
        QCOMPARE(farm.dialogs.messageTexts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(farm.dialogs.lastMessage()->title, title);
        for (const char* name : {"Command2", "Command3", "Command4"})
            QCOMPARE(editor.button(name)->isEnabled(), browsing);
    }

    // The list sorts regardless of case: "appaloosa" before "Arabian", "percheron" before
    // "Zangersheide".
    void loadsTheChosenListSorted()
    {
        FarmFixture farm;
        fillBreeds({"percheron", "Arabian", "Zangersheide", "appaloosa"});
        const Editor editor = openBreeds(farm);
        QCOMPARE(editor.window->windowTitle(), QStringLiteral("Breed Options"));
        QCOMPARE(editor.shown(), (QStringList{"appaloosa", "Arabian", "percheron", "Zangersheide"}));
        // The entry box and its save button stay hidden until Add New is clicked.
        QVERIFY(!editor.entry->isVisibleTo(editor.window));
        QVERIFY(!editor.button("Command1")->isVisibleTo(editor.window));
        editor.click("Command2");
        QVERIFY(editor.entry->isVisibleTo(editor.window));
        QVERIFY(editor.button("Command1")->isVisibleTo(editor.window));
    }

    // Edit moves the chosen name into the entry box; closing without saving clears AddWindowOpen
    // and leaves the table, so reopening shows both names.
    void editThenCloseKeepsTheTable()
    {
        FarmFixture farm;
        fillBreeds({"Arabian", "Morgan"});
        Editor editor = openBreeds(farm);
        editor.select(QStringLiteral("Morgan"));
        editor.click("Command3");
        QCOMPARE(editor.shown(), QStringList{"Arabian"});
        QCOMPARE(editor.entry->text(), QStringLiteral("Morgan"));
        editor.click("cmdClose");
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::LookupListEditor));
        QVERIFY(!farm.state.AddWindowOpen);
        QCOMPARE(tableBreeds(), (QStringList{"Arabian", "Morgan"}));
        editor = openBreeds(farm);
        QCOMPARE(editor.shown(), (QStringList{"Arabian", "Morgan"}));
    }

    void aFailedRewriteLeavesTheTableWhole()
    {
        FarmFixture farm;
        fillBreeds({"Arabian", "Morgan"});
        // The trigger aborts any insert of "Shire", so the editor's rewrite fails part way.
        db::run(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tblBreedType WHEN NEW.BreedType = 'Shire' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const Editor editor = openBreeds(farm);
        editor.perform(QStringLiteral("add:Shire"));
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QVERIFY(farm.dialogs.lastMessage()->text.startsWith(QStringLiteral("The list could not be saved.")));
        // The failed rewrite leaves every row as it was and the list as it was loaded.
        QCOMPARE(tableBreeds(), (QStringList{"Arabian", "Morgan"}));
        QCOMPARE(editor.shown(), (QStringList{"Arabian", "Morgan"}));
    }

    // Each menu item names the caption, table and field the editor uses.
    void everyListHasItsTable_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::newRow("colours") << "mnuColor" << "Horse Color Options" << "tblColorType" << "ColorName";
        QTest::newRow("vaccines") << "mnuVaccination" << "Vaccinations Available" << "tblMedType" << "MedType";
        QTest::newRow("hay") << "mnuFeed" << "Types of Hay Available" << "tblHayType" << "HayType";
        QTest::newRow("grain") << "mnuGrain" << "Types of Grain Available" << "tblGrainTypes" << "GrainType";
        QTest::newRow("supplements") << "mnuSup" << "Types of Supplements Available" << "tblSupType" << "SupType";
    }
    void everyListHasItsTable()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, table);
        QFETCH(QString, field);
        FarmFixture farm;
        control<QAction>(&farm.mainWindow(), item)->trigger();
        Form* window = farm.mainWindow().windows().find(WindowKey::LookupListEditor);
        QCOMPARE(window->windowTitle(), caption);
        auto* list = control<QListWidget>(window, QStringLiteral("DBList1"));
        const int delivered = db::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sql::quoteIdentifier(table)).toInt();
        // Each table comes with rows, and the editor lists all of them.
        QVERIFY(delivered > 0);
        QCOMPARE(list->count(), delivered);

        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
        control<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("Zz New"));
        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(sql::quoteIdentifier(table), sql::quoteIdentifier(field)),
                            {QStringLiteral("Zz New")}).toInt(), 1);
        // Exactly one row more, so adding kept every row the table had.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sql::quoteIdentifier(table)).toInt(), delivered + 1);
    }

    // lookup::find accepts a field only together with its own table, and no other pair.
    void onlyTheSixListsAreKnown()
    {
        QVERIFY(lookup::find(QStringLiteral("BreedType"), QStringLiteral("tblBreedType")));
        QVERIFY(!lookup::find(QStringLiteral("BreedType"), QStringLiteral("tblColorType")));
        QVERIFY(!lookup::find(QStringLiteral("OwnersName"), QStringLiteral("tblHorseOwners")));
    }

    // A list this editor does not know loads no rows, and the table name given in state does not
    // touch tblLinks.
    void anUnknownListLoadsNothing()
    {
        FarmFixture farm;
        farm.state.AddCaption = QStringLiteral("Owners");
        farm.state.AddField = QStringLiteral("OwnersName");
        farm.state.AddTable = QStringLiteral("tblHorseOwners; DROP TABLE tblLinks");
        Form* window = farm.open(WindowKey::LookupListEditor);
        QCOMPARE(control<QListWidget>(window, QStringLiteral("DBList1"))->count(), 0);
        QVERIFY(db::tableExists(QStringLiteral("tblLinks")));
    }
};

BRINDLEWICK_TEST_CLASS(LookupEditorTest)
#include "tst_lookup_editor.moc"
