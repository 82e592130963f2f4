#include "DeadCopyLock.h"
#include "Racer.h"
#include "TestMain.h"

#include "platform/SingleCopyLock.h"
#include "platform/StartGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <QProcess>

#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

const QString Program = QStringLiteral("brindlewick");

QString lockFileIn(const QString& folder)
{
    return QDir(folder).filePath(Program + QStringLiteral(".lock"));
}

// The guard a fill takes, by its program's name as a lock's.
const QString Fill = QStringLiteral(".brindlewick-fill");

QString fillGuardIn(const QString& folder)
{
    return QDir(folder).filePath(Fill + QStringLiteral(".lock"));
}

// Far longer than a guard that no start holds takes to be named or taken:
// past it, the start would have waited for a start that does not run.
constexpr std::chrono::minutes Patience{2};

QString blockedText(const QString& file, const QString& why)
{
    return QStringLiteral("The file %1 is in the way of every start: %2, and no start that runs holds it.\r\n"
                          "Remove that file, then start again.")
        .arg(QDir::toNativeSeparators(file), why);
}

// What may stand where a guard's remover's guard should be.
enum class InTheWay { Folder, LinkToNowhere, Unreadable };

} // namespace

Q_DECLARE_METATYPE(InTheWay)
Q_DECLARE_METATYPE(StartGuard::Outcome)

class SingleCopyLockTest : public QObject {
    Q_OBJECT

private slots:
    void admitsOneCopy()
    {
        QTemporaryDir dir;
        auto first = std::make_unique<SingleCopyLock>(dir.path(), Program);
        SingleCopyLock second(dir.path(), Program);
        SingleCopyLock otherProgram(dir.path(), QStringLiteral("wicktray"));
        QVERIFY(first->acquire());
        QVERIFY(!second.acquire());
        QVERIFY(otherProgram.acquire());
        QVERIFY(second.failure().isEmpty());   // held by a running copy: nothing to report
        first.reset();
        QVERIFY(second.acquire());
    }

    // A lock file that names no copy is taken over only under the guard
    // beside it, as the lock takes over a dead copy's: while another copy
    // starting now holds the guard, this one leaves the file to it.
    void anUnfinishedLockIsTakenOverUnderTheGuard()
    {
        QTemporaryDir dir;
        QVERIFY(leaveEmptyLock(dir.path(), Program));
        const QString lockFile = lockFileIn(dir.path());
        SingleCopyLock starting(dir.path(), Program, std::chrono::milliseconds(0));
        {
            QLockFile anotherTakingOver(lockFile + QStringLiteral(".rmlock"));
            QVERIFY(anotherTakingOver.tryLock(0));
            QVERIFY(!starting.acquire());
            QVERIFY(starting.anotherCopyStarting());
            QCOMPARE(starting.failure(), QString());
            QCOMPARE(QFileInfo(lockFile).size(), 0);
        }
        QVERIFY(starting.acquire());
        QVERIFY(!starting.anotherCopyStarting());
        QCOMPARE(starting.holder()->processId, QCoreApplication::applicationPid());
    }

    // A killed copy's lock whose guard another start holds as it takes it
    // over is waited for, as long as a start waits in the program: once the
    // guard is let go, the lock is taken over where it is still left behind,
    // and left to the other start where that one took it, here or on another
    // computer sharing the folder. The waiting start is a process of its own.
    void aGuardHeldByAnotherStartIsWaitedFor_data()
    {
        QTest::addColumn<QString>("tookIt");  // where the other start took the lock; empty: it gave up
        QTest::addColumn<QString>("outcome");
        QTest::newRow("the other start gave up") << "" << "held";
        QTest::newRow("the other start took the lock") << "here" << "refused";
        QTest::newRow("a start on another computer took the lock") << "elsewhere" << "refused";
    }
    void aGuardHeldByAnotherStartIsWaitedFor()
    {
        QFETCH(QString, tookIt);
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        QVERIFY(leaveLockOfADeadCopy(dir.path(), Program));
        const QString lockFile = lockFileIn(dir.path());
        QLockFile guard(lockFile + QStringLiteral(".rmlock"));
        QVERIFY(guard.tryLock(0));
        // As the program starts: it waits for the guard as long as a start
        // does, which is far longer than this takes.
        Racer starting({QStringLiteral("lock"), dir.path(), Program});
        QCOMPARE(starting.nextSaid(), QStringLiteral("step waiting"));
        QLockFile other(lockFile);
        if (tookIt == QLatin1String("here"))
            QVERIFY(other.removeStaleLockFile() && other.tryLock(0));
        else if (tookIt == QLatin1String("elsewhere"))
            QVERIFY(leaveLock(dir.path(), Program, 4242, QStringLiteral("stable-office")));
        guard.unlock();
        QCOMPARE(starting.outcome(), outcome);
        starting.end();
        QCOMPARE(other.isLocked(), tookIt == QLatin1String("here"));
        if (tookIt == QLatin1String("elsewhere"))
            QCOMPARE(SingleCopyLock(dir.path(), Program).holder()->machine, QStringLiteral("stable-office"));
    }

