/*
 * Checks writes made while another connection holds the database's write lock. A short hold by
 * another program is waited out. A hold that outlasts the busy timeout raises a Busy error, which
 * the error boundary reports in plain words. Each test starts from a fresh fixture.
 */
#include "FarmFixture.h"
#include "OtherWriter.h"
#include "TestMain.h"

#include "gui/ErrorBoundary.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QtTest>

namespace {

const QString Owners = QStringLiteral("tblHorseOwners");

// Fills the only owners column these tests set.
QVariantMap owner(const QString& name)
{
    return {{QStringLiteral("OwnersName"), name}};
}

} // namespace

class BusyDatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void aShortWriteByAnotherProgramIsWaitedFor()
    {
        FarmFixture farm;
        // The other writer opens its own connection to the same file with an immediate
        // transaction, so the insert here must wait for it.
        OtherWriter other(appfolder::databasePath(farm.folder()), QStringLiteral("BEGIN IMMEDIATE"));
        sql::insert(Owners, owner(QStringLiteral("Here")));
        other.join();
        QCOMPARE(other.waits(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")).toInt(), 2);
    }

    void aWriteThatWaitsTooLongIsBusyAndSaysSoPlainly()
    {
        FarmFixture farm;
        // The 50 ms timeout makes the blocked transaction give up quickly.
        db::run(QStringLiteral("PRAGMA busy_timeout = 50"));
        db::SideConnection other(appfolder::databasePath(farm.folder()), db::SideConnection::Mode::ReadWrite);
        QSqlQuery hold(other.connection());
        QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));

        // Starts as Failed, so a transaction that opens without throwing fails the comparison.
        db::DbError::Kind kind = db::DbError::Kind::Failed;
        try {
            db::Transaction transaction;
        } catch (const db::DbError& e) {
            kind = e.kind();
        }
        QCOMPARE(kind, db::DbError::Kind::Busy);

        QVERIFY(!errorboundary::run(farm.dialogs, QStringLiteral("Save"),
                                    [] { sql::insert(Owners, owner(QStringLiteral("Here"))); }));
        const ScriptedDialogs::Shown* shown = farm.dialogs.lastMessage();
        QCOMPARE(shown->text, errorboundary::BusyText);
        QVERIFY2(shown->details.contains(QLatin1String("locked")), qPrintable(shown->details));
        // The SQL statement stays out of the message text.
        QVERIFY(!shown->text.contains(QLatin1String("INSERT")));

        QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
        // Once the hold is rolled back, the same insert succeeds; a count of one shows the failed
        // attempt left no row.
        sql::insert(Owners, owner(QStringLiteral("Here")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")).toInt(), 1);
    }
};

BRINDLEWICK_TEST_CLASS(BusyDatabaseTest)
#include "tst_busy_database.moc"
