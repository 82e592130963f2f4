/*
 * Checks upgrade::run against farm data bases built in several old states. It covers creating
 * ownership rows, seeding services, turning runs of old invoice lines into invoices, and adding
 * the line-day column. It also checks that nothing changes when a line's total cannot be read.
 * Each test builds a fresh FarmFixture, writes old rows through the namespace helpers and calls
 * upgrade::run, sometimes twice to show that a second start does nothing. It then reads tables
 * back with rows(), feeLineRows() and invoices(). Old lines carry their billing period in FeeID;
 * after the upgrade FeeID holds the invoice's ID as text, which feeIds() compares.
 */
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "billing/LineDays.h"
#include "common/SystemInfo.h"
#include "main_window/Upgrade.h"
#include "main_window/ui/MainStartUp.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QDir>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

namespace {

using farmbuilder::addHorseRow;

// An old invoice line: its billing period and owner decide its invoice.
struct OldLine {
    // Written into FeeID before the upgrade; a Null period never joins another line's invoice.
    QVariant period;
    // Compared with case when lines are grouped; a Null owner never joins another line.
    QVariant owner;
    QString description = QStringLiteral("Board");
    // Kept as a QVariant so a test can store text, a number or Null.
    QVariant billTotal = QStringLiteral("$100.00");
};
using OldLines = QList<OldLine>;

// Shorthand for a Null value in data rows and in expected invoice columns.
const QVariant Null;
const QString January = QStringLiteral("January/2004");
const QString February = QStringLiteral("February/2004");
const QString Ann = QStringLiteral("Ann");
const QString Bob = QStringLiteral("Bob");

// Inserts one old line with FeeAmount fixed at 10; location and paymentId go into LocationID and
// PaymentID, and the invoice of a run takes its values from the run's first line.
void addLine(const OldLine& line, int location = 1, int paymentId = 0)
{
    db::run(QStringLiteral("INSERT INTO tblIncomeFee (FeeID, LocationID, PaymentID, FeeDesc, FeeAmount, OwnerID, "
                           "BillTotal) VALUES (?, ?, ?, ?, 10, ?, ?)"),
            {line.period, location, paymentId, line.description, line.owner, line.billTotal});
}

// Inserts in list order, so rowid order matches the list, which feeLineRows and feeIds rely on.
void addLines(const OldLines& lines)
{
    for (const OldLine& line : lines)
        addLine(line);
}

// Puts one row into XXX with the given name; any row there makes upgrade::run skip its catalogue
// step.
void addService(const QString& name)
{
    db::run(QStringLiteral("INSERT INTO XXX (\"1\", \"2\") VALUES (?, '$25.00')"), {name});
}

// Counts rows of a table; the name is quoted into the text because SQL cannot bind a table name.
int count(const QString& table)
{
    // The table name is always one of this file's literals.
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(sql::quoteIdentifier(table))).toInt();
}

// Runs a query and returns each row as its column values in select order, ready to compare with
// literal lists.
QList<QVariantList> rows(const QString& sql)
{
    QSqlQuery query = db::run(sql);
    QList<QVariantList> result;
    while (query.next()) {
        QVariantList row;
        // The driver types its Nulls; compare them as plain Nulls.
        for (int i = 0; i < query.record().count(); ++i)
            row << (query.isNull(i) ? QVariant() : query.value(i));
        result << row;
    }
    return result;
}

// Every column of the invoice lines by rowid; tests read column 0 as FeeID and column 3 as
// FeeDesc.
QList<QVariantList> feeLineRows()
{
    return rows(QStringLiteral("SELECT * FROM tblIncomeFee ORDER BY rowid"));
}

// FeeID of each line in rowid order: the period before the upgrade, the invoice's ID as text after
// it.
QStringList feeIds()
{
    QStringList ids;
    for (const QVariantList& row : feeLineRows())
        ids << row.at(0).toString();
    return ids;
}

// Invoices by ID; tests read column 0 as ID, 1 as period, 2 as owner and 4 as the currency total.
QList<QVariantList> invoices()
{
    return rows(QStringLiteral("SELECT * FROM ZZZ ORDER BY ID"));
}

// The farm as it was before its invoice lines kept their days.
void dropLineDays()
{
    // Without LineDate in both tables, billing::lineDaysKept reports false until the upgrade adds
    // the column back.
    for (const char* table : {"tblIncomeFee", "rptBilldetails"})
        db::run(QStringLiteral("ALTER TABLE %1 DROP COLUMN LineDate").arg(QLatin1String(table)));
}

} // namespace

