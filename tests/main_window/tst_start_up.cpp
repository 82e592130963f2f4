#include "AnsweringCopy.h"
#include "DeadCopyLock.h"
#include "FarmFixture.h"
#include "FileBytes.h"
#include "TestMain.h"

#include "billing/Invoice.h"
#include "common/StartUp.h"
#include "common/SystemInfo.h"
#include "main_window/ui/MainWindow.h"
#include "main_window/ui/MainStartUp.h"
#include "main_window/Upgrade.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/FileModes.h"
#include "platform/RunningCopy.h"
#include "platform/SingleCopyLock.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QMdiArea>
#include <QPushButton>
#include <QScopeGuard>
#include <QSysInfo>
#include <QtTest>
#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace {

using systeminfo::Switch;

// A farm that has run before: upgraded, set up, with the login switch off and
// the tray switch holding this text, also one the program never writes.
void laterRun(const QString& tray)
{
    upgrade::run();
    systeminfo::setSwitch(Switch::FirstRun, false);
    systeminfo::setSwitch(Switch::StartWithLogin, false);
    db::run(QStringLiteral("UPDATE tblSystemInfo SET Setting3 = ? WHERE rowid = (SELECT MIN(rowid) FROM tblSystemInfo)"),
            {tray});
}

void addEvent(const QString& text, const QString& date, const QVariant& remind)
{
    db::run(QStringLiteral("INSERT INTO tblEvent (EventText, EventDate, RemindDate) VALUES (?, ?, ?)"),
            {text, date, remind});
}

QAction* menuItem(FarmFixture& farm, const QString& name)
{
    return control<QAction>(&farm.mainWindow(), name);
}

int trayStarts(const FarmFixture& farm)
{
    int count = 0;
    for (const auto& started : farm.shell.started)
        count += started.program == StartUp::trayProgramPath() ? 1 : 0;
    return count;
}

