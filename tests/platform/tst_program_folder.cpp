#include "Racer.h"
#include "ScopedEnvironment.h"
#include "TestMain.h"

#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/MoveIn.h"
#include "platform/ProgramFolder.h"
#include "platform/WriteProblem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using programfolder::Outcome;
using programfolder::Step;

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Puts the entries in the folder; a name ending in / is a folder. Each is
// an hour old, as what a start stopped long ago left.
bool put(const QString& folder, const QStringList& entries)
{
    for (const QString& entry : entries) {
        const QString path = QDir(folder).filePath(entry);
        QFile file(path);
        const bool made = entry.endsWith(QLatin1Char('/')) ? QDir(folder).mkpath(entry) : file.open(QIODevice::WriteOnly);
        if (!made)
            return false;
        file.close();
        const timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), hourAgo, 0) != 0)
            return false;
    }
    return true;
}

bool isThere(const QString& path)
{
    struct stat found {};
    return ::lstat(QFile::encodeName(path).constData(), &found) == 0;
}

ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A whole farm: its data base reads as one, nothing of a fill is left.
bool holdsWholeFarm(const QString& folder)
{
    if (!QFile::exists(QDir(folder).filePath(QStringLiteral("BoardingContract.rtf"))))
        return false;
    // The fill's guard stays where a start was killed holding it.
    const QStringList left = entriesOf(folder).filter(QStringLiteral(".brindlewick-"));
    if (!left.isEmpty() && left != QStringList{QStringLiteral(".brindlewick-fill.lock")})
        return false;
    const db::SideConnection made(appfolder::databasePath(folder), db::SideConnection::Mode::ReadOnly);
    return appfolder::holdsFarm(made.connection());
}

mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 07777;
}

// How a folder is found before a first start.
enum class Found { Missing, Empty, MountedDisk, Unfinished };
// What fails during a fill.
enum class Failing { Move, Sync };

QString prepared(const QTemporaryDir& dir, Found found)
{
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("farm"));
    if (found != Found::Missing)
        QDir().mkpath(folder);
    if (found == Found::MountedDisk)
        put(folder, {QStringLiteral("lost+found/")});
    if (found == Found::Unfinished) // a stopped fill: marked, and its first file moved up
        put(folder, {QStringLiteral(".brindlewick-unfinished"), QStringLiteral("Arival.rtf")});
    return folder;
}

} // namespace

Q_DECLARE_METATYPE(Found)
Q_DECLARE_METATYPE(Failing)

