/*
 * Tests drive the main window's Backup and Restore menu items through a FarmFixture whose scripted
 * dialogs hand out queued file names and answers and record every dialog and message shown; each
 * test then checks those messages, the files on disk and the owners in the farm data base. Helpers
 * read owners from the open connection or from another file through a throwaway connection, hash a
 * file to prove it unchanged, and count calls to the end-program hook. Data-driven tests set up
 * one fault per row, such as a missing or unwritable folder, a file size limit, a lock held by
 * another connection, a damaged header or symbolic links, before choosing the menu item. The
 * replies a dialog will need are queued before the menu item is chosen, in the order the dialogs
 * ask for them.
 */
#include "AsAnotherUser.h"
#include "BrokenPage.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "FileSizeLimit.h"
#include "TestMain.h"

#include "common/General.h"
#include "main_window/DatabaseBackup.h"
#include "main_window/ui/MainWindow.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using farmbuilder::addEvents;
using farmbuilder::addOwner;
using farmbuilder::eventText;

// The first message a backup shows; tests compare it verbatim, so it must match the program's text
// character for character.
const QString BackupPrompt = QStringLiteral(
    "Select the name and the locaion you would like to save a backup of the Brindlewick Database.");
// Shown only when a backup has been written, so its presence or absence in the recorded messages
// tells success from failure.
const QString BackupDone = QStringLiteral(
    "To Restore the Backup, select the \"Restore Database\" option in the \"Help\" menu.");
// Two lines joined by \r\n, as the program's messages are, so the whole text compares equal.
const QString RestorePrompt = QStringLiteral(
    "Select the name and the locaion of your backup for the Brindlewick Database.\r\n"
    "Warning: This may result in the lose of data since your last backup.");

