#include "DeadCopyLock.h"
#include "FarmFixture.h"
#include "FileSizeLimit.h"
#include "TestMain.h"

#include "platform/Database.h"
#include "platform/SingleCopyLock.h"
#include "tray/ui/TrayProgram.h"

#include <QDir>
#include <QtTest>
#include <memory>
#include <optional>

namespace {

enum class LockBlocker {
    RunningCopy,
    FolderInItsPlace,
    KilledCopyOnAFullDisk,
    UncollectedCopyOnAFullDisk,
    GuardInTheWay
};

} // namespace

Q_DECLARE_METATYPE(LockBlocker)
Q_DECLARE_METATYPE(TrayProgram::Outcome)

class TrayLockTest : public QObject {
    Q_OBJECT

private slots:
    void onlyARunningCopyEndsTheTrayQuietly_data()
    {
        QTest::addColumn<LockBlocker>("blocker");
        QTest::addColumn<QString>("message");
        QTest::addColumn<TrayProgram::Outcome>("outcome");
        QTest::newRow("another copy running") << LockBlocker::RunningCopy << QString() << TrayProgram::Outcome::Ended;
        QTest::newRow("a folder where the lock file goes")
            << LockBlocker::FolderInItsPlace << "The farm folder %1 cannot be written: the lock file could not be written."
            << TrayProgram::Outcome::Failed;
        // Taking a killed copy's lock over takes a file of its own.
        QTest::newRow("a killed copy's lock on a full disk")
            << LockBlocker::KilledCopyOnAFullDisk
            << "The farm folder %1 cannot be written: the file would be larger than the system allows."
            << TrayProgram::Outcome::Failed;
        // Its process has ended; only its parent has not collected it yet.
        QTest::newRow("an uncollected copy's lock on a full disk")
            << LockBlocker::UncollectedCopyOnAFullDisk
            << "The farm folder %1 cannot be written: the file would be larger than the system allows."
            << TrayProgram::Outcome::Failed;
        // No start can take the guard beside a killed copy's lock.
        QTest::newRow("a folder where the guard of a killed copy's lock goes")
            << LockBlocker::GuardInTheWay
            << "The file %1/wicktray.lock.rmlock is in the way of every start: it is a folder, not a file, and no "
               "start that runs holds it.\r\nRemove that file, then start again."
            << TrayProgram::Outcome::Failed;
    }
    void onlyARunningCopyEndsTheTrayQuietly()
    {
        QFETCH(LockBlocker, blocker);
        QFETCH(QString, message);
        QFETCH(TrayProgram::Outcome, outcome);
        FarmFixture farm;
        QVERIFY(farm.ok());
        db::run(QStringLiteral("INSERT INTO tblEvent (EventText, EventDate, RemindDate) VALUES ('Farrier', ?, ?)"),
                {QStringLiteral("2026-12-20"), db::toDbDate(FarmFixture::today())});
        SingleCopyLock running(farm.folder(), QStringLiteral("wicktray"));
        const UncollectedCopy uncollected;
        if (blocker == LockBlocker::RunningCopy)
            QVERIFY(running.acquire());
        else if (blocker == LockBlocker::FolderInItsPlace)
            QVERIFY(QDir().mkpath(farm.path(QStringLiteral("wicktray.lock"))));
        else if (blocker == LockBlocker::KilledCopyOnAFullDisk)
            QVERIFY(leaveLockOfADeadCopy(farm.folder(), QStringLiteral("wicktray")));
        else if (blocker == LockBlocker::UncollectedCopyOnAFullDisk)
            QVERIFY(uncollected.leaveLock(farm.folder(), QStringLiteral("wicktray")));
        else
            QVERIFY(leaveLockOfADeadCopy(farm.folder(), QStringLiteral("wicktray"))
                    && QDir().mkpath(farm.path(QStringLiteral("wicktray.lock.rmlock"))));

        TrayProgram tray(farm.shell, farm.dialogs, farm.clock, farm.folder());
        std::optional<FileSizeLimit> fullDisk;
        if (blocker == LockBlocker::KilledCopyOnAFullDisk || blocker == LockBlocker::UncollectedCopyOnAFullDisk) {
            fullDisk.emplace(0);
            QVERIFY(fullDisk->ok());
        }
        QCOMPARE(tray.start(true), outcome);
        fullDisk.reset();

        QVERIFY(!tray.icon());
        if (message.isEmpty()) {
            QVERIFY(farm.dialogs.shown().isEmpty());
        } else {
            QCOMPARE(farm.dialogs.messageTexts(), QStringList{message.arg(QDir::toNativeSeparators(farm.folder()))});
            QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        }
        // The reminder is left for a copy that runs.
        QVERIFY(!db::scalar(QStringLiteral("SELECT RemindDate FROM tblEvent")).isNull());
    }
};

BRINDLEWICK_TEST_CLASS(TrayLockTest)
#include "tst_tray_lock.moc"
