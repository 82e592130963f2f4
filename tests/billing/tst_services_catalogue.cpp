/*
 * Tests the services catalogue window against its database table XXX. Each test builds its own
 * FarmFixture, seeds the table, opens the window, drives it through its text boxes and buttons,
 * and checks the two lists, the messages shown and the rows stored once the window is closed. The
 * table must be seeded before the window opens, because the window reads the catalogue while it
 * opens and writes it back when it closes. The tests expect an unchanged seed to give the eight
 * fixed rows in SeededRows, so any user row starts at list index 8.
 */
#include "DeskLocale.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "main_window/Upgrade.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Database.h"
#include "widgets/LinkedLists.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// The eight fixed rows in ID order, each with fee N/A; on screen they take indices 0 to 7, so Trim
// is index 3 and Late Fee index 1.
const QStringList SeededRows = {
    "Horse Boarding=N/A", "Late Fee=N/A", "Training=N/A", "Trim=N/A",
    "Reset=N/A",          "New Shoes=N/A", "Vaccination=N/A", "Worming=N/A"};

// Takes rows by value, so appending leaves the caller's list alone: withRows(SeededRows,
// {"Trim=$35.00"}) gives nine rows while SeededRows keeps eight.
QStringList withRows(QStringList rows, const QStringList& more)
{
    return rows << more;
}

