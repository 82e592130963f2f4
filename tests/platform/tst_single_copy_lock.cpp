#include "DeadCopyLock.h"
#include "Racer.h"
#include "TestMain.h"

#include "platform/SingleCopyLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

const QString Program = QStringLiteral("brindlewick");

QString lockFileIn(const QString& folder)
{
    return QDir(folder).filePath(Program + QStringLiteral(".lock"));
}

} // namespace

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
        SingleCopyLock starting(dir.path(), Program, std::chrono::hours(1));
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
