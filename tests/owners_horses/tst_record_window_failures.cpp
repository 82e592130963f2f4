/*
 * Tests that the owner, horse and start-page windows keep working when a table they need is
 * renamed away or the data base is locked. Each failing button must show one message and leave its
 * window loaded and enabled, with the typed text still there. After the table is back, the same
 * window must save normally, and the row counts prove the failed action left nothing half-done.
 * TableAway renames a table aside for its lifetime. The data-driven rows pair each button with the
 * search text or Yes answer it asks for before touching the table.
 */
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "gui/Application.h"
#include "gui/ErrorBoundary.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <optional>
#include <utility>

// A table taken away under an open window: each button that needs it shows
// one message, and the window stays open with what the user typed.
namespace {

// Takes the table away for as long as it lives, or until it is put back.
class TableAway {
public:
    // Renames the table to its name plus "Away", both quoted, as soon as the object is built.
    explicit TableAway(const QString& table) : table_(table)
    {
        db::run(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(sql::quoteIdentifier(table_), away()));
    }
    // Puts the table back on destruction if the test has not already done so.
    ~TableAway() { putBack(); }
    void putBack()
    {
        // std::exchange clears gone_ and returns its old value. An explicit putBack followed by
        // the destructor therefore renames the table back only once.
        if (std::exchange(gone_, false))
            db::run(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(away(), sql::quoteIdentifier(table_)));
    }

private:
    QString away() const { return sql::quoteIdentifier(table_ + QStringLiteral("Away")); }
    QString table_;
    bool gone_ = true;
};

void addOwner(const QString& name)
{
    // Inserts an owner with only a name.
    sql::insert(QStringLiteral("tblHorseOwners"), {{QStringLiteral("OwnersName"), name}});
}

void addHorse(const QString& name, const QString& owner)
{
    // Inserts a mare with a fixed breed, location and boarding fee, then gives her owner a first
    // share keyed by the new id. The horse-window tests count one tblMultiOwner row per horse
    // added here.
    const qint64 id = sql::insert(QStringLiteral("tblHorseInfo"),
                                  {{QStringLiteral("HorseName"), name}, {QStringLiteral("OwnerName"), owner},
                                   {QStringLiteral("Sex"), QStringLiteral("Mare")},
                                   {QStringLiteral("Breed"), QStringLiteral("Arabian")},
                                   {QStringLiteral("LocationID"), QStringLiteral("Home Barn")},
                                   {QStringLiteral("BoardingFee"), 250}});
    ownerhorse::addFirstShare(owner, int(id));
}

int count(const QString& table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(sql::quoteIdentifier(table))).toInt();
}

void click(Form* window, const QString& button)
{
    auto* target = control<QPushButton>(window, button);
    // Fails with the button's name if it is disabled. The failure returns only from this helper,
    // but the test is still marked failed.
    QVERIFY2(target->isEnabled(), qPrintable(button));
    QTest::mouseClick(target, Qt::LeftButton);
}

// Queues what the button asks before it fails.
void queueAnswers(FarmFixture& farm, const QString& input, bool confirm)
{
    // Queues answers only for what the button asks. allAnswersUsed later checks that the button
    // consumed them before it failed.
    if (!input.isEmpty())
        farm.dialogs.queueInput(input);
    if (confirm)
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
}

// A farm of shared ownership where Smith owns Amber.
void smithWithAmber(FarmFixture& farm)
{
    farm.upgradeOwnership();
    addOwner(QStringLiteral("Smith"));
    addHorse(QStringLiteral("Amber"), QStringLiteral("Smith"));
}

void addButtonRows()
{
    // Every button test starts from these three columns.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");   // what the search box is answered
    QTest::addColumn<bool>("confirm");    // the question answered Yes
}

} // namespace