// The catalogue as "name=fee" in the order its rows were added.
QStringList tableRows()
{
    // A fee stored as a number comes back through toString as plain digits, so a stored 40 reads
    // as "Trim=40".
    QSqlQuery query = db::run(QStringLiteral("SELECT \"1\", \"2\" FROM XXX ORDER BY ID"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char('=') + query.value(1).toString();
    return rows;
}

// Splits each row at its first '=': section(…, 1) keeps the rest whole, so a fee that itself holds
// '=' stays one fee. Rows are inserted in order, so they take rising IDs after the fixed ones.
void seed(const QStringList& userRows)
{
    upgrade::run();
    for (const QString& row : userRows)
        db::run(QStringLiteral("INSERT INTO XXX (\"1\", \"2\") VALUES (?, ?)"),
                {row.section(QLatin1Char('='), 0, 0), row.section(QLatin1Char('='), 1)});
}

// Looks up each control by name on every call, so it holds nothing but the form pointer.
struct CatalogueWindow {
    Form* window = nullptr;

    // Opened, and shown: what it names of the catalogue is named then.
    explicit CatalogueWindow(FarmFixture& farm) : window(farm.open(QStringLiteral("frmBillable")))
    {
        // Delivers queued method calls posted while the form opened, so the lists and any message
        // are in place before the test reads them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    QListWidget* list(const char* name) const { return control<QListWidget>(window, QString::fromLatin1(name)); }
    QLineEdit* box(const char* name) const { return control<QLineEdit>(window, QString::fromLatin1(name)); }
    void click(const char* name) const
    {
        QTest::mouseClick(control<QPushButton>(window, QString::fromLatin1(name)), Qt::LeftButton);
    }
    // The two lists side by side, as "name=fee".
    QStringList shown() const
    {
        QStringList rows;
        for (int i = 0; i < list("lstService")->count(); ++i)
            rows << list("lstService")->item(i)->text() + QLatin1Char('=')
                    + (i < list("lstCharge")->count() ? list("lstCharge")->item(i)->text() : QStringLiteral("<none>"));
        return rows;
    }
    void select(int row) const
    {
        // Clears both lists first, so a negative row leaves nothing selected, which is how "edit
        // -1" and "delete -1" reach their refusals.
        list("lstService")->clearSelection();
        list("lstCharge")->clearSelection();
        if (row >= 0)
            list("lstService")->setCurrentRow(row);
    }
    // "add Name|Fee" types both boxes (the name only where it may be typed)
    // and adds; "edit N" and "delete N" select entry N (-1: none) first.
    void perform(const QString& step) const
    {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        // For "add |40", what is "|40": the name part is empty and the fee is "40".
        const QString what = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("add")) {
            // A disabled name box, as while a fixed row is edited, is left as the window filled
            // it.
            if (box("txtService")->isEnabled())
                box("txtService")->setText(what.section(QLatin1Char('|'), 0, 0));
            box("txtCharge")->setText(desk::typed(what.section(QLatin1Char('|'), 1)));
            click("cmdAdd");
        } else {
            select(what.toInt());
            // Any verb other than "edit" clicks delete.
            click(verb == QLatin1String("edit") ? "cmdEdit" : "cmdDelete");
        }
    }
};

} // namespace

class ServicesCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    // User rows follow the fixed ones: Lesson is index 8 and Clipping index 9.
    void seededCatalogueIsListedInItsOrder()
    {
        FarmFixture farm;
        // Another desk's money text is this desk's amount; a text of no
        // amount keeps its row as stored.
        seed({"Lesson=25", "Clipping=$1,234.50", "Hauling=12,50 €", "Grooming=ask"});
        CatalogueWindow catalogue(farm);
        QCOMPARE(catalogue.window->windowTitle(), QStringLiteral("Services"));
        // "Hauling=12,50 €" is expected as $12.50, while "Grooming=ask", which holds no amount, is
        // expected unchanged.
        QCOMPARE(catalogue.shown(), desk::shown(withRows(SeededRows, {"Lesson=$25.00", "Clipping=$1,234.50",
                                                                      "Hauling=$12.50", "Grooming=ask"})));
        // A click on a fee selects its service.
        catalogue.list("lstCharge")->setCurrentRow(9);
        // Selecting row 9 in lstCharge is expected to move lstService to the same row.
        QCOMPARE(catalogue.list("lstService")->currentRow(), 9);
    }

    void typedFeesAreCheckedAndListed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fee");
        // The listed column gives the expected list text of the new row; a refused row instead
        // expects message and no new row.
        QTest::addColumn<QString>("listed");   // empty: refused
        QTest::addColumn<QString>("message");
        const QString notNumeric = desk::refusedAmount(QStringLiteral("Charge must be numberic or N/A"));
        QTest::newRow("a number") << "Lesson" << "25" << "$25.00" << "";
        // Three decimals are rounded to cents: 1,234.567 becomes $1,234.57.
        QTest::newRow("money text, rounded") << "Lesson" << "$1,234.567" << "$1,234.57" << "";
        QTest::newRow("N/A") << "Lesson" << "N/A" << "N/A" << "";
        // Only the exact text "N/A" is accepted: lower case, an empty fee and a leading blank are
        // each refused with the same message.
        QTest::newRow("n/a") << "Lesson" << "n/a" << "" << notNumeric;
        QTest::newRow("empty fee") << "Lesson" << "" << "" << notNumeric;
        QTest::newRow("blank before N/A") << "Lesson" << " N/A" << "" << notNumeric;
        // With no name and a bad fee, the missing name is what is reported.
        QTest::newRow("no name, name first") << "" << "abc" << "" << "You must enter a service!!";
        // One more than the largest amount named in the message, 999,999,999.99, is refused.
        QTest::newRow("too large") << "Lesson" << "1000000000" << ""
                                   << desk::shown(QStringLiteral("\"1000000000\" is too large: the largest amount "
                                                                 "kept is $999,999,999.99."));
    }
    void typedFeesAreCheckedAndListed()
    {
        QFETCH(QString, name);
        QFETCH(QString, fee);
        QFETCH(QString, listed);
        QFETCH(QString, message);
        FarmFixture farm;
        seed({});
        CatalogueWindow catalogue(farm);
        catalogue.perform(QStringLiteral("add %1|%2").arg(name, fee));
        listed = desk::shown(listed);
        if (listed.isEmpty()) {
            // A refusal expects one message titled Error, the list unchanged and the fee box still
            // holding what was typed.
            QCOMPARE(farm.dialogs.messageTexts(), QStringList{message});
            QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Error"));
            QCOMPARE(catalogue.shown(), SeededRows);
            QCOMPARE(catalogue.box("txtCharge")->text(), fee);
            return;
        }
        QVERIFY(farm.dialogs.messageTexts().isEmpty());
        // An accepted add is expected to empty both boxes and append the row to the end of the
        // list.
        QVERIFY(catalogue.box("txtService")->text().isEmpty() && catalogue.box("txtCharge")->text().isEmpty());
        QCOMPARE(catalogue.shown().last(), name + QLatin1Char('=') + listed);
        // Unloading writes the catalogue; the table then gains the same row after the fixed ones.
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::ServicesCatalogue));
        QCOMPARE(tableRows(), withRows(SeededRows, {name + QLatin1Char('=') + listed}));
    }

    void editAndDeleteActOnTheSelectedEntry_data()
    {
        QTest::addColumn<QStringList>("userRows");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("messages");
        // Steps run in order through perform, and stored is the table once Command3 has closed the
        // window.
        QTest::addColumn<QStringList>("stored");   // the table after closing

        // Each fee stays as it is stored, one that is no amount named once.
        QTest::newRow("close unchanged")
            << QStringList{"Lesson=25", "Hauling=12,50 €", "Grooming=ask"} << QStringList{}
            << QStringList{"The standard fee of the service \"Grooming\" is stored as \"ask\", which is no amount of "
                           "money.\rIt stays as it is stored until an amount is typed in its place."}
            << withRows(SeededRows, {"Lesson=25", "Hauling=12,50 €", "Grooming=ask"});
        // "edit 3" then "add |40" changes fixed row Trim in place: its name box is not typed into,
        // and the row count stays eight.
        QStringList trimmed = SeededRows;
        trimmed[3] = QStringLiteral("Trim=$40.00");
        QTest::newRow("Edit on Trim") << QStringList{} << QStringList{"edit 3", "add |40"} << QStringList{}
                                      << trimmed;
        // The user's own Trim at index 8 is its own row: edited and added again it goes to the end
        // with $35.00, Lesson moves up to index 8, and "delete 8" removes Lesson.
        QTest::newRow("a second Trim is itself")
            << QStringList{"Trim=30", "Lesson=20"} << QStringList{"edit 8", "add Trim|35", "delete 8"}
            << QStringList{} << withRows(SeededRows, {"Trim=$35.00"});
        QTest::newRow("a second Trim can be deleted")
            << QStringList{"Trim=30"} << QStringList{"delete 8"} << QStringList{} << SeededRows;
        // Lesson is edited but never added again; closing keeps it unchanged, after Hauling.
        QTest::newRow("Edit then close keeps the service")
            << QStringList{"Lesson=20", "Hauling=15"} << QStringList{"edit 8"} << QStringList{}
            << withRows(SeededRows, {"Hauling=15", "Lesson=20"});
        // The second "edit 8" takes Hauling, now at index 8, and puts Lesson back; Lesson ends
        // before the re-added Hauling=$16.00.
        QTest::newRow("a second Edit puts the first back")
            << QStringList{"Lesson=20", "Hauling=15"} << QStringList{"edit 8", "edit 8", "add Hauling|16"}
            << QStringList{} << withRows(SeededRows, {"Lesson=20", "Hauling=$16.00"});
        QTest::newRow("Edit on a user service while a fee is changed")
            << QStringList{"Lesson=20"} << QStringList{"edit 3", "edit 8", "add Lesson|22"} << QStringList{}
            << withRows(SeededRows, {"Lesson=$22.00"});
        // Edit on Horse Boarding (index 0) and delete on Late Fee (index 1) are refused, as are
        // both steps with nothing selected; the table stays the seeded one.
        QTest::newRow("refusals")
            << QStringList{} << QStringList{"edit -1", "edit 0", "delete -1", "delete 1"}
            << QStringList{"You must first select a service to edit.",
                           "Horse Boarding Fees are are recorded with each Horse.\r\nSo horse boarding can not be "
                           "edited here, although it is a service you may offer.",
                           "You must first select a service to delete.",
                           "This service can not be deleted. If you do not offer this service put \"N/A\""}
            << SeededRows;
    }
    void editAndDeleteActOnTheSelectedEntry()
    {
        QFETCH(QStringList, userRows);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, stored);
        FarmFixture farm;
        seed(userRows);
        CatalogueWindow catalogue(farm);
        for (const QString& step : steps)
            catalogue.perform(step);
        QCOMPARE(farm.dialogs.messageTexts(), messages);
        catalogue.click("Command3");
        // Command3 is expected to close the window as well as write the table.
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::ServicesCatalogue));
        QCOMPARE(tableRows(), desk::shown(stored));
        // The fixed rows stay themselves; user services are written anew.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM XXX WHERE ID <= 8")).toInt(), 8);
        // When user rows were seeded and survive, the lowest user ID must exceed 8 plus their
        // count: two user rows at IDs 9 and 10 must come back above 10, so they were inserted
        // again rather than kept.
        if (!userRows.isEmpty() && stored.size() > 8)
            QVERIFY(db::scalar(QStringLiteral("SELECT MIN(ID) FROM XXX WHERE ID > 8")).toLongLong()
                    > 8 + userRows.size());
    }

    // A fee is stored as it was entered, on whatever desk: shown in another
    // desk's form, it stays as stored through Save, and through Edit and
    // Add with the fee left as shown; a fee that is no amount is listed as
    // stored and marked, and is added again only with an amount in its
    // place. Typed over, a fee is stored in this desk's form.
    void feesEnteredOnOneDeskAreKeptOnAnother()
    {
        FarmFixture farm;
        seed({"Grooming=ask"});
        QString panama;
        {
            // The Panama desk is held only inside this block, so the second window opens on the
            // German desk.
            const DeskLocale desk(QLocale(QLocale::Spanish, QLocale::Panama));
            CatalogueWindow catalogue(farm);
            catalogue.box("txtService")->setText(QStringLiteral("Lesson"));
            catalogue.box("txtCharge")->setText(QStringLiteral("1234.56"));
            catalogue.click("cmdAdd");
            panama = catalogue.shown().last().section(QLatin1Char('='), 1);
            QCOMPARE(panama, QLocale(QLocale::Spanish, QLocale::Panama).toCurrencyString(1234.56));
            QVERIFY(farm.mainWindow().windows().unload(WindowKey::ServicesCatalogue));
        }
        const DeskLocale desk(DeskLocale::german());
        farm.dialogs.forgetShown();
        CatalogueWindow catalogue(farm);
        // Grooming, which holds no amount, comes first; the Lesson added earlier follows at index
        // 9, shown in German form with a no-break space before the euro sign.
        QCOMPARE(catalogue.shown().mid(8), (QStringList{"Grooming=ask", QStringLiteral("Lesson=1.234,56\u00a0€")}));
        // Only the row whose fee holds no amount is marked; the Panama amount is read as an
        // amount.
        QVERIFY(linkedlists::isMarkedUnreadable(*catalogue.list("lstCharge"), 8));
        QVERIFY(!linkedlists::isMarkedUnreadable(*catalogue.list("lstCharge"), 9));
        // Lesson is edited and added back with its fee left as shown, so its stored Panama text is
        // expected back unchanged.
        catalogue.perform(QStringLiteral("edit 9"));
        catalogue.click("cmdAdd");
        // Grooming is edited and added with "ask" still in the fee box, which is refused.
        catalogue.perform(QStringLiteral("edit 8"));
        catalogue.click("cmdAdd");
        QVERIFY(farm.dialogs.lastMessage()->text.startsWith(QStringLiteral("Charge must be numberic or N/A")));
        catalogue.click("Command3");
        // Grooming was taken out by its Edit and not added again; closing keeps it unchanged,
        // after Lesson.
        QCOMPARE(tableRows().mid(8), (QStringList{"Lesson=" + panama, "Grooming=ask"}));

        CatalogueWindow again(farm);
        again.perform(QStringLiteral("edit 8"));
        // Typed over on the German desk, 1234,5 is stored as 1.234,50 € in German form.
        again.box("txtCharge")->setText(QStringLiteral("1234,5"));
        again.click("cmdAdd");
        again.click("Command3");
        QCOMPARE(tableRows().mid(8), (QStringList{"Grooming=ask", QStringLiteral("Lesson=1.234,50\u00a0€")}));
    }

    void fixedFeeIsChangedWithItsNameLocked()
    {
        FarmFixture farm;
        seed({});
        CatalogueWindow catalogue(farm);
        // Editing fixed row Late Fee fills the name and locks it: the box is both disabled and
        // read-only.
        catalogue.perform(QStringLiteral("edit 1"));
        QLineEdit* name = catalogue.box("txtService");
        QCOMPARE(name->text(), QStringLiteral("Late Fee"));
        QVERIFY(!name->isEnabled() && name->isReadOnly());
        QCOMPARE(catalogue.box("txtCharge")->text(), QStringLiteral("N/A"));
        catalogue.perform(QStringLiteral("add |abc"));
        // A refused fee leaves the name locked; an accepted one unlocks the box and changes row 1
        // in place, with no ninth row.
        QVERIFY(!name->isEnabled());
        catalogue.perform(QStringLiteral("add |15"));
        QVERIFY(name->isEnabled() && !name->isReadOnly());
        QCOMPARE(catalogue.shown().at(1), desk::shown(QStringLiteral("Late Fee=$15.00")));
        QCOMPARE(catalogue.shown().size(), 8);
    }

    void everyCloseWritesTheCatalogue_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << "close box";
        QTest::newRow("main window closing") << "main window";
    }
    void everyCloseWritesTheCatalogue()
    {
        QFETCH(QString, how);
        FarmFixture farm;
        seed({"Lesson=20"});
        // A fixed fee stored as a number, shown as money text, is not typed over.
        db::run(QStringLiteral("UPDATE XXX SET \"2\" = 40 WHERE \"1\" = 'Trim'"));
        CatalogueWindow catalogue(farm);
        QCOMPARE(catalogue.shown().at(3), desk::shown(QStringLiteral("Trim=$40.00")));
        catalogue.perform(QStringLiteral("add Hauling|15"));
        // Lesson is left in its Edit, so the close must still write it back, after the added
        // Hauling.
        catalogue.perform(QStringLiteral("edit 8"));
        if (how == QLatin1String("close box"))
            QVERIFY(catalogue.window->parentWidget()->close());
        else
            QVERIFY(farm.mainWindow().close());
        QStringList stored = withRows(SeededRows, {"Hauling=$15.00", "Lesson=20"});
        stored[3] = QStringLiteral("Trim=40");
        QCOMPARE(tableRows(), desk::shown(stored));
    }

    void aFailedWriteKeepsTheWindowAndTheTable()
    {
        FarmFixture farm;
        seed({"Lesson=20"});
        CatalogueWindow catalogue(farm);
        catalogue.perform(QStringLiteral("add Hauling|15"));
        // Another program holds the catalogue's rows fixed: the rewrite fails part-way.
        db::run(QStringLiteral("CREATE TRIGGER keep BEFORE INSERT ON XXX BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        // A failed write keeps the window loaded, leaves the table as seeded and keeps the added
        // Hauling in the list; once the trigger is dropped the same unload succeeds.
        QVERIFY(!farm.mainWindow().windows().unload(WindowKey::ServicesCatalogue));
        QCOMPARE(tableRows(), withRows(SeededRows, {"Lesson=20"}));
        QCOMPARE(catalogue.shown().last(), desk::shown(QStringLiteral("Hauling=$15.00")));
        db::run(QStringLiteral("DROP TRIGGER keep"));
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::ServicesCatalogue));
        QCOMPARE(tableRows(), desk::shown(withRows(SeededRows, {"Lesson=20", "Hauling=$15.00"})));
    }

    void aCatalogueThatFailedToLoadIsNotWritten()
    {
        FarmFixture farm;
        seed({"Lesson=20"});
        // With the table renamed away, opening reports one message whose details name XXX.
        db::run(QStringLiteral("ALTER TABLE XXX RENAME TO XXX_away"));
        CatalogueWindow catalogue(farm);
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QVERIFY(farm.dialogs.lastMessage()->details.contains(QStringLiteral("XXX")));
        db::run(QStringLiteral("ALTER TABLE XXX_away RENAME TO XXX"));
        // After the table is restored the close still succeeds, and the table is expected to hold
        // exactly its seeded rows.
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::ServicesCatalogue));
        QCOMPARE(tableRows(), withRows(SeededRows, {"Lesson=20"}));
    }

    void anEmptyCatalogueStaysAsItIs()
    {
        FarmFixture farm;
        // With nothing seeded, the window lists nothing and its close leaves tableRows empty.
        CatalogueWindow catalogue(farm);
        QVERIFY(catalogue.shown().isEmpty());
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::ServicesCatalogue));
        QVERIFY(tableRows().isEmpty());
    }
};

BRINDLEWICK_TEST_CLASS(ServicesCatalogueTest)
#include "tst_services_catalogue.moc"
