#include "DeskLocale.h"
#include "BrokenPage.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "FullDisk.h"
#include "TestMain.h"

#include "gui/Application.h"
#include "gui/ErrorBoundary.h"
#include "gui/Form.h"
#include "gui/QtDialogService.h"
#include "gui/RecordGrid.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "platform/AppFolder.h"
#include "platform/DamageWatch.h"
#include "platform/Database.h"
#include "platform/RawRows.h"
#include "platform/StoredMoney.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <thread>

namespace {

// A window whose steps fail on demand, each with a data base error.
class FailingWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::About;
    explicit FailingWindow(WindowRegistry& windows) : Form(windows, Key, QStringLiteral("Failing"))
    {
        if (onlyWhenLoaded)
            openOnlyWhenLoaded();
        button = new QPushButton(QStringLiteral("&Store"), this);
        button->setObjectName(QStringLiteral("cmdStore"));
        (new QVBoxLayout(this))->addWidget(button);
        onClicked(button, [this] {
            db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES (?)"), {QStringLiteral("Ann")});
            ++stores;
        });
        twoRowsButton = new QPushButton(QStringLiteral("Store &Both"), this);
        twoRowsButton->setObjectName(QStringLiteral("cmdStoreBoth"));
        layout()->addWidget(twoRowsButton);
        onClicked(twoRowsButton, [this] { storeBoth(); });
    }
    void load() override { fail(failLoad); }
    bool queryUnload() override
    {
        fail(failAsk);
        return !storeWhenAsked || storeTellingFailure();
    }
    void saveOnClosing() override
    {
        fail(failSave);
        if (storeOnClosing)
            insertOwner(KeptOnClosing);
    }
    void unload() override
    {
        ++cleanUps;
        fail(failCleanUp);
    }

    static inline const QString KeptOnClosing = QStringLiteral("Kept on closing");
    static inline bool failLoad = false;
    static inline bool onlyWhenLoaded = false;
    bool failAsk = false;
    // Asked to close, the window stores an owner and tells a failure itself.
    bool storeWhenAsked = false;
    bool failSave = false;
    bool storeOnClosing = false;
    bool failCleanUp = false;
    int cleanUps = 0;
    int stores = 0;
    QPushButton* button;
    QPushButton* twoRowsButton;

    // How the two-row action groups its writes, and whether its second
    // row fails.
    enum class Grouping { None, Transaction, InnerSavepoint };
    Grouping grouping = Grouping::None;
    bool failSecond = true;
    bool readOnlyAfterFirst = false;

private:
    // As windows that catch their own data base errors do: the failure is
    // told in the window's words, and the window stays as it is.
    bool storeTellingFailure()
    {
        try {
            insertOwner(QStringLiteral("Typed before closing"));
        } catch (const db::DbError& e) {
            errorboundary::report(services().dialogs, QStringLiteral("The owner could not be stored."), e);
            return false;
        }
        return true;
    }
    // One owner, then another, then a failure when asked.
    void storeBoth()
    {
        std::optional<db::Transaction> outer;
        if (grouping != Grouping::None)
            outer.emplace();
        insertOwner(QStringLiteral("First"));
        if (readOnlyAfterFirst)
            db::run(QStringLiteral("PRAGMA query_only = ON"));
        {
            std::optional<db::Transaction> inner;
            if (grouping == Grouping::InnerSavepoint)
                inner.emplace();
            insertOwner(QStringLiteral("Second"));
            fail(failSecond);
            if (inner)
                inner->commit();
        }
        if (outer)
            outer->commit();
    }
    static void insertOwner(const QString& name)
    {
        db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES (?)"), {name});
    }
    static void fail(bool really)
    {
        if (really)
            db::run(QStringLiteral("SELECT * FROM tblNoSuchTable"));
    }
};

// A window with a grid of fees, whose one row is read as it opens.
class GridWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Facility;
    explicit GridWindow(WindowRegistry& windows) : Form(windows, Key, QStringLiteral("Grid"))
    {
        grid = new RecordGrid(windows.services(), {QStringLiteral("tblGridProbe"), QStringLiteral("ID"),
                                                   {GridColumn::money(QStringLiteral("Fee"), QStringLiteral("Fee"))}},
                              this);
        (new QVBoxLayout(this))->addWidget(grid);
    }
    void load() override { grid->records().reload(); }

    // Opens the fee's cell and types the text into it, leaving it open.
    QLineEdit* typeFee(const QString& text)
    {
        const QModelIndex fee = grid->records().index(0, 0);
        grid->setCurrentIndex(fee);
        grid->edit(fee);
        auto* box = qobject_cast<QLineEdit*>(grid->indexWidget(fee));
        if (box)
            box->setText(text);
        return box;
    }

    RecordGrid* grid;
};

GridWindow* openGrid(FarmFixture& farm)
{
    db::run(QStringLiteral("CREATE TABLE tblGridProbe (ID INTEGER PRIMARY KEY, Fee NUMERIC)"));
    db::run(QStringLiteral("INSERT INTO tblGridProbe (Fee) VALUES (40)"));
    farm.mainWindow().windows().add<GridWindow>();
    return farm.mainWindow().windows().show<GridWindow>();
}

int owners()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")).toInt();
}

int ownersNamed(const QString& name)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners WHERE OwnersName = ?"), {name}).toInt();
}

// A farm of 600 events, the page holding the 300th broken: a read of them
// all meets the damage part-way. Gives the data base's path.
QString farmWithABrokenEventsPage(const FarmFixture& farm)
{
    farmbuilder::addEvents(600);
    const QString path = appfolder::databasePath(farm.folder());
    db::close();
    if (!brokenpage::breakTablePageHolding(path, farmbuilder::eventText(300)) || !db::open(path))
        testmain::endTest(QStringLiteral("the events' page could not be broken"));
    return path;
}

