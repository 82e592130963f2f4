/*
 * Checks the report staging layer: how textForm turns query values into the text a report prints,
 * how FillReportTable stages a bound ReportQuery by replacing or appending rows, how
 * readStagingTable reads rows back, and how namesUsed finds the names a Mustache-style template
 * uses. Each database test builds its own FarmFixture, fills rptHorseExp, then reads it back
 * through SQL or readStagingTable. A failed fill must throw FillFailed and leave the table as it
 * was, and no fill may show a dialog.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "platform/Database.h"
#include "platform/Sql.h"
#include "reports/ReportFill.h"
#include "reports/ReportShape.h"
#include "reports/ReportTemplate.h"

#include <QtTest>

namespace {

// Five-column staging table that query columns fill by position, so one value selected alone lands
// in Activity and a six-column query is too wide for it.
const QString Staging = QStringLiteral("rptHorseExp");   // Activity, Cost, ExpDate, OwnerID, HorseName

// One row whose five columns fill the table in order, with the horse bound to the single
// placeholder so it lands in HorseName; the doubled quote is SQL escaping and is staged as Ann
// O'Hara, and the empty last member flags no yes/no column.
reports::ReportQuery expenseQuery(const QString& horse)
{
    return {QStringLiteral("SELECT 'Coggins', 25.5, '2026-12-13', 'Ann O''Hara', ?"), {horse}, {}};
}

// The staged values of the column, in stored order.
QStringList staged(const QString& column)
{
    // The name is quoted before it goes into the SQL, and ordering by rowid returns rows as the
    // fills inserted them; a null comes back as empty text, so this helper cannot tell null from
    // empty.
    QSqlQuery rows = db::run(QStringLiteral("SELECT %1 FROM rptHorseExp ORDER BY rowid").arg(sql::quoteIdentifier(column)));
    QStringList values;
    while (rows.next())
        values << rows.value(0).toString();
    return values;
}

QStringList stagedHorses()
{
    return staged(QStringLiteral("HorseName"));
}

} // namespace

class ReportsTest : public QObject {
    Q_OBJECT

private slots:
    // A null expected text means textForm must return null. Numbers print without grouping or a
    // trailing .0 (1500.0 gives 1500) and are rounded to ten decimals, so 0.1 + 0.2 gives 0.3 and
    // 1e-12 gives 0; ISO dates print as month/day/year without leading zeros, a midnight time is
    // dropped, and text that is no valid date stays as given.
    void valuesTakeTheirTextForm_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<QVariant>("text");
        QTest::newRow("text") << QVariant("Knight's Gold") << false << QVariant("Knight's Gold");
        QTest::newRow("null") << QVariant() << false << QVariant();
        QTest::newRow("whole number") << QVariant(qlonglong(1234)) << false << QVariant("1234");
        QTest::newRow("currency") << QVariant(25.5) << false << QVariant("25.5");
        QTest::newRow("no grouping") << QVariant(1234.5) << false << QVariant("1234.5");
        QTest::newRow("negative") << QVariant(-0.25) << false << QVariant("-0.25");
        QTest::newRow("whole as decimal") << QVariant(1500.0) << false << QVariant("1500");
        // Three decimals of a whole of one to four digits read as grouped on
        // another desk: a fourth keeps them one amount.
        QTest::newRow("three decimals") << QVariant(1.125) << false << QVariant("1.1250");
        QTest::newRow("three decimals, negative") << QVariant(-12.375) << false << QVariant("-12.3750");
        QTest::newRow("three decimals after four whole digits") << QVariant(1234.125) << false << QVariant("1234.1250");
        // A whole part of five digits, or of zero, cannot be read as grouped, so 12345.125 and
        // 0.125 keep three decimals.
        QTest::newRow("three decimals of a larger whole") << QVariant(12345.125) << false << QVariant("12345.125");
        QTest::newRow("three decimals of nothing whole") << QVariant(0.125) << false << QVariant("0.125");
        QTest::newRow("ten decimals at most") << QVariant(0.1 + 0.2) << false << QVariant("0.3");
        QTest::newRow("too small for ten decimals") << QVariant(1e-12) << false << QVariant("0");
        QTest::newRow("negative whole") << QVariant(qlonglong(-42)) << false << QVariant("-42");
        QTest::newRow("date") << QVariant("2026-12-13") << false << QVariant("12/13/2026");
        QTest::newRow("leap day of a century year") << QVariant("2000-02-29") << false << QVariant("2/29/2000");
        QTest::newRow("date at midnight") << QVariant("2026-12-13 00:00:00") << false << QVariant("12/13/2026");
        QTest::newRow("date and time") << QVariant("2026-12-13 14:05:09") << false << QVariant("12/13/2026 2:05:09 PM");
        QTest::newRow("not a date") << QVariant("2026-13-45") << false << QVariant("2026-13-45");
        // As yes/no, -1 prints True and 0 prints False, while null stays null rather than becoming
        // False.
        QTest::newRow("yes") << QVariant(-1) << true << QVariant("True");
        QTest::newRow("no") << QVariant(0) << true << QVariant("False");
        QTest::newRow("yes/no null") << QVariant() << true << QVariant();
    }
    void valuesTakeTheirTextForm()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, yesNo);
        QFETCH(QVariant, text);
        const QVariant form = reports::textForm(value, yesNo);
        // Nullness is compared apart from the text because a null and an empty string give the
        // same toString.
        QCOMPARE(form.isNull(), text.isNull());
        QCOMPARE(form.toString(), text.toString());
    }

    // The fill writes each value as textForm does, one statement for all.
    void aFillStagesEachValueInItsTextForm_data() { valuesTakeTheirTextForm_data(); }
    // The value is bound to a one-column query, with column 0 flagged for yes/no rows, so it lands
    // in Activity; the replacing fill returns 1 for its one row, and what SQL stored must match
    // textForm, null included.
    void aFillStagesEachValueInItsTextForm()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, yesNo);
        QFETCH(QVariant, text);
        FarmFixture farm;
        const reports::ReportQuery query{QStringLiteral("SELECT ?"), {value}, yesNo ? QSet<int>{0} : QSet<int>{}};
        QCOMPARE(reports::FillReportTable(query, Staging, true), 1);
        const QVariant staged = db::scalar(QStringLiteral("SELECT Activity FROM rptHorseExp"));
        QCOMPARE(staged.isNull(), text.isNull());
        QCOMPARE(staged.toString(), text.toString());
    }

    // Rows of one fill that share a day share its written form; a day that
    // is none stays as it stands, however often it comes.
    void daysRepeatedInOneFillKeepTheirForms()
    {
        // Two valid days, an impossible 2026-02-30 and a leap day each come twice, so every repeat
        // must be written just as its first occurrence was.
        FarmFixture farm;
        const QStringList values{"2026-12-13", "2026-02-30", "2000-02-29", "2026-12-13",
                                 "2026-12-14", "2026-02-30", "2000-02-29", "Knight's Gold"};
        const QStringList written{"12/13/2026", "2026-02-30", "2/29/2000", "12/13/2026",
                                  "12/14/2026", "2026-02-30", "2/29/2000", "Knight's Gold"};
        QVariantList bound;
        for (const QString& value : values)
            bound << value;
        // Eight single-row SELECT ? joined by UNION ALL take the bound values in order, so the
        // fill returns 8 rows in that order.
        const QString query = QStringList(values.size(), QStringLiteral("SELECT ?")).join(QStringLiteral(" UNION ALL "));
        QCOMPARE(reports::FillReportTable({query, bound, {}}, Staging, true), values.size());
        QCOMPARE(staged(QStringLiteral("Activity")), written);
    }

    void fillReplacesOrAppends()
    {
        FarmFixture farm;
        QCOMPARE(reports::FillReportTable(expenseQuery("Dusty"), Staging, true), 1);
        QCOMPARE(reports::FillReportTable(expenseQuery("Rex"), Staging, false), 1);
        QCOMPARE(stagedHorses(), (QStringList{"Dusty", "Rex"}));
        QCOMPARE(reports::FillReportTable(expenseQuery("Belle"), Staging, true), 1);
        QCOMPARE(stagedHorses(), QStringList{"Belle"});
        // The surviving row keeps the text forms of its other columns, and the fill itself shows
        // no dialog.
        QSqlQuery row = db::run(QStringLiteral("SELECT Activity, Cost, ExpDate, OwnerID FROM rptHorseExp"));
        QVERIFY(row.next());
        QCOMPARE(row.value(1).toString(), QStringLiteral("25.5"));
        QCOMPARE(row.value(2).toString(), QStringLiteral("12/13/2026"));
        QCOMPARE(row.value(3).toString(), QStringLiteral("Ann O'Hara"));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // Read back, a Null stays apart from empty text and from the value
    // above it, and every row keeps its own values.
    void stagedRowsAreReadBackAsStored()
    {
        FarmFixture farm;
        // The second row repeats the first Activity but holds nulls where the first holds 5 and
        // empty text, so carrying values down or merging null with empty would show.
        const QString rows = QStringLiteral("SELECT 'Trim', 5, '' UNION ALL SELECT 'Trim', NULL, NULL "
                                            "UNION ALL SELECT 'Shoe', 5, ''");
        reports::FillReportTable({rows, {}, {}}, Staging, true);
        // With no column set, every field is read in table order; the query leaves the last two
        // fields null, so only the first three are compared.
        const reports::StagingTable table = reports::readStagingTable(Staging);
        QCOMPARE(table.fields.mid(0, 3), (QStringList{"Activity", "Cost", "ExpDate"}));
        QCOMPARE(table.rowCount(), 3);
        QStringList read;
        for (int row = 0; row < table.rowCount(); ++row)
            for (const QVariant& value : table.row(row).mid(0, 3))
                read << (value.isNull() ? QStringLiteral("<null>") : value.toString());
        QCOMPARE(read, (QStringList{"Trim", "5", "", "Trim", "<null>", "<null>", "Shoe", "5", ""}));
    }

    // A report reads the columns it uses, in the table's order; one that
    // uses none still learns how many rows there are.
    void onlyTheColumnsAskedForAreRead_data()
    {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("read");
        // The unknown column is ignored and HorseName is asked before Cost, yet fields come back
        // in table order; asking nothing reads just Activity, the first column.
        QTest::newRow("some") << QStringList{"HorseName", "Cost", "NoSuchColumn"} << QStringList{"Cost", "HorseName"};
        QTest::newRow("none") << QStringList{} << QStringList{"Activity"};
    }
    void onlyTheColumnsAskedForAreRead()
    {
        QFETCH(QStringList, asked);
        QFETCH(QStringList, read);
        FarmFixture farm;
        reports::FillReportTable(expenseQuery("Dusty"), Staging, true);
        reports::FillReportTable(expenseQuery("Rex"), Staging, false);
        const reports::StagingTable table =
            reports::readStagingTable(Staging, QSet<QString>(asked.begin(), asked.end()));
        QCOMPARE(table.fields, read);
        QCOMPARE(table.rowCount(), 2);
        // The column index is a position within the fields read, not the table; row 1 is the
        // appended Rex row.
        if (read.contains(QStringLiteral("HorseName")))
            QCOMPARE(table.value(1, int(read.indexOf(QStringLiteral("HorseName")))).toString(), QStringLiteral("Rex"));
    }

    void theNamesATemplateUsesAreFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("plain and spaced") << "<b>{{OwnerID}}</b> {{ Barrel Racing }}" << QStringList{"OwnerID", "Barrel Racing"};
        // Opening, inverted and closing section tags give their names, and a dotted name gives
        // each part, so first.Phone adds first and Phone.
        QTest::newRow("sections and dots") << "{{#groups}}{{first.Phone}}{{/groups}}{{^rows}}-{{/rows}}"
                                           << QStringList{"groups", "first", "Phone", "rows"};
        QTest::newRow("unescaped") << "{{{Notes}}}{{& Address}}" << QStringList{"Notes", "Address"};
        QTest::newRow("not comments") << "{{! rptHorseExp: Cost by owner }}" << QStringList{};
    }
    void theNamesATemplateUsesAreFound()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        // namesUsed takes the template's file name and text and returns a set of names, or none
        // when they cannot be read.
        const std::optional<QSet<QString>> found = reports::namesUsed({QStringLiteral("t.rpt"), text});
        QVERIFY(found);
        QCOMPARE(*found, QSet<QString>(names.begin(), names.end()));
    }

    void aTemplateWithItsOwnDelimitersIsNotReadForNames()
    {
        // A set-delimiter tag changes the markers, so no set is returned at all rather than names
        // read with the wrong ones.
        QVERIFY(!reports::namesUsed({QStringLiteral("t.rpt"), QStringLiteral("{{=<% %>=}}<%OwnerID%>")}));
    }

    void nullsAndMissingColumnsStayNull()
    {
        FarmFixture farm;
        // Cost gets the selected null, and ExpDate and HorseName, which the query does not reach,
        // stay null rather than empty.
        reports::FillReportTable({QStringLiteral("SELECT 'Trim', NULL"), {}, {}}, Staging, true);
        QSqlQuery row = db::run(QStringLiteral("SELECT Cost, ExpDate, HorseName FROM rptHorseExp"));
        QVERIFY(row.next());
        QVERIFY(row.value(0).isNull() && row.value(1).isNull() && row.value(2).isNull());
    }

    void anEmptyQueryLeavesTheTableEmpty()
    {
        FarmFixture farm;
        reports::FillReportTable(expenseQuery("Dusty"), Staging, true);
        const reports::ReportQuery none{QStringLiteral("SELECT 1, 2, 3, 4, 5 WHERE 0"), {}, {}};
        QCOMPARE(reports::FillReportTable(none, Staging, false), 0);
        QCOMPARE(stagedHorses(), QStringList{"Dusty"});
        // Appending no rows kept Dusty; replacing with no rows still empties the table and returns
        // 0.
        QCOMPARE(reports::FillReportTable(none, Staging, true), 0);
        QVERIFY(stagedHorses().isEmpty());
    }

    // A fill the staging table refuses (a query wider than it, a table that
    // is not there) is refused whole, with the fill's words for the report
    // to tell once the staging is taken back; it shows nothing itself.
    void aFillTheTableRefusesIsRefusedWhole_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("table");
        QTest::newRow("a query wider than the table")
            << "SELECT 1, 2, 3, 4, 5, 6 UNION ALL SELECT 1, 2, 3, 4, 5, 6" << Staging;
        QTest::newRow("no such table") << "SELECT 'Trim', 1, 2, 3, 'Rex'" << "rptNoSuchTable";
    }
    void aFillTheTableRefusesIsRefusedWhole()
    {
        QFETCH(QString, sql);
        QFETCH(QString, table);
        FarmFixture farm;
        reports::FillReportTable(expenseQuery("Dusty"), Staging, true);
        try {
            reports::FillReportTable({sql, {}, {}}, table, true);
            QFAIL("the fill was not refused");
        } catch (const reports::FillFailed& refused) {
            QCOMPARE(refused.text(), reports::FillErrorText);
            QCOMPARE(refused.title(), QString());
        }
        // Dusty outliving a replacing fill shows the emptying was undone with the failed insert.
        QCOMPARE(stagedHorses(), QStringList{"Dusty"});
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void yesNoColumnsAreNamed()
    {
        FarmFixture farm;
        // Yes/no indexes are zero-based: 1 and 2 flag Cost and ExpDate, so -1 and 0 are staged as
        // True and False.
        reports::FillReportTable({QStringLiteral("SELECT 'Insured', -1, 0"), {}, {1, 2}}, Staging, true);
        QSqlQuery row = db::run(QStringLiteral("SELECT Cost, ExpDate FROM rptHorseExp"));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), QStringLiteral("True"));
        QCOMPARE(row.value(1).toString(), QStringLiteral("False"));
    }
};

BRINDLEWICK_TEST_CLASS(ReportsTest)
#include "tst_reports.moc"
