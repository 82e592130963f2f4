/*
 * Tests how the tray program's start reacts to things that block its single-copy lock file or the
 * database's journal, and how the "Check for Reminders" action reacts to a journal blocked after
 * the start. Each data row of the first test sets up one blocker in a fresh farm folder that holds
 * a reminder due today. It then starts the tray and compares the outcome, whether an icon exists
 * and the dialog texts. Finally it checks whether the reminder was shown and cleared, or left for
 * a later copy. The second test puts a pipe where the journal goes once the tray runs, then
 * triggers the check action.
 */
#include "AnotherUsersLock.h"
#include "FarmFixture.h"
#include "FileSizeLimit.h"
#include "Racer.h"
#include "TestMain.h"

#include "platform/Database.h"
#include "platform/SingleCopyLock.h"
#include "tray/ui/TrayProgram.h"

#include <QDir>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QtTest>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each value names one thing set up before the start; the data function adds one row per value,
// and adds some rows only when the running user allows that setup.
enum class LockBlocker {
    RunningCopy, AnotherUsersCopy, KilledCopy, FolderInItsPlace, PipeInItsPlace, FullDisk, PipeForTheJournal,
    AnotherUsersJournal
};

// How a check of the reminders that failed begins.
const QString NotChecked = QStringLiteral("Brindlewick could not check for reminders.\r\n");

