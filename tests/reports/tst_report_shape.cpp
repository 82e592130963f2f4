/*
 * Checks the report shaper: how formatValue prints a staged value by its column kind on US and
 * German desks, how shapeTable groups staging rows, orders them by day and totals money exactly,
 * and how refuseUnreadableSums, moneyValue and addDerivedColumns treat bad or derived input. Each
 * test builds a staging table through expenses(), then shapes it with the shared column, group and
 * sum lists. Desk-dependent checks hold a DeskLocale for their whole scope, so every call after it
 * reads and prints in that desk's form. Totals are compared in units, where one cent is 100 units,
 * as $0.30 = 3000 shows.
 */
#include "DeskLocale.h"
#include "TestMain.h"

#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"
#include "reports/ReportShape.h"

#include <QtTest>

using reports::ColumnKind;
using reports::ShapedGroup;
using reports::ShapedTable;
using reports::StagingTable;

// Both types travel through QTest data columns and QFETCH, which need them registered as
// metatypes.
Q_DECLARE_METATYPE(reports::ColumnKind)
Q_DECLARE_METATYPE(std::optional<Currency>)

namespace {

// Staging rows as the fill writes them: owner, horse, activity, cost, date.
StagingTable expenses(const std::vector<QVariantList>& rows)
{
    // The five field names fix each cell's index: Cost is column 3 and ExpDate column 4, the
    // indexes text(row, column) takes below, so every row list must give its values in this order.
    return {QStringLiteral("rptHorseExp"), {"OwnerID", "HorseName", "Activity", "Cost", "ExpDate"}, rows};
}

// Only Cost and ExpDate are shown columns, each given as field, caption and kind; the caption is
// the word a refusal message uses, as the Count test shows.
const QList<reports::ReportColumn> Columns{{QStringLiteral("Cost"), QStringLiteral("Cost"), ColumnKind::Money},
                                           {QStringLiteral("ExpDate"), QStringLiteral("Date"), ColumnKind::Date}};
// Owner groups enclose horse groups in this order; tests that pass just first() group by owner
// alone.
const QList<reports::ReportGroup> ByOwnerAndHorse{{QStringLiteral("OwnerID"), QStringLiteral("Owner")},
                                                  {QStringLiteral("HorseName"), QStringLiteral("Horse")}};
// Cost is the one summed field, so every group's totals hold a single entry at index 0.
const QStringList Sums{QStringLiteral("Cost")};

// Collects each group's printed value in the given order, so group order can be compared as one
// list.
QStringList valuesOf(const std::vector<ShapedGroup>& groups)
{
    QStringList values;
    for (const ShapedGroup& group : groups)
        values << group.value;
    return values;
}

} // namespace