// Reads from the farm's open connection; ORDER BY keeps the list stable so it can be compared with
// a QStringList literal.
QStringList owners()
{
    QSqlQuery query = db::run(QStringLiteral("SELECT OwnersName FROM tblHorseOwners ORDER BY OwnersName"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// The owners held by a data base file other than the open one.
QStringList ownersIn(const QString& path)
{
    // A fresh UUID as the connection name cannot clash with the farm's own connection or with one
    // left by another test.
    const QString name = QUuid::createUuid().toString();
    QStringList names;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(path);
        // If the file does not open, the list stays empty, so an unreadable backup compares as
        // having no owners.
        if (other.open()) {
            QSqlQuery query = db::run(other, QStringLiteral("SELECT OwnersName FROM tblHorseOwners ORDER BY OwnersName"));
            while (query.next())
                names << query.value(0).toString();
            other.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return names;
}

// SHA-256 of the whole file; tests take one before and one after an action to show the file was
// left byte for byte.
QByteArray checksum(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// WriteOnly truncates a file already there, so the content replaces it; the file is closed when
// the QFile goes out of scope.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

// Counts calls to the main window's end-program hook, so a test sees whether a restore asked the
// program to end without it ending.
struct Recorder {
    int ends = 0;
    // The lambda captures this and adds one to ends on each call.
    void attach(FarmFixture& farm) { farm.mainWindow().setEndProgram([this] { ++ends; }); }
};

// Finds the QAction by object name under the main window; trigger() runs the menu handler before
// returning, so every dialog it shows is recorded when choose returns.
void choose(FarmFixture& farm, const char* item)
{
    control<QAction>(&farm.mainWindow(), QString::fromLatin1(item))->trigger();
}

// Ann's farm backed up to the file of that name in `away`, then Bea added;
// the backup's path.
QString backupOfAnnThenBea(FarmFixture& farm, const QTemporaryDir& away, const QString& name)
{
    // Ann is added before the backup and Bea after it, so the backup holds only Ann while the farm
    // holds Ann and Bea; a restore that works brings the farm back to Ann alone.
    const QString backup = QDir(away.path()).filePath(name);
    addOwner(QStringLiteral("Ann"));
    farm.dialogs.queueFile(backup);
    choose(farm, "mnuBackup");
    addOwner(QStringLiteral("Bea"));
    // Clears the recorded dialogs so the caller's checks see only what its own steps show.
    farm.dialogs.forgetShown();
    return backup;
}

} // namespace

class BackupRestoreTest : public QObject {
    Q_OBJECT

private slots:
    // A file already at the target makes the save dialog ask to replace it; the queued Yes answers
    // that question after the queued file name.
    void backupWritesACopyThatOpens()
    {
        FarmFixture farm;
        QTemporaryDir away;
        addOwner(QStringLiteral("Ann"));
        const QString target = QDir(away.path()).filePath(QStringLiteral("farm-backup.db"));
        writeFile(target, "an older file of that name");
        farm.dialogs.queueFile(target);
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        choose(farm, "mnuBackup");

        // Three messages in order: the prompt, the replace question for the target, and the
        // closing notice.
        QCOMPARE(farm.dialogs.messageTexts(),
                 (QStringList{BackupPrompt, ScriptedDialogs::replaceQuestion(target), BackupDone}));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("IMPORTANT"));
        // shown() also holds the file dialog, so index 0 is the prompt message and index 1 the
        // save dialog.
        QCOMPARE(farm.dialogs.shown().at(0).title, QStringLiteral("Brindlewick"));
        QCOMPARE(farm.dialogs.shown().at(1).kind, ScriptedDialogs::Shown::Kind::SaveFile);
        QCOMPARE(farm.dialogs.shown().at(1).filter, QStringLiteral("SQLite DB (*.db)"));
        QCOMPARE(ownersIn(target), QStringList{"Ann"});
        QVERIFY(DatabaseBackup::isFarmDatabase(target));
        // Hidden files are listed too, so any scratch file left beside the backup would fail this
        // check.
        QCOMPARE(QDir(away.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"farm-backup.db"});
        QCOMPARE(owners(), QStringList{"Ann"});  // the farm goes on as it was
    }

    // The backup is made under a name no one knows beforehand: a pipe at a
    // fixed name of the kind beside it neither holds the backup nor fails it.
    void aPipeAtAFixedScratchNameBesideTheBackupIsLeftAlone()
    {
        // The backup is checked both by the closing message and by opening the target and reading
        // its owners.
        FarmFixture farm;
        QTemporaryDir away;
        addOwner(QStringLiteral("Ann"));
        const QString target = away.filePath(QStringLiteral("farm-backup.db"));
        const QString fixed = away.filePath(QStringLiteral(".farm-backup.db.part"));
        // mkfifo returns 0 on success; the pipe takes the name a fixed scratch file would have
        // beside the target.
        QCOMPARE(::mkfifo(QFile::encodeName(fixed).constData(), 0600), 0);
        farm.dialogs.queueFile(target);
        ::alarm(120);
        // Opening a FIFO for writing blocks until a reader opens it, so a backup written through
        // that name would hang; alarm(120) ends the process by SIGALRM's default action instead,
        // and alarm(0) cancels it once the menu item returns.
        choose(farm, "mnuBackup");
        ::alarm(0);
        QCOMPARE(farm.dialogs.lastMessage()->text, BackupDone);
        QCOMPARE(ownersIn(target), QStringList{"Ann"});
        // The pipe still exists and is still not a regular file, so the backup neither replaced
        // nor removed it.
        QVERIFY(QFileInfo(fixed).exists() && !QFileInfo(fixed).isFile());
    }

    // A name with no ending gets ".db" added: the chosen "Friday" is written as "Friday.db".
    void backupWithoutAnEndingGetsTheDataBaseEnding()
    {
        FarmFixture farm;
        QTemporaryDir away;
        farm.dialogs.queueFile(QDir(away.path()).filePath(QStringLiteral("Friday")));
        choose(farm, "mnuBackup");
        QVERIFY(DatabaseBackup::isFarmDatabase(QDir(away.path()).filePath(QStringLiteral("Friday.db"))));
    }

    // The first backup sets where the save dialog starts; the empty name queued next stands for
    // the user cancelling the dialog.
    void cancelledBackupCopiesNothing()
    {
        FarmFixture farm;
        QTemporaryDir away;
        farm.dialogs.queueFile(QDir(away.path()).filePath(QStringLiteral("first.db")));
        choose(farm, "mnuBackup");
        farm.dialogs.forgetShown();
        farm.dialogs.queueFile(QString());
        choose(farm, "mnuBackup");
        // Only the prompt appears after cancelling: no replace question and no closing notice.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{BackupPrompt});
        // The dialog started where the last backup went.
        QCOMPARE(farm.dialogs.shown().at(1).folder, away.path());
        // Only the first backup is in the folder; the cancelled one wrote nothing.
        QCOMPARE(QDir(away.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"first.db"});
    }

    // A backup that cannot be written says why in words, with what SQLite
    // said behind the details where it made the copy (a folder that takes no
    // new file fails before it does); the farm and the target's folder are
    // left as they were.
    void failedBackupSaysWhy_data()
    {
        // One fault per row; sqliteSaid is true for the rows that fail after SQLite has begun the
        // copy, where the message carries SQLite's words in its details.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("why");   // %1: the target's folder
        QTest::addColumn<bool>("sqliteSaid");
        // The target's folder "missing" is never created, so the row's text becomes "the folder
        // <away>/missing does not exist".
        QTest::newRow("no such folder") << "missing" << "the folder %1 does not exist" << false;
        QTest::newRow("a folder its user may not write")
            << "unwritable" << "the folder %1 cannot be written: permission denied" << false;
        // The target is the farm's own open file, which the backup must refuse rather than
        // overwrite.
        QTest::newRow("the farm's own file") << "own" << "that is the farm's own data base file" << false;
        // Files may not grow, so SQLite's copy fails once it starts writing.
        QTest::newRow("files may not grow") << "limit" << "the file would be larger than the system allows" << true;
        QTest::newRow("another program holds the farm") << "busy" << "another program is writing to the data base"
                                                        << true;
        QTest::newRow("a damaged farm") << "damaged" << "the data base is damaged" << true;
    }
    // Every row keeps Ann in the farm, so a damaged or locked farm still has owners behind the
    // fault.
    void failedBackupSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(QString, why);
        QFETCH(bool, sqliteSaid);
        FarmFixture farm;
        addOwner(QStringLiteral("Ann"));
        QTemporaryDir away;
        QString target = QDir(away.path()).filePath(QStringLiteral("backup.db"));
        std::optional<db::SideConnection> other;
        // Only the target path changes; no subfolder of that name is made.
        if (fault == QLatin1String("missing")) {
            target = QDir(away.path()).filePath(QStringLiteral("missing/backup.db"));
        } else if (fault == QLatin1String("unwritable")) {
            // One the other user may reach, not write.
            QVERIFY(QFile::setPermissions(away.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                           | QFileDevice::ExeOwner | QFileDevice::ExeOther));
            // The folder "kept" gets read and search rights for its owner and search for others,
            // no write for anyone, so the other user can reach it but not create the backup in it.
            QVERIFY(QDir(away.path()).mkdir(QStringLiteral("kept")));
            QVERIFY(QFile::setPermissions(away.filePath(QStringLiteral("kept")),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther));
            target = away.filePath(QStringLiteral("kept/backup.db"));
        } else if (fault == QLatin1String("own")) {
            // The farm's own file exists, so the save dialog asks to replace it and needs the Yes
            // queued here.
            target = farm.state.ConnStr;
            farm.dialogs.queueAnswer(dialogs::Answer::Yes);  // the save dialog asks before it replaces a file
        } else if (fault == QLatin1String("busy")) {
            // The farm's connection waits only 20 ms for a lock, so the backup fails quickly
            // instead of waiting on the other connection.
            db::run(QStringLiteral("PRAGMA busy_timeout = 20"));
            // A second read-write connection takes an exclusive lock and deletes the owners inside
            // an open transaction, so the backup meets a data base held by another writer.
            other.emplace(farm.state.ConnStr, db::SideConnection::Mode::ReadWrite);
            db::run(other->connection(), QStringLiteral("BEGIN EXCLUSIVE"));
            db::run(other->connection(), QStringLiteral("DELETE FROM tblHorseOwners"));
        } else if (fault == QLatin1String("damaged")) {
            // Overwrites the first 100 bytes, the size of SQLite's file header, so the file no
            // longer reads as a data base.
            QFile file(farm.state.ConnStr);
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.write(QByteArray(100, 'x'));
        }
        // Taken after the fault is set up, so the later comparison shows the failed backup changed
        // nothing further.
        const QByteArray before = checksum(farm.state.ConnStr);
        farm.dialogs.queueFile(target);
        {
            // The row "limit" passes 0 and every other row passes RLIM_INFINITY; the limit and the
            // other user live only in this block, so the checks after it run as before.
            const FileSizeLimit limit(fault == QLatin1String("limit") ? 0 : RLIM_INFINITY);
            QVERIFY(limit.ok());
            // Where the suite runs as the administrator, who may write any folder.
            std::optional<AsAnotherUser> user;
            if (fault == QLatin1String("unwritable"))
                QVERIFY(user.emplace().ok());
            choose(farm, "mnuBackup");
        }
        // The side connection is dropped before the messages and files are checked.
        other.reset();
        // Messages show native separators, so the folder and target are converted before being put
        // into the expected text.
        const QString folder = QDir::toNativeSeparators(QFileInfo(target).absolutePath());
        // Rows whose reason holds %1 get the target's folder filled in; for "no such folder" that
        // is "<away>/missing".
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("The backup could not be written to %1: %2.")
                                                       .arg(QDir::toNativeSeparators(target),
                                                            why.contains(QLatin1String("%1")) ? why.arg(folder) : why));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Backup Database"));
        // Details are empty exactly for the rows whose failure came before SQLite made the copy.
        QCOMPARE(farm.dialogs.lastMessage()->details.isEmpty(), !sqliteSaid);
        QVERIFY(!farm.dialogs.messageTexts().contains(BackupDone));
        QCOMPARE(checksum(farm.state.ConnStr), before);
        // No file, not even a hidden scratch file, was left in the target's folder; for the "own"
        // row the target lies outside it, so the folder stays empty too.
        QCOMPARE(QDir(away.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
        if (fault == QLatin1String("unwritable"))
            QCOMPARE(QDir(away.filePath(QStringLiteral("kept"))).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // A backup onto a link (to a file on another disk, say) replaces the
    // file it leads to, written whole in that file's own folder, and leaves
    // the link a link; one that cannot be written there keeps the old file.
    // A link that leads to no file is refused, nothing written.
    void aBackupOntoALinkGoesWhereItLeads_data()
    {
        // Paths are used verbatim except that <usb> becomes the absolute path of the usb folder,
        // so "../usb/mybackup.db" stays a relative link read from the home folder.
        QTest::addColumn<QString>("leadsTo");  // from the link's folder
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said");     // the failure; <link>, <usb> stand for the link, the other folder
        QTest::newRow("a file elsewhere") << "<usb>/mybackup.db" << "" << "";
        QTest::newRow("a file, named from the link's folder") << "../usb/mybackup.db" << "" << "";
        // "second link" is itself a link to mybackup.db, so the backup must follow a chain of two
        // links.
        QTest::newRow("a link to a file") << "<usb>/second link" << "" << "";
        // The file size limit makes the copy fail at the real file's folder; the message names the
        // link and where it leads, and says the old file was kept.
        QTest::newRow("a file on a disk that takes no more")
            << "<usb>/mybackup.db" << "limit"
            << "The backup could not be written to <link>, a link to <usb>/mybackup.db: the file would be larger "
               "than the system allows.\r\nThe file already there was left as it was.";
        // A dangling link: no file exists where it leads, so nothing may be written.
        QTest::newRow("nowhere") << "<usb>/unplugged.db" << ""
                                 << "The backup could not be written to <link>: it is a link to <usb>/unplugged.db, "
                                    "which does not exist.";
        QTest::newRow("a folder") << "<usb>" << ""
                                  << "The backup could not be written to <link>: it is a link to <usb>, which is a "
                                     "folder, not a file.";
    }
    // The link sits in home and the real file in usb, standing for a backup kept on another disk.
    void aBackupOntoALinkGoesWhereItLeads()
    {
        QFETCH(QString, leadsTo);
        QFETCH(QString, fault);
        QFETCH(QString, said);
        FarmFixture farm;
        addOwner(QStringLiteral("Ann"));
        QTemporaryDir away;
        const QDir home(away.filePath(QStringLiteral("home")));
        const QDir usb(away.filePath(QStringLiteral("usb")));
        QVERIFY(home.mkpath(QStringLiteral(".")) && usb.mkpath(QStringLiteral(".")));
        const QString target = usb.filePath(QStringLiteral("mybackup.db"));
        // The real file starts with known text, so a failed backup is shown by its checksum
        // staying the same.
        writeFile(target, "last week's backup");
        // Made before the link under test so the "a link to a file" row can point at it.
        QVERIFY(QFile::link(target, usb.filePath(QStringLiteral("second link"))));
        const QString link = home.filePath(QStringLiteral("mybackup.db"));
        // QFile::link makes a symbolic link named link whose target is the row's path, with <usb>
        // filled in.
        QVERIFY(QFile::link(QString(leadsTo).replace(QLatin1String("<usb>"), usb.path()), link));
        const QByteArray before = checksum(target);

        farm.dialogs.queueFile(link);
        // exists() follows the link, so only rows whose link leads to something get the replace
        // question; the dangling row is refused before it could be asked.
        if (QFileInfo::exists(link))
            farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        {
            const FileSizeLimit limit(fault == QLatin1String("limit") ? 0 : RLIM_INFINITY);
            QVERIFY(limit.ok());
            choose(farm, "mnuBackup");
        }

        // An empty expected message means the backup should succeed, and its owners are read
        // through the real file.
        if (said.isEmpty()) {
            QCOMPARE(farm.dialogs.lastMessage()->text, BackupDone);
            QCOMPARE(ownersIn(target), QStringList{"Ann"});
        } else {
            // Placeholders in the row's text are replaced with the link and the usb folder before
            // comparing.
            QCOMPARE(farm.dialogs.lastMessage()->text,
                     said.replace(QLatin1String("<link>"), link).replace(QLatin1String("<usb>"), usb.path()));
            QCOMPARE(checksum(target), before);
        }
        // Whether the backup worked or not, the link is still a link and the second link still
        // leads to the real file.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(usb.filePath(QStringLiteral("second link"))).symLinkTarget(), target);
        // Nothing half written is left, in either folder.
        QCOMPARE(home.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"mybackup.db"});
        // usb holds exactly the real file and the second link, listing hidden and system entries
        // so a scratch file or a pipe left behind would show.
        QCOMPARE(usb.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"mybackup.db", "second link"}));
    }

    // A backup chosen through a link is read where the link leads; a farm
    // data base kept elsewhere through a link is replaced there, whole, and
    // the link stays.
    void restorePutsTheBackupInPlaceAndEnds_data()
    {
        // chosenByLink restores through a link to the backup; farmByLink keeps the farm's data
        // base elsewhere with a link at its usual path.
        QTest::addColumn<bool>("chosenByLink");
        QTest::addColumn<bool>("farmByLink");
        QTest::newRow("a file") << false << false;
        QTest::newRow("a link to the backup") << true << false;
        QTest::newRow("the farm's data base a link to a file elsewhere") << false << true;
    }
    void restorePutsTheBackupInPlaceAndEnds()
    {
        QFETCH(bool, chosenByLink);
        QFETCH(bool, farmByLink);
        FarmFixture farm;
        // The recorder must be attached before the restore so its call of the end-program hook is
        // counted.
        Recorder recorder;
        recorder.attach(farm);
        QTemporaryDir away;
        const QString farmFile = farm.state.ConnStr;
        const QString keptElsewhere = away.filePath(QStringLiteral("farm-on-usb.db"));
        // The farm is closed, its file moved into away and a link put at the old path, then
        // reopened through the link so the program works on the file elsewhere.
        if (farmByLink) {
            db::close();
            QVERIFY(QFile::rename(farmFile, keptElsewhere));
            QVERIFY(QFile::link(keptElsewhere, farmFile));
            QVERIFY(db::open(farmFile));
        }
        // The backup is named "OLD.DB"; since the restore then finds it at that exact path, an
        // upper-case ending is kept rather than getting ".db" added.
        const QString backup = backupOfAnnThenBea(farm, away, QStringLiteral("OLD.DB"));
        QString chosen = backup;
        if (chosenByLink) {
            chosen = away.filePath(QStringLiteral("latest.db"));
            // The link's target "OLD.DB" is relative, so it is read from the link's own folder,
            // away.
            QVERIFY(QFile::link(QStringLiteral("OLD.DB"), chosen));
        }

        farm.dialogs.queueFile(chosen);
        choose(farm, "mnuRestore");
        // Two messages: the prompt and the notice that the backup was restored.
        QCOMPARE(farm.dialogs.messageTexts(), (QStringList{RestorePrompt, "Backup Restored!\r\nRestart Brindlewick"}));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Complete"));
        QCOMPARE(farm.dialogs.shown().at(1).kind, ScriptedDialogs::Shown::Kind::OpenFile);
        QCOMPARE(farm.dialogs.shown().at(1).filter, QStringLiteral("SQLite DB (*.db)"));
        // The restore calls the end-program hook once, yet the data base is open again and holds
        // only Ann, so Bea added after the backup is gone.
        QCOMPARE(recorder.ends, 1);
        QVERIFY(db::isOpen());
        QCOMPARE(owners(), QStringList{"Ann"});
        QCOMPARE(ownersIn(farmFile), QStringList{"Ann"});
        // The farm's path stays a link exactly when it was one before, and the file it leads to
        // holds the restored data.
        QCOMPARE(QFileInfo(farmFile).isSymLink(), farmByLink);
        if (farmByLink)
            QCOMPARE(ownersIn(keptElsewhere), QStringList{"Ann"});
        // Neither the farm's folder nor away holds a file ending in ".part" after the restore.
        for (const QString& folder : {farm.folder(), away.path()})
            QCOMPARE(QDir(folder).entryList(QStringList{"*.part"}, QDir::Files | QDir::Hidden), QStringList{});
    }

    void restoreRefusesWhatIsNotAFarmDataBase_data()
    {
        // kind picks how the chosen file is made; alteration is SQL run on a new farm data base
        // for the "farm" rows; why is the extra reason shown for the rows whose chosen path is no
        // file.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("alteration");   // of a farm data base
        QTest::addColumn<QString>("why");          // what the chosen path is, where it is no file
        // The text file begins with the same words as SQLite's file header, but a space follows
        // them, so a check of the opening words alone would not refuse it.
        QTest::newRow("text file") << "text" << "" << "";
        QTest::newRow("empty file") << "empty" << "" << "";
        QTest::newRow("other data base") << "other" << "" << "";
        QTest::newRow("missing file") << "missing" << "" << "";
        QTest::newRow("a link to nowhere")
            << "link" << "" << "it is a link to <away>/unplugged.db, which does not exist";
        QTest::newRow("a folder") << "folder" << "" << "it is a folder, not a file";
        // Each "farm" row starts from a new farm data base and changes one thing, so the check
        // must look at contents, tables and column order, not only at the file format.
        QTest::newRow("farm without its switches") << "farm" << "DELETE FROM tblSystemInfo" << "";
        QTest::newRow("a table with one column")
            << "farm" << "DROP TABLE tblHorseInfo; CREATE TABLE tblHorseInfo (HorseID INTEGER)" << "";
        QTest::newRow("a table missing") << "farm" << "DROP TABLE tblLocation" << "";
        QTest::newRow("columns in another order")
            << "farm" << "DROP TABLE tblLinks; CREATE TABLE tblLinks (Link6 TEXT, Link1 TEXT)" << "";
        QTest::newRow("a broken ownership table")
            << "farm" << "CREATE TABLE tblMultiOwner (OwnerID TEXT)" << "";
    }
    // Each row must be refused with the farm, its owners and the end-program count left as they
    // were.
    void restoreRefusesWhatIsNotAFarmDataBase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, alteration);
        QFETCH(QString, why);
        FarmFixture farm;
        Recorder recorder;
        recorder.attach(farm);
        QTemporaryDir away;
        addOwner(QStringLiteral("Ann"));
        const QString chosen = QDir(away.path()).filePath(QStringLiteral("backup.db"));
        if (kind == QLatin1String("text")) {
            writeFile(chosen, "SQLite format 3 is what this file is not\n");
        } else if (kind == QLatin1String("empty")) {
            writeFile(chosen, {});
        } else if (kind == QLatin1String("other")) {
            const QString name = QStringLiteral("other-test");
            {
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                other.setDatabaseName(chosen);
                other.open();
                db::run(other, QStringLiteral("CREATE TABLE recipes (name TEXT)"));
                other.close();
            }
            QSqlDatabase::removeDatabase(name);
        } else if (kind == QLatin1String("link")) {
            // The link leads to unplugged.db, which is never created.
            QVERIFY(QFile::link(away.filePath(QStringLiteral("unplugged.db")), chosen));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(chosen));
        } else if (kind == QLatin1String("farm")) {
            QVERIFY(appfolder::createDatabase(chosen));
            // The alteration is split on ';' and each statement run through a read-write side
            // connection to the new farm file.
            db::SideConnection copy(chosen, db::SideConnection::Mode::ReadWrite);
            for (const QString& statement : alteration.split(QLatin1Char(';')))
                db::run(copy.connection(), statement);
        }
        const QByteArray before = checksum(farm.state.ConnStr);
        farm.dialogs.queueFile(chosen);
        choose(farm, "mnuRestore");

        // Every refusal starts with this line; the link and folder rows add a second line naming
        // the chosen path and why it cannot be read.
        QString refusal = QStringLiteral("Invalid Database File");
        if (!why.isEmpty())
            refusal += QStringLiteral("\r\n%1 cannot be read: %2.").arg(chosen, why.replace(QLatin1String("<away>"), away.path()));
        QCOMPARE(farm.dialogs.messageTexts(), (QStringList{RestorePrompt, refusal}));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Database File"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QCOMPARE(recorder.ends, 0);
        // The farm file's bytes, its owners and the end count all show the refusal touched
        // nothing.
        QCOMPARE(checksum(farm.state.ConnStr), before);
        QCOMPARE(owners(), QStringList{"Ann"});
    }

    // A step of the restore fails: the message names it with its reason,
    // and what became of the farm. Without its data base the program ends.
    void aRestoreThatFailsSaysWhy_data()
    {
        // Each row's message is compared line by line; %1 and %2 are filled in with native
        // separators before comparing.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("lines");   // the message's lines; %1 is the farm's file, %2 its folder
        QTest::addColumn<bool>("ends");
        const QString unable = QStringLiteral("Unable To Restore Backup, File Maybe Damaged Or Invalid");
        const QString restart = QStringLiteral("Restart Brindlewick");
        // The file size limit of 4096 bytes set below for this row stops the copy partway.
        QTest::newRow("no room for the copy")
            << "full"
            << QStringList{unable, "The backup could not be copied: the disk could not be read or written.",
                           "The farm data base was not changed."}
            << false;
        QTest::newRow("the farm folder gone")
            << "gone"
            << QStringList{unable, "The backup could not be copied: the folder %2 does not exist.",
                           "The farm data base was not changed."}
            << false;
        // A folder with something inside stands where the farm's file was, so putting the copy in
        // place fails and reopening finds a folder.
        QTest::newRow("the farm's file cannot be replaced, nor opened again")
            << "folder"
            << QStringList{unable, "The backup could not be put in place of the farm data base %1: is a directory.",
                           "The farm data base %1 could not be opened again: it is a folder, not a file.", restart}
            << true;
        // The backup's first rows read: the copy meets the page.
        QTest::newRow("a backup broken further in")
            << "broken"
            << QStringList{unable, "The backup could not be copied: the data base is damaged.",
                           "The farm data base was not changed."}
            << false;
        // A folder at the farm's journal path lets the copy be put in place but makes reading the
        // restored farm fail, so the program must end.
        QTest::newRow("the restored farm cannot be read")
            << "journal"
            << QStringList{"The backup was put in place of the farm data base %1, but it could not be opened again: "
                           "the disk could not be read or written.", restart}
            << true;
    }
    // ends is true for the rows where the farm's data base cannot be opened again and the message
    // asks for a restart.
    void aRestoreThatFailsSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, lines);
        QFETCH(bool, ends);
        FarmFixture farm;
        Recorder recorder;
        recorder.attach(farm);
        QTemporaryDir away;
        // Six hundred events make the backup long enough that the page holding event 300 lies well
        // past its first rows.
        if (fault == QLatin1String("broken"))
            addEvents(600);
        const QString backup = backupOfAnnThenBea(farm, away, QStringLiteral("backup.db"));
        const QString file = farm.state.ConnStr;
        if (fault == QLatin1String("broken")) {
            // The page is broken after the backup is written, so only the restore meets it.
            QVERIFY(brokenpage::breakTablePageHolding(backup, eventText(300)));
        } else if (fault == QLatin1String("folder")) {
            // Another program put a folder where the farm's file was.
            QVERIFY(QFile::remove(file));
            // The farm's file is removed and a folder made at its path with a subfolder "inside".
            QVERIFY(QDir().mkpath(QDir(file).filePath(QStringLiteral("inside"))));
        } else if (fault == QLatin1String("journal")) {
            // Makes a folder at the farm file's name plus "-journal".
            QVERIFY(QDir().mkpath(file + QStringLiteral("-journal")));
        } else if (fault == QLatin1String("gone")) {
            // Removes the farm's whole folder, so the copy has nowhere to go.
            QVERIFY(QDir(farm.folder()).removeRecursively());
        }
        farm.dialogs.queueFile(backup);
        {
            // Only the "full" row gets the 4096-byte limit; every other row runs without one, and
            // the limit ends with the block.
            const FileSizeLimit limit(fault == QLatin1String("full") ? 4096 : RLIM_INFINITY);
            QVERIFY(limit.ok());
            choose(farm, "mnuRestore");
        }

        // Exactly two messages: the prompt and the failure.
        QCOMPARE(farm.dialogs.messageTexts().size(), 2);
        QStringList expected;
        for (const QString& line : std::as_const(lines))
            expected << QString(line).replace(QLatin1String("%1"), QDir::toNativeSeparators(file))
                            .replace(QLatin1String("%2"), QDir::toNativeSeparators(farm.folder()));
        QCOMPARE(farm.dialogs.lastMessage()->text.split(QStringLiteral("\r\n")), expected);
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Database File"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QCOMPARE(recorder.ends, ends ? 1 : 0);
        // Where the farm stays open and its folder exists, it still holds both Ann and Bea, so the
        // failed restore changed nothing.
        if (!ends && fault != QLatin1String("gone"))
            QCOMPARE(owners(), (QStringList{"Ann", "Bea"}));
        // No ".part" file is left in the farm's folder whichever step failed.
        QCOMPARE(QDir(farm.folder()).entryList(QStringList{"*.part"}, QDir::Files | QDir::Hidden), QStringList{});
    }

    // A freshly created farm data base passes isFarmDatabase, so each "farm" row above is refused
    // only for its alteration.
    void aNewFarmDataBaseIsAccepted()
    {
        QTemporaryDir away;
        const QString path = QDir(away.path()).filePath(QStringLiteral("new.db"));
        QVERIFY(appfolder::createDatabase(path));
        QVERIFY(DatabaseBackup::isFarmDatabase(path));
    }

    // The backup is taken with no owners and Bea added after, so a restore would have emptied the
    // owners.
    void cancelledRestoreChangesNothing()
    {
        FarmFixture farm;
        Recorder recorder;
        recorder.attach(farm);
        QTemporaryDir away;
        const QString backup = QDir(away.path()).filePath(QStringLiteral("copy.db"));
        farm.dialogs.queueFile(backup);
        choose(farm, "mnuBackup");
        addOwner(QStringLiteral("Bea"));
        farm.dialogs.forgetShown();

        farm.dialogs.queueFile(QString());  // the earlier name stays in the dialog, but is not used
        choose(farm, "mnuRestore");
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{RestorePrompt});
        QCOMPARE(recorder.ends, 0);
        // Bea is still there and the end hook was not called, so cancelling restored nothing.
        QCOMPARE(owners(), QStringList{"Bea"});
    }
};

BRINDLEWICK_TEST_CLASS(BackupRestoreTest)
#include "tst_backup_restore.moc"