// Lets OldLine and the OldLines list serve as QTest data column types.
Q_DECLARE_METATYPE(OldLine)

class UpgradeTest : public QObject {
    Q_OBJECT

private slots:
    // Each row decides which of the two steps already look done; the third column is how many
    // horses get ownership rows when that step runs.
    void stepsDependOnTheDataBaseAlone_data()
    {
        QTest::addColumn<bool>("hasOwnershipTable");
        QTest::addColumn<bool>("hasService");
        QTest::addColumn<int>("horses");

        QTest::newRow("delivered farm") << false << false << 2;
        QTest::newRow("already upgraded") << true << true << 2;
        QTest::newRow("services but no ownership table") << false << true << 2;
        // With no horses the ownership table is still made, just empty.
        QTest::newRow("no ownership table and no horses") << false << true << 0;
        QTest::newRow("ownership table but no services") << true << false << 2;
    }

    // Shows that each step follows only from what the data base holds: the ownership step runs
    // exactly when tblMultiOwner is missing, and the catalogue step and the invoice conversion run
    // exactly when XXX is empty.
    void stepsDependOnTheDataBaseAlone()
    {
        QFETCH(bool, hasOwnershipTable);
        QFETCH(bool, hasService);
        QFETCH(int, horses);
        FarmFixture farm;
        QVERIFY(farm.ok());
        if (hasOwnershipTable)
            farm.upgradeOwnership();
        if (hasService)
            addService(QStringLiteral("Clipping"));
        for (int i = 0; i < horses; ++i)
            addHorseRow({QStringLiteral("Horse %1").arg(i), Ann});
        // One old line makes the conversion visible: its FeeID becomes invoice 1 only when the
        // catalogue step runs.
        addLine({January, Ann});

        const upgrade::Result result = upgrade::run();

        QCOMPARE(result.ownershipCreated, !hasOwnershipTable);
        QCOMPARE(result.catalogueSeeded, !hasService);
        QVERIFY(db::tableExists(QStringLiteral("tblMultiOwner")));
        QCOMPARE(count(QStringLiteral("tblMultiOwner")), hasOwnershipTable ? 0 : horses);
        // Eight seeded services when the step runs, otherwise only the one added here.
        QCOMPARE(count(QStringLiteral("XXX")), hasService ? 1 : 8);
        QCOMPARE(count(QStringLiteral("ZZZ")), hasService ? 0 : 1);
        QCOMPARE(feeIds(), QStringList{hasService ? January : QStringLiteral("1")});
        // The catalogue step also appends a second systeminfo row.
        QCOMPARE(systeminfo::rowCount(), hasService ? 1 : 2);

        // A second start finds nothing left to do.
        const upgrade::Result again = upgrade::run();
        QVERIFY(!again.ownershipCreated);
        QVERIFY(!again.catalogueSeeded);
    }

    // A delivered farm gets one 100 percent share per horse for its OwnerName, eight services
    // priced N/A in fixed order, an unchanged first systeminfo row and an appended export row;
    // with no old lines, no invoice is made.
    void deliveredFarmGetsSharesServicesAndExportRow()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        const int dusty = addHorseRow({QStringLiteral("Dusty"), Ann});
        const int misty = addHorseRow({QStringLiteral("Misty"), Bob});
        const int rusty = addHorseRow({QStringLiteral("Rusty"), Ann});
        // Row 1 is copied before the upgrade to prove it is left as it was.
        const QStringList switches = systeminfo::row(1);

        upgrade::run();

        QCOMPARE(db::columnNames(QStringLiteral("tblMultiOwner")),
                 (QStringList{QStringLiteral("OwnerID"), QStringLiteral("HorseID"), QStringLiteral("Percent")}));
        // Listed by HorseID: Ann holds Dusty and Rusty, Bob holds Misty, each at 100.
        const QList<QVariantList> expectedShares = {
            {Ann, double(dusty), 100.0}, {Bob, double(misty), 100.0}, {Ann, double(rusty), 100.0}};
        QCOMPARE(rows(QStringLiteral("SELECT OwnerID, HorseID, Percent FROM tblMultiOwner ORDER BY HorseID")),
                 expectedShares);

        QList<QVariantList> expectedServices;
        for (const char* name : {"Horse Boarding", "Late Fee", "Training", "Trim", "Reset", "New Shoes",
                                 "Vaccination", "Worming"})
            expectedServices << QVariantList{QString::fromLatin1(name), QStringLiteral("N/A")};
        QCOMPARE(rows(QStringLiteral("SELECT \"1\", \"2\" FROM XXX ORDER BY ID")), expectedServices);