    // Starts at the same moment, each a process of its own, over a killed
    // copy's lock: one of them takes it over, never two.
    void startsOverALockLeftBehindNeverRunTwice()
    {
        for (int round = 0; round < 10; ++round) {
            QTemporaryDir dir;
            QVERIFY(leaveLockOfADeadCopy(dir.path(), Program));
            std::vector<std::unique_ptr<Racer>> starts;
            for (int start = 0; start < 4; ++start) {
                starts.push_back(std::make_unique<Racer>(
                    QStringList{QStringLiteral("lock"), dir.path(), Program, QStringLiteral("--on-go")}));
                QCOMPARE(starts.back()->nextSaid(), QStringLiteral("at go"));
            }
            for (const auto& start : starts)
                start->letGo();
            int running = 0;
            for (const auto& start : starts) {
                const QString outcome = start->outcome();
                QVERIFY2(outcome == QLatin1String("held") || outcome == QLatin1String("refused"), qPrintable(outcome));
                running += outcome == QLatin1String("held");
            }
            QCOMPARE(running, 1);
        }
    }

    // A guard beside a lock left behind that no start can take is named at
    // once, with what to do: a start would otherwise wait for it forever.
    void aGuardNoStartCanTakeIsNamed()
    {
        QTemporaryDir dir;
        QVERIFY(leaveLockOfADeadCopy(dir.path(), Program));
        const QString guard = lockFileIn(dir.path()) + QStringLiteral(".rmlock");
        QVERIFY(QDir().mkdir(guard));
        SingleCopyLock starting(dir.path(), Program, Patience);
        QVERIFY(!starting.acquire());
        QVERIFY(starting.blocked());
        QCOMPARE(starting.failure(), QStringLiteral("The file %1 is in the way of every start: it is a folder, not a "
                                                    "file, and no start that runs holds it.\r\nRemove that file, "
                                                    "then start again.")
                                         .arg(QDir::toNativeSeparators(guard)));
        QVERIFY(QDir().rmdir(guard));
        QVERIFY(starting.acquire());
    }

