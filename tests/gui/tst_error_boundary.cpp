#include "FarmFixture.h"
#include "FullDisk.h"
#include "TestMain.h"

#include "gui/Application.h"
#include "gui/ErrorBoundary.h"
#include "gui/Form.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Database.h"
#include "platform/StoredMoney.h"

#include <QAction>
#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <optional>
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
    void unload() override { fail(failUnload); }

    static inline bool failLoad = false;
    static inline bool onlyWhenLoaded = false;
    bool failUnload = false;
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

int owners()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")).toInt();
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

} // namespace

Q_DECLARE_METATYPE(FailingWindow::Grouping)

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
                 errorboundary::partlyStoredMessageFor(QStringLiteral("Store Both"), QStringLiteral("Failing")));
        QVERIFY(farm.dialogs.lastMessage()->details.contains(QLatin1String("readonly")));
    }

    void aSaveIntoADataBaseThatCanOnlyBeReadSaysSo()
    {
        FarmFixture farm;
        FailingWindow* window = openFailing(farm);
        db::run(QStringLiteral("PRAGMA query_only = ON"));
        QTest::mouseClick(window->button, Qt::LeftButton);
        QCOMPARE(farm.dialogs.lastMessage()->text, errorboundary::ReadOnlyText);
        QCOMPARE(window->stores, 0);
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

    void aFailedUnloadKeepsTheWindowOpen()
    {
        FarmFixture farm;
        FailingWindow* window = openFailing(farm);
        window->failUnload = true;
        QVERIFY(!farm.mainWindow().windows().unload(WindowKey::About));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::About));
        QCOMPARE(failures(farm), 1);
        window->failUnload = false;
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::About));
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
