#include "FarmFixture.h"
#include "TestMain.h"

#include "gui/ErrorBoundary.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QtTest>
#include <chrono>
#include <future>
#include <thread>

namespace {

const QString Owners = QStringLiteral("tblHorseOwners");

QVariantMap owner(const QString& name)
{
    return {{QStringLiteral("OwnersName"), name}};
}

// Another program writing to the farm data base: it holds the write lock
// from the moment `locked` is set until it commits `holdFor` later.
void writeElsewhere(const QString& path, std::promise<void>& locked, std::chrono::milliseconds holdFor)
{
    db::SideConnection other(path, db::SideConnection::Mode::ReadWrite);
    QSqlQuery query(other.connection());
    query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    query.exec(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES ('Elsewhere')"));
    locked.set_value();
    std::this_thread::sleep_for(holdFor);
    query.exec(QStringLiteral("COMMIT"));
}

} // namespace

class BusyDatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void aShortWriteByAnotherProgramIsWaitedFor()
    {
        FarmFixture farm;
        std::promise<void> locked;
        std::thread other(writeElsewhere, appfolder::databasePath(farm.folder()), std::ref(locked),
                          std::chrono::milliseconds(300));
        locked.get_future().wait();
        sql::insert(Owners, owner(QStringLiteral("Here")));
        other.join();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")).toInt(), 2);
    }

    void aWriteThatWaitsTooLongIsBusyAndSaysSoPlainly()
    {
        FarmFixture farm;
        db::run(QStringLiteral("PRAGMA busy_timeout = 50"));
        db::SideConnection other(appfolder::databasePath(farm.folder()), db::SideConnection::Mode::ReadWrite);
        QSqlQuery hold(other.connection());
        QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));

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
        QVERIFY(!shown->text.contains(QLatin1String("INSERT")));

        QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
        sql::insert(Owners, owner(QStringLiteral("Here")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")).toInt(), 1);
    }
};

BRINDLEWICK_TEST_CLASS(BusyDatabaseTest)
#include "tst_busy_database.moc"