// Each slot is one test; every _data slot fills the rows its matching slot reads with QFETCH.
class ReportShapeTest : public QObject {
    Q_OBJECT

private slots:
    void valuesArePrintedInTheirKindsForm_data()
    {
        QTest::addColumn<QVariant>("staged");
        QTest::addColumn<ColumnKind>("kind");
        QTest::addColumn<QString>("printed");
        // 1234.5 is padded to two decimals and grouped by thousands; no DeskLocale is set in this
        // test, and every expected text is in US form.
        QTest::newRow("money") << QVariant("1234.5") << ColumnKind::Money << "$1,234.50";
        QTest::newRow("a credit") << QVariant("-25") << ColumnKind::Money << "-$25.00";
        // A money text with words around the amount is printed as stored, not rejected.
        QTest::newRow("money caption kept") << QVariant("$10.00 Credit") << ColumnKind::Money << "$10.00 Credit";
        // A Null cell prints as an empty string, not as $0.00.
        QTest::newRow("null money") << QVariant() << ColumnKind::Money << "";
        QTest::newRow("the largest amount") << QVariant("999999999.99") << ColumnKind::Money << "$999,999,999.99";
        // An amount past 999,999,999.99, the largest the row above prints, comes back as the
        // stored text without currency form.
        QTest::newRow("beyond the largest") << QVariant("1000000000000") << ColumnKind::Money << "1000000000000";
        // Decimals past cents are cut on printing: 0.12345 prints $0.12.
        QTest::newRow("beyond four decimals") << QVariant("0.12345") << ColumnKind::Money << "$0.12";
        QTest::newRow("short date") << QVariant("1/1/2000") << ColumnKind::Date << "1/1/2000";
        QTest::newRow("date and time") << QVariant("12/31/2026 2:05:09 PM") << ColumnKind::Date << "12/31/2026 2:05:09 PM";
        QTest::newRow("not a date") << QVariant("NA") << ColumnKind::Date << "NA";
        // Leading zeros of a stored short date are dropped: 03/09/2004 prints 3/9/2004.
        QTest::newRow("padded short date") << QVariant("03/09/2004") << ColumnKind::Date << "3/9/2004";
        QTest::newRow("ISO date") << QVariant("2000-02-29") << ColumnKind::Date << "2/29/2000";
        // A day that does not exist is printed as stored, not moved to a nearby date.
        QTest::newRow("no such day") << QVariant("2/30/2026") << ColumnKind::Date << "2/30/2026";
        QTest::newRow("yes") << QVariant("True") << ColumnKind::YesNo << "Yes";
        QTest::newRow("no") << QVariant("False") << ColumnKind::YesNo << "No";
        // Number and Text kinds pass the stored text through unchanged.
        QTest::newRow("number") << QVariant("1005") << ColumnKind::Number << "1005";
        QTest::newRow("text") << QVariant("25.5") << ColumnKind::Text << "25.5";
    }
    void valuesArePrintedInTheirKindsForm()
    {
        QFETCH(QVariant, staged);
        QFETCH(ColumnKind, kind);
        QFETCH(QString, printed);
        // formatValue takes only the value and kind, so the desk it prints for comes from the
        // current DeskLocale state.
        QCOMPARE(reports::formatValue(staged, kind), printed);
    }