class RecordWindowFailuresTest : public QObject {
    Q_OBJECT

private slots:
    void ownerWindowKeepsWorking_data()
    {
        addButtonRows();
        QTest::newRow("Save") << "cmdSave" << "" << false;
        QTest::newRow("Next") << "cmdNext" << "" << false;
        QTest::newRow("Previous") << "cmdPrevious" << "" << false;
        // Search is answered "Bob", and Delete's question is answered Yes, so both get as far as
        // the table before failing.
        QTest::newRow("Search") << "cmdSearch" << "Bob" << false;
        QTest::newRow("Delete") << "cmdDelete" << "" << true;
        QTest::newRow("Add New") << "cmdAddNew" << "" << false;
    }
    void ownerWindowKeepsWorking()
    {
        QFETCH(QString, button);
        QFETCH(QString, input);
        QFETCH(bool, confirm);
        FarmFixture farm;
        farm.upgradeOwnership();
        // Three owners are added, and the window opens on Ann, as the Text1 check shows.
        for (const char* name : {"Ann", "Bob", "Cy"})
            addOwner(QString::fromLatin1(name));
        Form* window = farm.open(WindowKey::Owner);
        control<QLineEdit>(window, QStringLiteral("Text2"))->setText(QStringLiteral("555-0101"));

        TableAway away(QStringLiteral("tblHorseOwners"));
        queueAnswers(farm, input, confirm);
        click(window, button);

        QVERIFY(farm.dialogs.allAnswersUsed());
        // lastMessage can be null when nothing was shown. The guard lets QCOMPARE report an empty
        // text instead of crashing.
        const QString message = farm.dialogs.lastMessage() ? farm.dialogs.lastMessage()->text : QString();
        QCOMPARE(message, QStringLiteral("The owner could not be read or written."));
        QVERIFY(farm.dialogs.lastMessage()->details.contains(QStringLiteral("tblHorseOwners")));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Owner));
        QVERIFY(window->isEnabled());
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("Ann"));
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text2"))->text(), QStringLiteral("555-0101"));
        // Even Add New must not leave the new-owner flag set after it fails.
        QVERIFY(!farm.state.NewOwnerFlag);

        // With the table back, the same window stores what was typed; nothing was half-done.
        away.putBack();
        // Saving after putBack stores the phone on Ann. The owner count must still be 3, so Delete
        // removed no one and Add New added no one.
        click(window, QStringLiteral("cmdSave"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT PhoneNumber FROM tblHorseOwners WHERE OwnersName = 'Ann'")).toString(),
                 QStringLiteral("555-0101"));
        QCOMPARE(count(QStringLiteral("tblHorseOwners")), 3);
    }

    void horseWindowKeepsWorking_data()
    {
        addButtonRows();
        QTest::addColumn<QString>("message");
        // Save, Next and Previous say the record was not stored. Search and Delete use the error
        // boundary's text for their action names.
        const QString notStored = QStringLiteral("The horse record could not be stored.");
        QTest::newRow("Save") << "cmdSave" << "" << false << notStored;
        QTest::newRow("Next") << "cmdNext" << "" << false << notStored;
        QTest::newRow("Previous") << "cmdPrevious" << "" << false << notStored;
        QTest::newRow("Search") << "cmdSearch" << "Blaze" << false << errorboundary::messageFor(QStringLiteral("Search"));
        QTest::newRow("Delete") << "cmdDelete" << "" << true << errorboundary::messageFor(QStringLiteral("Delete"));
    }
    void horseWindowKeepsWorking()
    {
        QFETCH(QString, button);
        QFETCH(QString, input);
        QFETCH(bool, confirm);
        QFETCH(QString, message);
        FarmFixture farm;
        smithWithAmber(farm);
        // Two horses for one owner, so Next and Previous have a record to move to. The window
        // opens on Amber.
        addHorse(QStringLiteral("Blaze"), QStringLiteral("Smith"));
        Form* window = farm.open(WindowKey::Horse);
        control<QLineEdit>(window, QStringLiteral("Text10"))->setText(QStringLiteral("Snip"));

        TableAway away(QStringLiteral("tblHorseInfo"));
        queueAnswers(farm, input, confirm);
        click(window, button);

        QVERIFY(farm.dialogs.allAnswersUsed());
        const ScriptedDialogs::Shown* shown = farm.dialogs.lastMessage();
        QVERIFY(shown);
        // Only the start of the text is compared. The table's name may be in the text or in the
        // details.
        QVERIFY2(shown->text.startsWith(message), qPrintable(shown->text));
        QVERIFY((shown->text + shown->details).contains(QStringLiteral("tblHorseInfo")));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Horse));
        QVERIFY(window->isEnabled());
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("txtHorseName"))->text(), QStringLiteral("Amber"));
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text10"))->text(), QStringLiteral("Snip"));

        away.putBack();
        click(window, QStringLiteral("cmdSave"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Markings FROM tblHorseInfo WHERE HorseName = 'Amber'")).toString(),
                 QStringLiteral("Snip"));
        // Two horses and two share rows afterwards mean the failed Delete removed nothing and the
        // failed Save added nothing.
        QCOMPARE(count(QStringLiteral("tblHorseInfo")), 2);
        QCOMPARE(count(QStringLiteral("tblMultiOwner")), 2);
    }

    // A list the horse window cannot read, as it opens or comes back into
    // view: one message saying which lists and why, not one at each
    // activation after; the record is still shown and the boxes keep what
    // they held. Once the table is back, the lists are read again.
    void horseWindowSaysWhyItsListsCouldNotBeRead_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("opening");
        // Each of the three list tables is tried both before the window opens and after it is
        // already open, giving six rows.
        for (const char* table : {"tblBreedType", "tblColorType", "tblLocation"}) {
            QTest::addRow("%s, opening", table) << QString::fromLatin1(table) << true;
            QTest::addRow("%s, activated", table) << QString::fromLatin1(table) << false;
        }
    }
    void horseWindowSaysWhyItsListsCouldNotBeRead()
    {
        QFETCH(QString, table);
        QFETCH(bool, opening);
        FarmFixture farm;
        smithWithAmber(farm);
        farmbuilder::addLocation(QStringLiteral("Home Barn"));
        // The row count of each list table, taken before any table is moved, which the lists must
        // show when read in full.
        const QList<int> rows{count(QStringLiteral("tblBreedType")), count(QStringLiteral("tblColorType")),
                              count(QStringLiteral("tblLocation"))};
        // optional lets the TableAway start before or after the window opens, and lets reset() put
        // the table back in the middle of the test.
        std::optional<TableAway> away;
        if (opening)
            away.emplace(table);
        Form* window = farm.open(WindowKey::Horse);
        QList<QComboBox*> lists;
        QList<int> itemsShown;
        for (const char* name : {"cboBreed", "cboColor", "cboLocation"}) {
            lists << control<QComboBox>(window, QString::fromLatin1(name));
            itemsShown << lists.last()->count();
        }
        if (!opening) {
            QVERIFY(farm.dialogs.shown().isEmpty());
            QCOMPARE(itemsShown, rows);
            // In the activated case the lists first load in full with no message. Only then is the
            // table moved and the window activated.
            away.emplace(table);
            window->activate();
        }
        // A repeat activation, in both cases, which must not add a second message.
        window->activate();

        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The breed, color and location lists could not be read.")});
        QVERIFY2(farm.dialogs.lastMessage()->details.contains(table), qPrintable(farm.dialogs.lastMessage()->details));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Horse));
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("txtHorseName"))->text(), QStringLiteral("Amber"));
        // The location box keeps Home Barn, and every list keeps the count it showed before the
        // failure.
        QCOMPARE(lists[2]->currentText(), QStringLiteral("Home Barn"));
        for (int list = 0; list < lists.size(); ++list)
            QCOMPARE(lists[list]->count(), itemsShown[list]);

        // With the table back, the next activation reads the lists again,
        // and a later failure is said again.
        away.reset();
        // The activation after reset() rereads all three lists to the saved counts without showing
        // anything new.
        window->activate();
        QCOMPARE(farm.dialogs.messageTexts().size(), 1);
        for (int list = 0; list < lists.size(); ++list)
            QCOMPARE(lists[list]->count(), rows[list]);
        QCOMPARE(lists[2]->currentText(), QStringLiteral("Home Barn"));
        away.emplace(table);
        window->activate();
        // Moving the table again makes the next activation say so again, so the one-message rule
        // holds only until a read succeeds.
        QCOMPARE(farm.dialogs.messageTexts().size(), 2);
    }

    void aBusyDataBaseIsWaitedForItsTimeoutAndSaidPlainly()
    {
        FarmFixture farm;
        smithWithAmber(farm);
        Form* window = farm.open(WindowKey::Horse);
        control<QLineEdit>(window, QStringLiteral("Text10"))->setText(QStringLiteral("Snip"));
        int waits = 0;
        // The wait notice is swapped for a counter during the blocked save, and the application's
        // wait cursor is restored right after.
        db::setWaitNotice([&waits] { ++waits; });

        db::SideConnection other(farm.state.ConnStr, db::SideConnection::Mode::ReadWrite);
        QSqlQuery hold(other.connection());
        // The side connection holds the write lock, so the save must wait and then give up.
        QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        click(window, QStringLiteral("cmdSave"));
        db::setWaitNotice(Application::showWaitCursor);

        // The save waited, once, as long as its tries span the timeout.
        QCOMPARE(waits, 1);
        // One try short of BusyTimeoutMs / BusyStepMs still waits, and that many tries stops, so
        // the tries together span the timeout.
        QVERIFY(db::keepsWaiting(db::BusyTimeoutMs / db::BusyStepMs - 1, db::BusyTimeoutMs));
        QVERIFY(!db::keepsWaiting(db::BusyTimeoutMs / db::BusyStepMs, db::BusyTimeoutMs));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{errorboundary::BusyText});
        // The details carry the data base's "locked" text, while the message itself is the plain
        // busy text.
        QVERIFY(farm.dialogs.lastMessage()->details.contains(QStringLiteral("locked")));
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text10"))->text(), QStringLiteral("Snip"));

        QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
        // After ROLLBACK releases the lock, the same save stores the markings.
        click(window, QStringLiteral("cmdSave"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Markings FROM tblHorseInfo WHERE HorseName = 'Amber'")).toString(),
                 QStringLiteral("Snip"));
    }

    void horseWindowBeginsANewHorseWithoutItsTable()
    {
        FarmFixture farm;
        smithWithAmber(farm);
        Form* window = farm.open(WindowKey::Horse);

        TableAway away(QStringLiteral("tblHorseInfo"));
        // Add New reads and writes nothing; the new horse fails when it is stored.
        click(window, QStringLiteral("cmdAddNew"));
        QVERIFY(farm.dialogs.shown().isEmpty());
        // Add New only clears the form and disables Next, so no message appears even though the
        // table is gone.
        QVERIFY(!control<QPushButton>(window, QStringLiteral("cmdNext"))->isEnabled());
        control<QLineEdit>(window, QStringLiteral("txtHorseName"))->setText(QStringLiteral("Comet"));
        control<QComboBox>(window, QStringLiteral("cboBreed"))->setEditText(QStringLiteral("Arabian"));
        control<QComboBox>(window, QStringLiteral("cboSex"))->setEditText(QStringLiteral("Mare"));
        control<QComboBox>(window, QStringLiteral("cboLocation"))->setEditText(QStringLiteral("Home Barn"));
        control<QLineEdit>(window, QStringLiteral("txtBoarding"))->setText(QStringLiteral("300"));
        click(window, QStringLiteral("cmdSave"));
        QCOMPARE(farm.dialogs.messageTexts().size(), 1);
        // Saving the new horse is what touches the table, so it fails once with its own text, and
        // the window stays loaded.
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("The new horse could not be stored."));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Horse));

        away.putBack();
        click(window, QStringLiteral("cmdSave"));
        // After putBack the same save stores Comet, giving two horses, and Next is enabled again.
        QCOMPARE(count(QStringLiteral("tblHorseInfo")), 2);
        QVERIFY(control<QPushButton>(window, QStringLiteral("cmdNext"))->isEnabled());
    }

    void startPageKeepsWorking()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        // Ann owns no horse and Bob owns Rex, so choosing Bob must list and select Rex.
        addOwner(QStringLiteral("Ann"));
        addOwner(QStringLiteral("Bob"));
        addHorse(QStringLiteral("Rex"), QStringLiteral("Bob"));
        Form* page = farm.open(WindowKey::StartPage);
        auto* owner = control<QComboBox>(page, QStringLiteral("ComboOwner"));

        {
            TableAway away(QStringLiteral("tblHorseInfo"));
            // Choosing Bob reads tblHorseInfo, so it fails with the boundary message for selecting
            // an owner, and the start page stays open.
            owner->setEditText(QStringLiteral("Bob"));
            QCOMPARE(farm.dialogs.messageTexts(),
                     QStringList{errorboundary::messageFor(QStringLiteral("Select Horse Owner Account"))});
            QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::StartPage));
        }
        // The block has ended, so the table is back. Choosing Ann and then Bob again makes the
        // selection change, so Bob's horses are read anew.
        owner->setEditText(QStringLiteral("Ann"));
        owner->setEditText(QStringLiteral("Bob"));
        QCOMPARE(control<QListWidget>(page, QStringLiteral("lstHorse"))->count(), 1);
        // The only horse listed becomes the current horse in the fixture's state.
        QCOMPARE(farm.state.CurHorseName, QStringLiteral("Rex"));
    }
};

BRINDLEWICK_TEST_CLASS(RecordWindowFailuresTest)
#include "tst_record_window_failures.moc"
