#include "AnsweringCopy.h"
#include "Racer.h"
#include "FarmFixture.h"
#include "FileBytes.h"
#include "TestMain.h"

#include "app/WindowCatalogue.h"
#include "billing/Invoice.h"
#include "common/StartUp.h"
#include "common/SystemInfo.h"
#include "main_window/ui/MainWindow.h"
#include "main_window/ui/MainStartUp.h"
#include "main_window/Upgrade.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/FileLock.h"
#include "platform/RunningCopy.h"
#include "platform/SingleCopyLock.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>
#include <atomic>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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
        // Once, though both its switch and the first run start it.
        QCOMPARE(trayStarts(farm), 1);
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
        QCOMPARE(running.acquire(), SingleCopyLock::State::Held);
        const AnsweringCopy runningCopy(QStringLiteral("brindlewick"), farm.folder(), farm.channelFolder());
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
        std::atomic<RunningCopy::Answer> answer = RunningCopy::Answer::NotListening;
        // The second start is another process; a thread of its own stands in.
        std::thread second([&] {
            answer = RunningCopy(QStringLiteral("brindlewick"), farm.folder(), farm.channelFolder())
                         .ask(QDeadlineTimer(Racer::PatienceMs));
        });
        QTRY_COMPARE(answer.load(), RunningCopy::Answer::CameForward);
        second.join();
    }

    // The system lets go of a copy's lock however it ends: the file a killed
    // copy left, or one an older version left, is taken by the next start.
    void aLockLeftByAStoppedCopyIsTakenOver_data()
    {
        QTest::addColumn<bool>("killedCopy");
        QTest::newRow("a killed copy's lock") << true;
        QTest::newRow("an older version's lock, naming another computer") << false;
    }
    void aLockLeftByAStoppedCopyIsTakenOver()
    {
        QFETCH(bool, killedCopy);
        FarmFixture farm;
        laterRun(QStringLiteral("False"));
        if (killedCopy) {
            Racer copy({QStringLiteral("lock"), farm.folder(), QStringLiteral("brindlewick"),
                        QStringLiteral("--listen"), QStringLiteral("--channels"), farm.channelFolder()});
            QCOMPARE(copy.outcome(), QStringLiteral("held"));
            copy.kill();
        } else {
            writeBytes(farm.path(QStringLiteral("brindlewick.lock")), "4242\nbrindlewick\nstable-office\n");
        }
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::Started);
        QVERIFY(shown(farm, WindowKey::StartPage));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // A copy that holds the farm and does not come to the front is named,
    // with what to do, and this start ends without showing a window of its
    // own. Only a copy that listens and gives no answer (it hangs, stopped)
    // is to be ended; one that cannot be reached (nothing listens on its
    // channel, or the folder of channels cannot be used) is not. Its lock
    // file may name no process.
    void aCopyThatDoesNotComeForwardIsNamed_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("message");  // <folder>, <pid>, <channel> and <channels> stand for theirs
        const QString hung =
            QString::fromUtf8(MainStartUp::CopyNotAnsweringText).arg("<folder>", "<pid>", QSysInfo::machineHostName());
        const QString notListening = QString::fromUtf8(MainStartUp::CopyNotListeningText)
                                         .arg("<folder>", "%1", "nothing listens on its channel <channel>");
        QTest::newRow("not listening") << "not listening" << notListening.arg(" (process <pid>)");
        QTest::newRow("not listening, naming no process") << "unnamed" << notListening.arg("");
        QTest::newRow("hanging") << "hanging" << hung;
        QTest::newRow("hanging, naming no process")
            << "hanging unnamed" << QString::fromUtf8(MainStartUp::CopyUnnamedText).arg("<folder>");
        QTest::newRow("its folder of channels open to others")
            << "open channels"
            << QString::fromUtf8(MainStartUp::CopyUnreachableText)
                   .arg("<folder>", " (process <pid>)",
                        "the folder of its channel <channels> cannot be used: it is open to other users (mode 0777)");
    }
    void aCopyThatDoesNotComeForwardIsNamed()
    {
        QFETCH(QString, holder);
        QFETCH(QString, message);
        FarmFixture farm;
        laterRun(QStringLiteral("False"));
        const QString lockFile = farm.path(QStringLiteral("brindlewick.lock"));
        SingleCopyLock running(farm.folder(), QStringLiteral("brindlewick"));
        FileLock unnamed(lockFile);
        std::optional<Racer> hanging;
        qint64 pid = QCoreApplication::applicationPid();
        if (holder.startsWith(QLatin1String("hanging"))) {
            hanging.emplace(QStringList{QStringLiteral("lock"), farm.folder(), QStringLiteral("brindlewick"),
                                        QStringLiteral("--listen"), QStringLiteral("--channels"),
                                        farm.channelFolder()});
            QCOMPARE(hanging->outcome(), QStringLiteral("held"));
            hanging->pause();
            pid = hanging->processId();
            if (holder == QLatin1String("hanging unnamed"))
                QVERIFY(QFile(lockFile).resize(0));
        } else if (holder == QLatin1String("unnamed")) {
            QCOMPARE(unnamed.take(), FileLock::State::Held);
        } else {
            QCOMPARE(running.acquire(), SingleCopyLock::State::Held);  // and no channel to answer on
        }
        if (holder == QLatin1String("open channels")) {
            QVERIFY(QDir().mkdir(farm.channelFolder()));
            QCOMPARE(::chmod(QFile::encodeName(farm.channelFolder()).constData(), 0777), 0);
        }
        // Not waited for at all: the wait itself is the running copy's test's.
        farm.services.startWait = std::chrono::milliseconds(0);
        const QByteArray lockBefore = bytesOf(lockFile);
        MainWindow second(farm.services);
        registerWindows(second.windows());

        QCOMPARE(second.startUp(), MainStartUp::Outcome::NotOpened);

        const QString channel =
            RunningCopy(QStringLiteral("brindlewick"), farm.folder(), farm.channelFolder()).channelName();
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{message.replace(QLatin1String("<folder>"), QDir::toNativeSeparators(farm.folder()))
                                 .replace(QLatin1String("<pid>"), QString::number(pid))
                                 .replace(QLatin1String("<channels>"), farm.channelFolder())
                                 .replace(QLatin1String("<channel>"), channel)});
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QVERIFY(!second.isVisible());
        QVERIFY(second.windows().loadedNames().isEmpty());
        QCOMPARE(bytesOf(lockFile), lockBefore);
    }

    // A copy that holds the farm but does not listen yet (it has only just
    // taken it) is asked again until it does.
    void aCopyThatListensLateIsAskedAgain()
    {
        FarmFixture farm;
        laterRun(QStringLiteral("False"));
        SingleCopyLock running(farm.folder(), QStringLiteral("brindlewick"));
        QCOMPARE(running.acquire(), SingleCopyLock::State::Held);
        std::optional<AnsweringCopy> runningCopy;
        std::thread listening([&] {
            QThread::msleep(200);
            runningCopy.emplace(QStringLiteral("brindlewick"), farm.folder(), farm.channelFolder());
        });
        const MainStartUp::Outcome outcome = farm.mainWindow().startUp();
        listening.join();
        QCOMPARE(outcome, MainStartUp::Outcome::SecondCopy);
        QVERIFY(farm.dialogs.shown().isEmpty());
        QTRY_COMPARE(runningCopy->asked(), 1);
    }

    // Two copies upgrading at once would each migrate the old invoices.
    void aSecondCopyLeavesAnOldDataBaseToTheFirst()
    {
        FarmFixture farm;
        SingleCopyLock running(farm.folder(), QStringLiteral("brindlewick"));
        QCOMPARE(running.acquire(), SingleCopyLock::State::Held);
        const AnsweringCopy runningCopy(QStringLiteral("brindlewick"), farm.folder(), farm.channelFolder());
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
        QCOMPARE(running.acquire(), SingleCopyLock::State::Held);
        const AnsweringCopy runningCopy(QStringLiteral("brindlewick"), farm.folder(), farm.channelFolder());
        const QString link = farm.path(QStringLiteral("farm link"));
        QVERIFY(QFile::link(farm.folder(), link));
        farm.services.appFolder = link;
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::SecondCopy);
        QVERIFY(farm.dialogs.shown().isEmpty());
        QTRY_COMPARE(runningCopy.asked(), 1);
    }

    // Where the window was as it closed is kept in the farm folder, and the
    // next start opens it there. Only the user's own file is read: another
    // user's (left by an administrator's run), a second name of another file
    // (a farm copied with cp -al) or a link gives the first start's
    // placement, without a word. The close opens nothing at the file's name
    // (a pipe or a link put there meanwhile): the file takes that place
    // whole, and what stood there led to is left as it was, also where the
    // administrator runs on another user's farm.
    void theWindowOpensWhereItWasClosed_data()
    {
        QTest::addColumn<QString>("before");     // what stands at the name as the start reads it
        QTest::addColumn<QString>("meanwhile");  // what is put there while it runs
        QTest::newRow("kept") << "" << "";
        QTest::newRow("a second name of another file") << "hard link" << "";
        QTest::newRow("a link to a file") << "link" << "";
        QTest::newRow("a pipe put where it is kept") << "" << "pipe";
        if (::geteuid() == 0) {  // only the administrator gives a file to another user
            QTest::newRow("another user's") << "another user's" << "";
            QTest::newRow("a link to the administrator's file put there, the farm another user's")
                << "" << "link";
        }
    }
    void theWindowOpensWhereItWasClosed()
    {
        QFETCH(QString, before);
        QFETCH(QString, meanwhile);
        FarmFixture farm;
        laterRun(QStringLiteral("False"));
        QTemporaryDir elsewhere;
        const QString placement = farm.path(QStringLiteral("WindowPlacement.dat"));
        const QString other = elsewhere.filePath(QStringLiteral("other.dat"));
        const QRect earlier(200, 150, 600, 400);
        const QRect placed(100, 120, 700, 500);
        const auto close = [](MainWindow& window) {
            ::alarm(unsigned(Racer::PatienceMs / 1000));
            QVERIFY(window.close());
            ::alarm(0);
        };
        if (!before.isEmpty()) {
            // A placement the user's own file would give.
            MainWindow first(farm.services);
            registerWindows(first.windows());
            QCOMPARE(first.startUp(), MainStartUp::Outcome::Started);
            first.setWindowState(Qt::WindowNoState);
            first.setGeometry(earlier);
            close(first);
        }
        if (before == QLatin1String("hard link"))
            QCOMPARE(::link(QFile::encodeName(placement).constData(), QFile::encodeName(other).constData()), 0);
        else if (before == QLatin1String("link"))
            QVERIFY(QFile::rename(placement, other) && QFile::link(other, placement));
        else if (before == QLatin1String("another user's"))
            QCOMPARE(::chown(QFile::encodeName(placement).constData(), 65534, 65534), 0);
        farm.dialogs.forgetShown();
        {
            MainWindow first(farm.services);
            registerWindows(first.windows());
            QCOMPARE(first.startUp(), MainStartUp::Outcome::Started);
            QCOMPARE(farm.dialogs.messageTexts(), QStringList());
            // As at the farm's first start: nothing the start may read was kept.
            QVERIFY(first.isMaximized());
            first.setWindowState(Qt::WindowNoState);
            first.setGeometry(placed);
            if (meanwhile == QLatin1String("pipe")) {
                QCOMPARE(::mkfifo(QFile::encodeName(placement).constData(), 0600), 0);
            } else if (meanwhile == QLatin1String("link")) {
                // The user's farm, and a file only the administrator may write.
                writeBytes(other, "the administrator's");
                QVERIFY(QFile::setPermissions(other, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
                QCOMPARE(::chown(QFile::encodeName(farm.folder()).constData(), 65534, 65534), 0);
                QVERIFY(QFile::link(other, placement));
                QCOMPARE(::lchown(QFile::encodeName(placement).constData(), 65534, 65534), 0);
            }
            const QByteArray otherBefore = bytesOf(other);
            close(first);
            QCOMPARE(bytesOf(other), otherBefore);
        }
        QVERIFY(isOwnFile(placement));
        MainWindow second(farm.services);
        registerWindows(second.windows());
        QCOMPARE(second.startUp(), MainStartUp::Outcome::Started);
        QCOMPARE(second.geometry(), placed);
    }

    // What a copy killed part-way through a write left beside the farm's
    // files and the login entry is cleared by the next start; what the user
    // keeps there is not.
    void aStartClearsWhatAKilledWriteLeft()
    {
        FarmFixture farm;
        laterRun(QStringLiteral("False"));
        const QString autostart = QFileInfo(StartUp::trayEntry().entryPath()).absolutePath();
        QVERIFY(QDir().mkpath(autostart));
        const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QStringList left{farm.path(QStringLiteral(".WindowPlacement.dat.%1.part").arg(uuid)),
                               QDir(autostart).filePath(QStringLiteral(".wicktray.desktop.%1.part").arg(uuid))};
        const QStringList kept{farm.path(QStringLiteral("notes.part")),
                               QDir(autostart).filePath(QStringLiteral(".other.desktop.%1.part").arg(uuid))};
        for (const QString& path : left + kept)
            writeBytes(path, "half");

        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::Started);

        for (const QString& path : left)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        for (const QString& path : kept)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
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
        QCOMPARE(trayStarts(farm), 1);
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
