#include "BrokenPage.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "FullDisk.h"
#include "LeaseHolder.h"
#include "OtherWriter.h"
#include "Racer.h"
#include "TestMain.h"

#include "app/WindowCatalogue.h"
#include "common/SystemInfo.h"
#include "gui/ErrorBoundary.h"
#include "main_window/ui/MainStartUp.h"
#include "main_window/ui/MainWindow.h"
#include "main_window/Upgrade.h"
#include "platform/AppFolder.h"
#include "platform/FileLock.h"
#include "platform/Database.h"
#include "platform/Indexes.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using systeminfo::Switch;

enum class FolderFault {
    ParentIsAFile, FolderIsAFile, LockTakenByAFolder, LockTakenByAPipe, NewFolderOnAFullDisk, LockOnAFullDisk,
    GuardTakenByAFolder, BeingMadeByAnotherStart
};
enum class BrokenAt { AnEventReadByTheReminders, AnEventReadByANewIndex, TheFirstPageOfATable };
enum class FileFault { Missing, RandomBytes, Truncated, Empty, AnotherProgramsDataBase };
enum class ReadOnlyBy { FileHeader, QueryOnlyConnection };

// A farm that has run before, with the tray switched off and a reminder due
// today, so that a start-up that runs to its end shows the reminder.
void laterRunWithReminder()
{
    upgrade::run();
    systeminfo::setSwitch(Switch::FirstRun, false);
    systeminfo::setSwitch(Switch::Tray, false);
    db::run(QStringLiteral("INSERT INTO tblEvent (EventText, EventDate, RemindDate) VALUES ('Farrier', ?, ?)"),
            {QStringLiteral("2026-12-20"), db::toDbDate(FarmFixture::today())});
}

bool reminderStillDue()
{
    return !db::scalar(QStringLiteral("SELECT RemindDate FROM tblEvent WHERE EventText = 'Farrier'")).isNull();
}

// Reminders still due, read from the index alone: the events' own pages
// may be broken.
int remindersDue()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblEvent INDEXED BY idx_tblEvent_RemindDate "
                                     "WHERE RemindDate = ?"), {db::toDbDate(FarmFixture::today())}).toInt();
}

bool upgraded()
{
    return db::tableExists(QStringLiteral("tblMultiOwner"));
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Byte 18 of the header is the file's write version; SQLite opens a file
// whose write version it does not know for reading only.
void markReadOnlyInHeader(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(18));
    QCOMPARE(file.write(QByteArray(1, char(3))), 1);
}

QString withPath(const char* text, const QString& path)
{
    return QString::fromUtf8(text).arg(QDir::toNativeSeparators(path));
}

ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

bool nothingOpened(FarmFixture& farm)
{
    return farm.mainWindow().windows().loadedNames().isEmpty() && farm.shell.started.isEmpty();
}

} // namespace

Q_DECLARE_METATYPE(FolderFault)
Q_DECLARE_METATYPE(FileFault)
Q_DECLARE_METATYPE(ReadOnlyBy)
Q_DECLARE_METATYPE(BrokenAt)
Q_DECLARE_METATYPE(MainStartUp::Outcome)

class StartUpFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // The farm folder

    // A folder that could not be made, or whose lock file could not be
    // written, says why. A full disk is played by a limit on the size of the
    // files the program writes.
    void aFarmFolderThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<FolderFault>("fault");
        QTest::addColumn<QString>("message");  // <folder>: the farm folder; <notes>: the file in the way
        const QString cannotBeWritten = QStringLiteral("The farm folder <folder> cannot be written: %1.");
        const QString notMade = QStringLiteral("The farm folder <folder> could not be made: %1.");
        const QString tooLarge = QStringLiteral("the file would be larger than the system allows");
        QTest::newRow("its parent is a file")
            << FolderFault::ParentIsAFile << notMade.arg(QStringLiteral("<notes> is a file, not a folder"));
        QTest::newRow("it is a file") << FolderFault::FolderIsAFile
                                      << notMade.arg(QStringLiteral("it is a file, not a folder"));
        const QString inTheWay =
            QStringLiteral("The file <folder>/%1 is in the way of every start: %2.\r\nRemove that file, then start again.");
        QTest::newRow("a folder where the lock file goes")
            << FolderFault::LockTakenByAFolder << inTheWay.arg("brindlewick.lock", "it is a folder, not a file");
        QTest::newRow("a pipe where the lock file goes")
            << FolderFault::LockTakenByAPipe << inTheWay.arg("brindlewick.lock", "it is a pipe, not a file");
        QTest::newRow("a new folder on a full disk") << FolderFault::NewFolderOnAFullDisk << notMade.arg(tooLarge);
        QTest::newRow("the lock file on a full disk") << FolderFault::LockOnAFullDisk << cannotBeWritten.arg(tooLarge);
        // An empty folder's fill takes a guard; here no start can take it.
        QTest::newRow("a folder where the fill's guard goes")
            << FolderFault::GuardTakenByAFolder << inTheWay.arg(".brindlewick-fill.lock", "it is a folder, not a file");
        QTest::newRow("another start making the farm") << FolderFault::BeingMadeByAnotherStart
                                                       << QString::fromUtf8(MainStartUp::FolderBeingMadeText).arg(QStringLiteral("<folder>"));
    }
    void aFarmFolderThatCannotBeWrittenIsReported()
    {
        QFETCH(FolderFault, fault);
        QFETCH(QString, message);
        FarmFixture farm;
        QVERIFY(farm.ok());
        QString folder = farm.folder();
        FileLock anotherStartFilling(farm.path(QStringLiteral("new farm/.brindlewick-fill.lock")));
        if (fault == FolderFault::LockTakenByAFolder) {
            QVERIFY(QDir().mkpath(farm.path(QStringLiteral("brindlewick.lock"))));
        } else if (fault == FolderFault::LockTakenByAPipe) {
            QCOMPARE(::mkfifo(QFile::encodeName(farm.path(QStringLiteral("brindlewick.lock"))).constData(), 0600), 0);
        } else if (fault == FolderFault::NewFolderOnAFullDisk) {
            folder = farm.path(QStringLiteral("new farm"));
        } else if (fault == FolderFault::GuardTakenByAFolder || fault == FolderFault::BeingMadeByAnotherStart) {
            folder = farm.path(QStringLiteral("new farm"));
            QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral(".brindlewick-fill.lock"))));
            if (fault == FolderFault::BeingMadeByAnotherStart) {
                // Taken as another start takes it, and held for longer than
                // this start waits (not at all here).
                QVERIFY(QDir().rmdir(QDir(folder).filePath(QStringLiteral(".brindlewick-fill.lock"))));
                QCOMPARE(anotherStartFilling.take(), FileLock::State::Held);
                farm.services.startWait = std::chrono::milliseconds(0);
            }
        } else if (fault != FolderFault::LockOnAFullDisk) {
            writeFile(farm.path(QStringLiteral("notes")), "not a folder");
            folder = farm.path(fault == FolderFault::ParentIsAFile ? QStringLiteral("notes/farm")
                                                                   : QStringLiteral("notes"));
        }
        farm.services.appFolder = folder;
        const QStringList filesBefore = QDir(farm.folder()).entryList(QDir::AllEntries | QDir::Hidden);

        std::optional<FileSizeLimit> fullDisk;
        if (fault == FolderFault::NewFolderOnAFullDisk || fault == FolderFault::LockOnAFullDisk) {
            fullDisk.emplace(0);
            QVERIFY(fullDisk->ok());
        }
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::NotOpened);
        fullDisk.reset();

        QCOMPARE(farm.dialogs.shown().size(), 1);
        const auto* box = farm.dialogs.lastMessage();
        QCOMPARE(box->text, QString(message)
                                .replace(QStringLiteral("<folder>"), QDir::toNativeSeparators(folder))
                                .replace(QStringLiteral("<notes>"), QDir::toNativeSeparators(farm.path(QStringLiteral("notes")))));
        // Nothing half made is left behind.
        QCOMPARE(QDir(farm.folder()).entryList(QDir::AllEntries | QDir::Hidden), filesBefore);
        QCOMPARE(box->icon, dialogs::Icon::Critical);
        QVERIFY(nothingOpened(farm));
        QVERIFY(!upgraded());
    }

    // A disk with room for the delivered data base but not for the rows
    // its first start adds: nothing of the new farm stays, and the next
    // start, with room, makes it whole. A folder made before the first
    // start (or a disk mounted there) that holds nothing is made a farm as
    // a missing one is, and holds nothing again after the failure.
    void aNewFarmIsMadeWholeOrNotAtAll_data()
    {
        QTest::addColumn<QStringList>("there");  // the farm folder and what it holds; none: no folder
        QTest::newRow("a missing folder") << QStringList{};
        QTest::newRow("an empty folder") << QStringList{"."};
        QTest::newRow("a disk mounted as the folder") << QStringList{".", "lost+found"};
    }
    void aNewFarmIsMadeWholeOrNotAtAll()
    {
        QFETCH(QStringList, there);
        FarmFixture farm;
        QVERIFY(farm.ok());
        const QString folder = farm.path(QStringLiteral("new farm"));
        for (const QString& entry : there)
            QVERIFY(QDir(folder).mkpath(entry));
        farm.services.appFolder = folder;
        const QStringList before = entriesBelow(farm.folder());
        {
            FileSizeLimit roomForTheDeliveredOnly(QFileInfo(appfolder::databasePath(farm.folder())).size());
            QVERIFY(roomForTheDeliveredOnly.ok());
            QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::NotOpened);
        }
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The farm folder %1 could not be made: the disk could not be read or written.")
                                 .arg(QDir::toNativeSeparators(folder))});
        QCOMPARE(entriesBelow(farm.folder()), before);

        MainWindow again(farm.services);
        registerWindows(again.windows());
        QCOMPARE(again.startUp(), MainStartUp::Outcome::FirstRun);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM XXX")).toInt(), upgrade::FixedServices.size());
        QCOMPARE(farm.dialogs.messageTexts().last(), upgrade::CompleteText);
    }

    // The data base file

    // A missing file is the one case the engine's message names; a file
    // that holds no farm is named for what it is, SQLite's words beside it.
    // Either ends the program, with the file as it was.
    void aMissingOrDamagedDataBaseFileEndsTheProgram_data()
    {
        QTest::addColumn<FileFault>("fault");
        QTest::addColumn<QString>("details");  // what the details hold; none for the engine's message
        const QString noFarm = QStringLiteral("the file is damaged or does not hold the tables of a farm");
        QTest::newRow("missing") << FileFault::Missing << QString();
        QTest::newRow("random bytes") << FileFault::RandomBytes << "file is not a database";
        QTest::newRow("cut off halfway") << FileFault::Truncated << "";
        QTest::newRow("empty") << FileFault::Empty << noFarm;
        QTest::newRow("another program's data base") << FileFault::AnotherProgramsDataBase << noFarm;
    }
    void aMissingOrDamagedDataBaseFileEndsTheProgram()
    {
        QFETCH(FileFault, fault);
        QFETCH(QString, details);
        FarmFixture farm;
        QVERIFY(farm.ok());
        db::close();
        const QString path = appfolder::databasePath(farm.folder());
        const QByteArray whole = readFile(path);
        switch (fault) {
        case FileFault::Missing:
            QVERIFY(QFile::remove(path));
            break;
        case FileFault::RandomBytes: {
            QRandomGenerator random(97);
            QByteArray bytes(300 * 1024, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            writeFile(path, bytes);
            break;
        }
        case FileFault::Truncated:
            writeFile(path, whole.left(whole.size() / 2));
            break;
        case FileFault::Empty:
            writeFile(path, {});
            break;
        case FileFault::AnotherProgramsDataBase: {
            QVERIFY(QFile::remove(path));
            const db::SideConnection other(path, db::SideConnection::Mode::Create);
            db::run(other.connection(), QStringLiteral("PRAGMA user_version = 7"));
            break;
        }
        }
        const QByteArray before = readFile(path);

        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::NotOpened);

        QCOMPARE(farm.dialogs.shown().size(), 1);
        const auto* box = farm.dialogs.lastMessage();
        if (fault == FileFault::Missing) {
            QCOMPARE(box->text, QString::fromUtf8(MainStartUp::FailureText));
            QCOMPARE(box->title, QStringLiteral("SYSTEM OUT OF DATE"));
        } else {
            QCOMPARE(box->text, withPath(MainStartUp::DamagedText, path));
            QVERIFY2(box->details.contains(details), qPrintable(box->details));
        }
        QCOMPARE(box->icon, dialogs::Icon::Critical);
        QVERIFY(nothingOpened(farm));
        QCOMPARE(QFile::exists(path), fault != FileFault::Missing);
        QCOMPARE(readFile(path), before);
    }

    // What stands where the start writes a file by its name (the data
    // base's journal and SQLite's other files beside it, each of which must
    // be the user's own) is named before any window shows, and left as it
    // is, with what to do that loses nothing: what holds no data may be
    // removed, a journal that may hold a change SQLite has not finished is
    // kept.
    void aFileInTheWayOfTheStartIsNamed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("thing");
        QTest::addColumn<QString>("why");  // <farm> stands for the farm folder
        QTest::addColumn<QString>("advice");
        const QString remove = QStringLiteral("Remove that file, then start again.");
        const QString change =
            QStringLiteral(", and may hold a change to the data base beside it that was not finished");
        const QString journal = QStringLiteral("BrindlewickProgram97.db-journal");
        QTest::newRow("a pipe where the journal goes") << journal << "pipe" << "it is a pipe, not a file" << remove;
        QTest::newRow("a folder where the journal goes")
            << journal << "folder" << "it is a folder, not a file" << remove;
        QTest::newRow("a link to a file where the journal goes")
            << journal << "link to a file" << "it is a link, not a file" << remove;
        QTest::newRow("a second name of the user's file where the journal goes")
            << journal << "hard link" << "it is a hard link to another file" + change
            << "Make it a file of its own, keeping what it holds: copy it to a new name, move the copy over it, then "
               "start again.";
        if (::geteuid() == 0)  // only the administrator gives a file to another user
            QTest::newRow("another user's file where the journal goes")
                << journal << "another user's" << "it belongs to the user nobody" + change
                << "Start Brindlewick once as that user, so that SQLite finishes or undoes that change, then start "
                   "again.";
        QTest::newRow("a pipe where the write-ahead log goes")
            << "BrindlewickProgram97.db-wal" << "pipe" << "it is a pipe, not a file" << remove;
        QTest::newRow("a pipe where its index goes")
            << "BrindlewickProgram97.db-shm" << "pipe" << "it is a pipe, not a file" << remove;
    }
    void aFileInTheWayOfTheStartIsNamed()
    {
        QFETCH(QString, file);
        QFETCH(QString, thing);
        QFETCH(QString, why);
        QFETCH(QString, advice);
        FarmFixture farm;
        QVERIFY(farm.ok());
        const QString path = farm.path(file);
        const QString notes = farm.path(QStringLiteral("notes.txt"));
        writeFile(notes, "kept");
        if (thing == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (thing == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (thing == QLatin1String("link to a file"))
            QVERIFY(QFile::link(notes, path));
        else if (thing == QLatin1String("hard link"))
            QCOMPARE(::link(QFile::encodeName(notes).constData(), QFile::encodeName(path).constData()), 0);
        else {
            writeFile(path, QByteArray());
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        const ino_t before = inodeOf(path);
        MainWindow main(farm.services);
        registerWindows(main.windows());

        QCOMPARE(main.startUp(), MainStartUp::Outcome::NotOpened);

        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The file %1 is in the way of every start: %2.\r\n%3")
                                 .arg(QDir::toNativeSeparators(path),
                                      QString(why).replace(QLatin1String("<farm>"), farm.folder()), advice)});
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QVERIFY(!main.isVisible());
        QVERIFY(main.windows().loadedNames().isEmpty() && farm.shell.started.isEmpty());
        QCOMPARE(inodeOf(path), before);
        QCOMPARE(readFile(notes), QByteArray("kept"));
    }

    // Something in the data base's place that cannot be opened is named for
    // what it is, and a folder of other files is said to hold no farm:
    // neither is sent to install anything, and what is there stays.
    void aDataBaseThatCannotBeOpenedIsNamed_data()
    {
        QTest::addColumn<QString>("inItsPlace");
        QTest::addColumn<QString>("said");  // <database>, <folder> stand for the farm's data base and folder
        const QString notOpened = QString::fromUtf8(MainStartUp::NotOpenedText)
                                      .arg(QStringLiteral("The farm data base <database> could not be opened: %1."));
        QTest::newRow("a folder") << "folder" << notOpened.arg(QStringLiteral("it is a folder, not a file"));
        QTest::newRow("a link to nowhere")
            << "link to nowhere"
            << notOpened.arg(QStringLiteral("it is a link to <folder>/unplugged.db, which does not exist"));
        QTest::newRow("a link to a folder")
            << "link to a folder"
            << notOpened.arg(QStringLiteral("it is a link to <folder>/Pictures, which is a folder, not a file"));
        // Never opened, so never waited on.
        QTest::newRow("a pipe") << "pipe" << notOpened.arg(QStringLiteral("it is a pipe, not a file"));
        // The link is the farm's, not another's file.
        QTest::newRow("a link to nowhere, and nothing else")
            << "only a link to nowhere"
            << notOpened.arg(QStringLiteral("it is a link to <folder>/unplugged.db, which does not exist"));
        QTest::newRow("only the user's own files")
            << "letters"
            << "The farm folder <folder> holds files, but no farm data base (BrindlewickProgram97.db).\r\n"
               "Set BRINDLEWICK_HOME to the folder of your farm, or to a new or empty folder for a new farm, "
               "then start Brindlewick again.";
    }
    void aDataBaseThatCannotBeOpenedIsNamed()
    {
        QFETCH(QString, inItsPlace);
        QFETCH(QString, said);
        FarmFixture farm;
        QVERIFY(farm.ok());
        db::close();
        QString folder = farm.folder();
        const QString path = appfolder::databasePath(folder);
        QVERIFY(QFile::remove(path));
        if (inItsPlace == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(QDir(path).filePath(QStringLiteral("inside"))));
        } else if (inItsPlace == QLatin1String("link to nowhere")) {
            QVERIFY(QFile::link(farm.path(QStringLiteral("unplugged.db")), path));
        } else if (inItsPlace == QLatin1String("link to a folder")) {
            QVERIFY(QDir().mkpath(farm.path(QStringLiteral("Pictures"))));
            QVERIFY(QFile::link(farm.path(QStringLiteral("Pictures")), path));
        } else if (inItsPlace == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (inItsPlace == QLatin1String("only a link to nowhere")) {
            folder = farm.path(QStringLiteral("unplugged"));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::link(QDir(folder).filePath(QStringLiteral("unplugged.db")), appfolder::databasePath(folder)));
            farm.services.appFolder = folder;
        } else {
            folder = farm.path(QStringLiteral("letters"));
            QVERIFY(QDir().mkpath(folder));
            writeFile(QDir(folder).filePath(QStringLiteral("letter.txt")), "Dear Ann,");
            farm.services.appFolder = folder;
        }
        const QFileInfo before(appfolder::databasePath(folder));

        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::NotOpened);

        QCOMPARE(farm.dialogs.shown().size(), 1);
        const auto* box = farm.dialogs.lastMessage();
        QCOMPARE(box->text, said.replace(QLatin1String("<database>"), appfolder::databasePath(folder))
                                .replace(QLatin1String("<folder>"), folder));
        QCOMPARE(box->icon, dialogs::Icon::Critical);
        QVERIFY(nothingOpened(farm));
        const QFileInfo after(appfolder::databasePath(folder));
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.exists(), before.exists());
        QCOMPARE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("letter.txt"))),
                 inItsPlace == QLatin1String("letters"));
    }

    // The start reads the farm's schema and each table's first rows, never
    // the whole file, however large the farm: a page broken further in is
    // named by the step that reads it. Once the start page shows, the
    // program runs on.
    void aPageBrokenFurtherInIsNamedByTheStepThatReadsIt_data()
    {
        QTest::addColumn<BrokenAt>("broken");
        QTest::addColumn<MainStartUp::Outcome>("outcome");
        QTest::newRow("an event due today") << BrokenAt::AnEventReadByTheReminders << MainStartUp::Outcome::Failed;
        QTest::newRow("an event, read by an index the start makes")
            << BrokenAt::AnEventReadByANewIndex << MainStartUp::Outcome::NotOpened;
        QTest::newRow("the first page of a table") << BrokenAt::TheFirstPageOfATable << MainStartUp::Outcome::NotOpened;
    }
    void aPageBrokenFurtherInIsNamedByTheStepThatReadsIt()
    {
        QFETCH(BrokenAt, broken);
        QFETCH(MainStartUp::Outcome, outcome);
        FarmFixture farm;
        QVERIFY(farm.ok());
        laterRunWithReminder();
        farmbuilder::addEvents(600, {300, FarmFixture::today()});
        indexes::ensure(QSqlDatabase::database());
        const qint64 horsesFirstPage =
            db::scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'tblHorseInfo'")).toLongLong();
        if (broken == BrokenAt::AnEventReadByANewIndex)
            db::run(QStringLiteral("DROP INDEX idx_tblEvent_RemindDate"));
        db::close();
        const QString path = appfolder::databasePath(farm.folder());
        if (broken == BrokenAt::TheFirstPageOfATable)
            QVERIFY(brokenpage::breakPage(path, horsesFirstPage));
        else
            QVERIFY(brokenpage::breakTablePageHolding(path, farmbuilder::eventText(300)));

        QCOMPARE(farm.mainWindow().startUp(), outcome);

        QCOMPARE(farm.dialogs.messageTexts(), QStringList{withPath(MainStartUp::DamagedText, path)});
        QVERIFY2(farm.dialogs.lastMessage()->details.contains(QLatin1String("malformed")),
                 qPrintable(farm.dialogs.lastMessage()->details));
        QCOMPARE(farm.mainWindow().windows().isLoaded(WindowKey::StartPage), outcome == MainStartUp::Outcome::Failed);
        // No reminder was cleared: the one before the broken page neither.
        if (broken == BrokenAt::AnEventReadByTheReminders)
            QCOMPARE(remindersDue(), 2);
    }

    // Once the start page shows, a failure of the data base is a message,
    // and the program runs on: here the disk refuses the reminders' claim,
    // the first write of the start on a farm that has run before.
    void aFailureOnceTheStartPageShowsLeavesTheProgramRunning()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        laterRunWithReminder();
        indexes::ensure(QSqlDatabase::database());
        MainStartUp::Outcome outcome;
        {
            // Room for the lock file, none for the claim's journal.
            const FileSizeLimit noRoomForTheJournal(1024);
            QVERIFY(noRoomForTheJournal.ok());
            outcome = farm.mainWindow().startUp();
        }
        QCOMPARE(outcome, MainStartUp::Outcome::Failed);
        QVERIFY(!MainStartUp::endingStatus(outcome));
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QString::fromUtf8(MainStartUp::RemindersNotShownText)
                                 .arg(QStringLiteral("The disk that holds the farm could not be read or written"))});
        QVERIFY(farm.mainWindow().windows().find(WindowKey::StartPage)->isVisible());
        QVERIFY(reminderStillDue());
    }

    // Another program writing

    void aDataBaseHeldTooLongByAnotherProgramIsBusy_data()
    {
        QTest::addColumn<bool>("upgradedBefore");
        QTest::addColumn<QString>("hold");
        QTest::newRow("old farm, another program writing") << false << "BEGIN IMMEDIATE";
        QTest::newRow("upgraded farm, another program committing") << true << "BEGIN EXCLUSIVE";
    }
    void aDataBaseHeldTooLongByAnotherProgramIsBusy()
    {
        QFETCH(bool, upgradedBefore);
        QFETCH(QString, hold);
        FarmFixture farm;
        QVERIFY(farm.ok());
        if (upgradedBefore)
            laterRunWithReminder();
        // The start-up keeps the connection already open on the farm, and
        // with it this short wait.
        db::run(QStringLiteral("PRAGMA busy_timeout = 50"));
        const db::SideConnection other(appfolder::databasePath(farm.folder()), db::SideConnection::Mode::ReadWrite);
        QSqlQuery holding(other.connection());
        QVERIFY(holding.exec(hold));

        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::NotOpened);
        QVERIFY(holding.exec(QStringLiteral("ROLLBACK")));

        QCOMPARE(farm.dialogs.shown().size(), 1);
        const auto* box = farm.dialogs.lastMessage();
        QCOMPARE(box->text, errorboundary::BusyText);
        QCOMPARE(box->icon, dialogs::Icon::Critical);
        QVERIFY2(box->details.contains(QLatin1String("locked")), qPrintable(box->details));
        QVERIFY(nothingOpened(farm));
        QCOMPARE(upgraded(), upgradedBefore);
        if (upgradedBefore)
            QVERIFY(reminderStillDue());
    }

    // A disk that takes no more under the data base stops the start-up
    // with a message that says so, and leaves the farm as it was.
    void aFullDiskUnderTheDataBaseIsNamed_data()
    {
        QTest::addColumn<bool>("full");  // else the data base's file may not grow
        QTest::addColumn<QString>("text");
        QTest::newRow("a full disk") << true << QString::fromUtf8(MainStartUp::DiskFullText);
        QTest::newRow("a file that may not grow") << false << QString::fromUtf8(MainStartUp::DiskErrorText);
    }
    void aFullDiskUnderTheDataBaseIsNamed()
    {
        QFETCH(bool, full);
        QFETCH(QString, text);
        FarmFixture farm;
        QVERIFY(farm.ok());
        const QString path = appfolder::databasePath(farm.folder());
        DiskWithoutRoom disk(full ? DiskWithoutRoom::Way::Full : DiskWithoutRoom::Way::FilesCannotGrow, path);
        QVERIFY(disk.ok());
        // The old farm's upgrade is the start-up's first write.
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::NotOpened);
        disk.end();

        QCOMPARE(farm.dialogs.messageTexts(), QStringList{text.arg(QDir::toNativeSeparators(path))});
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QVERIFY(nothingOpened(farm));
        QVERIFY(!upgraded());
    }

    void aShortWriteByAnotherProgramIsWaitedFor()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        OtherWriter other(appfolder::databasePath(farm.folder()), QStringLiteral("BEGIN EXCLUSIVE"));
        const MainStartUp::Outcome outcome = farm.mainWindow().startUp();
        other.join();

        QCOMPARE(outcome, MainStartUp::Outcome::FirstRun);
        QCOMPARE(other.waits(), 1);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{upgrade::CompleteText});
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::FirstRun));
        QVERIFY(upgraded());
        QCOMPARE(db::scalar(QStringLiteral("SELECT OwnersName FROM tblHorseOwners")).toString(),
                 QStringLiteral("Elsewhere"));
    }

    // A file server sharing the farm holds a lease on its data base: the
    // start waits for it to let go, as every program does, and the farm
    // opens to be written, without a word.
    void aDataBaseUnderALeaseOpensToBeWritten()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        upgrade::run();
        systeminfo::setSwitch(Switch::FirstRun, false);
        systeminfo::setSwitch(Switch::Tray, false);
        // A lease is taken only on a file no program has open to write.
        db::close();
        const LeaseHolder server(appfolder::databasePath(farm.folder()), LeaseHolder::Kind::Read);
        QVERIFY(server.held());

        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::Started);

        QCOMPARE(farm.dialogs.messageTexts(), QStringList());
        QVERIFY(db::takesWrites());
    }

    // Another user's copy runs on the farm: the start says so, naming them
    // and the copy's process, and makes and changes nothing in the folder.
    void anotherUsersCopyIsSaidToRun()
    {
        if (!Racer::canSwitchUser())
            QSKIP("only the administrator starts a program as another user");
        FarmFixture farm;
        QVERIFY(farm.ok());
        QTemporaryDir theirs;
        QVERIFY(QFile::setPermissions(theirs.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner | QFileDevice::ExeOther));
        const QString folder = QDir(theirs.path()).filePath(QStringLiteral("farm"));
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        Racer copy({QStringLiteral("lock"), folder, QStringLiteral("brindlewick")}, Racer::As::AnotherUser);
        QCOMPARE(copy.outcome(), QStringLiteral("held"));
        farm.services.appFolder = folder;
        farm.services.startWait = std::chrono::milliseconds(0);
        const QStringList before = entriesBelow(folder);

        const MainStartUp::Outcome outcome = farm.mainWindow().startUp();

        QCOMPARE(outcome, MainStartUp::Outcome::NotOpened);
        QCOMPARE(MainStartUp::endingStatus(outcome), 1);
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QString::fromUtf8(MainStartUp::AnotherUsersCopyText)
                                 .arg(QStringLiteral("nobody (process %1)").arg(copy.processId()),
                                      QDir::toNativeSeparators(folder))});
        QCOMPARE(entriesBelow(folder), before);
        QVERIFY(nothingOpened(farm));
    }

    // A data base that can only be read

    void aDataBaseThatCanOnlyBeReadOpensWithAWarning_data()
    {
        QTest::addColumn<ReadOnlyBy>("by");
        QTest::newRow("file marked read-only") << ReadOnlyBy::FileHeader;
        QTest::newRow("connection that may only read") << ReadOnlyBy::QueryOnlyConnection;
    }
    void aDataBaseThatCanOnlyBeReadOpensWithAWarning()
    {
        QFETCH(ReadOnlyBy, by);
        FarmFixture farm;
        QVERIFY(farm.ok());
        laterRunWithReminder();
        const QString path = appfolder::databasePath(farm.folder());
        if (by == ReadOnlyBy::FileHeader) {
            db::close();
            markReadOnlyInHeader(path);
        } else {
            db::run(QStringLiteral("PRAGMA query_only = ON"));
        }

        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::Started);

        QCOMPARE(farm.dialogs.shown().size(), 1);
        const auto* box = farm.dialogs.lastMessage();
        QCOMPARE(box->text, withPath(MainStartUp::ReadOnlyText, path));
        QCOMPARE(box->icon, dialogs::Icon::Exclamation);
        QVERIFY(farm.mainWindow().windows().find(WindowKey::StartPage)->isVisible());
        QVERIFY(reminderStillDue());
        // The warning is true: a save is refused.
        db::DbError::Kind kind = db::DbError::Kind::Failed;
        try {
            db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES ('Ann')"));
        } catch (const db::DbError& e) {
            kind = e.kind();
        }
        QCOMPARE(kind, db::DbError::Kind::ReadOnly);
    }

    void anOldDataBaseThatCanOnlyBeReadIsNotStarted()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        const QString path = appfolder::databasePath(farm.folder());
        db::close();
        markReadOnlyInHeader(path);

        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::NotOpened);

        QCOMPARE(farm.dialogs.shown().size(), 1);
        const auto* box = farm.dialogs.lastMessage();
        QCOMPARE(box->text, withPath(MainStartUp::ReadOnlyUpgradeText, path));
        QCOMPARE(box->icon, dialogs::Icon::Critical);
        QVERIFY(nothingOpened(farm));
        QVERIFY(!upgraded());
    }
};

BRINDLEWICK_TEST_CLASS(StartUpFaultsTest)
#include "tst_start_up_faults.moc"
