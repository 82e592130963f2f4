/*
 * Tests the systeminfo accessors over tblSystemInfo, whose first row holds on/off switches as the
 * texts True or False in columns named SettingN, and whose second row holds export accounts. The
 * helpers read and write the table with plain SQL, so each test can set a stored value, call an
 * accessor and then check the raw column. Rows are addressed in rowid order, so row 1 is the
 * switches row and row 2 the export row. The tests pin down that writing a switch changes one
 * column of row 1 only, and that export writes need the switches row to exist first.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "common/SystemInfo.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QtTest>

using systeminfo::ExportAccounts;
using systeminfo::Switch;

Q_DECLARE_METATYPE(systeminfo::Switch)

namespace {

// What a column of row `number` holds, read past the accessor.
QVariant stored(int number, const QString& column)
{
    // OFFSET number − 1 turns the 1-based row number into a zero-based offset; the column name is
    // quoted because it is spliced into the SQL text.
    return db::scalar(QStringLiteral("SELECT %1 FROM tblSystemInfo ORDER BY rowid LIMIT 1 OFFSET ?")
                          .arg(sql::quoteIdentifier(column)),
                      {number - 1});
}

void store(const QString& column, const QVariant& value)
{
    // There is no WHERE clause, so the value goes into that column of every row.
    db::run(QStringLiteral("UPDATE tblSystemInfo SET %1 = ?").arg(sql::quoteIdentifier(column)), {value});
}

int rows()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblSystemInfo")).toInt();
}

// The row is taken by value, so the caller's list stays as it was.
QStringList withText(QStringList row, int position, const QString& text)
{
    row[position] = text;
    return row;
}

} // namespace

class SystemInfoTest : public QObject {
    Q_OBJECT

private slots:
    void deliveredFarmStartsWithItsFirstRun()
    {
        FarmFixture farm;
        // ok() is checked first, so a fixture that failed shows here and not in the reads that
        // follow.
        QVERIFY(farm.ok());
        const std::optional<systeminfo::Switches> switches = systeminfo::readSwitches();
        QVERIFY(switches);
        QVERIFY(switches->isOn(Switch::FirstRun));
        // A delivered farm has only the switches row, so there are no export accounts to read.
        QVERIFY(!systeminfo::readExportAccounts());
        QCOMPARE(rows(), 1);
    }

    void eachSwitchIsStoredAsTextInItsColumn_data()
    {
        QTest::addColumn<Switch>("which");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("text");
        // A switch's position in the row list is the digit in its column name: Setting3 is
        // position 3.
        QTest::newRow("first run done") << Switch::FirstRun << "Setting0" << 0 << false << "False";
        QTest::newRow("first run again") << Switch::FirstRun << "Setting0" << 0 << true << "True";
        QTest::newRow("tray on") << Switch::Tray << "Setting3" << 3 << true << "True";
        QTest::newRow("tray off") << Switch::Tray << "Setting3" << 3 << false << "False";
        QTest::newRow("login on") << Switch::StartWithLogin << "Setting6" << 6 << true << "True";
        QTest::newRow("login off") << Switch::StartWithLogin << "Setting6" << 6 << false << "False";
    }
    void eachSwitchIsStoredAsTextInItsColumn()
    {
        QFETCH(Switch, which);
        QFETCH(QString, column);
        QFETCH(int, position);
        QFETCH(bool, on);
        QFETCH(QString, text);
        FarmFixture farm;
        // Start from the opposite text, so that every write is seen.
        store(column, on ? QStringLiteral("False") : QStringLiteral("True"));
        // Adds a second row so the test can confirm that a switch write leaves it unchanged.
        systeminfo::addExportDefaults();
        // The texts of row 1's columns, kept as the state before the write.
        const QStringList before = systeminfo::row(1);
        const QStringList exportRow = systeminfo::row(2);

        systeminfo::setSwitch(which, on);

        QCOMPARE(stored(1, column).toString(), text);
        // Only the switched position changes; every other column of row 1 keeps its text.
        QCOMPARE(systeminfo::row(1), withText(before, position, text));
        QCOMPARE(systeminfo::row(2), exportRow);
        const std::optional<systeminfo::Switches> switches = systeminfo::readSwitches();
        QVERIFY(switches);
        QCOMPARE(switches->isOn(which), on);
        // For the exact texts True and False, isOff is the opposite of isOn.
        QCOMPARE(switches->isOff(which), !on);
        QCOMPARE(switches->text(which), text);
    }

    void onlyTheExactTextsCount_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("off");
        QTest::newRow("True") << QVariant(QStringLiteral("True")) << true << false;
        QTest::newRow("False") << QVariant(QStringLiteral("False")) << false << true;
        // Only True and False in exactly that form count; another case, padding, empty text or
        // Null make both isOn and isOff false.
        QTest::newRow("other case") << QVariant(QStringLiteral("true")) << false << false;
        QTest::newRow("padded") << QVariant(QStringLiteral("True ")) << false << false;
        QTest::newRow("empty") << QVariant(QString()) << false << false;
        QTest::newRow("Null") << QVariant() << false << false;
    }
    void onlyTheExactTextsCount()
    {
        QFETCH(QVariant, text);
        QFETCH(bool, on);
        QFETCH(bool, off);
        FarmFixture farm;
        store(QStringLiteral("Setting3"), text);
        const std::optional<systeminfo::Switches> switches = systeminfo::readSwitches();
        QVERIFY(switches);
        QCOMPARE(switches->isOn(Switch::Tray), on);
        QCOMPARE(switches->isOff(Switch::Tray), off);
    }

    void withoutRowsThereAreNoSwitches()
    {
        FarmFixture farm;
        db::run(QStringLiteral("DELETE FROM tblSystemInfo"));
        // With no rows, readSwitches gives nullopt and setSwitch throws db::DbError.
        QVERIFY(!systeminfo::readSwitches());
        QVERIFY_THROWS_EXCEPTION(db::DbError, systeminfo::setSwitch(Switch::Tray, true));
        // The failed write added no row.
        QCOMPARE(rows(), 0);
    }

    void exportAccountsAddTheSecondRowOnce()
    {
        FarmFixture farm;
        const QStringList switches = systeminfo::row(1);
        // An empty middle account is stored as empty text.
        const ExportAccounts accounts{QStringLiteral("Farm Checking"), QString(), QStringLiteral("Boarding")};

        // The first write inserts row 2.
        systeminfo::writeExportAccounts(accounts);
        QCOMPARE(rows(), 2);
        // The three accounts fill the first three columns of row 2, and the other four hold empty
        // text.
        QCOMPARE(systeminfo::row(2), (QStringList{"Farm Checking", "", "Boarding", "", "", "", ""}));
        QCOMPARE(systeminfo::readExportAccounts(), std::optional<ExportAccounts>(accounts));

        const ExportAccounts changed{QStringLiteral("Savings"), QStringLiteral("Feed"), QStringLiteral("Board")};
        // A second write updates row 2 in place, so the count stays at 2.
        systeminfo::writeExportAccounts(changed);
        QCOMPARE(rows(), 2);
        QCOMPARE(systeminfo::readExportAccounts(), std::optional<ExportAccounts>(changed));
        // The switches row is left untouched.
        QCOMPARE(systeminfo::row(1), switches);
    }

    void exportAccountsNeedTheSwitchesRow()
    {
        FarmFixture farm;
        db::run(QStringLiteral("DELETE FROM tblSystemInfo"));
        // Without the switches row, the export write throws db::DbError and the table stays empty.
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 systeminfo::writeExportAccounts({QStringLiteral("Checking"), {}, {}}));
        QCOMPARE(rows(), 0);
        QVERIFY(!systeminfo::readExportAccounts());
    }

    void exportDefaultsFollowTheRowsThere_data()
    {
        QTest::addColumn<bool>("accountsSaved");
        QTest::addColumn<QString>("bank");
        // With only the switches row present, the defaults become row 2, so readExportAccounts
        // sees the default bank, Checking.
        QTest::newRow("switches only: the defaults are row 2") << false << "Checking";
        // With accounts already saved, the defaults go to a third row while reads still use row 2,
        // so the bank stays Farm Bank.
        QTest::newRow("accounts saved before: a third row nothing reads") << true << "Farm Bank";
    }
    void exportDefaultsFollowTheRowsThere()
    {
        QFETCH(bool, accountsSaved);
        QFETCH(QString, bank);
        FarmFixture farm;
        if (accountsSaved)
            systeminfo::writeExportAccounts({QStringLiteral("Farm Bank"), QStringLiteral("Feed"), QStringLiteral("Board")});

        systeminfo::addExportDefaults();

        const int last = accountsSaved ? 3 : 2;
        QCOMPARE(rows(), last);
        QCOMPARE(systeminfo::row(last), (QStringList{"Checking", "Expense Account", "Income Account", "",
                                                      "Quickbooks", "", ""}));
        // The defaults row leaves Setting3 NULL, which row() shows as empty text.
        QVERIFY(stored(last, QStringLiteral("Setting3")).isNull());
        QCOMPARE(systeminfo::readExportAccounts()->bank, bank);
    }
};

BRINDLEWICK_TEST_CLASS(SystemInfoTest)

#include "tst_system_info.moc"
