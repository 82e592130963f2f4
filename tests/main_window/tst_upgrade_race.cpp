#include "FarmFixture.h"
#include "TestMain.h"

#include "billing/LineDays.h"
#include "common/SystemInfo.h"
#include "main_window/Upgrade.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QtTest>
#include <array>
#include <chrono>
#include <optional>
#include <thread>

namespace {

int count(const QString& table)
{
    // The table name is always one of this file's literals.
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(sql::quoteIdentifier(table))).toInt();
}

// A farm of the version before 2.1: horses without shares, no services and
// old invoice lines whose FeeID holds the billing period.
void fillOldFarm()
{
    for (const QString& horse : {QStringLiteral("Dusty"), QStringLiteral("Misty"), QStringLiteral("Rusty")})
        db::run(QStringLiteral("INSERT INTO tblHorseInfo (HorseName, OwnerName) VALUES (?, 'Ann')"), {horse});
    const QStringList owners = {QStringLiteral("Ann"), QStringLiteral("Ann"), QStringLiteral("Bob")};
    for (const QString& owner : owners)
        db::run(QStringLiteral("INSERT INTO tblIncomeFee (FeeID, LocationID, PaymentID, FeeDesc, FeeAmount, "
                               "OwnerID, BillTotal) VALUES ('January/2004', 1, 0, 'Board', 10, ?, '$100.00')"),
                {owner});
}

// Another program upgrading the same file, on its own connection.
struct UpgradeElsewhere {
    QString path;
    upgrade::Result result;
    QString error;

    void operator()()
    {
        const db::SideConnection other(path, db::SideConnection::Mode::ReadWrite);
        try {
            if (!other.isOpen())
                throw db::DbError(other.error().toStdString());
            result = upgrade::run(other.connection());
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    }
};

} // namespace

class UpgradeRaceTest : public QObject {
    Q_OBJECT

private slots:
    void twoUpgradesAtOnceRunEachStepOnce_data()
    {
        QTest::addColumn<bool>("hasOwnershipTable");
        QTest::addColumn<bool>("hasServices");
        QTest::newRow("every step to run") << false << false;
        QTest::newRow("services, invoices and line days") << true << false;
        QTest::newRow("line days only") << true << true;
    }
    void twoUpgradesAtOnceRunEachStepOnce()
    {
        QFETCH(bool, hasOwnershipTable);
        QFETCH(bool, hasServices);
        FarmFixture farm;
        QVERIFY(farm.ok());
        fillOldFarm();
        if (hasServices)
            upgrade::run();
        else if (hasOwnershipTable)
            farm.upgradeOwnership();
        // A farm made before its invoice lines kept their days.
        for (const char* table : {"tblIncomeFee", "rptBilldetails"})
            db::run(QStringLiteral("ALTER TABLE %1 DROP COLUMN LineDate").arg(QLatin1String(table)));
        const QString path = appfolder::databasePath(farm.folder());
        std::array<UpgradeElsewhere, 2> upgrades{UpgradeElsewhere{path, {}, {}}, UpgradeElsewhere{path, {}, {}}};

        // While a third program writes, both upgrades find the old data base
        // and wait at the door of the same step; then it lets go.
        std::optional<db::Transaction> writing;
        writing.emplace();
        std::thread first(std::ref(upgrades[0]));
        std::thread second(std::ref(upgrades[1]));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writing.reset();
        first.join();
        second.join();

        QCOMPARE(upgrades[0].error, QString());
        QCOMPARE(upgrades[1].error, QString());
        QCOMPARE(upgrades[0].result.ownershipCreated + upgrades[1].result.ownershipCreated,
                 hasOwnershipTable ? 0 : 1);
        QCOMPARE(upgrades[0].result.catalogueSeeded + upgrades[1].result.catalogueSeeded, hasServices ? 0 : 1);
        QCOMPARE(count(QStringLiteral("tblMultiOwner")), hasOwnershipTable && !hasServices ? 0 : 3);
        QCOMPARE(count(QStringLiteral("XXX")), upgrade::FixedServices.size());
        QCOMPARE(count(QStringLiteral("ZZZ")), 2);
        QCOMPARE(systeminfo::rowCount(), 2);
        // Every line points at one of the two invoices, none at a period.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblIncomeFee WHERE FeeID IN "
                                           "(SELECT CAST(ID AS TEXT) FROM ZZZ)")).toInt(), 3);
        QVERIFY(billing::lineDaysKept(QSqlDatabase::database()));
    }
};

BRINDLEWICK_TEST_CLASS(UpgradeRaceTest)
#include "tst_upgrade_race.moc"