    // What the fill stored as a number is that number on every desk; a
    // staged text is read only in the forms the fill writes there, never by
    // the desk's rules for typed text.
    void stagedValuesReadAsTheFillWroteThemOnEveryDesk_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QVariant>("staged");
        QTest::addColumn<ColumnKind>("kind");
        QTest::addColumn<QString>("printed");
        // A real stored by the fill is read as that number and printed in German money form, with
        // a no-break space before the euro sign.
        QTest::newRow("de, a real amount") << "de_DE" << QVariant(12.5) << ColumnKind::Money << "12,50\u00a0€";
        QTest::newRow("de, a negative real amount") << "de_DE" << QVariant(-2784.12) << ColumnKind::Money
                                                    << "-2.784,12\u00a0€";
        QTest::newRow("de, a whole amount") << "de_DE" << QVariant(qint64(350)) << ColumnKind::Money << "350,00\u00a0€";
        QTest::newRow("de, the fill's text") << "de_DE" << QVariant("12,5") << ColumnKind::Money << "12,50\u00a0€";
        // 1e13 is past the largest amount and prints as a plain number with no grouping or sign.
        QTest::newRow("de, a real beyond the largest") << "de_DE" << QVariant(1e13) << ColumnKind::Money
                                                       << "10000000000000";
        QTest::newRow("de, a real number") << "de_DE" << QVariant(2.5) << ColumnKind::Number << "2,5";
        QTest::newRow("de, a real as text") << "de_DE" << QVariant(0.25) << ColumnKind::Text << "0,25";
        // A date text already in the German form passes through as written.
        QTest::newRow("de, the fill's date") << "de_DE" << QVariant("16.12.2026") << ColumnKind::Date << "16.12.2026";
        QTest::newRow("de, an ISO day") << "de_DE" << QVariant("2026-12-16") << ColumnKind::Date << "16.12.2026";
        // A dotted date with a two-digit year is not taken as a staged date, so it is printed
        // exactly as stored.
        QTest::newRow("de, a two-digit year is no staged date") << "de_DE" << QVariant("01.03.26") << ColumnKind::Date
                                                                << "01.03.26";
        // Money text in the US form is still read on a German desk and reprinted in euro form; the
        // next row checks the same the other way round.
        QTest::newRow("de, money text a US desk stored") << "de_DE" << QVariant("$1,234.50") << ColumnKind::Money
                                                         << "1.234,50\u00a0€";
        QTest::newRow("us, money text a German desk stored") << "en_US" << QVariant("1.234,50\u00a0€")
                                                             << ColumnKind::Money << "$1,234.50";
        QTest::newRow("us, a real amount") << "en_US" << QVariant(12.5) << ColumnKind::Money << "$12.50";
        QTest::newRow("us, an ISO day") << "en_US" << QVariant("2026-12-16") << ColumnKind::Date << "12/16/2026";
    }
    void stagedValuesReadAsTheFillWroteThemOnEveryDesk()
    {
        QFETCH(QString, desk);
        QFETCH(QVariant, staged);
        QFETCH(ColumnKind, kind);
        QFETCH(QString, printed);
        // The named guard lives until the end of the slot, so formatValue runs on this row's desk;
        // the German rows need it for their comma decimals.
        const DeskLocale onDesk{QLocale(desk)};
        QCOMPARE(reports::formatValue(staged, kind), printed);
    }

    // The statement's lines as stored, and the fill's texts, all counted on
    // a German desk.
    void aGermanDeskTotalsEveryAmount()
    {
        // Rows mix a whole number, reals and the fill's German text: 350 + 12.5 - 0.01 + 19.99 =
        // 382.48, which is 3824800 units.
        const DeskLocale german{DeskLocale::german()};
        // The fifth argument names ExpDate as the day to order rows by and gives no count-once
        // field.
        const ShapedTable table = reports::shapeTable(
            expenses({{"Ann", "Star", "Board", qint64(350), "03.12.2026"},
                      {"Ann", "Star", "Trim", 12.5, "2026-12-01"},
                      {"Ann", "Star", "Credit", -0.01, "02.12.2026"},
                      {"Ann", "Star", "Worming", "19,99", "2026-11-30"}}),
            Columns, ByOwnerAndHorse, Sums, {QStringLiteral("ExpDate"), {}});
        QCOMPARE(table.all.totals.at(0).units(), 3824800);
        QCOMPARE(table.all.amounts.at(0), 4);
        QCOMPARE(table.totalText(table.all, QStringLiteral("Cost")), QStringLiteral("382,48\u00a0€"));
        // Row 1's ISO date 2026-12-01 prints as 01.12.2026 on this desk.
        QCOMPARE(table.text(1, 4), QStringLiteral("01.12.2026"));
        // Rows follow their day: row 3 (30.11), row 1 (01.12), row 2 (02.12), then row 0 (03.12).
        QCOMPARE(table.all.groups.at(0).groups.at(0).rows, (std::vector<int>{3, 1, 2, 0}));
    }

    void groupTotalsAreExact()
    {
        const ShapedTable table = reports::shapeTable(
            expenses({{"Ann", "Star", "Trim", "0.1", "12/31/2026"},
                      {"Ann", "Star", "Worming", "0.2", "1/1/2027"},
                      {"Bob", "Rex", "Board", QVariant(), QVariant()},
                      {"Bob", "Rex", "Board", "19.99", "1/1/2027"}}),
            Columns, ByOwnerAndHorse, Sums);
        const ShapedGroup& ann = table.all.groups.at(0);
        // Text amounts 0.1 and 0.2 add to exactly 3000 units, with no floating-point drift.
        QCOMPARE(ann.totals.at(0).units(), 3000);
        QCOMPARE(table.totalText(ann, QStringLiteral("Cost")), QStringLiteral("$0.30"));
        // A Null cost prints nothing and adds nothing.
        const ShapedGroup& bob = table.all.groups.at(1);
        QCOMPARE(bob.totals.at(0).units(), 199900);
        // The Null-cost row still counts in rowCount, though not in the total.
        QCOMPARE(bob.rowCount, 2);
        QCOMPARE(table.text(2, 3), QString());
        // The grand total 3000 + 199900 = 202900 units prints as $20.29.
        QCOMPARE(table.all.totals.at(0).units(), 202900);
        QCOMPARE(table.totalText(table.all, QStringLiteral("Cost")), QStringLiteral("$20.29"));
        // A field that is not summed gets an empty total text.
        QCOMPARE(table.totalText(ann, QStringLiteral("Activity")), QString());
    }

    void groupsNestInTheOrderTheyFirstAppear()
    {
        const ShapedTable table = reports::shapeTable(
            expenses({{"Bob", "Rex", "Board", "100", ""},
                      {"Ann", "Star", "Trim", "30", ""},
                      {"Bob", "Dusty", "Board", "100", ""},
                      {"Bob", "Rex", "Shoes", "80", ""}}),
            Columns, ByOwnerAndHorse, Sums);
        // Bob comes first because his row is first in the staging table, not by name.
        QCOMPARE(valuesOf(table.all.groups), (QStringList{"Bob", "Ann"}));
        const ShapedGroup& bob = table.all.groups.at(0);
        QCOMPARE(bob.caption, QStringLiteral("Owner"));
        QCOMPARE(valuesOf(bob.groups), (QStringList{"Rex", "Dusty"}));
        const ShapedGroup& rex = bob.groups.at(0);
        // Horse groups, the second grouping, report level 2.
        QCOMPARE(rex.level, 2);
        // Rex's rows keep their staging indexes 0 and 3, though rows 1 and 2 lie between them.
        QCOMPARE(rex.rows, (std::vector<int>{0, 3}));
        QCOMPARE(table.totalText(rex, QStringLiteral("Cost")), QStringLiteral("$180.00"));
        // The owner total 280 is Rex's 180 plus Dusty's 100.
        QCOMPARE(table.totalText(bob, QStringLiteral("Cost")), QStringLiteral("$280.00"));
        // Rows are listed only at the innermost level; an outer group holds its subgroups instead.
        QVERIFY(bob.rows.empty());
    }

    void rowsWithoutAGroupValueGoTogether()
    {
        const ShapedTable table = reports::shapeTable(
            expenses({{QVariant(), "Rex", "Board", "10", ""},
                      {"Ann", "Star", "Trim", "30", ""},
                      {QVariant(), "Dusty", "Board", "5", ""},
                      {"", "Bolt", "Board", "1", ""}}),
            Columns, {ByOwnerAndHorse.first()}, Sums);
        // Null and empty text print alike, and so are one group.
        QCOMPARE(valuesOf(table.all.groups), (QStringList{"", "Ann"}));
        // Rows 0, 2 and 3 (Null, Null and empty owner) share the blank group, which comes first
        // because row 0 opens it.
        QCOMPARE(table.all.groups.at(0).rows, (std::vector<int>{0, 2, 3}));
        // 10 + 5 + 1 = 16 for the blank group.
        QCOMPARE(table.totalText(table.all.groups.at(0), QStringLiteral("Cost")), QStringLiteral("$16.00"));
    }

    void anEmptyTableHasNoGroupsAndZeroTotals()
    {
        // A staging table with no rows is shaped without error, every group list left empty.
        const ShapedTable table = reports::shapeTable(expenses({}), Columns, ByOwnerAndHorse, Sums);
        QVERIFY(table.all.groups.empty());
        QCOMPARE(table.all.rowCount, 0);
        // The grand total of no rows prints $0.00, unlike a group whose amounts are all Null.
        QCOMPARE(table.totalText(table.all, QStringLiteral("Cost")), QStringLiteral("$0.00"));
    }

    void aSumOfManyCentsStaysExact()
    {
        std::vector<QVariantList> rows;
        for (int i = 0; i < 100; ++i)
            rows.push_back({"Ann", "Star", "Board", "19.99", ""});
        // No groups are given, so all rows sit directly in table.all.rows.
        const ShapedTable table = reports::shapeTable(expenses(rows), Columns, {}, Sums);
        // 100 × 19.99 = 1999.00, exactly 19990000 units, where a sum of binary doubles could
        // drift.
        QCOMPARE(table.all.totals.at(0).units(), 19990000);
        QCOMPARE(table.totalText(table.all, QStringLiteral("Cost")), QStringLiteral("$1,999.00"));
        QCOMPARE(int(table.all.rows.size()), 100);
    }

    // Apollo of X and Y and Bolt of Y, $100 each: the owners' totals are
    // their horses', the grand total each record once.
    void aCoOwnedHorseCountsOnceInTheGrandTotal_data()
    {
        QTest::addColumn<QString>("countOnceBy");
        QTest::addColumn<QString>("grandTotal");
        QTest::addColumn<bool>("countedOnce");
        // Counting once by HorseName adds Apollo's cost a single time: 100 + 100 = $200.00.
        QTest::newRow("once by horse") << "HorseName" << "$200.00" << true;
        // An empty count-once field adds each of the three rows.
        QTest::newRow("every row") << "" << "$300.00" << false;
    }
    void aCoOwnedHorseCountsOnceInTheGrandTotal()
    {
        QFETCH(QString, countOnceBy);
        QFETCH(QString, grandTotal);
        QFETCH(bool, countedOnce);
        // The fifth argument leaves the date order empty and names the count-once field.
        const ShapedTable table = reports::shapeTable(expenses({{"X", "Apollo", "Rabies", "100", "3/1/2026"},
                                                                {"Y", "Apollo", "Rabies", "100", "3/1/2026"},
                                                                {"Y", "Bolt", "Rabies", "100", "3/1/2026"}}),
                                                      Columns, ByOwnerAndHorse, Sums, {{}, countOnceBy});
        QCOMPARE(table.totalText(table.all.groups.at(0), QStringLiteral("Cost")), QStringLiteral("$100.00"));
        // Owner Y's group holds both its horses' rows, so the owner totals are alike in both
        // cases.
        QCOMPARE(table.totalText(table.all.groups.at(1), QStringLiteral("Cost")), QStringLiteral("$200.00"));
        QCOMPARE(table.totalText(table.all, QStringLiteral("Cost")), grandTotal);
        // countedOnce is set when a count-once field is given, as the two rows expect.
        QCOMPARE(table.countedOnce, countedOnce);
        // Counting once does not reduce the row count.
        QCOMPARE(table.all.rowCount, 3);
    }

    // Rows without an amount add up to no total, not to $0.00.
    void aTotalIsPrintedOnlyOverAmountsThatAreThere()
    {
        const ShapedTable table = reports::shapeTable(expenses({{"Ann", "Star", "Halter", QVariant(), ""},
                                                                {"Bob", "Rex", "Saddle", QVariant(), ""},
                                                                {"Bob", "Rex", "Bridle", "0", ""}}),
                                                      Columns, {ByOwnerAndHorse.first()}, Sums);
        const ShapedGroup& ann = table.all.groups.at(0);
        // Ann's only cost is Null, so her total text is empty rather than $0.00.
        QCOMPARE(table.totalText(ann, QStringLiteral("Cost")), QString());
        QVERIFY(!table.hasTotals(ann));
        // A stored 0 is an amount, so Bob's total prints $0.00 though his other row is Null.
        QCOMPARE(table.totalText(table.all.groups.at(1), QStringLiteral("Cost")), QStringLiteral("$0.00"));
        QVERIFY(table.hasTotals(table.all));
    }

    // A summed cell that holds something that is no amount stops the
    // report, naming its row: a total never leaves it out.
    // A staged text is one amount, the one the books read, or none: "1.500"
    // is 1.5 as a plain number and 1500 on a German desk.
    void aSummedCellThatIsNoAmountIsNamed_data()
    {
        QTest::addColumn<QVariant>("cost");
        QTest::addColumn<QString>("message");   // empty: the report is made
        QTest::addColumn<qint64>("total");      // in units, when made
        // The row is named by its other cells in staging order, Cost left out; each test row fills
        // in its own stored text.
        const QString named = QStringLiteral("The Cost of the report's row \"Ann, Star, Worming, 3/5/2026\" is "
                                             "stored as \"%1\", which is no amount of money.");
        QTest::newRow("a semicolon") << QVariant(QStringLiteral("12;34")) << named.arg("12;34") << qint64(0);
        QTest::newRow("a letter O") << QVariant(QStringLiteral("1OO")) << named.arg("1OO") << qint64(0);
        // A whole number too large for the largest amount is refused even when stored as a number,
        // not as text.
        QTest::newRow("beyond the largest amount") << QVariant(qlonglong(99999999999999))
                                                   << named.arg("99999999999999") << qint64(0);
        // 1.500 has two readings, so it is refused rather than guessed.
        QTest::newRow("two readings") << QVariant(QStringLiteral("1.500")) << named.arg("1.500") << qint64(0);
        QTest::newRow("two readings, negative") << QVariant(QStringLiteral("-2.125")) << named.arg("-2.125")
                                                << qint64(0);
        QTest::newRow("two readings, four digits first") << QVariant(QStringLiteral("1234.567"))
                                                         << named.arg("1234.567") << qint64(0);
        QTest::newRow("no desk's sign") << QVariant(QStringLiteral("2K")) << named.arg("2K") << qint64(0);
        // Blank text adds nothing: the total is just row 0's 5, which is 50000 units.
        QTest::newRow("blank") << QVariant(QStringLiteral("  ")) << "" << qint64(50000);
        // Both expected sums add row 0's 5: $2.50 gives 75000 units and 1.50 gives 65000.
        QTest::newRow("money text") << QVariant(QStringLiteral("$2.50")) << "" << qint64(75000);
        QTest::newRow("plain, two decimals") << QVariant(QStringLiteral("1.50")) << "" << qint64(65000);
        // Four decimals are taken as written: 5 + 1.1250 = 61250 units.
        QTest::newRow("the fill's three decimals") << QVariant(QStringLiteral("1.1250")) << "" << qint64(61250);
    }
    void aSummedCellThatIsNoAmountIsNamed()
    {
        QFETCH(QVariant, cost);
        QFETCH(QString, message);
        QFETCH(qint64, total);
        // The US desk is set so money text such as $2.50 and the points are read in US form.
        const DeskLocale us{DeskLocale::us()};
        QString refused;
        // sum is assigned only when both calls succeed; refused rows expect 0 units from the
        // unassigned Currency.
        Currency sum;
        const StagingTable staged = expenses({{"Ann", "Star", "Trim", "5", "3/4/2026"},
                                              {"Ann", "Star", "Worming", cost, "3/5/2026"}});
        try {
            // The refusal check runs first, so an unreadable cost throws before shapeTable is
            // reached.
            reports::refuseUnreadableSums(staged, Columns, Sums);
            sum = reports::shapeTable(staged, Columns, ByOwnerAndHorse, Sums).all.totals.at(0);
        } catch (const std::exception& e) {
            // The exception text is the message compared below; an empty refused means nothing was
            // thrown.
            refused = QString::fromUtf8(e.what());
        }
        QCOMPARE(refused, message);
        QCOMPARE(sum.units(), total);
    }

    // A quantity the report totals that is none is named as no number.
    void aSummedQuantityThatIsNoneIsNoNumber()
    {
        const QList<reports::ReportColumn> quantities{
            {QStringLiteral("Cost"), QStringLiteral("Count"), ColumnKind::Number}};
        QString refused;
        try {
            // The date is Null here, and the expected message names the row without it; a Number
            // column's refusal says no number instead of no amount of money.
            reports::refuseUnreadableSums(expenses({{"Ann", "Star", "Hay", "5 DOZ", QVariant()}}), quantities, Sums);
        } catch (const std::exception& e) {
            refused = QString::fromUtf8(e.what());
        }
        QCOMPARE(refused, QStringLiteral("The Count of the report's row \"Ann, Star, Hay\" is stored as \"5 DOZ\", "
                                         "which is no number."));
    }

    // A stored text is one amount, or none, in a report and in a window
    // alike, on every desk.
    void aTextReadsAlikeInReportsAndWindows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Currency>>("amount");
        // units builds an expected amount from units; 1250 units is 0.125.
        const auto units = [](std::int64_t u) { return std::optional<Currency>(Currency::fromUnits(u)); };
        const std::optional<Currency> none;
        // These three-decimal texts are expected to read as no amount at all.
        QTest::newRow("1234.567") << "1234.567" << none;
        QTest::newRow("1234,567") << "1234,567" << none;
        QTest::newRow("-1234.567") << "-1234.567" << none;
        QTest::newRow("1.125") << "1.125" << none;
        QTest::newRow("999,999") << "999,999" << none;
        // Five whole digits before three decimals read as one amount: 12345.678 is 123456780
        // units.
        QTest::newRow("12345.678") << "12345.678" << units(123456780);
        QTest::newRow("1234.5670") << "1234.5670" << units(12345670);
        QTest::newRow("0.125") << "0.125" << units(1250);
        // A comma decimal reads the same as a point: 0,125 is 1250 units on either desk.
        QTest::newRow("0,125") << "0,125" << units(1250);
        QTest::newRow("1234.56") << "1234.56" << units(12345600);
        QTest::newRow("1234,56") << "1234,56" << units(12345600);
        QTest::newRow("-25") << "-25" << units(-250000);
        // A trailing point with no decimals is refused.
        QTest::newRow("12.") << "12." << none;
        QTest::newRow("1_234.56") << "1_234.56" << none;
        QTest::newRow("2K") << "2K" << none;
        QTest::newRow("$1,234.50") << "$1,234.50" << units(12345000);
        // A currency sign other than the desks' own is still read, giving the same amount as
        // $1,234.50.
        QTest::newRow("B/.1,234.50") << "B/.1,234.50" << units(12345000);
        QTest::newRow("999999999.99") << "999999999.99" << units(9999999999900);
        // 1000000000 is past the largest amount, 999999999.99, so it is none.
        QTest::newRow("1000000000") << "1000000000" << none;
    }
    void aTextReadsAlikeInReportsAndWindows()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<Currency>, amount);
        // Each row is checked on both desks, and moneyValue and the window reader amountIn must
        // each give the expected amount.
        for (const QLocale& desk : {DeskLocale::us(), DeskLocale::german()}) {
            const DeskLocale onDesk(desk);
            QCOMPARE(reports::moneyValue(text), amount);
            QCOMPARE(storedmoney::amountIn(text), amount);
        }
    }

    // The report's quick reading of plain numbers is the books' reading, for
    // every shape of number it takes: whole digits, a first digit of 0 or
    // not, a point or a comma, and decimals, each of every size it reads.
    void theQuickReadingOfPlainNumbersIsTheBooksReading()
    {
        for (const QLocale& desk : {DeskLocale::us(), DeskLocale::german()}) {
            const DeskLocale onDesk(desk);
            for (const QString& sign : {QString(), QStringLiteral("-")})
                for (const QChar first : {u'0', u'7'})
                    for (int whole = 0; whole <= 14; ++whole)
                        for (const QString& point : {QString(), QStringLiteral("."), QStringLiteral(",")})
                            for (int decimals = 0; decimals <= 6; ++decimals) {
                                // Builds texts such as -755.33 (sign -, first 7, three whole
                                // digits, a point, two decimals); with whole 0 only the point and
                                // decimals remain, and with no point the decimals are skipped.
                                const QString text = sign + (whole > 0 ? first + QString(whole - 1, u'5') : QString())
                                                     + point + QString(point.isEmpty() ? 0 : decimals, u'3');
                                // Across 2 desks, 2 signs, 2 first digits, 15 whole lengths and 21
                                // point and decimal choices, 2520 texts are compared, each failure
                                // naming its text and desk.
                                QVERIFY2(reports::moneyValue(text) == localeformat::parseStoredCurrency(text),
                                         qPrintable(QStringLiteral("\"%1\" on %2").arg(text, desk.name())));
                            }
        }
    }

    // Each row prints its own value, however its neighbours repeat theirs.
    void repeatedValuesArePrintedRowByRow()
    {
        // No groups or sums are passed, so the table keeps its rows in stored order.
        const ShapedTable table = reports::shapeTable(expenses({{"Ann", "Star", "Trim", "5", "3/5/2026"},
                                                                {"Ann", "Star", "Trim", "5", "3/5/2026"},
                                                                {"Ann", "Star", "Trim", "7", "3/5/2026"},
                                                                {"Ann", "Star", "Trim", "5", QVariant()}}),
                                                      Columns);
        QStringList printed;
        // text takes the staging row and field index, 3 for Cost and 4 for ExpDate.
        for (int row = 0; row < table.rowCount(); ++row)
            printed << table.text(row, 3) + QLatin1Char(' ') + table.text(row, 4);
        // Row 3's Null date prints as nothing, leaving the trailing space.
        QCOMPARE(printed, (QStringList{"$5.00 3/5/2026", "$5.00 3/5/2026", "$7.00 3/5/2026", "$5.00 "}));
    }

    // A horse's rows by day, undated first, a day's rows as stored; the
    // groups keep the order they first appear in.
    void rowsFollowTheirDayWithinTheirGroup()
    {
        const ShapedTable table = reports::shapeTable(expenses({{"Ann", "Star", "Coggins", "1", "3/5/2026"},
                                                                {"Ann", "Dusty", "Coggins", "1", "1/1/2026"},
                                                                {"Ann", "Star", "Worming", "1", "12/31/2025"},
                                                                {"Ann", "Star", "Shoeing", "1", QVariant()},
                                                                {"Ann", "Star", "Show", "1", "3/5/2026 2:00:00 PM"},
                                                                {"Ann", "Star", "Race", "1", "3/4/2026"}}),
                                                      Columns, ByOwnerAndHorse, Sums, {QStringLiteral("ExpDate"), {}});
        const ShapedGroup& ann = table.all.groups.at(0);
        // Star comes before Dusty because Star's row comes first, though Dusty's only date is
        // earlier than most of Star's.
        QCOMPARE(valuesOf(ann.groups), (QStringList{"Star", "Dusty"}));
        // Star's rows: 3 is undated, then 2 (12/31/2025), 5 (3/4/2026), and rows 0 and 4, both on
        // 3/5/2026, in stored order.
        QCOMPARE(ann.groups.at(0).rows, (std::vector<int>{3, 2, 5, 0, 4}));
    }

    void derivedColumnsFollowTheStagingColumns()
    {
        StagingTable staged = expenses({{"Ann", "Star", "Trim: 3/5/2026", "1", ""}, {"Ann", "Star", QVariant(), "1", ""}});
        // Each derived column gives its field, its source fields and a function of their values
        // for one row; this lambda passes a Null through and upper-cases anything else.
        reports::addDerivedColumns(staged, {{QStringLiteral("Upper"), {QStringLiteral("Activity")},
                                             [](const QVariantList& values) -> QVariant {
                                                 const QVariant& value = values.front();
                                                 return value.isNull() ? value : QVariant(value.toString().toUpper());
                                             }}});
        // The derived field is appended after the five staging fields.
        QCOMPARE(staged.fields.last(), QStringLiteral("Upper"));
        QCOMPARE(staged.row(0).last(), QVariant(QStringLiteral("TRIM: 3/5/2026")));
        QVERIFY(staged.row(1).last().isNull());
        // A derived column over Fee, a field the staging table lacks, throws.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 reports::addDerivedColumns(staged, {{QStringLiteral("X"), {QStringLiteral("Fee")}, {}}}));
    }

    // A column made from two is made for each pair of their values: rows
    // that share one value and not the other (a quantity, a unit value)
    // each get their own.
    void aColumnMadeFromTwoFollowsBoth()
    {
        StagingTable staged = expenses({{"Ann", "Star", "Trim", "2", "10"},
                                        {"Ann", "Star", "Trim", "3", "10"},
                                        {"Ann", "Star", "Trim", "2", "20"}});
        // The function receives its sources in the order they are named, Cost then ExpDate.
        reports::addDerivedColumns(staged, {{QStringLiteral("Made"),
                                             {QStringLiteral("Cost"), QStringLiteral("ExpDate")},
                                             [](const QVariantList& values) -> QVariant {
                                                 return values.at(0).toString() + QLatin1Char('x')
                                                        + values.at(1).toString();
                                             }}});
        QStringList made;
        for (int row = 0; row < 3; ++row)
            made << staged.row(row).last().toString();
        // Rows 0 and 2 share Cost 2 and rows 0 and 1 share ExpDate 10, yet each row gets its own
        // pair.
        QCOMPARE(made, (QStringList{"2x10", "3x10", "2x20"}));
    }

    void aColumnTheTableLacksIsAnError()
    {
        // Even an empty staging table throws, so field names are checked against the table's
        // fields, not its rows: here a shown column, Fee.
        QVERIFY_THROWS_EXCEPTION(std::exception, reports::shapeTable(expenses({}), {{QStringLiteral("Fee")}}));
        // Here a group field, Location, that the table lacks.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 reports::shapeTable(expenses({}), Columns, {{QStringLiteral("Location"), {}}}));
        // Here the date-order field, Paid, that the table lacks.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 reports::shapeTable(expenses({}), Columns, {}, {}, {QStringLiteral("Paid"), {}}));
    }
};

BRINDLEWICK_TEST_CLASS(ReportShapeTest)
#include "tst_report_shape.moc"