        QCOMPARE(systeminfo::row(1), switches);
        // The appended export row: account names first, unused fields as empty strings.
        QCOMPARE(systeminfo::row(2),
                 (QStringList{QStringLiteral("Checking"), QStringLiteral("Expense Account"),
                              QStringLiteral("Income Account"), QString(), QStringLiteral("Quickbooks"), QString(),
                              QString()}));
        QVERIFY(invoices().isEmpty());
    }

    // When export accounts were already written as row 2, the upgrade appends its own row as row 3
    // and leaves the bank name as it was.
    void exportRowFollowsRowsAlreadyThere()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        systeminfo::writeExportAccounts({QStringLiteral("Farm Bank"), {}, {}});

        upgrade::run();

        QCOMPARE(systeminfo::rowCount(), 3);
        QCOMPARE(systeminfo::readExportAccounts()->bank, QStringLiteral("Farm Bank"));
        QCOMPARE(systeminfo::row(3).value(0), QStringLiteral("Checking"));
    }

    // A lower-case tblmultiowner does not count as the ownership table, so the step is still
    // needed; running it then fails on the name clash before any service is seeded.
    void ownershipTableNameIsComparedWithCase()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        QVERIFY(upgrade::ownershipStepNeeded());
        db::run(QStringLiteral("CREATE TABLE tblmultiowner (OwnerID TEXT, HorseID REAL, Percent REAL)"));
        QVERIFY(upgrade::ownershipStepNeeded());

        // SQLite, like the old engine, refuses a second table of that name.
        QVERIFY_THROWS_EXCEPTION(db::DbError, upgrade::run());
        // No services: the failure stops the run before the catalogue step.
        QCOMPARE(count(QStringLiteral("XXX")), 0);
    }

    // Each row lists old lines and, for each line, the invoice it should join, counted from 1 in
    // the order invoices are made.
    void runsOfLinesBecomeInvoices_data()
    {
        QTest::addColumn<OldLines>("lines");
        QTest::addColumn<QList<int>>("invoiceOfLine");   // 1 for the first invoice made, and so on

        // A line joins an invoice only while both period and owner equal those of the line just
        // before it.
        QTest::newRow("consecutive lines share an invoice")
            << OldLines{{January, Ann}, {January, Ann}, {January, Bob}, {February, Ann}} << QList<int>{1, 1, 2, 3};
        QTest::newRow("a repeat after another line starts a new invoice")
            << OldLines{{January, Ann}, {January, Bob}, {January, Ann}} << QList<int>{1, 2, 3};
        // A Null period gives each such line its own invoice, even next to an equal one.
        QTest::newRow("null period joins nothing")
            << OldLines{{January, Ann}, {Null, Ann}, {Null, Ann}, {January, Ann}} << QList<int>{1, 2, 3, 4};
        QTest::newRow("null owner joins nothing")
            << OldLines{{January, Null}, {January, Null}, {January, Ann}} << QList<int>{1, 2, 3};
        QTest::newRow("owner names compare with case")
            << OldLines{{January, Ann}, {January, QStringLiteral("ann")}, {January, QStringLiteral("ANN")}}
            << QList<int>{1, 2, 3};
        QTest::newRow("periods compare with case")
            << OldLines{{January, Ann}, {QStringLiteral("january/2004"), Ann}} << QList<int>{1, 2};
        QTest::newRow("no lines") << OldLines{} << QList<int>{};
    }

    // Checks that each run of consecutive lines with equal, non-null period and owner becomes one
    // invoice named from the run's first line, and that every line's FeeID then holds its
    // invoice's ID.
    void runsOfLinesBecomeInvoices()
    {
        QFETCH(OldLines, lines);
        QFETCH(QList<int>, invoiceOfLine);
        FarmFixture farm;
        QVERIFY(farm.ok());
        addLines(lines);

        // Every row starts with an empty XXX, so the catalogue step always runs here.
        QVERIFY(upgrade::run().catalogueSeeded);

        const QList<QVariantList> made = invoices();
        // The number of invoices equals the largest number listed; for example, {1, 1, 2, 3}
        // expects three invoices.
        QCOMPARE(made.size(), invoiceOfLine.isEmpty() ? 0 : *std::max_element(invoiceOfLine.begin(),
                                                                                invoiceOfLine.end()));
        QStringList expectedIds;
        // Maps each expected number to the real ID of that invoice, so the test does not assume
        // IDs start at 1.
        for (int invoice : invoiceOfLine)
            expectedIds << made.at(invoice - 1).at(0).toString();
        QCOMPARE(feeIds(), expectedIds);
        // Each invoice is named after the first line of its run.
        for (int i = 0; i < lines.size(); ++i) {
            // Only the first line of each run is compared with its invoice's period and owner.
            if (i > 0 && invoiceOfLine.at(i) == invoiceOfLine.at(i - 1))
                continue;
            const QVariantList& invoice = made.at(invoiceOfLine.at(i) - 1);
            QCOMPARE(invoice.at(1), lines.at(i).period);
            QCOMPARE(invoice.at(2), lines.at(i).owner);
        }
    }

    // Two lines of one run differ in location, payment, description and total; the invoice takes
    // the first line's values, and its total of 1234.5 becomes $1,234.50.
    void invoiceTakesTheFirstLinesValues()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        addLine({January, Ann, QStringLiteral("Board"), QStringLiteral("1234.5")}, 2, 0);
        addLine({January, Ann, QStringLiteral("Trim"), QStringLiteral("$9.00")}, 3, 1);

        upgrade::run();

        // ID 1, the period, the owner, the first line's location 2 as text, its total as currency,
        // its payment 0, and two empty columns.
        const QVariantList expected = {1, January, Ann, QStringLiteral("2"), QStringLiteral("$1,234.50"), 0,
                                       Null, Null};
        QCOMPARE(invoices(), QList<QVariantList>{expected});
        QCOMPARE(feeIds(), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    }

    // Each row is a stored BillTotal and the currency text the invoice must hold.
    void invoiceTotalIsCurrencyText_data()
    {
        QTest::addColumn<QVariant>("billTotal");
        QTest::addColumn<QString>("total");

        QTest::newRow("plain number text") << QVariant(QStringLiteral("350")) << QStringLiteral("$350.00");
        QTest::newRow("money text") << QVariant(QStringLiteral("$1,234.50")) << QStringLiteral("$1,234.50");
        // A minus goes before the dollar sign; a parenthesised amount is also read as negative.
        QTest::newRow("negative") << QVariant(QStringLiteral("-25")) << QStringLiteral("-$25.00");
        QTest::newRow("parenthesised negative") << QVariant(QStringLiteral("($25.00)")) << QStringLiteral("-$25.00");
        QTest::newRow("stored as a number") << QVariant(350.25) << QStringLiteral("$350.25");
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << QStringLiteral("$0.00");
        // Text with a dot for thousands, a comma for decimals and a euro sign is still read as
        // 1234.50.
        QTest::newRow("another desk's money text") << QVariant(QStringLiteral("1.234,50 \u20ac"))
                                                   << QStringLiteral("$1,234.50");
    }

    // Checks the conversion through a single line, reading column 4 of the first invoice.
    void invoiceTotalIsCurrencyText()
    {
        QFETCH(QVariant, billTotal);
        QFETCH(QString, total);
        FarmFixture farm;
        QVERIFY(farm.ok());
        addLine({January, Ann, QStringLiteral("Board"), billTotal});

        upgrade::run();

        QCOMPARE(invoices().value(0).value(4).toString(), total);
    }

    // The placeholder description is dropped only when it is the very first line and only in that
    // exact case.
    void placeholderLine_data()
    {
        QTest::addColumn<OldLines>("lines");
        QTest::addColumn<QStringList>("linesKept");
        QTest::addColumn<QStringList>("invoiceOwners");

        const QString placeholder = QStringLiteral("Not Yet Created");
        // The dropped first line is Bob's, so only Ann's invoice is made.
        QTest::newRow("first line is dropped")
            << OldLines{{January, Bob, placeholder}, {January, Ann}} << QStringList{QStringLiteral("Board")}
            << QStringList{Ann};
        QTest::newRow("further down it is an ordinary line")
            << OldLines{{January, Ann}, {January, Bob, placeholder}}
            << QStringList{QStringLiteral("Board"), placeholder} << QStringList{Ann, Bob};
        QTest::newRow("compared with case")
            << OldLines{{January, Bob, QStringLiteral("not yet created")}, {January, Ann}}
            << QStringList{QStringLiteral("not yet created"), QStringLiteral("Board")} << QStringList{Bob, Ann};
    }

    // Compares the descriptions that remain, in rowid order, and the owners of the invoices made,
    // in ID order.
    void placeholderLine()
    {
        QFETCH(OldLines, lines);
        QFETCH(QStringList, linesKept);
        QFETCH(QStringList, invoiceOwners);
        FarmFixture farm;
        QVERIFY(farm.ok());
        addLines(lines);

        upgrade::run();

        QStringList kept;
        for (const QVariantList& row : feeLineRows())
            kept << row.at(3).toString();
        QCOMPARE(kept, linesKept);
        QStringList owners;
        for (const QVariantList& invoice : invoices())
            owners << invoice.at(2).toString();
        QCOMPARE(owners, invoiceOwners);
    }

    // An old line whose total is no amount: the upgrade names it, says what
    // to do and changes nothing, the steps it ran before it included; once
    // the total is put right, the next start upgrades the farm.
    void anUnreadableTotalIsNamedAndChangesNothing_data()
    {
        QTest::addColumn<QVariant>("badTotal");
        QTest::addColumn<QString>("holds");

        QTest::newRow("total that is not an amount") << QVariant(QStringLiteral("about 40"))
                                                     << QStringLiteral("is stored as \"about 40\"");
        QTest::newRow("text two desks read as two amounts") << QVariant(QStringLiteral("1.500"))
                                                            << QStringLiteral("is stored as \"1.500\"");
        // A Null total is reported as holding nothing.
        QTest::newRow("null total") << Null << QStringLiteral("holds nothing");
    }

    // The refused line is the fourth by rowid, counting the placeholder; the message names it, its
    // content, the farm's path and that position, and the ownership table, services, invoices,
    // systeminfo rows and lines must all be unchanged.
    void anUnreadableTotalIsNamedAndChangesNothing()
    {
        QFETCH(QVariant, badTotal);
        QFETCH(QString, holds);
        FarmFixture farm;
        QVERIFY(farm.ok());
        addHorseRow({QStringLiteral("Dusty"), Ann});
        addLines({{January, Ann, QStringLiteral("Not Yet Created")},
                  {January, Ann},
                  {January, Ann},
                  {February, Ann, QStringLiteral("Trim"), badTotal}});
        dropLineDays();
        // A snapshot compared afterwards to prove that no line changed.
        const QList<QVariantList> linesBefore = feeLineRows();

        QString told;
        try {
            // The exception is caught, so told stays empty if nothing is thrown and the comparison
            // below then fails.
            upgrade::run();
        } catch (const upgrade::UnreadableTotal& e) {
            told = e.told();
        }

        QCOMPARE(told, QString::fromUtf8(upgrade::UnreadableTotalText)
                           .arg(QStringLiteral("the line \"Trim\" of Ann for February/2004"), holds,
                                QDir::toNativeSeparators(farm.state.ConnStr), QStringLiteral("4")));
        QVERIFY(!db::tableExists(QStringLiteral("tblMultiOwner")));
        QCOMPARE(count(QStringLiteral("XXX")), 0);
        QCOMPARE(count(QStringLiteral("ZZZ")), 0);
        QCOMPARE(feeLineRows(), linesBefore);
        QCOMPARE(systeminfo::rowCount(), 1);
        QVERIFY(!billing::lineDaysKept(QSqlDatabase::database()));

        // FeeID still holds the period, so the fixed line is found by February.
        db::run(QStringLiteral("UPDATE tblIncomeFee SET BillTotal = '$40.00' WHERE FeeID = ?"), {February});
        const upgrade::Result result = upgrade::run();
        QVERIFY(result.ownershipCreated);
        QVERIFY(result.catalogueSeeded);
        // The placeholder is dropped, the January run becomes invoice 1 and the February line
        // invoice 2.
        QCOMPARE(feeIds(), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}));
        QVERIFY(billing::lineDaysKept(QSqlDatabase::database()));
    }

    // The start shows the upgrade's own words, not the advice to install
    // SQLite, and goes no further.
    void aStartOnAnUnreadableTotalSaysWhatToDo()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        addLines({{January, Ann}, {February, Bob, QStringLiteral("Board"), QStringLiteral("about 40")}});

        // startUp runs the upgrade; the refusal leaves the farm unopened.
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::NotOpened);

        // Exactly one message, the upgrade's own text; the refused line is the second one.
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QString::fromUtf8(upgrade::UnreadableTotalText)
                                 .arg(QStringLiteral("the line \"Board\" of Bob for February/2004"),
                                      QStringLiteral("is stored as \"about 40\""),
                                      QDir::toNativeSeparators(farm.state.ConnStr), QStringLiteral("2"))});
        // No window was loaded after the refusal.
        QVERIFY(farm.mainWindow().windows().loadedNames().isEmpty());
        QCOMPARE(count(QStringLiteral("ZZZ")), 0);
    }

    // A farm made before its invoice lines kept their days is known as a
    // farm, and gets the column at the end of each table as it is opened,
    // whichever of the other steps are left; it is added once.
    void aFarmWithoutLineDaysGetsThemAsItOpens_data()
    {
        // Which tables lose LineDate, and whether the other steps already ran.
        QTest::addColumn<QStringList>("without");
        QTest::addColumn<bool>("otherwiseUpgraded");

        const QString lines = QStringLiteral("tblIncomeFee");
        const QString staged = QStringLiteral("rptBilldetails");
        QTest::newRow("an old farm") << QStringList{lines, staged} << false;
        QTest::newRow("upgraded before the days were kept") << QStringList{lines, staged} << true;
        QTest::newRow("the invoice lines only") << QStringList{lines} << true;
        QTest::newRow("the breakdown's table only") << QStringList{staged} << true;
    }

    // In each case the column comes back, the catalogue step runs only on a farm not otherwise
    // upgraded, and a second run neither adds the column again nor runs any step.
    void aFarmWithoutLineDaysGetsThemAsItOpens()
    {
        QFETCH(QStringList, without);
        QFETCH(bool, otherwiseUpgraded);
        FarmFixture farm;
        QVERIFY(farm.ok());
        if (otherwiseUpgraded)
            upgrade::run();
        for (const QString& table : without)
            db::run(QStringLiteral("ALTER TABLE %1 DROP COLUMN LineDate").arg(table));
        QVERIFY(!billing::lineDaysKept(QSqlDatabase::database()));
        // Without the column, the folder is still recognised as holding a farm.
        QVERIFY(appfolder::holdsFarm(QSqlDatabase::database()));

        const upgrade::Result result = upgrade::run();

        QCOMPARE(result.catalogueSeeded, !otherwiseUpgraded);
        for (const QString& table : {QStringLiteral("tblIncomeFee"), QStringLiteral("rptBilldetails")})
            QCOMPARE(db::columnNames(table).last(), billing::LineDayColumn);
        // The column counts include LineDate, so a second copy of the column would show as one
        // more.
        QCOMPARE(db::columnNames(QStringLiteral("tblIncomeFee")).size(), 8);
        QCOMPARE(db::columnNames(QStringLiteral("rptBilldetails")).size(), 10);
        QVERIFY(appfolder::holdsFarm(QSqlDatabase::database()));
        // Nothing is left to do on the next start.
        const upgrade::Result again = upgrade::run();
        QVERIFY(!again.ownershipCreated && !again.catalogueSeeded);
        QCOMPARE(db::columnNames(QStringLiteral("tblIncomeFee")).size(), 8);
    }

    // A farm that can only be read and lacks the column is not opened: its
    // invoice lines could not be read.
    void aFarmThatCanOnlyBeReadIsNotOpenedWithoutLineDays()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        upgrade::run();
        dropLineDays();
        // query_only makes this connection refuse writes, so the missing column cannot be added.
        db::run(QStringLiteral("PRAGMA query_only = ON"));

        // Instead of an upgrade error, the start shows ReadOnlyUpgradeText with the farm's path.
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::NotOpened);

        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QString::fromUtf8(MainStartUp::ReadOnlyUpgradeText)
                                 .arg(QDir::toNativeSeparators(farm.state.ConnStr))});
        QVERIFY(!billing::lineDaysKept(QSqlDatabase::database()));
    }

    // The farm a first start makes keeps its lines' days from the start.
    void aNewFarmKeepsLineDays()
    {
        QTemporaryDir temp;
        const QString folder = temp.filePath(QStringLiteral("farm"));
        // ensure makes the folder and passes its new data base to the callback, which runs the
        // upgrade on that connection.
        QVERIFY(appfolder::ensure(folder, [](const QSqlDatabase& made) { upgrade::run(made); }).ready());
        // A separate connection to the file checks that the column is really on disk.
        const db::SideConnection made(appfolder::databasePath(folder), db::SideConnection::Mode::ReadWrite);
        QVERIFY(made.isOpen());
        QVERIFY(billing::lineDaysKept(made.connection()));
    }
};

BRINDLEWICK_TEST_CLASS(UpgradeTest)
#include "tst_upgrade.moc"
