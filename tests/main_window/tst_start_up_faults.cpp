#include "FarmFixture.h"
#include "OtherWriter.h"
#include "TestMain.h"

#include "common/SystemInfo.h"
#include "gui/ErrorBoundary.h"
#include "main_window/ui/MainStartUp.h"
#include "main_window/ui/MainWindow.h"
#include "main_window/Upgrade.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

using systeminfo::Switch;

enum class FolderFault { ParentIsAFile, FolderIsAFile, LockTakenByAFolder };
enum class FileFault { Missing, Garbage, Truncated, Empty };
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

bool nothingOpened(FarmFixture& farm)
{
    return farm.mainWindow().windows().loadedNames().isEmpty() && farm.shell.started.isEmpty();
}

} // namespace

Q_DECLARE_METATYPE(FolderFault)
Q_DECLARE_METATYPE(FileFault)
Q_DECLARE_METATYPE(ReadOnlyBy)

class StartUpFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // The farm folder

    void aFarmFolderThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<FolderFault>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("its parent is a file") << FolderFault::ParentIsAFile << "the folder does not exist";
        QTest::newRow("it is a file") << FolderFault::FolderIsAFile << "it is a file, not a folder";
        QTest::newRow("a folder where the lock file goes")
            << FolderFault::LockTakenByAFolder << "the lock file could not be written";
    }
    void aFarmFolderThatCannotBeWrittenIsReported()
    {
        QFETCH(FolderFault, fault);
        QFETCH(QString, reason);
        FarmFixture farm;
        QVERIFY(farm.ok());
        QString folder = farm.folder();
        if (fault == FolderFault::LockTakenByAFolder) {
            QVERIFY(QDir().mkpath(farm.path(QStringLiteral("brindlewick.lock"))));
        } else {
            writeFile(farm.path(QStringLiteral("notes")), "not a folder");
            folder = farm.path(fault == FolderFault::ParentIsAFile ? QStringLiteral("notes/farm")
                                                                   : QStringLiteral("notes"));
        }
        farm.services.appFolder = folder;

        QVERIFY(!farm.mainWindow().startUp());

        QCOMPARE(farm.dialogs.shown().size(), 1);
        const auto* box = farm.dialogs.lastMessage();
        QCOMPARE(box->text, QStringLiteral("The farm folder %1 cannot be written: %2.")
                                .arg(QDir::toNativeSeparators(folder), reason));
        QCOMPARE(box->icon, dialogs::Icon::Critical);
        QVERIFY(nothingOpened(farm));
        QVERIFY(!upgraded());
    }

    // The data base file

    void aMissingOrDamagedDataBaseFileIsReported_data()
    {
        QTest::addColumn<FileFault>("fault");
        QTest::newRow("missing") << FileFault::Missing;
        QTest::newRow("garbage") << FileFault::Garbage;
        QTest::newRow("cut off halfway") << FileFault::Truncated;
        QTest::newRow("empty") << FileFault::Empty;
    }
    void aMissingOrDamagedDataBaseFileIsReported()
    {
        QFETCH(FileFault, fault);
        FarmFixture farm;
        QVERIFY(farm.ok());
        db::close();
        const QString path = appfolder::databasePath(farm.folder());
        const QByteArray whole = readFile(path);
        switch (fault) {
        case FileFault::Missing:
            QVERIFY(QFile::remove(path));
            break;
        case FileFault::Garbage:
            writeFile(path, QByteArray(whole.size(), 'x'));
            break;
        case FileFault::Truncated:
            writeFile(path, whole.left(whole.size() / 2));
            break;
        case FileFault::Empty:
            writeFile(path, {});
            break;
        }
        const QByteArray before = readFile(path);

        QVERIFY(farm.mainWindow().startUp());

        QCOMPARE(farm.dialogs.shown().size(), 1);
        const auto* box = farm.dialogs.lastMessage();
        QCOMPARE(box->text, QString::fromUtf8(MainStartUp::FailureText));
        QCOMPARE(box->title, QStringLiteral("SYSTEM OUT OF DATE"));
        QCOMPARE(box->icon, dialogs::Icon::Critical);
        QVERIFY(nothingOpened(farm));
        QCOMPARE(QFile::exists(path), fault != FileFault::Missing);
        QCOMPARE(readFile(path), before);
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

        QVERIFY(farm.mainWindow().startUp());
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

    void aShortWriteByAnotherProgramIsWaitedFor()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        OtherWriter other(appfolder::databasePath(farm.folder()), QStringLiteral("BEGIN EXCLUSIVE"));
        const bool started = farm.mainWindow().startUp();
        other.join();

        QVERIFY(started);
        QCOMPARE(other.waits(), 1);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{upgrade::CompleteText});
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::FirstRun));
        QVERIFY(upgraded());
        QCOMPARE(db::scalar(QStringLiteral("SELECT OwnersName FROM tblHorseOwners")).toString(),
                 QStringLiteral("Elsewhere"));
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

        QVERIFY(farm.mainWindow().startUp());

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

        QVERIFY(farm.mainWindow().startUp());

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