// Path where SQLite's rollback journal for the farm's database file sits, beside that file in the
// farm folder.
QString journalOf(const FarmFixture& farm)
{
    return farm.path(QStringLiteral("BrindlewickProgram97.db-journal"));
}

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
        // An empty message means no dialog may be shown at all.
        QTest::newRow("another copy running") << LockBlocker::RunningCopy << QString() << TrayProgram::Outcome::Ended;
        // Without a way to make another user's lock, this row is left out rather than failing.
        if (AnotherUsersLock::canBeMade())
            QTest::newRow("another user's copy running")
                << LockBlocker::AnotherUsersCopy
                << "Brindlewick's reminders already run on this farm as nobody (process 4242).\r\n"
                   "One copy at a time shows them: start them again once that copy has ended."
                << TrayProgram::Outcome::Failed;
        // The killed child leaves its lock behind, yet the start must go on and show the reminder.
        QTest::newRow("a killed copy's lock") << LockBlocker::KilledCopy << QString() << TrayProgram::Outcome::Running;
        const QString inTheWay =
            QStringLiteral("The file %1/wicktray.lock is in the way of every start: %2.\r\nRemove that file, then start again.");
        QTest::newRow("a folder where the lock file goes")
            << LockBlocker::FolderInItsPlace << inTheWay.arg("%1", "it is a folder, not a file")
            << TrayProgram::Outcome::Failed;
        QTest::newRow("a pipe where the lock file goes")
            << LockBlocker::PipeInItsPlace << inTheWay.arg("%1", "it is a pipe, not a file")
            << TrayProgram::Outcome::Failed;
        QTest::newRow("a full disk")
            << LockBlocker::FullDisk
            << "The farm folder %1 cannot be written: the file would be larger than the system allows."
            << TrayProgram::Outcome::Failed;
        // What stands where the data base's journal goes is named by the
        // check of the reminders; the tray program runs on.
        const QString journalInTheWay =
            NotChecked + QStringLiteral("The file %1/BrindlewickProgram97.db-journal is in the way of every start: ");
        QTest::newRow("a pipe where the journal goes")
            << LockBlocker::PipeForTheJournal
            << journalInTheWay + QStringLiteral("it is a pipe, not a file.\r\nRemove that file, then start again.")
            << TrayProgram::Outcome::Running;
        if (::geteuid() == 0)  // only the administrator gives a file to another user
            QTest::newRow("another user's file where the journal goes")
                << LockBlocker::AnotherUsersJournal
                << journalInTheWay
                       + QStringLiteral("it belongs to the user nobody, and may hold a change to the data base beside "
                                        "it that was not finished.\r\nStart Brindlewick once as that user, so "
                                        "that SQLite finishes or undoes that change, then start again.")
                << TrayProgram::Outcome::Running;
    }
    void onlyARunningCopyEndsTheTrayQuietly()
    {
        QFETCH(LockBlocker, blocker);
        QFETCH(QString, message);
        QFETCH(TrayProgram::Outcome, outcome);
        FarmFixture farm;
        QVERIFY(farm.ok());
        // RemindDate is today, so a start that runs shows this reminder and clears its date; rows
        // that do not run must leave it set.
        db::run(QStringLiteral("INSERT INTO tblEvent (EventText, EventDate, RemindDate) VALUES ('Farrier', ?, ?)"),
                {QStringLiteral("2026-12-20"), db::toDbDate(FarmFixture::today())});
        // Made for every row, but acquired only for RunningCopy; it then holds the lock until the
        // test ends.
        SingleCopyLock running(farm.folder(), QStringLiteral("wicktray"));
        std::optional<AnotherUsersLock> anotherUsers;
        if (blocker == LockBlocker::RunningCopy) {
            QCOMPARE(running.acquire(), SingleCopyLock::State::Held);
        } else if (blocker == LockBlocker::AnotherUsersCopy) {
            // The process number 4242 is the one the expected message names.
            anotherUsers.emplace(farm.path(QStringLiteral("wicktray.lock")), 4242);
            QVERIFY(anotherUsers->held());
        } else if (blocker == LockBlocker::KilledCopy) {
            // A child process takes the lock and reports "held"; killing it leaves the lock file
            // without its holder.
            Racer copy({QStringLiteral("lock"), farm.folder(), QStringLiteral("wicktray")});
            QCOMPARE(copy.outcome(), QStringLiteral("held"));
            copy.kill();
        } else if (blocker == LockBlocker::FolderInItsPlace) {
            QVERIFY(QDir().mkpath(farm.path(QStringLiteral("wicktray.lock"))));
        } else if (blocker == LockBlocker::PipeInItsPlace) {
            QCOMPARE(::mkfifo(QFile::encodeName(farm.path(QStringLiteral("wicktray.lock"))).constData(), 0600), 0);
        }
        const QByteArray journal = QFile::encodeName(journalOf(farm));
        if (blocker == LockBlocker::PipeForTheJournal) {
            QCOMPARE(::mkfifo(journal.constData(), 0600), 0);
        } else if (blocker == LockBlocker::AnotherUsersJournal) {
            QFile left(QFile::decodeName(journal));
            QVERIFY(left.open(QIODevice::WriteOnly));
            // Hands the empty journal file to another user and group, which only succeeds as root,
            // as the row's guard requires.
            QCOMPARE(::chown(journal.constData(), 65534, 65534), 0);
        }

        // Built before the size limit is set, so the limit affects only the start.
        TrayProgram tray(farm.shell, farm.dialogs, farm.clock, farm.folder());
        std::optional<FileSizeLimit> fullDisk;
        if (blocker == LockBlocker::FullDisk) {
            fullDisk.emplace(0);
            QVERIFY(fullDisk->ok());
        }
        QCOMPARE(tray.start(true), outcome);
        // Lifted right after the start so that the checks below can use the disk.
        fullDisk.reset();

        QCOMPARE(bool(tray.icon()), outcome == TrayProgram::Outcome::Running);
        // Only the killed-copy row runs with no message.
        if (outcome == TrayProgram::Outcome::Running && message.isEmpty()) {
            // It runs: the reminder is shown and cleared.
            QVERIFY(db::scalar(QStringLiteral("SELECT RemindDate FROM tblEvent")).isNull());
            return;
        }
        if (message.isEmpty()) {
            QVERIFY(farm.dialogs.shown().isEmpty());
        } else {
            QCOMPARE(farm.dialogs.messageTexts(),
                     QStringList{message.replace(QLatin1String("%1"), QDir::toNativeSeparators(farm.folder()))});
            QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        }
        // The reminder is left for a copy that runs, read once nothing is
        // in the way.
        QFile::remove(QFile::decodeName(journal));
        QVERIFY(!db::scalar(QStringLiteral("SELECT RemindDate FROM tblEvent")).isNull());
    }

    // What is put where the journal goes while the program runs is named
    // by "Check for Reminders", as at the start.
    void aJournalInTheWayAfterTheStartIsNamedByTheCheck()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        TrayProgram tray(farm.shell, farm.dialogs, farm.clock, farm.folder());
        // A clean start shows no dialog, so any message below comes from the check alone.
        QCOMPARE(tray.start(true), TrayProgram::Outcome::Running);
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(::mkfifo(QFile::encodeName(journalOf(farm)).constData(), 0600), 0);

        QAction* check = tray.menu()->findChild<QAction*>(QStringLiteral("mnuCheck"));
        QVERIFY(check);
        ::alarm(unsigned(Racer::PatienceMs / 1000));
        check->trigger();
        ::alarm(0);

        // Unlike the start's message, this one names the journal's full native path through arg.
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{NotChecked
                             + QStringLiteral("The file %1 is in the way of every start: it is a pipe, not a file.\r\n"
                                              "Remove that file, then start again.")
                                   .arg(QDir::toNativeSeparators(journalOf(farm)))});
        QVERIFY(tray.checkFailed());
        // Also proves the pipe was still in place after the check.
        QVERIFY(QFile::remove(journalOf(farm)));
    }
};

BRINDLEWICK_TEST_CLASS(TrayLockTest)
#include "tst_tray_lock.moc"