    // The same where this user may not read the guard another user left.
    void anotherUsersGuardIsNamed()
    {
        if (!Racer::canSwitchUser())
            QSKIP("Needs a user who may start a program as another one.");
        QTemporaryDir dir;
        QVERIFY(leaveLockOfADeadCopy(dir.path(), Program));
        QVERIFY(QFile::setPermissions(lockFileIn(dir.path()), QFileDevice::Permissions(0x6666)));
        QFile guard(lockFileIn(dir.path()) + QStringLiteral(".rmlock"));
        QVERIFY(guard.open(QIODevice::WriteOnly) && guard.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        ::chmod(QFile::encodeName(dir.path()).constData(), 01777);  // as /tmp: no one removes another's file
        Racer starting({QStringLiteral("lock"), dir.path(), Program}, Racer::As::AnotherUser);
        const QString outcome = starting.outcome();
        QVERIFY2(outcome.startsWith(QStringLiteral("blocked The file %1 is in the way of every start: ")
                                        .arg(QDir::toNativeSeparators(guard.fileName()))),
                 qPrintable(outcome));
    }

    // The remover's guard beside a fill guard left behind, where no start
    // can take it, is named at once, as the lock's own is.
    void aFillGuardsRemoverNoStartCanTakeIsNamed_data()
    {
        QTest::addColumn<InTheWay>("inTheWay");
        QTest::addColumn<QString>("why");
        QTest::newRow("a folder") << InTheWay::Folder << "it is a folder, not a file";
        QTest::newRow("a link to nowhere") << InTheWay::LinkToNowhere << "it is a link, not a file";
        if (::geteuid() != 0)  // the administrator reads every file
            QTest::newRow("unreadable") << InTheWay::Unreadable << "it cannot be read: permission denied";
    }
    void aFillGuardsRemoverNoStartCanTakeIsNamed()
    {
        QFETCH(InTheWay, inTheWay);
        QFETCH(QString, why);
        QTemporaryDir dir;
        QVERIFY(leaveLockOfADeadCopy(dir.path(), Fill));
        const QString remover = fillGuardIn(dir.path()) + QStringLiteral(".rmlock");
        switch (inTheWay) {
        case InTheWay::Folder: QVERIFY(QDir().mkdir(remover)); break;
        case InTheWay::LinkToNowhere: QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), remover)); break;
        case InTheWay::Unreadable: {
            QFile file(remover);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::Permissions()));
            break;
        }
        }
        StartGuard guard(fillGuardIn(dir.path()));
        QCOMPARE(guard.take(Patience), StartGuard::Outcome::Blocked);
        QCOMPARE(guard.blockedText(), blockedText(remover, why));
        QVERIFY(QFileInfo::exists(fillGuardIn(dir.path())));
    }

    // The same where the remover's guard is another user's file.
    void anotherUsersRemoverOfAFillGuardIsNamed()
    {
        if (!Racer::canSwitchUser())
            QSKIP("Needs a user who may start a program as another one.");
        QTemporaryDir dir;
        QVERIFY(leaveLockOfADeadCopy(dir.path(), Fill));
        QFile remover(fillGuardIn(dir.path()) + QStringLiteral(".rmlock"));
        QVERIFY(remover.open(QIODevice::WriteOnly)
                && remover.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        ::chmod(QFile::encodeName(dir.path()).constData(), 01777);  // as /tmp: no one removes another's file
        Racer starting({QStringLiteral("farm"), dir.path()}, Racer::As::AnotherUser);
        QCOMPARE(starting.outcome(), QStringLiteral("blocked ")
                                         + blockedText(remover.fileName(), QStringLiteral("it cannot be read: permission denied"))
                                               .replace(QLatin1String("\r\n"), QLatin1String(" ")));
    }

    // Another computer's guard cannot be told by its process: it is taken
    // once it is older than any start holds one, and waited for till then.
    void anotherComputersGuardIsTakenOnceOld_data()
    {
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<StartGuard::Outcome>("outcome");
        QTest::newRow("written two days ago") << 2 * 24 * 3600 << StartGuard::Outcome::Taken;
        QTest::newRow("written now") << 0 << StartGuard::Outcome::Held;
    }
    void anotherComputersGuardIsTakenOnceOld()
    {
        QFETCH(int, secondsAgo);
        QFETCH(StartGuard::Outcome, outcome);
        QTemporaryDir dir;
        QVERIFY(leaveLock(dir.path(), Fill, 4242, QStringLiteral("stable-office")));
        QFile written(fillGuardIn(dir.path()));
        QVERIFY(written.open(QIODevice::ReadWrite)
                && written.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
        StartGuard guard(fillGuardIn(dir.path()));
        QCOMPARE(guard.take(std::chrono::milliseconds(0)), outcome);
    }

    // A guard let go between the look at its kind and its opening is gone,
    // and taken; one that became something else is named.
    void aGuardThatChangesBetweenLooks_data()
    {
        QTest::addColumn<QString>("becomes");
        QTest::addColumn<StartGuard::Outcome>("outcome");
        QTest::newRow("let go") << "" << StartGuard::Outcome::Taken;
        QTest::newRow("a link") << "link" << StartGuard::Outcome::Blocked;
        QTest::newRow("a pipe") << "pipe" << StartGuard::Outcome::Blocked;
    }
    void aGuardThatChangesBetweenLooks()
    {
        QFETCH(QString, becomes);
        QFETCH(StartGuard::Outcome, outcome);
        QTemporaryDir dir;
        const QString path = fillGuardIn(dir.path());
        // Held by a start on another computer, so that it is looked at.
        QVERIFY(leaveLock(dir.path(), Fill, 4242, QStringLiteral("stable-office")));
        StartGuard guard(path);
        guard.setBetweenLooks([&] {
            QFile::remove(path);
            if (becomes == QLatin1String("link"))
                QFile::link(dir.filePath(QStringLiteral("elsewhere")), path);
            else if (becomes == QLatin1String("pipe"))
                ::mkfifo(QFile::encodeName(path).constData(), 0600);
            guard.setBetweenLooks({});
        });
        // A start that waited on a pipe would wait for ever: the test ends
        // instead, failed.
        ::alarm(unsigned(std::chrono::seconds(Patience).count()));
        const StartGuard::Outcome taken = guard.take(std::chrono::milliseconds(0));
        ::alarm(0);
        QCOMPARE(taken, outcome);
    }

    // A guard that names a start that ended is still held where a start
    // that runs holds its file's lock (it took it a moment ago, before
    // filling in its name); so is one whose remover's guard a start holds.
    void aGuardAStartHoldsIsNeverRemoved_data()
    {
        QTest::addColumn<bool>("removerHeld");
        QTest::newRow("its file's lock held") << false;
        QTest::newRow("its remover's guard held") << true;
    }
    void aGuardAStartHoldsIsNeverRemoved()
    {
        QFETCH(bool, removerHeld);
        QTemporaryDir dir;
        QVERIFY(leaveLockOfADeadCopy(dir.path(), Fill));
        const QString path = fillGuardIn(dir.path());
        QLockFile remover(path + QStringLiteral(".rmlock"));
        const int held = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0);
        if (removerHeld)
            QVERIFY(remover.tryLock(0));
        else
            QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        StartGuard guard(path);
        QCOMPARE(guard.take(std::chrono::milliseconds(0)), StartGuard::Outcome::Held);
        struct stat still {}, opened {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &still) == 0 && ::fstat(held, &opened) == 0);
        QCOMPARE(still.st_ino, opened.st_ino);
        ::close(held);
    }

    // A copy runs on while the program it was started from is replaced on
    // disk (an update): its lock stays its own.
    void aCopyWhoseProgramWasReplacedKeepsItsLock()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(Program);
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
        QProcess running;
        running.start(program, {QStringLiteral("600")});
        QVERIFY(running.waitForStarted());
        QVERIFY(QFile::remove(program));
        QVERIFY(leaveLock(dir.path(), Program, running.processId()));
        SingleCopyLock starting(dir.path(), Program, std::chrono::milliseconds(0));
        const bool took = starting.acquire();
        const QString failure = starting.failure();
        running.kill();
        running.waitForFinished();
        QVERIFY(!took);
        QCOMPARE(failure, QString());
    }

    // Guards of guards are the lock's files too, however deep.
    void theLocksFilesAreKnown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isLocksFile");
        QTest::newRow("the lock") << "brindlewick.lock" << true;
        QTest::newRow("its guard") << "brindlewick.lock.rmlock" << true;
        QTest::newRow("its guard's guard") << "brindlewick.lock.rmlock.rmlock" << true;
        QTest::newRow("another program's") << "wicktray.lock.rmlock" << false;
        QTest::newRow("a guard of nothing") << ".rmlock.rmlock" << false;
        QTest::newRow("a name that goes on") << "brindlewick.lock.rmlock.old" << false;
    }
    void theLocksFilesAreKnown()
    {
        QFETCH(QString, name);
        QFETCH(bool, isLocksFile);
        QCOMPARE(SingleCopyLock::isLockFileOf(name, Program), isLocksFile);
    }

    void aLockThatCannotBeMadeSaysWhy()
    {
        QTemporaryDir dir;
        const QString gone = QDir(dir.path()).filePath(QStringLiteral("gone"));
        SingleCopyLock lock(gone, Program);
        QVERIFY(!lock.acquire());
        QCOMPARE(lock.failure(), QStringLiteral("The farm folder %1 cannot be written: the folder does not exist.")
                                     .arg(QDir::toNativeSeparators(gone)));
    }
};

BRINDLEWICK_TEST_CLASS(SingleCopyLockTest)
#include "tst_single_copy_lock.moc"