class ProgramFolderTest : public QObject {
    Q_OBJECT

private slots:
    // A folder that is there is filled only when it holds nothing a farm
    // could have left: it was made before the first start, is a disk's
    // mount point, or holds only what the programs' starts leave.
    void aFolderIsFilledOnlyWhenItHoldsNothing_data()
    {
        QTest::addColumn<QStringList>("held");  // a name ending in / is a folder
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QStringList>("kept");  // what is there after it, beside a farm's files
        QTest::newRow("nothing") << QStringList{} << true << QStringList{};
        QTest::newRow("a mounted disk's lost+found")
            << QStringList{"lost+found/"} << true << QStringList{"lost+found"};
        QTest::newRow("what desktops and systems leave on a disk")
            << QStringList{"lost+found/", ".Trash-1000/", ".Trash-0/a", "System Volume Information/"} << true
            << QStringList{".Trash-0", ".Trash-1000", "System Volume Information", "lost+found"};
        QTest::newRow("what a stopped start left")
            << QStringList{".brindlewick-unfinished", ".brindlewick-new/Arival.rtf"} << true << QStringList{};
        QTest::newRow("the programs' locks")
            << QStringList{"brindlewick.lock", "wicktray.lock", "brindlewick-screensaver.lock", ".brindlewick-fill.lock"}
            << true << QStringList{"brindlewick-screensaver.lock", "brindlewick.lock", "wicktray.lock"};
        QTest::newRow("another program's lock") << QStringList{"other.lock"} << false << QStringList{"other.lock"};
        QTest::newRow("an older version's guard") << QStringList{"brindlewick.lock.rmlock"} << false
                                                  << QStringList{"brindlewick.lock.rmlock"};
        QTest::newRow("a document") << QStringList{"Notes.txt"} << false << QStringList{"Notes.txt"};
        QTest::newRow("a hidden file") << QStringList{".keep"} << false << QStringList{".keep"};
        QTest::newRow("a folder") << QStringList{"Pictures/"} << false << QStringList{"Pictures"};
        QTest::newRow("a waste basket by another name") << QStringList{".Trash-x/"} << false
                                                        << QStringList{".Trash-x"};
        QTest::newRow("a user's folder named like staging")
            << QStringList{".brindlewick-newsletter/May.txt"} << false << QStringList{".brindlewick-newsletter"};
        QTest::newRow("a document beside what a stopped start left")
            << QStringList{".brindlewick-unfinished", ".brindlewick-new/Arival.rtf", "Notes.txt"} << true
            << QStringList{"Notes.txt"};
    }
    void aFolderIsFilledOnlyWhenItHoldsNothing()
    {
        QFETCH(QStringList, held);
        QFETCH(bool, filled);
        QFETCH(QStringList, kept);
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("farm"));
        QVERIFY(QDir().mkpath(folder));
        for (const QString& entry : held)
            QVERIFY(QDir().mkpath(QFileInfo(QDir(folder).filePath(entry)).path()) && put(folder, {entry}));
        QCOMPARE(programfolder::holdsNothing(folder), filled && !held.contains(QStringLiteral("Notes.txt")));
        const programfolder::Made made = appfolder::ensure(folder);
        QVERIFY2(made.ready(), qPrintable(made.why));
        QCOMPARE(QFile::exists(appfolder::databasePath(folder)), filled);
        if (filled) {
            QVERIFY(holdsWholeFarm(folder));
            for (const QString& entry : kept)
                QVERIFY2(isThere(QDir(folder).filePath(entry)), qPrintable(entry));
        } else {
            QCOMPARE(entriesOf(folder), kept);
            for (const QString& entry : held)
                QVERIFY2(isThere(QDir(folder).filePath(entry)), qPrintable(entry));
        }
    }

    // What stands where a fill stages its files, and no start's mark proves
    // a start's, is the user's: left as it is, a link never followed. Where
    // the folder is to be filled, or a stopped start's mark is there, it is
    // named as in the way.
    void whatStandsWhereStagingGoesIsKept_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<QString>("folder");
        for (const char* thing : {"a link", "a link to nowhere", "a folder", "a file"})
            for (const char* folder : {"empty", "a farm in use", "marked"})
                if (QByteArray(folder) != "marked" || QByteArray(thing) != "a folder")
                    QTest::addRow("%s, %s", thing, folder) << thing << folder;
        if (::geteuid() == 0)  // only the administrator gives a folder to another user
            for (const char* folder : {"empty", "marked"})
                QTest::addRow("another user's folder, %s", folder) << "another user's folder" << folder;
    }
    void whatStandsWhereStagingGoesIsKept()
    {
        QFETCH(QString, thing);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString farm = prepared(dir, Found::Empty);
        const QString documents = QDir(dir.path()).filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents) && put(documents, {QStringLiteral("letter.txt"), QStringLiteral("Old/")}));
        if (folder == QLatin1String("a farm in use"))
            QVERIFY(appfolder::ensure(farm).ready());
        else if (folder == QLatin1String("marked"))
            QVERIFY(put(farm, {QStringLiteral(".brindlewick-unfinished")}));
        const QString staging = QDir(farm).filePath(QStringLiteral(".brindlewick-new"));
        if (thing == QLatin1String("a link"))
            QVERIFY(QFile::link(documents, staging));
        else if (thing == QLatin1String("a link to nowhere"))
            QVERIFY(QFile::link(QDir(dir.path()).filePath(QStringLiteral("gone")), staging));
        else if (thing == QLatin1String("another user's folder"))
            QVERIFY(QDir(farm).mkdir(QStringLiteral(".brindlewick-new")) && put(farm, {".brindlewick-new/May.txt"})
                    && ::chown(QFile::encodeName(staging).constData(), 65534, 65534) == 0);
        else if (thing == QLatin1String("a folder"))
            QVERIFY(QDir(farm).mkdir(QStringLiteral(".brindlewick-new"))
                    && put(farm, {QStringLiteral(".brindlewick-new/May.txt")}));
        else
            QVERIFY(put(farm, {QStringLiteral(".brindlewick-new")}));
        const ino_t before = inodeOf(staging);

        const programfolder::Made made = appfolder::ensure(farm);

        if (folder != QLatin1String("a farm in use")) {
            QCOMPARE(made.outcome, Outcome::Failed);
            QCOMPARE(made.why, QStringLiteral("%1 is in the way: no start made it, so it is left as it is; move it "
                                              "elsewhere, then start again").arg(QDir::toNativeSeparators(staging)));
        } else {
            QVERIFY2(made.ready(), qPrintable(made.why));
        }
        QCOMPARE(QFile::exists(appfolder::databasePath(farm)), folder == QLatin1String("a farm in use"));
        QVERIFY(isThere(staging));
        QCOMPARE(inodeOf(staging), before);
        if (thing.endsWith(QLatin1String("folder")))
            QVERIFY(isThere(QDir(staging).filePath(QStringLiteral("May.txt"))));
        QCOMPARE(entriesOf(documents), (QStringList{QStringLiteral("Old"), QStringLiteral("letter.txt")}));
    }

    // A folder the user reached through a link (to keep the farm on another
    // disk), or below one, is made whole where the link leads, synced as any
    // other.
    void aFolderReachedThroughALinkIsMadeWhole_data()
    {
        QTest::addColumn<QString>("given");  // <link> leads to <disk>, an empty folder
        QTest::addColumn<QString>("made");
        QTest::newRow("the folder is a link") << "<link>" << "<disk>";
        QTest::newRow("a link above it") << "<link>/farm" << "<disk>/farm";
    }
    void aFolderReachedThroughALinkIsMadeWhole()
    {
        QFETCH(QString, given);
        QFETCH(QString, made);
        QTemporaryDir dir;
        const QString disk = QDir(dir.path()).filePath(QStringLiteral("disk"));
        const QString link = QDir(dir.path()).filePath(QStringLiteral("farm link"));
        QVERIFY(QDir().mkdir(disk) && QFile::link(disk, link));
        given.replace(QLatin1String("<link>"), link);
        made.replace(QLatin1String("<disk>"), disk);
        SingleCopyLock lock(given, QStringLiteral("brindlewick"));
        const programfolder::Made claimed = appfolder::claim(given, lock);
        QVERIFY2(claimed.ready(), qPrintable(claimed.why));
        QVERIFY(holdsWholeFarm(made));
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(isThere(QDir(made).filePath(QStringLiteral("brindlewick.lock"))));
    }

    // The copy that makes a farm holds its program's lock from before the
    // fill: no second copy can come to run on the farm meanwhile.
    void aClaimHoldsTheLockFromBeforeTheFill()
    {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("farm"));
        Racer first({QStringLiteral("farm"), folder, QStringLiteral("--claim"), QStringLiteral("--hold-at"),
                     QStringLiteral("marked")});
        QCOMPARE(first.nextSaid(), QStringLiteral("at marked"));
        SingleCopyLock second(folder, QStringLiteral("brindlewick"));
        QCOMPARE(second.acquire(), SingleCopyLock::State::HeldByAnother);
        first.letGo();
        QCOMPARE(first.outcome(), QStringLiteral("ready"));
        QCOMPARE(second.acquire(), SingleCopyLock::State::HeldByAnother);
        first.end();
        QCOMPARE(second.acquire(), SingleCopyLock::State::Held);
        QVERIFY(holdsWholeFarm(folder));
    }

    // A claim that fails lets go of its lock and takes away the folder it
    // made; one whose lock another copy holds changes nothing.
    void aClaimThatFailsLeavesTheFolderAsFound_data()
    {
        QTest::addColumn<Found>("found");
        QTest::addColumn<bool>("heldByAnother");
        QTest::newRow("missing, the fill failing") << Found::Missing << false;
        QTest::newRow("empty, the fill failing") << Found::Empty << false;
        QTest::newRow("empty, another copy holding it") << Found::Empty << true;
    }
    void aClaimThatFailsLeavesTheFolderAsFound()
    {
        QFETCH(Found, found);
        QFETCH(bool, heldByAnother);
        QTemporaryDir dir;
        const QString folder = prepared(dir, found);
        SingleCopyLock running(folder, QStringLiteral("brindlewick"));
        if (heldByAnother)
            QCOMPARE(running.acquire(), SingleCopyLock::State::Held);
        const QStringList before = entriesOf(folder);
        SingleCopyLock lock(folder, QStringLiteral("brindlewick"));
        const auto failing = [](const QSqlDatabase&) { throw db::DbError("no room"); };
        const programfolder::Made made = appfolder::claim(folder, lock, failing);
        QCOMPARE(made.outcome, heldByAnother ? Outcome::InUse : Outcome::Failed);
        QVERIFY(!lock.held());
        QCOMPARE(QFileInfo::exists(folder), found != Found::Missing);
        QCOMPARE(entriesOf(folder), before);
    }

    void aFileInTheFoldersPlaceIsNoFolder()
    {
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("plain"));
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        const programfolder::Made made = appfolder::ensure(file);
        QCOMPARE(made.outcome, Outcome::Failed);
        QCOMPARE(made.why, QStringLiteral("it is a file, not a folder"));
    }

    void aLinkToNowhereIsNamed()
    {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("farm"));
        const QString nowhere = QDir(dir.path()).filePath(QStringLiteral("gone"));
        QVERIFY(QFile::link(nowhere, folder));
        const programfolder::Made made = appfolder::ensure(folder);
        QCOMPARE(made.outcome, Outcome::Failed);
        QCOMPARE(made.why, QStringLiteral("%1 is a link to %2, which is not there")
                               .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(nowhere)));
        QVERIFY(!isThere(nowhere));
    }

    // A folder whose entries its user may not list cannot be told empty:
    // it is said so, and nothing is written in it. The administrator lists
    // every folder, so the start runs as another user where the test can
    // start one.
    void aFolderThatCannotBeListedIsNamed()
    {
        QTemporaryDir dir;
        const QString folder = prepared(dir, Found::Empty);
        const bool asAnother = Racer::canSwitchUser();
        if (asAnother)
            QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0
                    && ::chmod(QFile::encodeName(dir.path()).constData(), 0711) == 0);
        QVERIFY(QFile::setPermissions(folder, QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        Racer start({QStringLiteral("farm"), folder, QStringLiteral("--claim")},
                    asAnother ? Racer::As::AnotherUser : Racer::As::ThisUser);
        QCOMPARE(start.outcome(), QStringLiteral("unreadable permission denied"));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(entriesOf(folder), QStringList());
    }

    // A delivered file that cannot be written fails the fill, which leaves
    // the folder as it was found.
    void aDeliveredFileNotWrittenFailsTheFill()
    {
        QTemporaryDir dir;
        const QString folder = prepared(dir, Found::Empty);
        // Made while the data base is, so the delivered file finds its place taken.
        const auto takePlace = [](const QSqlDatabase& made) {
            QDir(QFileInfo(made.databaseName()).path()).mkdir(QStringLiteral("Chart.rtf"));
        };
        const programfolder::Made made = appfolder::ensure(folder, takePlace);
        QCOMPARE(made.outcome, Outcome::Failed);
        QCOMPARE(made.why, writeproblem::reasonOf(EEXIST));
        QCOMPARE(entriesOf(folder), QStringList());
        QVERIFY(appfolder::ensure(folder).ready() && holdsWholeFarm(folder));
    }

    // The farm's files are its user's alone whatever the folder's mode; a
    // folder made here is too, and one the user made keeps the mode given.
    void theFarmIsItsUsersAlone_data()
    {
        QTest::addColumn<int>("folderMode");  // -1: missing
        QTest::addColumn<int>("expected");
        QTest::newRow("made by the start") << -1 << 0700;
        QTest::newRow("shared with a group") << 0750 << 0750;
        QTest::newRow("open to all") << 0777 << 0777;
    }
    void theFarmIsItsUsersAlone()
    {
        QFETCH(int, folderMode);
        QFETCH(int, expected);
        const mode_t before = ::umask(0);
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("farm"));
        if (folderMode >= 0)
            QVERIFY(::mkdir(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);
        programfolder::Options options;
        mode_t stagingMode = 07777;
        options.atStep = [&](Step step, const QString&) {
            if (step == Step::Staged)
                stagingMode = modeOf(QDir(folder).filePath(QStringLiteral(".brindlewick-new")));
        };
        const programfolder::Made made = appfolder::ensure(folder, {}, options);
        ::umask(before);
        QVERIFY2(made.ready(), qPrintable(made.why));
        QCOMPARE(int(stagingMode), 0700);
        QCOMPARE(int(modeOf(folder)), expected);
        for (const QString& entry : entriesOf(folder))
            QVERIFY2((modeOf(QDir(folder).filePath(entry)) & 077) == 0, qPrintable(entry));
    }

    // A move or a sync that fails at any step of the fill (a full disk, a
    // failing one) leaves the folder as it was found and says why; the next
    // start makes the farm.
    void aFailedStepLeavesTheFolderAsFound_data()
    {
        QTest::addColumn<Found>("found");
        QTest::addColumn<Failing>("failing");
        const std::pair<const char*, Found> founds[] = {{"missing", Found::Missing},
                                                        {"empty", Found::Empty},
                                                        {"a mounted disk", Found::MountedDisk},
                                                        {"a stopped fill's", Found::Unfinished}};
        for (const auto& [name, found] : founds) {
            QTest::addRow("%s, a move", name) << found << Failing::Move;
            QTest::addRow("%s, a sync", name) << found << Failing::Sync;
        }
    }
    void aFailedStepLeavesTheFolderAsFound()
    {
        QFETCH(Found, found);
        QFETCH(Failing, failing);
        const int error = failing == Failing::Move ? ENOSPC : EIO;
        for (int failingCall = 0;; ++failingCall) {
            QTemporaryDir dir;
            const QString folder = prepared(dir, found);
            const QStringList before = entriesOf(folder);
            const mode_t modeBefore = modeOf(folder);
            programfolder::Options options;
            bool failed = false;
            auto fails = [calls = 0, failingCall, &failed]() mutable {
                failed = failed || calls == failingCall;
                return calls++ == failingCall;
            };
            if (failing == Failing::Move)
                options.move = [fails, error](const QString& from, const QString& to) mutable {
                    return fails() ? error : movein::withoutReplacing(from, to);
                };
            else
                options.sync = [fails, error](const QString& path) mutable {
                    return fails() ? error : movein::syncToDisk(path);
                };
            const programfolder::Made made = appfolder::ensure(folder, {}, options);
            if (made.ready()) {
                // Past the last move the farm is made: what its fill could
                // not take away yet goes with the next start.
                QVERIFY(failingCall > 5);
                QVERIFY(appfolder::ensure(folder).ready() && holdsWholeFarm(folder));
                if (!failed)
                    break;
                continue;
            }
            const QByteArray at = "failing call " + QByteArray::number(failingCall);
            QVERIFY2(made.outcome == Outcome::Failed, at);
            QCOMPARE(made.why, writeproblem::reasonOf(error));
            QVERIFY2(entriesOf(folder) == before && QFileInfo::exists(folder) == (found != Found::Missing), at);
            QVERIFY2(found == Found::Missing || modeOf(folder) == modeBefore, at);
            const programfolder::Made next = appfolder::ensure(folder);
            QVERIFY2(next.ready() && holdsWholeFarm(folder), at);
        }
    }

    // A power cut leaves no file moved up but empty, nor a staging folder
    // without the mark that proves it a start's, nor a folder counted as
    // made whose moves are not on the disk: the mark is on the disk before
    // the staging folder is made, each staged file and the staging folder
    // before anything is moved up, the moves before the staging folder goes,
    // and that before the mark goes.
    void aFillIsOnTheDiskBeforeItCountsAsMade()
    {
        QTemporaryDir dir;
        const QString folder = prepared(dir, Found::Empty);
        const QString staging = QDir(folder).filePath(QStringLiteral(".brindlewick-new"));
        QStringList order;
        QStringList staged;
        programfolder::Options options;
        options.atStep = [&order](Step step, const QString& entry) {
            if (step == Step::Marked)
                order << QStringLiteral("marked");
            else if (step == Step::Staged)
                order << QStringLiteral("staged");
            else if (step == Step::Moved)
                order << QStringLiteral("moved ") + entry;
            else if (step == Step::Unmarked)
                order << QStringLiteral("unmarked");
        };
        options.sync = [&](const QString& path) {
            if (path == folder) {
                QStringList there = entriesOf(folder).filter(QRegularExpression(QStringLiteral("^\\.brindlewick-(new|unfinished)$")));
                order << QStringLiteral("sync folder: ") + there.join(QLatin1Char(' '));
            } else if (path == staging) {
                order << QStringLiteral("sync staging");
            } else {
                staged << QFileInfo(path).fileName();
                if (!order.endsWith(QStringLiteral("sync staged files")))
                    order << QStringLiteral("sync staged files");
            }
            return movein::syncToDisk(path);
        };
        QVERIFY(appfolder::ensure(folder, {}, options).ready());
        QStringList made = entriesOf(folder);
        staged.sort();
        QCOMPARE(staged, made);
        made.removeOne(appfolder::DatabaseFileName);
        QStringList expected{QStringLiteral("sync folder: .brindlewick-unfinished"), QStringLiteral("marked"),
                             QStringLiteral("sync staged files"), QStringLiteral("sync staging"),
                             QStringLiteral("staged")};
        for (const QString& entry : made + QStringList{appfolder::DatabaseFileName})
            expected << QStringLiteral("moved ") + entry;
        expected << QStringLiteral("sync folder: .brindlewick-new .brindlewick-unfinished")
                 << QStringLiteral("sync folder: .brindlewick-unfinished") << QStringLiteral("sync folder: ")
                 << QStringLiteral("unmarked");
        QCOMPARE(order, expected);
    }

    // A start killed at any step of its fill: the next start makes the farm.
    void aStartStoppedAtAnyStepIsFinishedByTheNext_data()
    {
        QTest::addColumn<Found>("found");
        QTest::newRow("missing") << Found::Missing;
        QTest::newRow("empty") << Found::Empty;
    }
    void aStartStoppedAtAnyStepIsFinishedByTheNext()
    {
        QFETCH(Found, found);
        for (int stopAt = 0;; ++stopAt) {
            QTemporaryDir dir;
            const QString folder = prepared(dir, found);
            Racer start({QStringLiteral("farm"), folder, QStringLiteral("--stop-at"), QString::number(stopAt)});
            if (!start.killed()) {
                QVERIFY(stopAt > 5);
                break;
            }
            const programfolder::Made next = appfolder::ensure(folder);
            QVERIFY2(next.ready() && holdsWholeFarm(folder), qPrintable(QStringLiteral("stopped at %1").arg(stopAt)));
            // Nor is the guard it held left for good.
            QVERIFY2(!isThere(QDir(folder).filePath(QStringLiteral(".brindlewick-fill.lock"))),
                     qPrintable(QStringLiteral("stopped at %1").arg(stopAt)));
        }
    }

    // A start that meets another's fill waits for it and uses what it made,
    // also where a rename would replace what is there.
    void aSecondStartWaitsForTheFill_data()
    {
        QTest::addColumn<QString>("heldAt");
        QTest::addColumn<bool>("plainRename");
        for (const bool plain : {false, true}) {
            const char* how = plain ? ", renames replace" : "";
            QTest::addRow("staged%s", how) << "staged" << plain;
            QTest::addRow("marked%s", how) << "marked" << plain;
            QTest::addRow("moving%s", how) << "moved Arival.rtf" << plain;
        }
    }
    void aSecondStartWaitsForTheFill()
    {
        QFETCH(QString, heldAt);
        QFETCH(bool, plainRename);
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("farm"));
        const QStringList rename = plainRename ? QStringList{QStringLiteral("--plain-rename")} : QStringList{};
        Racer first(QStringList{QStringLiteral("farm"), folder, QStringLiteral("--hold-at"), heldAt} + rename);
        QCOMPARE(first.nextSaid(), QStringLiteral("at ") + heldAt);
        Racer second(QStringList{QStringLiteral("farm"), folder} + rename);
        QCOMPARE(second.nextSaid(), QStringLiteral("step waiting"));
        first.letGo();
        QCOMPARE(first.outcome(), QStringLiteral("ready"));
        const QString made = appfolder::databasePath(folder);
        const ino_t madeFirst = inodeOf(made);
        {
            const db::SideConnection firstCopy(made, db::SideConnection::Mode::ReadWrite);
            db::run(firstCopy.connection(), QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES ('First')"));
        }
        QCOMPARE(second.outcome(), QStringLiteral("ready"));
        // Read afresh: a connection open before would still read a file
        // renamed over.
        QCOMPARE(inodeOf(made), madeFirst);
        const db::SideConnection now(made, db::SideConnection::Mode::ReadOnly);
        QCOMPARE(db::scalar(now.connection(), QStringLiteral("SELECT OwnersName FROM tblHorseOwners")).toString(),
                 QStringLiteral("First"));
        QVERIFY(holdsWholeFarm(folder));
    }

    // A link where the data base goes (to a disk not plugged in) is never
    // replaced by a new farm's data base, whatever ways of moving a file in
    // the file system offers, also as a stopped start's fill is finished.
    void aLinkWhereTheDataBaseGoesIsKept_data()
    {
        QTest::addColumn<QString>("ways");
        QTest::newRow("all ways") << "";
        QTest::newRow("plain rename only") << "--plain-rename";
    }
    void aLinkWhereTheDataBaseGoesIsKept()
    {
        QFETCH(QString, ways);
        QTemporaryDir dir;
        const QString folder = prepared(dir, Found::Unfinished);
        const QString unplugged = dir.filePath(QStringLiteral("usb/BrindlewickProgram97.db"));
        QVERIFY(QFile::link(unplugged, appfolder::databasePath(folder)));
        Racer start(QStringList{QStringLiteral("farm"), folder} + (ways.isEmpty() ? QStringList() : QStringList{ways}));
        QCOMPARE(start.outcome(), QStringLiteral("ready"));
        QCOMPARE(QFileInfo(appfolder::databasePath(folder)).symLinkTarget(), unplugged);
    }

    void aStartThatWaitedInVainSaysSo()
    {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("farm"));
        Racer first({QStringLiteral("farm"), folder, QStringLiteral("--hold-at"), QStringLiteral("marked")});
        QCOMPARE(first.nextSaid(), QStringLiteral("at marked"));
        programfolder::Options options;
        options.wait = std::chrono::milliseconds(0);
        QCOMPARE(appfolder::ensure(folder, {}, options).outcome, Outcome::Busy);
        first.letGo();
        QCOMPARE(first.outcome(), QStringLiteral("ready"));
        QVERIFY(holdsWholeFarm(folder));
    }

    // Another user's start that fills the folder holds the fill's guard as
    // one of this user's does: this start waits for it and uses what it
    // made, and never names that guard a file in the way.
    void anotherUsersFillIsWaitedFor()
    {
        if (!Racer::canSwitchUser())
            QSKIP("only the administrator starts a program as another user");
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner | QFileDevice::ExeOther));
        const QString folder = prepared(dir, Found::Empty);
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        Racer filling({QStringLiteral("farm"), folder, QStringLiteral("--hold-at"), QStringLiteral("marked")},
                      Racer::As::AnotherUser);
        QCOMPARE(filling.nextSaid(), QStringLiteral("at marked"));
        programfolder::Options options;
        options.wait = std::chrono::milliseconds(0);
        QCOMPARE(appfolder::ensure(folder, {}, options).outcome, Outcome::Busy);
        int told = 0;
        options.wait = std::chrono::minutes(10);
        options.atStep = [&](programfolder::Step step, const QString&) {
            if (step == programfolder::Step::Waiting && told++ == 0)
                filling.letGo();
        };
        QCOMPARE(appfolder::ensure(folder, {}, options).outcome, Outcome::Ready);
        QCOMPARE(told, 1);
        QCOMPARE(filling.outcome(), QStringLiteral("ready"));
        QVERIFY(holdsWholeFarm(folder));
    }

    // A guard that no start holds but none can take is named at once.
    void aGuardInTheWayIsNamed()
    {
        QTemporaryDir dir;
        const QString folder = prepared(dir, Found::Empty);
        const QString guard = QDir(folder).filePath(QStringLiteral(".brindlewick-fill.lock"));
        QVERIFY(QDir().mkdir(guard));
        programfolder::Options options;
        options.wait = std::chrono::hours(1);
        const programfolder::Made made = appfolder::ensure(folder, {}, options);
        QCOMPARE(made.outcome, Outcome::Blocked);
        QCOMPARE(made.why, QStringLiteral("The file %1 is in the way of every start: it is a folder, not a file.\r\n"
                                          "Remove that file, then start again.")
                               .arg(QDir::toNativeSeparators(guard)));
        QVERIFY(QDir().rmdir(guard));
        QVERIFY(appfolder::ensure(folder).ready() && holdsWholeFarm(folder));
    }

    // The path as the system reads it: each names the same folder. <top>
    // stands for a folder of the test's own, <up> for the one above it.
    void aFoldersPathIsReadAsTheSystemReadsIt_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("read");
        QTest::newRow("plain") << "<top>/herd" << "<top>/herd";
        QTest::newRow("a trailing slash") << "<top>/herd/" << "<top>/herd";
        QTest::newRow("a doubled slash") << "<top>//herd" << "<top>/herd";
        QTest::newRow("a dot") << "<top>/./herd/." << "<top>/herd";
        QTest::newRow("two dots") << "<top>/old/../herd" << "<top>/herd";
        QTest::newRow("two dots at the root") << "/..<top>/herd" << "<top>/herd";
        QTest::newRow("two dots past the top") << "<top>/../herd" << "<up>/herd";
        QTest::newRow("relative") << "herd/" << QDir::currentPath() + "/herd";
        QTest::newRow("two dots after a link") << "<top>/link/../herd" << "<top>/far/away/../herd";
        QTest::newRow("two dots after a link, relative") << "<rel>/link/../herd" << "<top>/far/away/../herd";
    }
    void aFoldersPathIsReadAsTheSystemReadsIt()
    {
        QFETCH(QString, given);
        QFETCH(QString, read);
        const QTemporaryDir dir;
        const QString top = QFileInfo(dir.path()).canonicalFilePath();
        // <top>/link leads to <top>/far/away, whose folder above is <top>/far.
        QVERIFY(QDir(top).mkpath(QStringLiteral("far/away")));
        QVERIFY(QFile::link(QDir(top).filePath(QStringLiteral("far/away")), QDir(top).filePath(QStringLiteral("link"))));
        const auto named = [&top](QString path) {
            return path.replace(QLatin1String("<top>"), top)
                .replace(QLatin1String("<rel>"), QDir::current().relativeFilePath(top))
                .replace(QLatin1String("<up>"), QFileInfo(top).path());
        };
        QCOMPARE(programfolder::pathOf(named(given)), QDir::cleanPath(named(read)));
    }

    void aFolderNamedWithATrailingSlashIsMade()
    {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("farm"));
        ScopedEnvironment home("BRINDLEWICK_HOME", (folder + QStringLiteral("//")).toLocal8Bit());
        QCOMPARE(appfolder::defaultPath(), folder);
        // ".." after a link takes the folder above the one the link leads to.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("far/away")));
        QVERIFY(QFile::link(QDir(dir.path()).filePath(QStringLiteral("far/away")), folder + QStringLiteral("-link")));
        home.set("BRINDLEWICK_HOME", QFile::encodeName(folder + QStringLiteral("-link/../herd/")));
        QCOMPARE(appfolder::defaultPath(), QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/far/herd"));
        home.set("BRINDLEWICK_HOME", QFile::encodeName(folder));
        QVERIFY(appfolder::ensure(folder + QStringLiteral("/")).ready());
        QCOMPARE(int(modeOf(folder)), 0700);
        QVERIFY(holdsWholeFarm(folder));
    }

    // A sync says what the system refused: the fill fails on it rather than
    // count unsynced files as made. A link is not followed.
    void aSyncSaysWhatTheSystemRefused()
    {
        QTemporaryDir dir;
        QVERIFY(put(dir.path(), {QStringLiteral("file"), QStringLiteral("folder/")}));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("file")), dir.filePath(QStringLiteral("link"))));
        QCOMPARE(movein::syncToDisk(dir.filePath(QStringLiteral("file"))), 0);
        QCOMPARE(movein::syncToDisk(dir.filePath(QStringLiteral("folder"))), 0);
        QCOMPARE(movein::syncToDisk(dir.filePath(QStringLiteral("link"))), ELOOP);
        QCOMPARE(movein::syncToDisk(dir.filePath(QStringLiteral("gone"))), ENOENT);
        QCOMPARE(movein::syncToDisk(QStringLiteral("/dev/null")), EINVAL);  // what cannot be synced
    }

    // A file is moved in only where nothing is, whatever the file system
    // offers.
    void aMoveNeverReplaces_data()
    {
        QTest::addColumn<bool>("plainRename");
        QTest::newRow("all ways") << false;
        QTest::newRow("plain rename only") << true;
    }
    void aMoveNeverReplaces()
    {
        QFETCH(bool, plainRename);
        const movein::Ways ways = plainRename ? movein::Ways::PlainRenameOnly : movein::Ways::All;
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const auto write = [&folder](const QString& name, const QByteArray& text) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        };
        QVERIFY(write(QStringLiteral("new"), "new") && write(QStringLiteral("there"), "there"));
        QCOMPARE(movein::withoutReplacing(folder.filePath("new"), folder.filePath("there"), ways), EEXIST);
        QFile there(folder.filePath(QStringLiteral("there")));
        QVERIFY(there.open(QIODevice::ReadOnly));
        QCOMPARE(there.readAll(), QByteArray("there"));
        QCOMPARE(movein::withoutReplacing(folder.filePath("new"), folder.filePath("moved"), ways), 0);
        QCOMPARE(entriesOf(dir.path()), (QStringList{QStringLiteral("moved"), QStringLiteral("there")}));
        QCOMPARE(movein::withoutReplacing(folder.filePath("gone"), folder.filePath("other"), ways), ENOENT);
    }
};

BRINDLEWICK_TEST_CLASS(ProgramFolderTest)
#include "tst_program_folder.moc"
