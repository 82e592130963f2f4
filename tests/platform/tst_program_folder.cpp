#include "Racer.h"
#include "ScopedEnvironment.h"
#include "TestMain.h"

#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/MoveIn.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

namespace {

using programfolder::Outcome;

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Puts the entries in the folder; a name ending in / is a folder.
bool put(const QString& folder, const QStringList& entries)
{
    for (const QString& entry : entries) {
        const bool made = entry.endsWith(QLatin1Char('/')) ? QDir(folder).mkpath(entry)
                                                           : QFile(QDir(folder).filePath(entry)).open(QIODevice::WriteOnly);
        if (!made)
            return false;
    }
    return true;
}

// A whole farm: its data base reads as one, nothing of a fill is left.
bool holdsWholeFarm(const QString& folder)
{
    if (!QFile::exists(QDir(folder).filePath(QStringLiteral("BoardingContract.rtf"))))
        return false;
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
        QTest::newRow("nothing") << QStringList{} << true;
        QTest::newRow("a mounted disk's lost+found") << QStringList{"lost+found/"} << true;
        QTest::newRow("what a stopped start left") << QStringList{".brindlewick-new/", ".brindlewick-new-farm-1/"}
                                                   << true;
        QTest::newRow("the programs' locks")
            << QStringList{"brindlewick.lock", "wicktray.lock", "brindlewick-screensaver.lock",
                           "brindlewick.lock.rmlock", ".brindlewick-fill.lock"}
            << true;
        QTest::newRow("another program's lock") << QStringList{"other.lock"} << false;
        QTest::newRow("a document") << QStringList{"Notes.txt"} << false;
        QTest::newRow("a hidden file") << QStringList{".keep"} << false;
        QTest::newRow("a folder") << QStringList{"Pictures/"} << false;
    }
    void aFolderIsFilledOnlyWhenItHoldsNothing()
    {
        QFETCH(QStringList, held);
        QFETCH(bool, filled);
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("farm"));
        QVERIFY(QDir().mkpath(folder) && put(folder, held));
        QCOMPARE(programfolder::holdsNothing(folder), filled);
        const programfolder::Made made = appfolder::ensure(folder);
        QVERIFY2(made.ready(), qPrintable(made.why));
        QCOMPARE(QFile::exists(appfolder::databasePath(folder)), filled);
        QCOMPARE(entriesOf(folder).filter(QStringLiteral(".brindlewick-new")), QStringList());
        if (filled)
            QVERIFY(holdsWholeFarm(folder));
        else
            QCOMPARE(entriesOf(folder).size(), held.size());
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
        const programfolder::Made made = appfolder::ensure(folder);
        ::umask(before);
        QVERIFY2(made.ready(), qPrintable(made.why));
        QCOMPARE(int(modeOf(folder)), expected);
        for (const QString& entry : entriesOf(folder))
            QVERIFY2((modeOf(QDir(folder).filePath(entry)) & 077) == 0, qPrintable(entry));
    }

    // A move that fails at any step of the fill (a full disk) leaves the
    // folder as it was found and says why; the next start makes the farm.
    void aFailedMoveLeavesTheFolderAsFound_data()
    {
        QTest::addColumn<Found>("found");
        QTest::newRow("missing") << Found::Missing;
        QTest::newRow("empty") << Found::Empty;
        QTest::newRow("a mounted disk") << Found::MountedDisk;
        QTest::newRow("a stopped fill's") << Found::Unfinished;
    }
    void aFailedMoveLeavesTheFolderAsFound()
    {
        QFETCH(Found, found);
        for (int failing = 0;; ++failing) {
            QTemporaryDir dir;
            const QString folder = prepared(dir, found);
            const QStringList before = entriesOf(folder);
            const mode_t modeBefore = modeOf(folder);
            programfolder::Options options;
            options.move = [calls = 0, failing](const QString& from, const QString& to) mutable {
                return calls++ == failing ? ENOSPC : movein::withoutReplacing(from, to);
            };
            const programfolder::Made made = appfolder::ensure(folder, {}, options);
            if (made.ready()) {  // past the last move
                QVERIFY(failing > 5);
                QVERIFY(holdsWholeFarm(folder));
                break;
            }
            const QByteArray at = "failing move " + QByteArray::number(failing);
            QVERIFY2(made.outcome == Outcome::Failed, at);
            QCOMPARE(made.why, QStringLiteral("the disk is full"));
            QVERIFY2(entriesOf(folder) == before && QFileInfo::exists(folder) == (found != Found::Missing), at);
            QVERIFY2(found == Found::Missing || modeOf(folder) == modeBefore, at);
            const programfolder::Made next = appfolder::ensure(folder);
            QVERIFY2(next.ready() && holdsWholeFarm(folder), at);
        }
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
        const QFileInfo made(appfolder::databasePath(folder));
        const db::SideConnection firstCopy(made.filePath(), db::SideConnection::Mode::ReadWrite);
        db::run(firstCopy.connection(), QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES ('First')"));
        QCOMPARE(second.outcome(), QStringLiteral("ready"));
        QCOMPARE(db::scalar(firstCopy.connection(), QStringLiteral("SELECT OwnersName FROM tblHorseOwners")).toString(),
                 QStringLiteral("First"));
        QVERIFY(holdsWholeFarm(folder));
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
        QCOMPARE(made.why, QStringLiteral("The file %1 is in the way of every start: it is a folder, not a file, and "
                                          "no start that runs holds it.\r\nRemove that file, then start again.")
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
        QTest::newRow("plain") << "<top>/farm" << "<top>/farm";
        QTest::newRow("a trailing slash") << "<top>/farm/" << "<top>/farm";
        QTest::newRow("a doubled slash") << "<top>//farm" << "<top>/farm";
        QTest::newRow("a dot") << "<top>/./farm/." << "<top>/farm";
        QTest::newRow("two dots") << "<top>/old/../farm" << "<top>/farm";
        QTest::newRow("two dots at the root") << "/..<top>/farm" << "<top>/farm";
        QTest::newRow("two dots past the top") << "<top>/../farm" << "<up>/farm";
        QTest::newRow("relative") << "farm/" << QDir::currentPath() + "/farm";
    }
    void aFoldersPathIsReadAsTheSystemReadsIt()
    {
        QFETCH(QString, given);
        QFETCH(QString, read);
        const QTemporaryDir dir;
        const QString top = QFileInfo(dir.path()).canonicalFilePath();
        const auto named = [&top](QString path) {
            return path.replace(QLatin1String("<top>"), top)
                .replace(QLatin1String("<up>"), QFileInfo(top).path());
        };
        QCOMPARE(programfolder::pathOf(named(given)), named(read));
    }

    void aFolderNamedWithATrailingSlashIsMade()
    {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("farm"));
        ScopedEnvironment home("BRINDLEWICK_HOME", (folder + QStringLiteral("//")).toLocal8Bit());
        QCOMPARE(appfolder::defaultPath(), folder);
        QVERIFY(appfolder::ensure(folder + QStringLiteral("/")).ready());
        QCOMPARE(int(modeOf(folder)), 0700);
        QVERIFY(holdsWholeFarm(folder));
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
