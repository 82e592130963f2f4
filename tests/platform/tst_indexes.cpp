/*
 * Checks that the database has its idx_ indexes and that the program's look-ups are planned
 * through them. Most tests make a fresh farm with FarmFixture, run upgrade::run and then
 * indexes::ensure, and ask SQLite for the EXPLAIN QUERY PLAN of a statement through planOf. The
 * checks then look for SEARCH, SCAN, COVERING INDEX and TEMP B-TREE in the text of each plan step.
 * Other tests drop the indexes and watch ensure, or the main window's start-up, put them back,
 * report progress, drop narrower older ones and leave a read-only database alone. The upgrade must
 * run before ensure, because tblMultiOwner, and with it its two indexes, exists only after the
 * upgrade.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "billing/Invoice.h"
#include "billing/OwnerAccount.h"
#include "billing/Statement.h"
#include "books/Ledger.h"
#include "export/ExportRows.h"
#include "main_window/Upgrade.h"
#include "main_window/ui/IndexProgress.h"
#include "main_window/ui/MainWindow.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/Indexes.h"
#include "reports/FacilityReportQueries.h"

#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QtTest>

namespace {

// The steps of SQLite's plan for the statement, one line each: its
// parameters take the values given, in order, and 1 where none is left.
QStringList planOf(const QString& sql, const QVariantList& given = {})
{
    // Every question mark in the text counts as a parameter, since the planner needs each one
    // bound. Given values past that count are dropped and missing ones are filled with 1: three
    // marks and given {"Ann"} bind "Ann", 1, 1.
    const qsizetype count = sql.count(QLatin1Char('?'));
    QVariantList values = given.mid(0, count);
    while (values.size() < count)
        values << 1;
    // EXPLAIN QUERY PLAN returns one row per step with the columns id, parent, notused and detail.
    // Column 3, the detail, holds the readable text, such as SEARCH t USING INDEX i (a=?), that
    // the tests match.
    QSqlQuery query = db::run(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values);
    QStringList steps;
    while (query.next())
        steps << query.value(3).toString();
    return steps;
}

// The plan on a fresh farm that has every index.
QStringList indexedPlanOf(const QString& sql, const QVariantList& values = {})
{
    // Each call makes its own farm, so no row's plan sees indexes or statistics left by another,
    // and the plan is taken before the farm goes out of scope. If no farm can be made, the single
    // step "no farm" fails at least one check in every test that calls this, and it shows as the
    // failure message.
    FarmFixture farm;
    if (!farm.ok())
        return {QStringLiteral("no farm")};
    // tblMultiOwner and its indexes exist only after the upgrade, as
    // aNewDataBaseHasTheIndexesOfItsTables expects, so ensure must come second.
    upgrade::run();
    indexes::ensure();
    return planOf(sql, values);
}

QStringList indexNames()
{
    // The LIKE pattern leaves out SQLite's own sqlite_autoindex entries, so only indexes the
    // program makes are compared. The names come back sorted so the list can be compared with
    // allNames.
    QSqlQuery query = db::run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' "
                                             "AND name LIKE 'idx_%' ORDER BY name"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QStringList allNames()
{
    QStringList names;
    // indexes::all() is the list the database is held to once ensure has run. It is sorted here so
    // that it compares, entry by entry, with indexNames.
    for (const indexes::Index& index : indexes::all())
        names << index.name();
    names.sort();
    return names;
}

void dropIndexes()
{
    // indexNames returns the whole list before the first DROP runs, so dropping does not disturb
    // the loop.
    for (const QString& name : indexNames())
        db::run(QStringLiteral("DROP INDEX ") + name);
}

// The progress dialogs shown at the moment.
QList<QProgressDialog*> shownProgress()
{
    // QApplication::topLevelWidgets lists every window, a parented dialog included. Hidden dialogs
    // are skipped, so one that has been closed but not yet deleted does not count as shown.
    QList<QProgressDialog*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(window); dialog && dialog->isVisible())
            shown << dialog;
    return shown;
}

} // namespace

// Each private slot is a test. A slot ending in _data fills the rows that its namesake reads with
// QFETCH, and the test runs once per row. QtTest pairs the two by name, so they need not stand
// next to each other.
class IndexesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a statement a window runs and the table that must be reached by a SEARCH.
    // Rows made in loops use the table name as their tag.
    void theLookUpsOfTheWindowsUseAnIndex_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("table");
        QTest::newRow("a horse's shares") << "SELECT OwnerID, Percent FROM tblMultiOwner WHERE HorseID = ? "
                                             "ORDER BY rowid" << "tblMultiOwner";
        QTest::newRow("an owner's shares") << "SELECT tblHorseInfo.HorseName FROM tblHorseInfo, tblMultiOwner "
                                              "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = "
                                              "tblHorseInfo.HorseID ORDER BY tblMultiOwner.rowid" << "tblMultiOwner";
        QTest::newRow("reminders due") << "SELECT EventID, EventText, EventDate FROM tblEvent WHERE RemindDate = ? "
                                          "ORDER BY EventID" << "tblEvent";
        QTest::newRow("events of a day") << "SELECT EventText FROM tblEvent WHERE EventDate = ?" << "tblEvent";
        QTest::newRow("an owner by name") << "SELECT * FROM tblHorseOwners WHERE OwnersName = ?" << "tblHorseOwners";
        QTest::newRow("a horse by name") << "SELECT HorseID FROM tblHorseInfo WHERE HorseName = ?" << "tblHorseInfo";
        QTest::newRow("the horses of a sex") << "SELECT tblHorseInfo.HorseName, tblMultiOwner.OwnerID "
                                                "FROM tblHorseInfo, tblMultiOwner WHERE tblHorseInfo.Sex = ? "
                                                "AND tblMultiOwner.HorseID = tblHorseInfo.HorseID" << "tblHorseInfo";
        QTest::newRow("an invoice's lines") << "SELECT * FROM tblIncomeFee WHERE FeeID = ? ORDER BY PaymentID"
                                            << "tblIncomeFee";
        QTest::newRow("a schedule's links") << "SELECT HorseID FROM tblFeedingHorse WHERE ScheduleID = ?"
                                            << "tblFeedingHorse";
        QTest::newRow("a schedule's feed times") << "SELECT TimeID, Code FROM tblFeedingScheduleTime "
                                                    "WHERE ScheduleID = ?" << "tblFeedingScheduleTime";
        QTest::newRow("a feed time's lines") << "SELECT * FROM tblFeedingDetails WHERE TimeID = ? ORDER BY Orderby"
                                             << "tblFeedingDetails";
        QTest::newRow("a horse's pedigree") << "SELECT * FROM tblPedigree WHERE HorseID = ?" << "tblPedigree";
        QTest::newRow("a location's tasks") << "SELECT * FROM tblTodoList WHERE LocationID = ? ORDER BY TaskPriority"
                                            << "tblTodoList";
        QTest::newRow("a location's supplies") << "SELECT * FROM tblTackInventory WHERE LocationID = ? "
                                                  "ORDER BY ItemDesc" << "tblTackInventory";
        // Each of the three inventory tables is looked up by LocationID and ordered by DateEdited,
        // so each needs an index that leads with LocationID.
        for (const char* table : {"tblHayTypesInventory", "tblGrainInventory", "tblSupInventory"})
            QTest::newRow(table) << QStringLiteral("SELECT * FROM %1 WHERE LocationID = ? ORDER BY DateEdited")
                                        .arg(QLatin1String(table))
                                 << QString::fromLatin1(table);
        QTest::newRow("a type of a horse's vaccinations")
            << "SELECT * FROM tblVaccination WHERE HorseID = ? AND Vaccination_Type = 'Rabies'" << "tblVaccination";
        QTest::newRow("a horse's vaccinations this year")
            << "SELECT DISTINCT Vaccination_Type FROM tblVaccination WHERE HorseID = ? "
               "AND Date_Administered >= '2026-01-01' AND Date_Administered < '2027-01-01'" << "tblVaccination";
        // XXX's columns have numeric names, so they are quoted. Unquoted, 1 would be the number
        // one and not a column.
        QTest::newRow("a service's fee") << "SELECT \"2\" FROM XXX WHERE \"1\" = ?" << "XXX";
        QTest::newRow("a location's bills of a month")
            << "SELECT * FROM tblExpenseMonthly WHERE LocationID = ? AND DatePaid BETWEEN '2027-02-01' AND "
               "'2027-02-28' ORDER BY DatePaid DESC" << "tblExpenseMonthly";
        QTest::newRow("a location's purchases of a month")
            << "SELECT * FROM tblExpenseMisc WHERE LocationID = ? AND ExpDate BETWEEN '2027-02-01' AND "
               "'2027-02-28' ORDER BY ExpDate DESC" << "tblExpenseMisc";
        // Each per-horse record table is looked up by HorseID alone. tblVaccination and
        // tblFeedingHorse also appear above with other filters, under other tags.
        for (const char* table : {"tblLegWatch", "tblHoofCare", "tblVaccination", "tblWorming", "tblGeneralHealth",
                                  "tblCoggins", "tblDetailedTrainingLog", "tblPerformance", "tblRaceRecords",
                                  "tblFeedingHorse", "tblFoalInfo", "tblStudFees", "tblStudHistory",
                                  "tblStudBooking", "tblMareTeasingChart"})
            QTest::newRow(table) << QStringLiteral("SELECT * FROM %1 WHERE HorseID = ?").arg(QLatin1String(table))
                                 << QString::fromLatin1(table);
    }
    // Passes when exactly one step searches the row's table through an index, at least one step
    // names an index, and no step scans that table. The whole plan is the failure message.
    void theLookUpsOfTheWindowsUseAnIndex()
    {
        QFETCH(QString, sql);
        QFETCH(QString, table);
        const QStringList plan = indexedPlanOf(sql);
        const QString joined = plan.join(QLatin1Char('\n'));
        // filter matches substrings, so both USING INDEX and USING COVERING INDEX count. Requiring
        // exactly one match rejects a plan that searches the table twice.
        QVERIFY2(plan.filter(QStringLiteral("SEARCH %1 USING").arg(table)).size() == 1
                     && plan.filter(QStringLiteral("INDEX")).size() >= 1,
                 qPrintable(joined));
        // Any SCAN of the table walks it from end to end, whether or not through an index, so none
        // is allowed for a look-up by key.
        QVERIFY2(plan.filter(QStringLiteral("SCAN %1").arg(table)).isEmpty(), qPrintable(joined));
    }

    // The horse window's steps, the owner lists' pages and look-ups and the
    // calendar's month each read a few rows through an index: no table is
    // read whole and nothing is sorted but the one row of each arm.
    void stepsAndPagesReadOnlyWhatTheyShow_data()
    {
        QTest::addColumn<QString>("sql");
        // A CROSS JOIN keeps tblHorseInfo as the outer loop in SQLite. Any order by horse columns
        // must therefore come from a tblHorseInfo index, and within one horse an index on
        // tblMultiOwner.HorseID keeps its entries in rowid order.
        const QString entries = QStringLiteral("SELECT h.HorseID, h.HorseName, h.OwnerName, m.rowid, m.OwnerID "
                                               "FROM tblHorseInfo h CROSS JOIN tblMultiOwner m ON m.HorseID = h.HorseID ");
        // planOf binds the LIMIT to 1. Walking an index in order lets SQLite stop after that many
        // rows, where a TEMP B-TREE would first read and sort every entry.
        QTest::newRow("the first entry") << entries + "ORDER BY h.HorseName, h.HorseID, m.rowid LIMIT ?";
        // Every ORDER BY term is DESC, so SQLite can walk the same ascending indexes backwards.
        // Mixing directions would force a sort.
        QTest::newRow("the last entry by owner")
            << entries + "ORDER BY h.OwnerName DESC, h.HorseID DESC, m.rowid DESC LIMIT ?";
        QTest::newRow("the horse's next share") << entries + "WHERE h.HorseID = ? AND m.rowid > 1 "
                                                             "ORDER BY m.rowid LIMIT 1";
        QTest::newRow("the next horse of the name") << entries + "WHERE h.HorseName IS ? AND h.HorseID > 1 "
                                                                 "ORDER BY h.HorseID, m.rowid LIMIT 1";
        QTest::newRow("the next name") << entries + "WHERE h.HorseName > ? ORDER BY h.HorseName, h.HorseID, m.rowid "
                                                    "LIMIT 1";
        QTest::newRow("the owner before") << entries + "WHERE h.OwnerName < ? "
                                                       "ORDER BY h.OwnerName DESC, h.HorseID DESC, m.rowid DESC LIMIT 1";
        // SQLite keeps NULLs in its indexes, so IS NULL can still seek on HorseName.
        QTest::newRow("horses without a name") << entries + "WHERE h.HorseName IS NULL "
                                                            "ORDER BY h.HorseID DESC, m.rowid DESC LIMIT ?";
        QTest::newRow("entries of a name") << entries + "WHERE h.HorseName = ? ORDER BY h.HorseName, h.HorseID, m.rowid";
        // The count of entries before a name must also come from an index range, not from reading
        // every horse.
        QTest::newRow("entries before a name")
            << "SELECT count(*) FROM tblHorseInfo h CROSS JOIN tblMultiOwner m ON m.HorseID = h.HorseID "
               "WHERE h.HorseName < ?";
        // SQLite steps over the 400 offset rows one by one. That is cheap only when it walks an
        // index in order, not when it sorts the whole table first.
        QTest::newRow("a page of owners") << "SELECT rowid, OwnersName FROM tblHorseOwners "
                                             "ORDER BY OwnersName, rowid LIMIT ? OFFSET 400";
        QTest::newRow("owners before a name") << "SELECT count(*) FROM tblHorseOwners WHERE OwnersName < ?";
        QTest::newRow("owners of a name") << "SELECT rowid, OwnersName FROM tblHorseOwners WHERE OwnersName = ? "
                                             "ORDER BY rowid";
        const QString shares = QStringLiteral("FROM tblHorseInfo JOIN tblMultiOwner ON tblMultiOwner.HorseID = "
                                              "tblHorseInfo.HorseID WHERE tblHorseInfo.Sex = ? ");
        QTest::newRow("a page of mares") << "SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName, tblMultiOwner.OwnerID "
                                            + shares + "ORDER BY tblHorseInfo.HorseName, tblHorseInfo.HorseID, "
                                                       "tblMultiOwner.rowid LIMIT 200 OFFSET 400";
        // The row value bound compares in the same (HorseName, HorseID, rowid) order that the
        // page's ORDER BY uses, so counting the shares before one follows the same index.
        QTest::newRow("mares before a share") << "SELECT count(*) " + shares
                                                     + "AND (tblHorseInfo.HorseName, tblHorseInfo.HorseID, "
                                                       "tblMultiOwner.rowid) < ('Belle', 2, 3)";
        QTest::newRow("a page of the report manager's shares")
            << "SELECT h.HorseID, h.HorseName, h.Sex, m.OwnerID FROM tblHorseInfo h CROSS JOIN tblMultiOwner m "
               "ON m.HorseID = h.HorseID ORDER BY h.HorseName, h.HorseID, m.rowid LIMIT ? OFFSET 400";
        // Every SCAN step here must name an index, so the IN subquery and the count over
        // tblMultiOwner must both be answered from indexes.
        QTest::newRow("the report manager's shares counted")
            << "SELECT count(*), max(length(OwnerID)) FROM tblMultiOwner "
               "WHERE HorseID IN (SELECT HorseID FROM tblHorseInfo)";
        // A half-open range on EventDate, with the order by EventDate and then EventID. The plan
        // may use no temporary sort for it.
        QTest::newRow("a month's events") << "SELECT EventID, EventText, EventDate FROM tblEvent "
                                             "WHERE EventDate >= ? AND EventDate < '2027-01-01' "
                                             "ORDER BY EventDate, EventID";
    }
    void stepsAndPagesReadOnlyWhatTheyShow()
    {
        QFETCH(QString, sql);
        const QStringList plan = indexedPlanOf(sql);
        const QString joined = plan.join(QLatin1Char('\n'));
        // A bare SCAN reads the table itself. SCAN ... USING INDEX or USING COVERING INDEX walks
        // an index, and only that form is allowed.
        for (const QString& step : plan)
            QVERIFY2(!step.startsWith(QLatin1String("SCAN ")) || step.contains(QLatin1String("INDEX")),
                     qPrintable(joined));
        // A TEMP B-TREE step means SQLite builds a temporary tree to sort, group or make rows
        // distinct. None may appear.
        QVERIFY2(plan.filter(QStringLiteral("TEMP B-TREE")).isEmpty(), qPrintable(joined));
        // At least one step must name an index, so a plan with no index at all fails even if it
        // has no SCAN.
        QVERIFY2(!plan.filter(QStringLiteral("INDEX")).isEmpty(), qPrintable(joined));
    }

    // The payments report of a month, a year's export of a location's
    // payments or bills and a stallion's bookings of some days read that
    // location's or horse's rows of those days, and no other, through one
    // index; the report's and the payments' read take them in their order.
    void aLocationsOrHorsesRowsOfSomeDaysAreReadThroughOneIndex_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("sorted");
        // September 2026 goes to the report's own query builder, so the statement planned is the
        // one the report runs.
        const facilityreports::DateRange september{false, QDate(2026, 9, 1), QDate(2026, 9, 30)};
        // The expected steps say COVERING, so this index holds every column these statements read
        // and the table rows are never visited. SQLite prints a lower bound as DatePaid>? whether
        // the statement used >= or >, so one expected text serves each statement.
        const QString ledgerIndex = QStringLiteral("idx_tblIncomeBoarding_LocationID_DatePaid_PaymentID_AmountPaid_"
                                                   "OwnerID_AmountDue_PreviousBalance_NewBalance_FeeID");
        QTest::newRow("the payments report of a month")
            << facilityreports::reportQueries(facilityreports::Report::BoardingPayments, {1}, september).first().sql
            << "SEARCH bi USING COVERING INDEX " + ledgerIndex + " (LocationID=? AND DatePaid>? AND DatePaid<?)"
            << false;
        QTest::newRow("the export of a year's payments")
            << exporting::rowsSql(exporting::Kind::MainIncome)
            << "SEARCH tblIncomeBoarding USING COVERING INDEX " + ledgerIndex
                   + " (LocationID=? AND DatePaid>? AND DatePaid<?)"
            << true;
        QTest::newRow("the look for a payment to export")
            << exporting::lookSql(exporting::Kind::MainIncome)
            << "SEARCH tblIncomeBoarding USING COVERING INDEX " + ledgerIndex
                   + " (LocationID=? AND DatePaid>? AND DatePaid<?)"
            << false;
        // The bills export orders by ExpenseID, which the LocationID, DatePaid index does not
        // give. So sorted is true: the range is read through the index and then sorted.
        QTest::newRow("the export of a year's bills")
            << "SELECT DatePaid, NULL, ExpenseTo, ExpenseTo, AmountPaid, NULL, NULL, NULL FROM tblExpenseMonthly "
               "WHERE LocationID = ? AND DatePaid >= ? AND DatePaid < ? ORDER BY ExpenseID"
            << "SEARCH tblExpenseMonthly USING INDEX idx_tblExpenseMonthly_LocationID_DatePaid "
               "(LocationID=? AND DatePaid>? AND DatePaid<?)"
            << true;
        // Likewise, ordering a stallion's bookings by StudBookingID needs a sort after the HorseID
        // and BreedDate range.
        QTest::newRow("a stallion's bookings of a year")
            << "SELECT * FROM tblStudBooking WHERE HorseID = ? AND BreedDate >= ? AND BreedDate < ? "
               "ORDER BY StudBookingID"
            << "SEARCH tblStudBooking USING INDEX idx_tblStudBooking_HorseID_BreedDate "
               "(HorseID=? AND BreedDate>? AND BreedDate<?)"
            << true;
    }
    // Passes only with the exact search step, no SCAN at all, and a TEMP B-TREE exactly when the
    // row says its rows are sorted after the read.
    void aLocationsOrHorsesRowsOfSomeDaysAreReadThroughOneIndex()
    {
        QFETCH(QString, sql);
        QFETCH(QString, search);
        QFETCH(bool, sorted);
        const QStringList plan = indexedPlanOf(sql);
        const QString joined = plan.join(QLatin1Char('\n'));
        QVERIFY2(plan.contains(search), qPrintable(joined));
        QVERIFY2(plan.filter(QStringLiteral("SCAN ")).isEmpty(), qPrintable(joined));
        // QCOMPARE of two bools: the plan has a temporary tree if and only if the row's sorted is
        // true.
        QCOMPARE(!plan.filter(QStringLiteral("TEMP B-TREE")).isEmpty(), sorted);
    }

    // The income window's month total and owner list, an owner's balance
    // and the statement's and the account's payments read only the rows
    // they sum or show, from one index without a look into the table; a
    // location's whole ledger is not read for one owner or one month.
    void anOwnersAccountIsReadFromItsOwnRowsOfTheLedger_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("search");
        // This index leads with OwnerID and then LocationID, so an owner's rows at one location
        // lie together. The statement, book and account queries below are each expected to search
        // it by just those two.
        const QString byOwner = QStringLiteral("SEARCH tblIncomeBoarding USING COVERING INDEX "
                                               "idx_tblIncomeBoarding_OwnerID_LocationID_DatePaid_PaymentID_"
                                               "AmountPaid_FeeID (OwnerID=? AND LocationID=?)");
        // The sum works in whole ten-thousandths: ROUND(12.5 * 10000) cast to INTEGER is 125000,
        // so adding many rows loses nothing to binary fractions. COALESCE gives 0 for no rows,
        // where SUM alone gives NULL.
        QTest::newRow("a location's payments of a month")
            << "SELECT COALESCE(SUM(CAST(ROUND((AmountPaid) * 10000) AS INTEGER)), 0) FROM tblIncomeBoarding "
               "WHERE LocationID = ? AND FeeID = ?"
            << "SEARCH tblIncomeBoarding USING COVERING INDEX idx_tblIncomeBoarding_FeeID_LocationID_AmountPaid "
               "(FeeID=? AND LocationID=?)";
        // The plan names the columns in index order, not in the order of the WHERE, and without
        // their quotes.
        QTest::newRow("the owners of a month's invoices")
            << "SELECT \"2\" FROM ZZZ WHERE \"1\" = ? AND \"3\" = ? ORDER BY ID"
            << "SEARCH ZZZ USING COVERING INDEX idx_ZZZ_1_3_ID_2 (1=? AND 3=?)";
        QTest::newRow("an owner's payments at a location")
            << "SELECT COALESCE(SUM(CAST(ROUND((AmountPaid) * 10000) AS INTEGER)), 0) FROM tblIncomeBoarding "
               "WHERE OwnerID = ? AND LocationID = ?" << byOwner;
        // Only the owner and location equalities are part of the search. The IN filter on FeeID is
        // tested on each index entry, which the covering index supplies.
        QTest::newRow("an owner's invoice lines at a location")
            << "SELECT COALESCE(SUM(CAST(ROUND((FeeAmount) * 10000) AS INTEGER)), 0) FROM tblIncomeFee "
               "WHERE OwnerID = ? AND LocationID = ? AND CAST(FeeID AS INTEGER) IN (SELECT ID FROM ZZZ WHERE \"2\" = ?)"
            << "SEARCH tblIncomeFee USING COVERING INDEX idx_tblIncomeFee_OwnerID_LocationID_FeeID_FeeAmount "
               "(OwnerID=? AND LocationID=?)";
        // These statements are planned exactly as the program builds them, so any change to their
        // text is checked here too.
        QTest::newRow("an owner's latest payment") << statement::lastPaymentSql() << byOwner;
        QTest::newRow("an invoice's row among the owner's of its month") << books::invoiceRowsSql() << byOwner;
        QTest::newRow("an owner's payments of a month") << account::paymentsSql() << byOwner;
    }
    // An owner's invoices at a location: a month's, the latest and the one
    // before another, each from one index that holds what they read.
    void anOwnersInvoicesAreReadFromTheirOwnIndex_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("search");
        // The index keys on "2", "3" and ID, then carries "1" and "4", so every statement below
        // reads what it needs from the index alone.
        const QString byOwner =
            QStringLiteral("SEARCH ZZZ USING COVERING INDEX idx_ZZZ_2_3_ID_1_4 (2=? AND 3=?)");
        // "1" comes after the searched columns in this index, so the LIKE cannot narrow the
        // search. It is tested on each entry the search finds, still inside the index.
        QTest::newRow("the account's invoices of a month")
            << "SELECT ID, \"4\" FROM ZZZ WHERE \"1\" LIKE ? ESCAPE '\\' AND \"2\" = ? AND \"3\" = ? ORDER BY ID"
            << byOwner;
        // ORDER BY ID DESC LIMIT 1 is served by walking the entries for one ("2", "3") pair
        // backwards and stopping at the first.
        QTest::newRow("the latest invoice's total")
            << "SELECT \"4\" FROM ZZZ WHERE \"2\" = ? AND \"3\" = ? ORDER BY ID DESC LIMIT 1" << byOwner;
        // ID < ? adds a range on the index's third column to the two equalities.
        QTest::newRow("the invoice before a statement's")
            << "SELECT ID, \"4\" FROM ZZZ WHERE \"2\" = ? AND \"3\" = ? AND ID < ? ORDER BY ID DESC LIMIT 1"
            << "SEARCH ZZZ USING COVERING INDEX idx_ZZZ_2_3_ID_1_4 (2=? AND 3=? AND ID<?)";
        // Only the first column is fixed here. The index still covers the read because it holds
        // ID.
        QTest::newRow("the invoices the balance counts")
            << "SELECT ID FROM ZZZ WHERE \"2\" = ?" << "SEARCH ZZZ USING COVERING INDEX idx_ZZZ_2_3_ID_1_4 (2=?)";
        // Looked for at every start: the saved invoices are not read.
        QTest::newRow("the invoices opened and never saved")
            << "SELECT 1 " + billing::unsavedInvoicesSql() << "SCAN ZZZ USING INDEX idx_ZZZ_ID_unsaved";
    }
    void anOwnersInvoicesAreReadFromTheirOwnIndex()
    {
        QFETCH(QString, sql);
        QFETCH(QString, search);
        // The four values fill each statement's parameters in order, and planOf drops the ones
        // left over: a statement with two parameters gets only the first two.
        const QStringList plan =
            indexedPlanOf(sql, {QStringLiteral("December/2026%"), QStringLiteral("Ann"), QStringLiteral("1"), 5});
        QVERIFY2(plan.contains(search), qPrintable(plan.join(QLatin1Char('\n'))));
    }

    // Every parameter is bound to 1 by default, and the given search step must be one of the
    // plan's lines, word for word.
    void anOwnersAccountIsReadFromItsOwnRowsOfTheLedger()
    {
        QFETCH(QString, sql);
        QFETCH(QString, search);
        const QStringList plan = indexedPlanOf(sql);
        QVERIFY2(plan.contains(search), qPrintable(plan.join(QLatin1Char('\n'))));
    }

    // An invoice's ledger row is looked for among the owner's rows at the
    // location, whatever the planner knows of the ledger: here what an
    // ANALYZE leaves of a farm of two owners over many months, which sends
    // a look-up by owner, location and month through the months' index.
    void anInvoicesRowIsLookedForAmongTheOwnersRows()
    {
        FarmFixture farm;
        upgrade::run();
        indexes::ensure();
        // ANALYZE fills sqlite_stat1 for every table. The ledger's rows are then replaced with the
        // figures below.
        db::run(QStringLiteral("ANALYZE"));
        db::run(QStringLiteral("DELETE FROM sqlite_stat1 WHERE tbl = 'tblIncomeBoarding'"));
        // Each stat string gives the table's row count, then, for each leading prefix of the
        // index's columns, the average number of rows sharing it. "120000 60000 30000 ..." means
        // 120000 rows, 60000 per OwnerID and 30000 per OwnerID and LocationID. The FeeID index
        // claims 100 rows per FeeID and LocationID, so a planner left to choose prefers it.
        const QList<std::pair<QString, QString>> statistics{
            {QStringLiteral("idx_tblIncomeBoarding_OwnerID_LocationID_DatePaid_PaymentID_AmountPaid_FeeID"),
             QStringLiteral("120000 60000 30000 2 1 1 1")},
            {QStringLiteral("idx_tblIncomeBoarding_FeeID_LocationID_AmountPaid"), QStringLiteral("120000 200 100 10")},
            {QStringLiteral("idx_tblIncomeBoarding_LocationID_DatePaid_PaymentID_AmountPaid_OwnerID_AmountDue_"
                            "PreviousBalance_NewBalance_FeeID"),
             QStringLiteral("120000 60000 2 1 1 1 1 1 1 1")}};
        for (const auto& [index, stat] : statistics)
            db::run(QStringLiteral("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('tblIncomeBoarding', ?, ?)"),
                    {index, stat});
        // ANALYZE sqlite_schema makes SQLite reload its statistics tables, so the planner uses the
        // rows just written.
        db::run(QStringLiteral("ANALYZE sqlite_schema"));
        const QStringList plan = planOf(books::invoiceRowsSql());
        QVERIFY2(plan.contains(QStringLiteral("SEARCH tblIncomeBoarding USING COVERING INDEX "
                                              "idx_tblIncomeBoarding_OwnerID_LocationID_DatePaid_PaymentID_"
                                              "AmountPaid_FeeID (OwnerID=? AND LocationID=?)")),
                 qPrintable(plan.join(QLatin1Char('\n'))));
        // Without the name, the same statistics take the months' index.
        QString unnamed = books::invoiceRowsSql();
        // Removes the INDEXED BY clause and the space after it, leaving the same query for the
        // planner to choose freely.
        unnamed.remove(QRegularExpression(QStringLiteral("INDEXED BY \\S+ ")));
        // With the clause gone, the FeeID index must appear exactly once in the plan. This shows
        // that the INDEXED BY in invoiceRowsSql is what keeps the owner index.
        QVERIFY2(planOf(unnamed).filter(QStringLiteral("idx_tblIncomeBoarding_FeeID")).size() == 1,
                 qPrintable(planOf(unnamed).join(QLatin1Char('\n'))));
    }

    // A health grid and the summary read a horse's rows newest first; with
    // tens of thousands of rows a sort of its own would be felt.
    void healthRecordsAreReadNewestFirstWithoutSorting_data()
    {
        QTest::addColumn<QString>("sql");
        // Each statement orders by a date and then an ID in one direction, so a single index
        // walked forwards or backwards can give the whole order.
        QTest::newRow("leg watch") << "SELECT * FROM tblLegWatch WHERE HorseID = ? ORDER BY Date DESC, LegID DESC";
        // A range on HoofDate follows the HorseID equality, in ascending order.
        QTest::newRow("hoof care") << "SELECT * FROM tblHoofCare WHERE HorseID = ? AND HoofDate >= '2026-01-01' "
                                      "AND HoofDate < '2027-01-01' ORDER BY HoofDate ASC, HoofCareID ASC";
        QTest::newRow("a vaccination type")
            << "SELECT * FROM tblVaccination WHERE HorseID = ? AND Vaccination_Type = 'Rabies' "
               "ORDER BY Date_Administered DESC, VaccinationID DESC";
        QTest::newRow("worming") << "SELECT * FROM tblWorming WHERE HorseID = ? ORDER BY Worm_Date DESC, WormingID DESC";
        QTest::newRow("general health")
            << "SELECT * FROM tblGeneralHealth WHERE HorseID = ? ORDER BY HealthDate DESC, ConditionID DESC LIMIT 1";
        QTest::newRow("coggins") << "SELECT * FROM tblCoggins WHERE HorseID = ? ORDER BY CogginsDate ASC, CogginsID ASC";
        QTest::newRow("training") << "SELECT * FROM tblDetailedTrainingLog WHERE HorseID = ? "
                                     "ORDER BY TrainingDate DESC, TrainingID DESC";
        QTest::newRow("shows this year")
            << "SELECT * FROM tblPerformance WHERE HorseID = ? AND PerformanceDate >= '2026-01-01' "
               "AND PerformanceDate < '2027-01-01' ORDER BY PerformanceDate ASC, ClassID ASC";
        QTest::newRow("races") << "SELECT * FROM tblRaceRecords WHERE HorseID = ? ORDER BY RaceDate DESC, RaceID DESC";
    }
    void healthRecordsAreReadNewestFirstWithoutSorting()
    {
        QFETCH(QString, sql);
        // Neither the upgrade nor ensure runs here, so the index each statement needs must already
        // be in a newly made database.
        FarmFixture farm;
        QVERIFY(farm.ok());
        const QStringList plan = planOf(sql);
        const QString joined = plan.join(QLatin1Char('\n'));
        // "USING INDEX" does not match a USING COVERING INDEX step, so exactly one step must read
        // the table through a plain index.
        QVERIFY2(plan.filter(QStringLiteral("USING INDEX")).size() == 1, qPrintable(joined));
        // No temporary sort, so the index order itself gives the newest-first or oldest-first
        // order the statement asks for.
        QVERIFY2(plan.filter(QStringLiteral("TEMP B-TREE")).isEmpty(), qPrintable(joined));
    }

    void aNewDataBaseHasTheIndexesOfItsTables()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        // On a new farm, tblMultiOwner and so its two indexes are missing, while every other index
        // listed must already be present.
        QStringList expected = allNames();
        // The shares come with the upgrade.
        expected.removeAll(QStringLiteral("idx_tblMultiOwner_HorseID"));
        expected.removeAll(QStringLiteral("idx_tblMultiOwner_OwnerID"));
        QCOMPARE(indexNames(), expected);
        // ensure returns false, meaning nothing to add, even though the two tblMultiOwner indexes
        // are absent: it passes over indexes whose table is not there yet.
        QVERIFY(!indexes::ensure());
    }

    void anOlderDataBaseGetsThemAtStartUp()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        // Every idx_ index is dropped, to make the farm look like one made before the indexes
        // existed.
        dropIndexes();
        // An owner row written now must still be there after start-up, which shows that making the
        // indexes keeps the data.
        db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES ('Ann')"));
        QVERIFY(indexNames().isEmpty());

        // The full list afterwards includes the tblMultiOwner indexes, so this start-up ran the
        // upgrade as well as ensure.
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::FirstRun);

        QCOMPARE(indexNames(), allNames());
        QCOMPARE(db::scalar(QStringLiteral("SELECT OwnersName FROM tblHorseOwners")).toString(),
                 QStringLiteral("Ann"));
        // Made once: the next start finds nothing to add.
        QVERIFY(!indexes::ensure());
    }

    void theMakerSaysHowFarItIsBeforeEachIndexAndAtTheEnd()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        upgrade::run();
        dropIndexes();
        QList<std::pair<int, int>> told;
        // Collects (made, count) pairs. With three indexes to make the expected calls are (0,3),
        // (1,3), (2,3), (3,3): one before each index and one at the end, count + 1 in all.
        const indexes::Progress listen = [&told](int made, int count) { told.append({made, count}); };
        // ensure returns true when it made something. This overload takes the connection and the
        // listener, here the default connection.
        QVERIFY(indexes::ensure(QSqlDatabase::database(), listen));

        const int count = int(allNames().size());
        // The count is taken from allNames, since dropIndexes removed every index the maker knows.
        QCOMPARE(told.size(), count + 1);
        for (int i = 0; i <= count; ++i)
            QCOMPARE(told.at(i), std::make_pair(i, count));
        told.clear();
        // The second run finds every index there, returns false and does not call the listener
        // even once.
        QVERIFY(!indexes::ensure(QSqlDatabase::database(), listen));
        QVERIFY(told.isEmpty());
    }

    // An older farm's narrower indexes, which the wider ones serve, are
    // dropped with the wider ones made; a farm without them is not written.
    void anOlderDataBaseLosesTheIndexesWiderOnesServe()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        upgrade::run();
        indexes::ensure();
        // Each of the four older names has the same leading columns as a wider index the farm
        // already has: OwnerID for both ledgers, ("1", "3") and ("2") for ZZZ.
        const QStringList older = {QStringLiteral("idx_tblIncomeBoarding_OwnerID"), QStringLiteral("idx_ZZZ_1_3"),
                                   QStringLiteral("idx_tblIncomeFee_OwnerID"), QStringLiteral("idx_ZZZ_2")};
        db::run(QStringLiteral("CREATE INDEX idx_tblIncomeBoarding_OwnerID ON tblIncomeBoarding (OwnerID)"));
        db::run(QStringLiteral("CREATE INDEX idx_ZZZ_1_3 ON ZZZ (\"1\", \"3\")"));
        db::run(QStringLiteral("CREATE INDEX idx_tblIncomeFee_OwnerID ON tblIncomeFee (OwnerID)"));
        db::run(QStringLiteral("CREATE INDEX idx_ZZZ_2 ON ZZZ (\"2\")"));
        // Checks first that all four were really made, so the later equality shows that ensure
        // removed them.
        QCOMPARE(indexNames().size(), allNames().size() + older.size());

        // Returns true although it makes nothing, because the drops are writes too.
        QVERIFY(indexes::ensure());
        QCOMPARE(indexNames(), allNames());
        // Nothing is left to drop or make, so it returns false.
        QVERIFY(!indexes::ensure());
    }

    // The first start on an older farm makes its indexes under a dialog that
    // shows it working, which is gone once the start page is up.
    void anOlderDataBaseShowsItsIndexesBeingMade()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        dropIndexes();
        // What each dialog showed while it was up; it is gone by the end.
        QMap<QProgressDialog*, QString> seen;
        // A zero-interval timer fires on each pass of the event loop. It samples the dialogs while
        // startUp runs, since any dialog startUp shows can only be seen from such a pass.
        QTimer look;
        // Keyed by the dialog's pointer, so a dialog sampled many times leaves one entry holding
        // its latest state.
        connect(&look, &QTimer::timeout, this, [&seen] {
            // Each sample records the label, whether the dialog is window-modal and whether it has
            // a QPushButton child, the cancel button a QProgressDialog would show.
            for (QProgressDialog* dialog : shownProgress())
                seen[dialog] = QStringLiteral("%1, %2, %3")
                                   .arg(dialog->labelText())
                                   .arg(dialog->windowModality() == Qt::WindowModal ? "window-modal" : "not modal")
                                   .arg(dialog->findChild<QPushButton*>() ? "a button" : "no button");
        });
        // Started before startUp and stopped after it, so every event-loop pass during the
        // start-up takes a sample.
        look.start(0);
        QCOMPARE(farm.mainWindow().startUp(), MainStartUp::Outcome::FirstRun);
        look.stop();

        // Exactly one dialog was seen, carrying IndexProgress::LabelText, window-modal and with no
        // button to cancel the index making.
        QCOMPARE(seen.values(), QStringList{QString::fromUtf8(IndexProgress::LabelText) + ", window-modal, no button"});
        // No progress dialog is still visible once startUp has returned.
        QVERIFY(shownProgress().isEmpty());
        QCOMPARE(indexNames(), allNames());
    }

    void aDataBaseThatCanOnlyBeReadStaysWithoutThem()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        dropIndexes();
        // query_only makes SQLite refuse every write on this connection, so ensure can make no
        // index.
        db::run(QStringLiteral("PRAGMA query_only = ON"));
        // ensure reports false and does not throw, so the start-up can carry on without the
        // indexes.
        QVERIFY(!indexes::ensure());
        // Writes are allowed again before the check, so the connection is back to normal for the
        // fixture; reading the index names works either way.
        db::run(QStringLiteral("PRAGMA query_only = OFF"));
        QVERIFY(indexNames().isEmpty());
    }
};

// The moc output is included here because the Q_OBJECT class is declared in this source file.
BRINDLEWICK_TEST_CLASS(IndexesTest)
#include "tst_indexes.moc"