// The boxes that named the farm damaged.
qsizetype damageSaid(const FarmFixture& farm, const QString& path)
{
    const QString damaged = QStringLiteral("The farm data base %1 is damaged").arg(QDir::toNativeSeparators(path));
    const QList<ScriptedDialogs::Shown>& shown = farm.dialogs.shown();
    return std::count_if(shown.cbegin(), shown.cend(),
                         [&damaged](const ScriptedDialogs::Shown& box) { return box.text.startsWith(damaged); });
}

// Delivers an event to an object of a thread of its own, on that thread,
// as the report preview's worker has its events delivered.
void deliverOnAnotherThread(const std::function<bool(QEvent*)>& handle)
{
    class Receiver : public QObject {
    public:
        explicit Receiver(const std::function<bool(QEvent*)>& handle) : handle_(handle) {}
        bool event(QEvent* event) override { return handle_(event); }

    private:
        std::function<bool(QEvent*)> handle_;
    };
    std::thread worker([&handle] {
        Receiver receiver(handle);
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
    });
    worker.join();
}

int failures(const FarmFixture& farm)
{
    int count = 0;
    for (const ScriptedDialogs::Shown& shown : farm.dialogs.shown())
        count += shown.icon == dialogs::Icon::Critical && shown.text.contains(QLatin1String("could not be completed")) ? 1 : 0;
    return count;
}

FailingWindow* openFailing(FarmFixture& farm)
{
    farm.mainWindow().windows().add<FailingWindow>();
    return farm.mainWindow().windows().show<FailingWindow>();
}

// How a farm comes to refuse writes under a running program.
enum class Mishap { QueryOnly, FileDeleted, FileMoved, TableHeldByOpenStatement, GridTableDropped, OwnersTableDropped };

const QString ClosedLosing = QStringLiteral("\"Closing Failing\" could not be completed.\r"
                                            "The window was closed; what it held that was not saved is lost.");

const QString KeptOpen = QStringLiteral("\r\"Save\" could not be completed; the window is kept as it was.\r");

QString file(const FarmFixture& farm)
{
    return QDir::toNativeSeparators(farm.state.ConnStr);
}

} // namespace

Q_DECLARE_METATYPE(FailingWindow::Grouping)
Q_DECLARE_METATYPE(db::DbError::Kind)
Q_DECLARE_METATYPE(Mishap)

namespace {

// Brings the mishap about; an open statement it needs is kept in `held`.
void bringAbout(Mishap mishap, const FarmFixture& farm, std::optional<QSqlQuery>& held)
{
    switch (mishap) {
    case Mishap::QueryOnly: db::run(QStringLiteral("PRAGMA query_only = ON")); return;
    case Mishap::FileDeleted: QVERIFY(QFile::remove(farm.state.ConnStr)); return;
    case Mishap::FileMoved: QVERIFY(QFile::rename(farm.state.ConnStr, farm.path(QStringLiteral("elsewhere.db")))); return;
    case Mishap::TableHeldByOpenStatement:
        db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES ('Ann')"));
        held.emplace(QSqlDatabase::database());
        QVERIFY(held->exec(QStringLiteral("SELECT * FROM tblHorseOwners")));
        return;
    case Mishap::GridTableDropped: db::run(QStringLiteral("DROP TABLE tblGridProbe")); return;
    case Mishap::OwnersTableDropped: db::run(QStringLiteral("DROP TABLE tblHorseOwners")); return;
    }
}

} // namespace

class ErrorBoundaryTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FailingWindow::failLoad = false;
        FailingWindow::onlyWhenLoaded = false;
    }

    void everyKeyOpensItsWindowUnderItsName()
    {
        FarmFixture farm;
        farm.upgradeOwnership();   // as start-up leaves every farm
        for (int i = 0; i < WindowKeyCount; ++i) {
            const auto key = WindowKey(i);
            Form* window = farm.open(key);
            QVERIFY2(window, qPrintable(windowName(key)));
            QCOMPARE(window->objectName(), windowName(key));
            QCOMPARE(window->key(), key);
            QCOMPARE(windowKeyNamed(windowName(key)), std::optional<WindowKey>(key));
        }
        QCOMPARE(failures(farm), 0);
        QCOMPARE(windowKeyNamed(QStringLiteral("frmNoSuchWindow")), std::nullopt);
    }

    void anUnregisteredKeyFailsLoudly()
    {
        FarmFixture farm;
        QMdiArea area;
        WindowRegistry bare(area, farm.services);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, bare.show(WindowKey::Owner));
        QVERIFY(!bare.isLoaded(WindowKey::Owner));
    }

    void aDataBaseErrorUnderAButtonIsOneMessageAndTheWindowGoesOn()
    {
        FarmFixture farm;
        FailingWindow* window = openFailing(farm);
        db::run(QStringLiteral("DROP TABLE tblHorseOwners"));
        QTest::mouseClick(window->button, Qt::LeftButton);
        QCOMPARE(failures(farm), 1);
        const ScriptedDialogs::Shown* shown = farm.dialogs.lastMessage();
        QCOMPARE(shown->text, errorboundary::messageFor(QStringLiteral("Store")));
        QVERIFY2(shown->details.contains(QLatin1String("no such table")), qPrintable(shown->details));
        QCOMPARE(window->stores, 0);
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::About));

        // The same button works again once the data base does.
        db::run(QStringLiteral("CREATE TABLE tblHorseOwners (OwnersName TEXT)"));
        QTest::mouseClick(window->button, Qt::LeftButton);
        QCOMPARE(window->stores, 1);
        QCOMPARE(failures(farm), 1);
    }

    void aFailureAfterTheFirstWriteTellsWhatWasStored_data()
    {
        QTest::addColumn<FailingWindow::Grouping>("grouping");
        QTest::addColumn<int>("kept");
        QTest::newRow("no transaction: the rows written stay") << FailingWindow::Grouping::None << 2;
        QTest::newRow("one transaction: both go") << FailingWindow::Grouping::Transaction << 0;
        QTest::newRow("nested savepoint: both go") << FailingWindow::Grouping::InnerSavepoint << 0;
    }
    void aFailureAfterTheFirstWriteTellsWhatWasStored()
    {
        QFETCH(FailingWindow::Grouping, grouping);
        QFETCH(int, kept);
        FarmFixture farm;
        FailingWindow* window = openFailing(farm);
        window->grouping = grouping;
        const int before = owners();
        QTest::mouseClick(window->twoRowsButton, Qt::LeftButton);
        QCOMPARE(owners() - before, kept);
        QCOMPARE(failures(farm), 1);
        const QString expected = kept ? errorboundary::partlyStoredMessageFor(QStringLiteral("Store Both"), QStringLiteral("Failing"))
                                      : errorboundary::messageFor(QStringLiteral("Store Both"));
        QCOMPARE(farm.dialogs.lastMessage()->text, expected);
        QVERIFY(!expected.contains(QLatin1String("&")));

        // The same action stores both rows once nothing fails.
        window->failSecond = false;
        QTest::mouseClick(window->twoRowsButton, Qt::LeftButton);
        QCOMPARE(owners() - before, kept + 2);
        QCOMPARE(failures(farm), 1);
    }

    void aPartlyStoredFailureSaysSoWhateverTheDataBaseReported()
    {
        FarmFixture farm;
        FailingWindow* window = openFailing(farm);
        window->failSecond = false;
        window->readOnlyAfterFirst = true;
        QTest::mouseClick(window->twoRowsButton, Qt::LeftButton);
        QCOMPARE(farm.dialogs.lastMessage()->text,
                 QStringLiteral("The farm data base %1 can only be read.\r%2\r"
                                "Make the file and its folder writable, then start Brindlewick again.")
                     .arg(file(farm),
                          errorboundary::partlyStoredMessageFor(QStringLiteral("Store Both"), QStringLiteral("Failing"))));
        QVERIFY(farm.dialogs.lastMessage()->details.contains(QLatin1String("readonly")));
    }

    // Each of SQLite's result codes, extended ones too, is named for what
    // it is, and the message says so in words, naming the farm's file.
    void eachResultCodeIsNamedForWhatItIs_data()
    {
        using Kind = db::DbError::Kind;
        QTest::addColumn<int>("code");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("state");   // the message's first words; %1 the file; empty: its own message
        QTest::addColumn<QString>("advice");
        const QString writable = QStringLiteral("Make the file and its folder writable, then start Brindlewick again.");
        const QString memory = QStringLiteral("Close other programs, then try again.");
        const QString restore = QStringLiteral("Put a backup in its place with \"Restore Database\" in the Help menu.");
        const QString diskAdvice = QStringLiteral("Check the disk that holds the farm folder, then try again.");
        const QString disk = QStringLiteral("The disk that holds the farm could not be read or written");
        QTest::newRow("BUSY") << SQLITE_BUSY << Kind::Busy << "" << "";
        QTest::newRow("BUSY_SNAPSHOT") << SQLITE_BUSY_SNAPSHOT << Kind::Busy << "" << "";
        for (const int code : {SQLITE_LOCKED, SQLITE_LOCKED_SHAREDCACHE})
            QTest::addRow("LOCKED %d", code)
                << code << Kind::SelfLocked
                << "Two steps of Brindlewick itself got in each other's way in the farm data base "
                   "(a fault in Brindlewick, not another program)"
                << "Try again; should it happen again, start Brindlewick again.";
        for (const int code : {SQLITE_READONLY, SQLITE_READONLY_DIRECTORY, SQLITE_READONLY_CANTLOCK})
            QTest::addRow("READONLY %d", code) << code << Kind::ReadOnly << "The farm data base %1 can only be read"
                                               << writable;
        QTest::newRow("READONLY_DBMOVED")
            << SQLITE_READONLY_DBMOVED << Kind::Gone
            << "The farm data base %1 is gone, moved or deleted while Brindlewick ran"
            << "Put it back in its place, then start Brindlewick again.";
        QTest::newRow("NOMEM") << SQLITE_NOMEM << Kind::OutOfMemory << "There was not enough memory" << memory;
        QTest::newRow("IOERR_NOMEM") << SQLITE_IOERR_NOMEM << Kind::OutOfMemory << "There was not enough memory"
                                     << memory;
        QTest::newRow("CORRUPT") << SQLITE_CORRUPT << Kind::Damaged << "The farm data base %1 is damaged" << restore;
        QTest::newRow("CORRUPT_INDEX") << SQLITE_CORRUPT_INDEX << Kind::Damaged << "The farm data base %1 is damaged"
                                       << restore;
        QTest::newRow("NOTADB") << SQLITE_NOTADB << Kind::Damaged << "The farm data base %1 is damaged" << restore;
        QTest::newRow("CANTOPEN")
            << SQLITE_CANTOPEN << Kind::CannotOpen
            << "The farm data base %1, or the journal kept beside it, could not be opened"
            << "Check that the farm folder is still there and can be written, then try again.";
        QTest::newRow("FULL") << SQLITE_FULL << Kind::DiskFull << "The disk is full"
                              << "Make room on the disk that holds the farm folder, then try again.";
        QTest::newRow("IOERR") << SQLITE_IOERR << Kind::DiskError << disk << diskAdvice;
        QTest::newRow("IOERR_WRITE") << SQLITE_IOERR_WRITE << Kind::DiskError << disk << diskAdvice;
        QTest::newRow("CONSTRAINT_UNIQUE") << SQLITE_CONSTRAINT_UNIQUE << Kind::Failed << "" << "";
        QTest::newRow("ERROR") << SQLITE_ERROR << Kind::Failed << "" << "";
    }
    void eachResultCodeIsNamedForWhatItIs()
    {
        QFETCH(int, code);
        QFETCH(db::DbError::Kind, kind);
        QFETCH(QString, state);
        QFETCH(QString, advice);
        QCOMPARE(db::kindOfResult(code), kind);
        const QString farm = QStringLiteral("/farms/BrindlewickProgram97.db");
        ScriptedDialogs dialogs;
        QVERIFY(!errorboundary::run(dialogs, QStringLiteral("Save"), [&] {
            throw db::DbError("SQLite's words", kind, {}, farm);
        }));
        QString expected = state.isEmpty() ? errorboundary::messageFor(QStringLiteral("Save"))
                                           : state.arg(QDir::toNativeSeparators(farm))
                                                 + QStringLiteral(": nothing was saved.") + KeptOpen + advice;
        if (kind == db::DbError::Kind::Busy)
            expected = errorboundary::BusyText;
        QCOMPARE(dialogs.messageTexts(), QStringList{expected});
        QVERIFY(dialogs.lastMessage()->details.contains(QLatin1String("SQLite's words")));
    }

    // What SQLite answers when a farm refuses writes under the running
    // program reaches the window as what it is.
    void aFarmThatRefusesWritesIsNamedForWhy_data()
    {
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<db::DbError::Kind>("kind");
        QTest::newRow("can only be read") << Mishap::QueryOnly << db::DbError::Kind::ReadOnly;
        QTest::newRow("file deleted") << Mishap::FileDeleted << db::DbError::Kind::Gone;
        QTest::newRow("file moved") << Mishap::FileMoved << db::DbError::Kind::Gone;
        QTest::newRow("a table held by an open statement")
            << Mishap::TableHeldByOpenStatement << db::DbError::Kind::SelfLocked;
    }
    void aFarmThatRefusesWritesIsNamedForWhy()
    {
        QFETCH(Mishap, mishap);
        QFETCH(db::DbError::Kind, kind);
        FarmFixture farm;
        std::optional<QSqlQuery> held;
        bringAbout(mishap, farm, held);
        std::optional<db::DbError> failed;
        try {
            // A table an open statement reads cannot be dropped.
            db::run(mishap == Mishap::TableHeldByOpenStatement
                        ? QStringLiteral("DROP TABLE tblHorseOwners")
                        : QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES ('Ann')"));
        } catch (const db::DbError& e) {
            failed = e;
        }
        QVERIFY(failed);
        QCOMPARE(failed->kind(), kind);
        QCOMPARE(failed->file(), farm.state.ConnStr);
    }

    // A farm that can only be read: the message names the file, why nothing
    // was saved and what to do.
    void aSaveIntoADataBaseThatCanOnlyBeReadSaysSo()
    {
        FarmFixture farm;
        FailingWindow* window = openFailing(farm);
        db::run(QStringLiteral("PRAGMA query_only = ON"));
        QTest::mouseClick(window->button, Qt::LeftButton);
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The farm data base %1 can only be read: nothing was saved.\r"
                                            "\"Store\" could not be completed; the window is kept as it was.\r"
                                            "Make the file and its folder writable, then start Brindlewick again.")
                                 .arg(file(farm))});
        QCOMPARE(window->stores, 0);
    }

    // A farm file deleted or moved while the program runs: a save says so,
    // and a window whose closing saves closes after one message.
    void aFarmGoneWhileRunningIsSaidAndItsWindowsClose_data()
    {
        QTest::addColumn<Mishap>("mishap");
        QTest::newRow("deleted") << Mishap::FileDeleted;
        QTest::newRow("moved") << Mishap::FileMoved;
    }
    void aFarmGoneWhileRunningIsSaidAndItsWindowsClose()
    {
        QFETCH(Mishap, mishap);
        FarmFixture farm;
        FailingWindow* window = openFailing(farm);
        window->storeOnClosing = true;
        std::optional<QSqlQuery> held;
        bringAbout(mishap, farm, held);
        const QString gone = QStringLiteral("The farm data base %1 is gone, moved or deleted while Brindlewick ran: "
                                            "nothing was saved.\r").arg(file(farm));
        const QString advice = QStringLiteral("\rPut it back in its place, then start Brindlewick again.");
        QTest::mouseClick(window->button, Qt::LeftButton);
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{gone + QStringLiteral("\"Store\" could not be completed; the window is kept as it was.")
                             + advice});
        QVERIFY(window->isVisible());

        farm.dialogs.forgetShown();
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::About));
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::About));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{gone + ClosedLosing + advice});
    }

    // A cell still being typed in whose write the data base refuses keeps
    // its window open once, as typed, to try again; the next close, or the
    // first when the farm takes no more writes this run, closes it. Each
    // close says one thing.
    void aGridCellThatCannotBeWrittenStillLetsItsWindowClose_data()
    {
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<QString>("state");  // what became of the farm, %1 its file; empty: none
        QTest::addColumn<QString>("advice");
        const QString restart = QStringLiteral(", then start Brindlewick again.");
        QTest::newRow("table dropped") << Mishap::GridTableDropped << QString() << QString();
        QTest::newRow("file deleted") << Mishap::FileDeleted
                                      << "The farm data base %1 is gone, moved or deleted while Brindlewick ran"
                                      << "Put it back in its place" + restart;
        QTest::newRow("read only") << Mishap::QueryOnly << "The farm data base %1 can only be read"
                                   << "Make the file and its folder writable" + restart;
    }
    void aGridCellThatCannotBeWrittenStillLetsItsWindowClose()
    {
        QFETCH(Mishap, mishap);
        QFETCH(QString, state);
        QFETCH(QString, advice);
        FarmFixture farm;
        GridWindow* window = openGrid(farm);
        QVERIFY(window);
        QLineEdit* box = window->typeFee(QStringLiteral("12"));
        QVERIFY(box);
        std::optional<QSqlQuery> held;
        bringAbout(mishap, farm, held);
        WindowRegistry& windows = farm.mainWindow().windows();
        const QString closing = QStringLiteral("Closing Grid");
        if (state.isEmpty()) {
            QVERIFY(!windows.unload(GridWindow::Key));
            QCOMPARE(farm.dialogs.messageTexts(), QStringList{errorboundary::messageFor(closing)});
            QCOMPARE(window->grid->indexWidget(window->grid->records().index(0, 0)), box);
            QCOMPARE(box->text(), QStringLiteral("12"));
            farm.dialogs.forgetShown();
        }
        QVERIFY(windows.unload(GridWindow::Key));
        QVERIFY(!windows.isLoaded(GridWindow::Key));
        QCoreApplication::processEvents();
        const QString closed = QStringLiteral("\"Closing Grid\" could not be completed.\r"
                                              "The window was closed; what it held that was not saved is lost.");
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{state.isEmpty() ? closed
                                             : state.arg(file(farm)) + QStringLiteral(": nothing was saved.\r")
                                                   + closed + QLatin1Char('\r') + advice});
    }

    // Another program holding the farm keeps the window open once, its cell
    // as typed; the next close closes it, saying that what it held is lost.
    // So it is: the cell is let go, and nothing of it is stored though the
    // other program ends its write while the user reads that message, before
    // the window is gone.
    void aCellLostWithItsClosingWindowIsNotStoredOnceTheFarmIsFree()
    {
        FarmFixture farm;
        GridWindow* window = openGrid(farm);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(&farm.mainWindow()));
        QLineEdit* box = window->typeFee(QStringLiteral("12"));
        QVERIFY(box);
        db::run(QStringLiteral("PRAGMA busy_timeout = 50"));
        db::SideConnection other(farm.state.ConnStr, db::SideConnection::Mode::ReadWrite);
        QSqlQuery hold(other.connection());
        QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        WindowRegistry& windows = farm.mainWindow().windows();
        QVERIFY(!windows.unload(GridWindow::Key));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{errorboundary::BusyText});
        QCOMPARE(window->grid->indexWidget(window->grid->records().index(0, 0)), box);
        QCOMPARE(box->text(), QStringLiteral("12"));
        farm.dialogs.forgetShown();

        bool letGo = false;
        farm.dialogs.whileNextMessageShown([&] { letGo = hold.exec(QStringLiteral("ROLLBACK")); });
        QVERIFY(windows.unload(GridWindow::Key));
        QVERIFY(letGo);
        QVERIFY(!windows.isLoaded(GridWindow::Key));
        QCoreApplication::processEvents();
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The farm data base is busy: another program is writing to it: "
                                            "nothing was saved.\r\"Closing Grid\" could not be completed.\r"
                                            "The window was closed; what it held that was not saved is lost.\r"
                                            "Try again in a moment.")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT Fee FROM tblGridProbe")).toInt(), 40);
    }

    // A text the cell refuses keeps the window open, close after close,
    // until the user corrects it or lets it go.
    void aRefusedGridTextKeepsItsWindowOpen()
    {
        FarmFixture farm;
        GridWindow* window = openGrid(farm);
        QVERIFY(window);
        QLineEdit* box = window->typeFee(QStringLiteral("abc"));
        QVERIFY(box);
        WindowRegistry& windows = farm.mainWindow().windows();
        for (int close = 0; close < 2; ++close) {
            QVERIFY(!windows.unload(GridWindow::Key));
            QCoreApplication::processEvents();
            QCOMPARE(box->text(), QStringLiteral("abc"));
        }
        QCOMPARE(farm.dialogs.messageTexts().filter(QStringLiteral("could not be completed")), QStringList());
        QCOMPARE(farm.dialogs.lastMessage()->text, desk::refusedAmount("\"abc\" is not an amount of money."));
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(windows.unload(GridWindow::Key));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Fee FROM tblGridProbe")).toInt(), 40);
    }

    // A full disk, or one that refuses the write, is named: what was not
    // saved, and what to do. A row stored before the disk gave out is told
    // as any partly stored action is.
    void aFullOrRefusingDiskIsNamed_data()
    {
        QTest::addColumn<bool>("full");        // else files may not grow
        QTest::addColumn<bool>("grouped");     // one transaction; else the first row stays
        QTest::addColumn<QString>("message");  // %1: what a partly stored action says
        const QString fullAdvice = QStringLiteral("\rMake room on the disk that holds the farm folder, then try again.");
        const QString refusedAdvice = QStringLiteral("\rCheck the disk that holds the farm folder, then try again.");
        const QString notDone = QStringLiteral("\r\"Save\" could not be completed; the window is kept as it was.");
        const QString refused = QStringLiteral("The disk that holds the farm could not be read or written");
        QTest::newRow("full, nothing stored")
            << true << true << QStringLiteral("The disk is full: nothing was saved.") + notDone + fullAdvice;
        QTest::newRow("full, a row stored") << true << false << QStringLiteral("The disk is full.\r%1") + fullAdvice;
        QTest::newRow("refusing, nothing stored")
            << false << true << refused + QStringLiteral(": nothing was saved.") + notDone + refusedAdvice;
        QTest::newRow("refusing, a row stored") << false << false << refused + QStringLiteral(".\r%1") + refusedAdvice;
    }
    void aFullOrRefusingDiskIsNamed()
    {
        QFETCH(bool, full);
        QFETCH(bool, grouped);
        QFETCH(QString, message);
        FarmFixture farm;
        const int before = owners();
        DiskWithoutRoom disk(full ? DiskWithoutRoom::Way::Full : DiskWithoutRoom::Way::FilesCannotGrow,
                             farm.state.ConnStr);
        QVERIFY(disk.ok());
        const bool done = errorboundary::run(farm.dialogs, QStringLiteral("Save"), [grouped] {
            std::optional<db::Transaction> transaction;
            if (grouped)
                transaction.emplace();
            // A short row fits a page the data base has; a long one needs more.
            db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES (?)"), {QStringLiteral("Ann")});
            db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName, Notes) VALUES (?, ?)"),
                    {QStringLiteral("Bob"), QString(200000, QLatin1Char('x'))});
            if (transaction)
                transaction->commit();
        }, QStringLiteral("Owners"));
        disk.end();
        QVERIFY(!done);
        QCOMPARE(owners() - before, grouped ? 0 : 1);
        const QString partly = errorboundary::partlyStoredMessageFor(QStringLiteral("Save"), QStringLiteral("Owners"));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{grouped ? message : message.arg(partly)});
        QVERIFY(farm.dialogs.lastMessage()->details.contains(full ? QLatin1String("full") : QLatin1String("I/O")));
    }

    void aFailedLoadStillShowsTheWindow()
    {
        FarmFixture farm;
        FailingWindow::failLoad = true;
        FailingWindow* window = openFailing(farm);
        QVERIFY(window && window->isVisible());
        QCOMPARE(failures(farm), 1);
        QCOMPARE(farm.dialogs.lastMessage()->text, errorboundary::messageFor(QStringLiteral("Opening Failing")));
    }

    // A window of no use without what its load reads is not opened when
    // the load fails, and the window it would serve stays usable.
    void aWindowOfNoUseHalfLoadedIsNotOpened()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        FailingWindow::failLoad = true;
        FailingWindow::onlyWhenLoaded = true;
        WindowRegistry& windows = farm.mainWindow().windows();
        windows.add<FailingWindow>();
        Form* opener = farm.open(WindowKey::Income);
        QVERIFY(!windows.showAsDialog(FailingWindow::Key, WindowKey::Income));
        QVERIFY(!windows.isLoaded(FailingWindow::Key));
        QVERIFY(opener->isEnabled());
        QCOMPARE(failures(farm), 1);
        QCOMPARE(farm.dialogs.lastMessage()->text, errorboundary::messageFor(QStringLiteral("Opening Failing")));
        // Loaded whole, it opens.
        FailingWindow::failLoad = false;
        QVERIFY(windows.show(FailingWindow::Key));
    }

    // A failure that may pass keeps the window open once, to try again;
    // the next one closes it, saying what was lost. Another try that works
    // closes it as ever. The clean-up runs once, as the window closes.
    void aFailedSaveOnClosingKeepsTheWindowOpenOnce_data()
    {
        QTest::addColumn<bool>("failsAgain");
        QTest::newRow("fails again") << true;
        QTest::newRow("works the next time") << false;
    }
    void aFailedSaveOnClosingKeepsTheWindowOpenOnce()
    {
        QFETCH(bool, failsAgain);
        FarmFixture farm;
        FailingWindow* window = openFailing(farm);
        window->failSave = true;
        window->storeOnClosing = true;
        QVERIFY(!farm.mainWindow().windows().unload(WindowKey::About));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::About));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{errorboundary::messageFor(QStringLiteral("Closing Failing"))});
        QCOMPARE(window->cleanUps, 0);
        window->failSave = failsAgain;
        farm.dialogs.forgetShown();
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::About));
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::About));
        QCOMPARE(farm.dialogs.messageTexts(), failsAgain ? QStringList{ClosedLosing} : QStringList());
        QCOMPARE(window->cleanUps, 1);
        QCOMPARE(ownersNamed(FailingWindow::KeptOnClosing), failsAgain ? 0 : 1);
    }

    // A window is kept open once for each failure of its closing, not once
    // in its life: once something was stored after a failure kept it open,
    // the next failure is one of its own and keeps it open again. With
    // nothing stored in between, the second failure closes it.
    void aWindowIsKeptOpenOncePerFailure_data()
    {
        QTest::addColumn<QString>("between");   // the button clicked between two closings; empty: none
        QTest::addColumn<bool>("keptOpenAgain");
        QTest::newRow("nothing between") << "" << false;
        QTest::newRow("a save that worked") << "cmdStore" << true;
        QTest::newRow("a save that failed, storing nothing") << "cmdStoreBoth" << false;
    }
    void aWindowIsKeptOpenOncePerFailure()
    {
        QFETCH(QString, between);
        QFETCH(bool, keptOpenAgain);
        FarmFixture farm;
        FailingWindow* window = openFailing(farm);
        window->grouping = FailingWindow::Grouping::Transaction;
        window->failSave = true;
        WindowRegistry& windows = farm.mainWindow().windows();
        const QString keptOpen = errorboundary::messageFor(QStringLiteral("Closing Failing"));
        QVERIFY(!windows.unload(FailingWindow::Key));
        if (!between.isEmpty())
            QTest::mouseClick(control<QPushButton>(window, between), Qt::LeftButton);
        farm.dialogs.forgetShown();

        QCOMPARE(windows.unload(FailingWindow::Key), !keptOpenAgain);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{keptOpenAgain ? keptOpen : ClosedLosing});
        if (keptOpenAgain) {
            farm.dialogs.forgetShown();
            QVERIFY(windows.unload(FailingWindow::Key));
            QCOMPARE(farm.dialogs.messageTexts(), QStringList{ClosedLosing});
        }
        QVERIFY(!windows.isLoaded(FailingWindow::Key));
    }

    // A window that a failure closed stores nothing after it: what it keeps
    // on closing stays unstored, as the message says, and its clean-up
    // runs.
    void aWindowClosedByAFailureStoresNothingAfter()
    {
        FarmFixture farm;
        FailingWindow* window = openFailing(farm);
        window->failAsk = true;
        window->storeOnClosing = true;
        WindowRegistry& windows = farm.mainWindow().windows();
        QVERIFY(!windows.unload(FailingWindow::Key));
        farm.dialogs.forgetShown();
        QVERIFY(windows.unload(FailingWindow::Key));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{ClosedLosing});
        QCOMPARE(window->cleanUps, 1);
        QCOMPARE(ownersNamed(FailingWindow::KeptOnClosing), 0);
    }

    // A clean-up that fails once what the window keeps was stored closes it
    // all the same, saying so once, and claims nothing lost.
    void aFailedCleanUpClosesTheWindowClaimingNothingLost_data()
    {
        QTest::addColumn<bool>("storesOnClosing");
        QTest::addColumn<QString>("said");
        const QString closed = QStringLiteral("\rThe window was closed.");
        QTest::newRow("nothing to store") << false << "\"Closing Failing\" could not be completed." + closed;
        QTest::newRow("stored before it")
            << true << errorboundary::partlyStoredMessageFor(QStringLiteral("Closing Failing"), QStringLiteral("Failing"))
                           + closed;
    }
    void aFailedCleanUpClosesTheWindowClaimingNothingLost()
    {
        QFETCH(bool, storesOnClosing);
        QFETCH(QString, said);
        FarmFixture farm;
        FailingWindow* window = openFailing(farm);
        window->storeOnClosing = storesOnClosing;
        window->failCleanUp = true;
        QVERIFY(farm.mainWindow().windows().unload(FailingWindow::Key));
        QVERIFY(!farm.mainWindow().windows().isLoaded(FailingWindow::Key));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{said});
        QCOMPARE(ownersNamed(FailingWindow::KeptOnClosing), storesOnClosing ? 1 : 0);
    }

    // A step of closing that tells its failure itself, as windows that
    // catch their own data base errors do, fails the closing as one that
    // throws: one message, the closing's. A farm that takes no more writes
    // closes the window at once; another failure keeps it open once.
    void aFailureAWindowToldItselfFailsItsClosing_data()
    {
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<QString>("state");   // what became of the farm, %1 its file; empty: a refused statement
        QTest::addColumn<QString>("advice");
        const QString restart = QStringLiteral(", then start Brindlewick again.");
        QTest::newRow("file deleted") << Mishap::FileDeleted
                                      << "The farm data base %1 is gone, moved or deleted while Brindlewick ran"
                                      << "Put it back in its place" + restart;
        QTest::newRow("read only") << Mishap::QueryOnly << "The farm data base %1 can only be read"
                                   << "Make the file and its folder writable" + restart;
        QTest::newRow("table dropped") << Mishap::OwnersTableDropped << QString() << QString();
    }
    void aFailureAWindowToldItselfFailsItsClosing()
    {
        QFETCH(Mishap, mishap);
        QFETCH(QString, state);
        QFETCH(QString, advice);
        FarmFixture farm;
        FailingWindow* window = openFailing(farm);
        window->storeWhenAsked = true;
        std::optional<QSqlQuery> held;
        bringAbout(mishap, farm, held);
        WindowRegistry& windows = farm.mainWindow().windows();
        if (state.isEmpty()) {
            QVERIFY(!windows.unload(FailingWindow::Key));
            QCOMPARE(farm.dialogs.messageTexts(), QStringList{errorboundary::messageFor(QStringLiteral("Closing Failing"))});
            farm.dialogs.forgetShown();
        }
        QVERIFY(windows.unload(FailingWindow::Key));
        QVERIFY(!windows.isLoaded(FailingWindow::Key));
        QCOMPARE(window->cleanUps, 1);
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{state.isEmpty() ? ClosedLosing
                                             : state.arg(file(farm)) + QStringLiteral(": nothing was saved.\r")
                                                   + ClosedLosing + QLatin1Char('\r') + advice});
    }

    // A modal box or dialog runs an event loop of its own: what the user
    // does there is an action of its own, named for itself, not a step of
    // the action that opened the box; a step run directly inside that action
    // is still named by it. A failure told in that loop is shown there, not
    // taken as a failure of a closing that opened the box.
    void aBoundaryInANestedEventLoopIsAnActionOfItsOwn()
    {
        ScriptedDialogs dialogs;
        const auto inALoopOfItsOwn = [](const std::function<void()>& step) {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                step();
                loop.quit();
            });
            loop.exec();
        };
        const auto refused = [] { throw std::runtime_error("refused"); };
        QVERIFY(errorboundary::run(dialogs, QStringLiteral("Preview"), [&] {
            inALoopOfItsOwn([&] { errorboundary::run(dialogs, QStringLiteral("Print"), refused); });
            errorboundary::run(dialogs, QStringLiteral("Page"), refused);
        }));
        QCOMPARE(dialogs.messageTexts(), (QStringList{errorboundary::messageFor(QStringLiteral("Print")),
                                                      errorboundary::messageFor(QStringLiteral("Preview"))}));

        dialogs.forgetShown();
        const QString told = QStringLiteral("The list could not be read.");
        errorboundary::ClosingTries tries;
        const errorboundary::Closing ended = errorboundary::runClosing(dialogs, QStringLiteral("Closing Failing"), [&] {
            inALoopOfItsOwn([&] { errorboundary::report(dialogs, told, db::DbError("no such table")); });
        }, QStringLiteral("Failing"), tries);
        QCOMPARE(ended, errorboundary::Closing::Done);
        QCOMPARE(dialogs.messageTexts(), QStringList{told});
    }

    void aDataBaseErrorUnderAMenuItemOrToolbarButtonIsAMessage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("table");
        QTest::newRow("schedule button") << "Toolbar1_schedule" << "tblEvent";
        QTest::newRow("service button") << "Toolbar1_service" << "XXX";
        QTest::newRow("Add a Service") << "mnuService" << "XXX";
    }
    void aDataBaseErrorUnderAMenuItemOrToolbarButtonIsAMessage()
    {
        QFETCH(QString, action);
        QFETCH(QString, table);
        FarmFixture farm;
        db::run(QStringLiteral("DROP TABLE %1").arg(table));
        control<QAction>(&farm.mainWindow(), action)->trigger();
        QCOMPARE(failures(farm), 1);
        QVERIFY(farm.dialogs.lastMessage()->details.contains(table));
        // The program goes on: another item still works.
        control<QAction>(&farm.mainWindow(), QStringLiteral("mnuAddOwner"))->trigger();
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Owner));
    }

    void theWaitCursorIsShownOnlyForTheWindowsThread()
    {
        std::thread other([] { Application::showWaitCursor(); });
        other.join();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        Application::showWaitCursor();
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QTRY_COMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // A stored amount that reads as none is named in the message itself:
    // the user has a record to mend, not a fault to report.
    void anUnreadableStoredAmountIsNamedInTheMessage()
    {
        FarmFixture farm;
        ScriptedDialogs& dialogs = farm.dialogs;
        const QString record = storedmoney::unreadableMessage(QStringLiteral("ask"), QStringLiteral("the fee of X"));
        QVERIFY(!errorboundary::run(dialogs, QStringLiteral("Add"), [&record] {
            throw storedmoney::Unreadable(record.toStdString());
        }));
        QCOMPARE(dialogs.lastMessage()->text, errorboundary::messageFor(QStringLiteral("Add")) + QLatin1Char('\r') + record);
        QCOMPARE(dialogs.lastMessage()->details, record);
    }

    // QSqlQuery::next() ends its rows at a damaged page as though there were
    // no more: the farm is named damaged all the same, by the action that
    // read them, or once the event loop is back when no action did.
    void aReadCutShortByADamagedPageNamesTheFarmDamaged_data()
    {
        QTest::addColumn<bool>("inAnAction");
        QTest::addColumn<bool>("ofTheFarm");
        QTest::newRow("read by an action") << true << true;
        QTest::newRow("read between actions") << false << true;
        QTest::newRow("read as another file's (a backup)") << true << false;
    }
    void aReadCutShortByADamagedPageNamesTheFarmDamaged()
    {
        QFETCH(bool, inAnAction);
        QFETCH(bool, ofTheFarm);
        FarmFixture farm;
        const QString path = farmWithABrokenEventsPage(farm);
        int read = 0;
        const auto readEvents = [&read, ofTheFarm] {
            std::optional<db::ForeignFileReads> foreign;
            if (!ofTheFarm)
                foreign.emplace();
            QSqlQuery rows = db::run(QStringLiteral("SELECT EventID FROM tblEvent NOT INDEXED"));
            while (rows.next())
                ++read;
        };
        if (inAnAction) {
            QCOMPARE(errorboundary::run(farm.dialogs, QStringLiteral("Show Events"), readEvents), !ofTheFarm);
        } else {
            QTimer::singleShot(0, readEvents);
            QTRY_COMPARE(damageSaid(farm, path), 1);
        }
        QVERIFY2(read > 0 && read < 600, qPrintable(QString::number(read)));
        QCOMPARE(farm.dialogs.shown().size(), ofTheFarm ? 1 : 0);
        QCOMPARE(damageSaid(farm, path), ofTheFarm ? 1 : 0);
        if (!ofTheFarm)
            return;
        QVERIFY2(farm.dialogs.lastMessage()->details.contains(QLatin1String("malformed")),
                 qPrintable(farm.dialogs.lastMessage()->details));
        // Told once: what follows and meets no damage says nothing.
        QVERIFY(errorboundary::run(farm.dialogs, QStringLiteral("Next"), [] {}));
        QCoreApplication::processEvents();
        QCOMPARE(farm.dialogs.shown().size(), 1);
    }

    // A reader that throws at the damage names it: the window that says so
    // itself is the only one to, whichever reader met it.
    void damageAWindowReportsItselfIsToldOnce_data()
    {
        QTest::addColumn<bool>("raw");
        QTest::newRow("rows read by the statement") << false;
        QTest::newRow("rows read straight from SQLite") << true;
    }
    void damageAWindowReportsItselfIsToldOnce()
    {
        QFETCH(bool, raw);
        FarmFixture farm;
        const QString path = farmWithABrokenEventsPage(farm);
        const QString sql = QStringLiteral("SELECT EventID FROM tblEvent NOT INDEXED");
        QVERIFY(errorboundary::run(farm.dialogs, QStringLiteral("Show Events"), [&] {
            try {
                if (raw) {
                    db::RawRows rows(sql);
                    while (rows.next()) {}
                } else {
                    QSqlQuery rows = db::run(sql);
                    while (db::next(rows)) {}
                }
            } catch (const db::DbError& e) {
                errorboundary::report(farm.dialogs, QStringLiteral("The events could not be read."), e);
            }
        }));
        QCoreApplication::processEvents();
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QCOMPARE(damageSaid(farm, path), 1);
    }

    // The events of another thread (the report preview's worker) reach the
    // application too: damage met between actions is told on the windows'
    // thread all the same, and a failure thrown there is told there, after.
    void anotherThreadsEventsLeaveTheTellingToTheWindowsThread()
    {
        FarmFixture farm;
        const QString path = farmWithABrokenEventsPage(farm);
        QSqlQuery rows = db::run(QStringLiteral("SELECT EventID FROM tblEvent NOT INDEXED"));
        while (rows.next()) {}
        deliverOnAnotherThread([](QEvent*) { return true; });
        deliverOnAnotherThread([](QEvent*) -> bool { throw std::runtime_error("the worker's handler failed"); });
        QCOMPARE(farm.dialogs.shown().size(), 0);
        QTRY_COMPARE(damageSaid(farm, path), 1);
        QTRY_COMPARE(failures(farm), 1);
        const QList<ScriptedDialogs::Shown>& shown = farm.dialogs.shown();
        QVERIFY(std::any_of(shown.cbegin(), shown.cend(), [](const ScriptedDialogs::Shown& box) {
            return box.details == QLatin1String("the worker's handler failed");
        }));
    }

    // Offscreen no one sees a box: it is written to the error output a line
    // at a time, however the box breaks its lines (the boundary's with a
    // bare "\r").
    void aBoxNoOneSeesIsWrittenLineByLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("written");
        QTest::newRow("one line") << "Saved." << "" << "Brindlewick: Saved.\n";
        QTest::newRow("CR LF") << "First\r\nSecond" << "" << "Brindlewick: First\nSecond\n";
        QTest::newRow("a bare CR") << "First\rSecond\rThird" << "" << "Brindlewick: First\nSecond\nThird\n";
        QTest::newRow("details") << "Not done." << "Why\rand how" << "Brindlewick: Not done.\nWhy\nand how\n";
    }
    void aBoxNoOneSeesIsWrittenLineByLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, details);
        QFETCH(QString, written);
        QCOMPARE(dialogs::unseenText(QStringLiteral("Brindlewick"), text, details), written);
    }

    void aFailureNoWindowCaughtIsReportedByTheApplication()
    {
        FarmFixture farm;
        QPushButton button(QStringLiteral("Bare"));
        QObject::connect(&button, &QPushButton::clicked, [] { throw std::runtime_error("bare handler failed"); });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(failures(farm), 1);
        QCOMPARE(farm.dialogs.lastMessage()->details, QStringLiteral("bare handler failed"));
    }
};

BRINDLEWICK_TEST_CLASS(ErrorBoundaryTest)
#include "tst_error_boundary.moc"