bool shown(FarmFixture& farm, WindowKey window)
{
    Form* form = farm.mainWindow().windows().find(window);
    return form && form->isVisible();
}

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void firstRunUpgradesAndOpensTheSetUp()
    {
        FarmFixture farm;
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::FirstRun);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{QStringLiteral("To Upgrade to Version 2.1 Complete!")});
        QVERIFY(shown(farm, WindowKey::FirstRun));
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::StartPage));
        QCOMPARE(trayStarts(farm), 2);   // once for the switch, once for the first run
        QVERIFY(StartUp::trayEntry().exists());
        QVERIFY(menuItem(farm, QStringLiteral("mnuSystem"))->isChecked());
        QVERIFY(menuItem(farm, QStringLiteral("mnuStartup"))->isChecked());
        QCOMPARE(systeminfo::readSwitches()->text(Switch::FirstRun), QStringLiteral("True"));
    }

    void firstRunWritesTheLoginEntryWhateverItsSwitch()
    {
        FarmFixture farm;
        systeminfo::setSwitch(Switch::Tray, false);
        systeminfo::setSwitch(Switch::StartWithLogin, false);
        const QStringList before = systeminfo::row(1);
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::FirstRun);
        QVERIFY(StartUp::trayEntry().exists());
        QVERIFY(!menuItem(farm, QStringLiteral("mnuStartup"))->isChecked());
        QVERIFY(!menuItem(farm, QStringLiteral("mnuSystem"))->isChecked());
        QCOMPARE(trayStarts(farm), 1);
        QCOMPARE(systeminfo::row(1), before);
    }

    void laterRunsOpenTheStartPage_data()
    {
        QTest::addColumn<QString>("tray");
        QTest::addColumn<int>("starts");
        QTest::addColumn<bool>("reminders");
        QTest::newRow("tray on") << "True" << 1 << false;
        QTest::newRow("tray off") << "False" << 0 << true;
        QTest::newRow("tray switch empty") << "" << 0 << false;
        QTest::newRow("tray switch in other case") << "true" << 0 << false;
    }
    void laterRunsOpenTheStartPage()
    {
        QFETCH(QString, tray);
        QFETCH(int, starts);
        QFETCH(bool, reminders);
        FarmFixture farm;
        laterRun(tray);
        addEvent(QStringLiteral("Farrier visit"), QStringLiteral("2026-12-20"), QStringLiteral("2026-12-14"));

        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::Started);

        QVERIFY(shown(farm, WindowKey::StartPage));
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::FirstRun));
        QCOMPARE(trayStarts(farm), starts);
        QCOMPARE(menuItem(farm, QStringLiteral("mnuSystem"))->isChecked(), tray == QLatin1String("True"));
        const auto* box = farm.dialogs.lastMessage();
        QCOMPARE(box != nullptr, reminders);
        if (reminders)
            QCOMPARE(box->title, QStringLiteral("Reminder"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT RemindDate FROM tblEvent")).isNull(), reminders);
    }

    // A new invoice's editor stored its header as it opened, and the program
    // ended before it was saved: the next start removes it.
    void anInvoiceNeverSavedIsGoneAfterTheNextStart()
    {
        FarmFixture farm;
        laterRun(QStringLiteral("False"));
        billing::Invoice::create({QStringLiteral("Ann"), QStringLiteral("December/2026"), 1}, FarmFixture::today());
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::Started);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM ZZZ")).toInt(), 0);
    }

    void remindersOfTodayOnlyAreShownOnce()
    {
        FarmFixture farm;
        laterRun(QStringLiteral("False"));
        addEvent(QStringLiteral("Farrier visit"), QStringLiteral("2026-12-20"), QStringLiteral("2026-12-14"));
        addEvent(QStringLiteral("Worming"), QStringLiteral("2026-12-28"), QStringLiteral("2026-12-14"));
        addEvent(QStringLiteral("Dentist"), QStringLiteral("2026-12-16"), QStringLiteral("2026-12-13"));
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::Started);
        const QString text = farm.dialogs.lastMessage()->text;
        QVERIFY(text.contains(QStringLiteral("Farrier visit is on:  12/20/2026")));
        QVERIFY(text.contains(QStringLiteral("Worming is on:  12/28/2026")));
        QVERIFY(!text.contains(QStringLiteral("Dentist")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblEvent WHERE RemindDate IS NULL")).toInt(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT RemindDate FROM tblEvent WHERE EventText = 'Dentist'")).toString(),
                 QStringLiteral("2026-12-13"));
    }

    void noReminderDueShowsNoBox()
    {
        FarmFixture farm;
        laterRun(QStringLiteral("False"));
        addEvent(QStringLiteral("Dentist"), QStringLiteral("2026-12-16"), QStringLiteral("2026-12-15"));
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::Started);
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void aSecondCopyEndsQuietly()
    {
        FarmFixture farm;
        laterRun(QStringLiteral("False"));
        addEvent(QStringLiteral("Farrier visit"), QStringLiteral("2026-12-20"), QStringLiteral("2026-12-14"));
        SingleCopyLock running(farm.folder(), QStringLiteral("brindlewick"));
        QVERIFY(running.acquire());
        const AnsweringCopy runningCopy(QStringLiteral("brindlewick"), farm.folder());
        QVERIFY(runningCopy.listening());
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::SecondCopy);
        QVERIFY(farm.dialogs.shown().isEmpty());
        QVERIFY(farm.shell.started.isEmpty());
        QVERIFY(farm.mainWindow().windows().loadedNames().isEmpty());
        // The running copy was asked to come to the front.
        QTRY_COMPARE(runningCopy.asked(), 1);
    }

    void theRunningCopyAnswersASecondStart()
    {
        FarmFixture farm;
        laterRun(QStringLiteral("False"));
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::Started);
        std::atomic<bool> delivered = false;
        // The second start is another process; a thread of its own stands in.
        std::thread second([&] {
            delivered = RunningCopy(QStringLiteral("brindlewick"), farm.folder()).askToComeForward();
        });
        QTRY_VERIFY(delivered);
        second.join();
    }

    // A copy that was killed left its lock behind: the next start takes it.
    void aLockLeftByAStoppedCopyIsTakenOver_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("a killed copy's lock") << "dead";
        QTest::newRow("an empty lock a power cut left") << "empty";
        QTest::newRow("the lock of a killed copy not yet collected") << "uncollected";
    }
    void aLockLeftByAStoppedCopyIsTakenOver()
    {
        QFETCH(QString, left);
        FarmFixture farm;
        laterRun(QStringLiteral("False"));
        const UncollectedCopy uncollected;
        if (left == QLatin1String("empty"))
            QVERIFY(leaveEmptyLock(farm.folder(), QStringLiteral("brindlewick")));
        else if (left == QLatin1String("dead"))
            QVERIFY(leaveLockOfADeadCopy(farm.folder(), QStringLiteral("brindlewick")));
        else
            QVERIFY(uncollected.leaveLock(farm.folder(), QStringLiteral("brindlewick")));
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::Started);
        QVERIFY(shown(farm, WindowKey::StartPage));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // A copy that holds the lock and does not come to the front is named,
    // with what to do, and this start ends: one on another computer sharing
    // the folder, one that is busy or hangs, one that made its lock file a
    // moment ago and has not named itself in it yet.
    void aCopyThatDoesNotComeForwardIsNamed_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("message");  // <folder>, <lock>, <pid>, <host> stand for theirs
        QTest::newRow("on another computer")
            << "elsewhere" << QString::fromUtf8(MainStartUp::CopyElsewhereText).arg("<folder>", "4242", "stable-office", "<lock>");
        QTest::newRow("running here, not answering")
            << "here" << QString::fromUtf8(MainStartUp::CopyNotAnsweringText).arg("<folder>", "<pid>", "<host>");
        QTest::newRow("an empty lock made a moment ago")
            << "starting" << QString::fromUtf8(MainStartUp::CopyStartingText).arg("<folder>", "<lock>");
        QTest::newRow("a killed copy's lock, another start taking it over")
            << "taking over" << QString::fromUtf8(MainStartUp::CopyStartingText).arg("<folder>", "<lock>");
    }
    void aCopyThatDoesNotComeForwardIsNamed()
    {
        QFETCH(QString, holder);
        QFETCH(QString, message);
        FarmFixture farm;
        laterRun(QStringLiteral("False"));
        SingleCopyLock running(farm.folder(), QStringLiteral("brindlewick"));
        const QString lockFile = QDir(farm.folder()).filePath(QStringLiteral("brindlewick.lock"));
        // The guard another start holds beside the lock as it takes it over,
        // for longer than this start waits (not at all: the wait itself is
        // the lock's own test's).
        QLockFile takingOver(lockFile + QStringLiteral(".rmlock"));
        farm.services.startWait = std::chrono::milliseconds(0);
        if (holder == QLatin1String("elsewhere")) {
            QVERIFY(leaveLock(farm.folder(), QStringLiteral("brindlewick"), 4242, QStringLiteral("stable-office")));
        } else if (holder == QLatin1String("here")) {
            QVERIFY(running.acquire());  // and no channel to answer on
        } else if (holder == QLatin1String("taking over")) {
            QVERIFY(leaveLockOfADeadCopy(farm.folder(), QStringLiteral("brindlewick")));
            QVERIFY(takingOver.tryLock(0));
        } else {
            QVERIFY(leaveEmptyLock(farm.folder(), QStringLiteral("brindlewick"), 0));
        }
        const QByteArray lockBefore = bytesOf(lockFile);

        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::NotOpened);

        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{message.replace(QLatin1String("<folder>"), QDir::toNativeSeparators(farm.folder()))
                                 .replace(QLatin1String("<lock>"), QDir::toNativeSeparators(lockFile))
                                 .replace(QLatin1String("<pid>"), QString::number(QCoreApplication::applicationPid()))
                                 .replace(QLatin1String("<host>"), QSysInfo::machineHostName())});
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QVERIFY(farm.mainWindow().windows().loadedNames().isEmpty());
        QCOMPARE(bytesOf(lockFile), lockBefore);
    }

    // Two copies upgrading at once would each migrate the old invoices.
    void aSecondCopyLeavesAnOldDataBaseToTheFirst()
    {
        FarmFixture farm;
        SingleCopyLock running(farm.folder(), QStringLiteral("brindlewick"));
        QVERIFY(running.acquire());
        const AnsweringCopy runningCopy(QStringLiteral("brindlewick"), farm.folder());
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::SecondCopy);
        QVERIFY(!db::tableExists(QStringLiteral("tblMultiOwner")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM XXX")).toInt(), 0);
    }

    void aMissingDataBaseFileIsReported()
    {
        FarmFixture farm;
        db::close();
        QVERIFY(QFile::remove(appfolder::databasePath(farm.folder())));
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::NotOpened);
        const auto* box = farm.dialogs.lastMessage();
        QVERIFY(box);
        QCOMPARE(box->title, QStringLiteral("SYSTEM OUT OF DATE"));
        QCOMPARE(box->icon, dialogs::Icon::Critical);
        QCOMPARE(box->text, QString::fromUtf8(MainStartUp::FailureText));
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QVERIFY(farm.mainWindow().windows().loadedNames().isEmpty());
        QVERIFY(!QFile::exists(appfolder::databasePath(farm.folder())));
    }

    void aTrayProgramThatWillNotStartStopsTheStartUp()
    {
        FarmFixture farm;
        laterRun(QStringLiteral("True"));
        farm.shell.succeeds = false;
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::Failed);
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("SYSTEM OUT OF DATE"));
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::StartPage));
    }

    // A start that reaches the farm through a link to its folder finds the
    // copy that runs there, and brings it forward.
    void aStartThroughALinkFindsTheRunningCopy()
    {
        FarmFixture farm;
        laterRun(QStringLiteral("False"));
        SingleCopyLock running(farm.folder(), QStringLiteral("brindlewick"));
        QVERIFY(running.acquire());
        const AnsweringCopy runningCopy(QStringLiteral("brindlewick"), farm.folder());
        const QString link = farm.path(QStringLiteral("farm link"));
        QVERIFY(QFile::link(farm.folder(), link));
        farm.services.appFolder = link;
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::SecondCopy);
        QVERIFY(farm.dialogs.shown().isEmpty());
        QTRY_COMPARE(runningCopy.asked(), 1);
    }

    // Whatever the umask it was started with, what the program makes is
    // not writable by other users: the login entry says what runs at login.
    void whatTheProgramMakesOthersCannotWrite()
    {
        const mode_t given = ::umask(0);
        const auto restore = qScopeGuard([given] { ::umask(given); });
        filemodes::withholdWritesFromOthers();
        FarmFixture farm;
        farm.mainWindow().restorePlacement();
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::FirstRun);
        farm.mainWindow().close();
        const QStringList made{QDir(farm.folder()).filePath(QStringLiteral("brindlewick.lock")),
                               farm.configFolder() + QStringLiteral("/autostart"), StartUp::trayEntry().entryPath(),
                               farm.configFolder() + QStringLiteral("/Brindlewick"),
                               farm.configFolder() + QStringLiteral("/Brindlewick/Brindlewick.conf")};
        for (const QString& path : made) {
            struct stat file {};
            QVERIFY2(::stat(QFile::encodeName(path).constData(), &file) == 0, qPrintable(path));
            QVERIFY2((file.st_mode & (S_IWGRP | S_IWOTH)) == 0, qPrintable(path));
        }
    }

    // The farm runs without its login entry: what failed is said once, in
    // its own words, and the start goes on.
    void aLoginEntryThatCannotBeWrittenIsSaidAndTheFarmRuns()
    {
        FarmFixture farm;
        QVERIFY(QDir().mkpath(farm.configFolder()));
        const QString autostart = farm.configFolder() + QStringLiteral("/autostart");
        QFile blocker(autostart);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::FirstRun);
        QVERIFY(shown(farm, WindowKey::FirstRun));
        QCOMPARE(trayStarts(farm), 2);
        QCOMPARE(farm.dialogs.messageTexts(),
                 (QStringList{upgrade::CompleteText,
                              QStringLiteral("The tray program could not be set to start at login: the autostart entry "
                                             "%1/wicktray.desktop could not be written: %1 is a file, not a folder.")
                                  .arg(QDir::toNativeSeparators(autostart))}));
        QCOMPARE(farm.dialogs.lastMessage()->title, StartUp::RunKeyTitle);
    }
};

BRINDLEWICK_TEST_CLASS(StartUpTest)
#include "tst_start_up.moc"
