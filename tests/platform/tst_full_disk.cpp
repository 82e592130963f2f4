// A disk that takes no more: the data base's failure told apart from any
// other, and the farm folder and its lock saying what the system refused.
// A full disk is played by a data base held to its pages (FullDisk) and by a
// limit on the size of the files this process writes (FileSizeLimit).
#include "FarmFixture.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "FullDisk.h"
#include "TestMain.h"

#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/SingleCopyLock.h"
#include "platform/WriteProblem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <optional>

Q_DECLARE_METATYPE(DiskWithoutRoom::Way)
Q_DECLARE_METATYPE(db::DbError::Kind)

class FullDiskTest : public QObject {
    Q_OBJECT

private slots:
    // A write that needs room the disk does not have is a disk problem of
    // its own kind, whichever way the disk refuses it; nothing of it stays.
    void aWriteWithoutRoomIsADiskProblem_data()
    {
        QTest::addColumn<DiskWithoutRoom::Way>("way");
        QTest::addColumn<db::DbError::Kind>("kind");
        QTest::newRow("a full disk") << DiskWithoutRoom::Way::Full << db::DbError::Kind::DiskFull;
        QTest::newRow("a file that may not grow") << DiskWithoutRoom::Way::FilesCannotGrow << db::DbError::Kind::DiskError;
    }
    void aWriteWithoutRoomIsADiskProblem()
    {
        QFETCH(DiskWithoutRoom::Way, way);
        QFETCH(db::DbError::Kind, kind);
        FarmFixture farm;
        const int owners = db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")).toInt();
        DiskWithoutRoom disk(way, farm.state.ConnStr);
        QVERIFY(disk.ok());
        std::optional<db::DbError::Kind> failed;
        try {
            db::Transaction transaction;
            db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName, Notes) VALUES (?, ?)"),
                    {QStringLiteral("Ann"), QString(200000, QLatin1Char('x'))});
            transaction.commit();
        } catch (const db::DbError& e) {
            failed = e.kind();
            QVERIFY(e.isDiskProblem());
            QVERIFY(e.isAccessProblem());
        }
        disk.end();
        QCOMPARE(failed, std::optional(kind));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")).toInt(), owners);
    }

    void aRefusedWriteIsNamedInWords_data()
    {
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("words");
        QTest::newRow("no space") << ENOSPC << "the disk is full";
        QTest::newRow("quota") << EDQUOT << "the disk quota is used up";
        QTest::newRow("file size limit") << EFBIG << "the file would be larger than the system allows";
        QTest::newRow("input/output error") << EIO << "the disk reported an error";
        QTest::newRow("read-only disk") << EROFS << "the disk can only be read";
        QTest::newRow("no access") << EACCES << "permission denied";
        QTest::newRow("any other, as the system says it") << EMFILE << "too many open files";
    }
    void aRefusedWriteIsNamedInWords()
    {
        QFETCH(int, systemError);
        QFETCH(QString, words);
        QCOMPARE(writeproblem::reasonOf(systemError), words);
    }

    // What the system refuses in a folder, learnt by writing there, and why
    // a new farm folder could not be made there; neither leaves anything
    // behind.
    void aFolderSaysWhyNothingCanBeWrittenThere_data()
    {
        QTest::addColumn<bool>("making");      // a new farm folder; else only the question
        QTest::addColumn<QString>("folder");   // below the test's own folder, which holds the file "notes"
        QTest::addColumn<bool>("filesCannotGrow");
        QTest::addColumn<QString>("why");      // %1: the test's own folder
        const QString fileInTheWay = QStringLiteral("%1/notes is a file, not a folder");
        const QString tooLarge = QStringLiteral("the file would be larger than the system allows");
        QTest::newRow("a folder that takes files") << false << "" << false << "";
        QTest::newRow("a folder still to be made") << false << "farm/new" << false << "";
        QTest::newRow("a file in the way") << false << "notes/farm" << false << fileInTheWay;
        QTest::newRow("files that may not grow") << false << "farm" << true << tooLarge;
        QTest::newRow("making, a file in the way") << true << "notes/farm" << false << fileInTheWay;
        QTest::newRow("making, a file in its place") << true << "notes" << false << "it is a file, not a folder";
        QTest::newRow("making, files that may not grow") << true << "farm" << true << tooLarge;
    }
    void aFolderSaysWhyNothingCanBeWrittenThere()
    {
        QFETCH(bool, making);
        QFETCH(QString, folder);
        QFETCH(bool, filesCannotGrow);
        QFETCH(QString, why);
        QTemporaryDir temp;
        writeBytes(temp.filePath(QStringLiteral("notes")), "not a folder");
        const QStringList before = entriesBelow(temp.path());
        std::optional<FileSizeLimit> limit;
        if (filesCannotGrow) {
            limit.emplace(0);
            QVERIFY(limit->ok());
        }
        QString said;
        if (making) {
            const programfolder::Made made = appfolder::ensure(temp.filePath(folder));
            QCOMPARE(made.outcome, programfolder::Outcome::Failed);
            said = made.why;
        } else
            said = writeproblem::whyNotWritable(temp.filePath(folder));
        limit.reset();
        QCOMPARE(said, why.contains(QLatin1String("%1")) ? why.arg(temp.path()) : why);
        QCOMPARE(entriesBelow(temp.path()), before);
    }

    // A running copy names itself in its lock file: where it cannot, it
    // does not run, says what the system refused, and leaves no lock file.
    void aLockOnADiskThatTakesNoMoreSaysWhy()
    {
        QTemporaryDir folder;
        SingleCopyLock lock(folder.path(), QStringLiteral("brindlewick"));
        {
            FileSizeLimit limit(0);
            QVERIFY(limit.ok());
            QCOMPARE(lock.acquire(), SingleCopyLock::State::NotMade);
        }
        QCOMPARE(lock.failure(), QStringLiteral("the file would be larger than the system allows"));
        QCOMPARE(entriesBelow(folder.path()), QStringList());
        QCOMPARE(lock.acquire(), SingleCopyLock::State::Held);
    }
};

BRINDLEWICK_TEST_CLASS(FullDiskTest)
#include "tst_full_disk.moc"
