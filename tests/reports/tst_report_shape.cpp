#include "TestMain.h"

#include "reports/ReportShape.h"

#include <QtTest>

using reports::ColumnKind;
using reports::ShapedGroup;
using reports::ShapedTable;
using reports::StagingTable;

Q_DECLARE_METATYPE(reports::ColumnKind)

namespace {

// Staging rows as the fill writes them: owner, horse, activity, cost, date.
StagingTable expenses(const std::vector<QVariantList>& rows)
{
    return {QStringLiteral("rptHorseExp"), {"OwnerID", "HorseName", "Activity", "Cost", "ExpDate"}, rows};
}

const QList<reports::ReportColumn> Columns{{QStringLiteral("Cost"), QStringLiteral("Cost"), ColumnKind::Money},
                                           {QStringLiteral("ExpDate"), QStringLiteral("Date"), ColumnKind::Date}};
const QList<reports::ReportGroup> ByOwnerAndHorse{{QStringLiteral("OwnerID"), QStringLiteral("Owner")},
                                                  {QStringLiteral("HorseName"), QStringLiteral("Horse")}};
const QStringList Sums{QStringLiteral("Cost")};

QStringList valuesOf(const std::vector<ShapedGroup>& groups)
{
    QStringList values;
    for (const ShapedGroup& group : groups)
        values << group.value;
    return values;
}

} // namespace

class ReportShapeTest : public QObject {
    Q_OBJECT

private slots:
    void valuesArePrintedInTheirKindsForm_data()
    {
        QTest::addColumn<QVariant>("staged");
        QTest::addColumn<ColumnKind>("kind");
        QTest::addColumn<QString>("printed");
        QTest::newRow("money") << QVariant("1234.5") << ColumnKind::Money << "$1,234.50";
        QTest::newRow("a credit") << QVariant("-25") << ColumnKind::Money << "-$25.00";
        QTest::newRow("money caption kept") << QVariant("$10.00 Credit") << ColumnKind::Money << "$10.00 Credit";
        QTest::newRow("null money") << QVariant() << ColumnKind::Money << "";
        QTest::newRow("short date") << QVariant("1/1/2000") << ColumnKind::Date << "1/1/2000";
        QTest::newRow("date and time") << QVariant("12/31/2026 2:05:09 PM") << ColumnKind::Date << "12/31/2026 2:05:09 PM";
        QTest::newRow("not a date") << QVariant("NA") << ColumnKind::Date << "NA";
        QTest::newRow("yes") << QVariant("True") << ColumnKind::YesNo << "Yes";
        QTest::newRow("no") << QVariant("False") << ColumnKind::YesNo << "No";
        QTest::newRow("number") << QVariant("1005") << ColumnKind::Number << "1005";
        QTest::newRow("text") << QVariant("25.5") << ColumnKind::Text << "25.5";
    }
    void valuesArePrintedInTheirKindsForm()
    {
        QFETCH(QVariant, staged);
        QFETCH(ColumnKind, kind);
        QFETCH(QString, printed);
        QCOMPARE(reports::formatValue(staged, kind), printed);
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
        QCOMPARE(ann.totals.at(0).units(), 3000);
        QCOMPARE(table.totalText(ann, QStringLiteral("Cost")), QStringLiteral("$0.30"));
        // A Null cost prints nothing and adds nothing.
        const ShapedGroup& bob = table.all.groups.at(1);
        QCOMPARE(bob.totals.at(0).units(), 199900);
        QCOMPARE(bob.rowCount, 2);
        QCOMPARE(table.rows.at(2).at(3), QString());
        QCOMPARE(table.all.totals.at(0).units(), 202900);
        QCOMPARE(table.totalText(table.all, QStringLiteral("Cost")), QStringLiteral("$20.29"));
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
        QCOMPARE(valuesOf(table.all.groups), (QStringList{"Bob", "Ann"}));
        const ShapedGroup& bob = table.all.groups.at(0);
        QCOMPARE(bob.caption, QStringLiteral("Owner"));
        QCOMPARE(valuesOf(bob.groups), (QStringList{"Rex", "Dusty"}));
        const ShapedGroup& rex = bob.groups.at(0);
        QCOMPARE(rex.level, 2);
        QCOMPARE(rex.rows, (std::vector<int>{0, 3}));
        QCOMPARE(table.totalText(rex, QStringLiteral("Cost")), QStringLiteral("$180.00"));
        QCOMPARE(table.totalText(bob, QStringLiteral("Cost")), QStringLiteral("$280.00"));
        QVERIFY(bob.rows.empty());
    }

    void rowsWithoutAGroupValueGoTogether()
    {
        const ShapedTable table = reports::shapeTable(
            expenses({{QVariant(), "Rex", "Board", "10", ""},
                      {"Ann", "Star", "Trim", "30", ""},
                      {QVariant(), "Dusty", "Board", "5", ""}}),
            Columns, {ByOwnerAndHorse.first()}, Sums);
        QCOMPARE(valuesOf(table.all.groups), (QStringList{"", "Ann"}));
        QCOMPARE(table.all.groups.at(0).rows, (std::vector<int>{0, 2}));
        QCOMPARE(table.totalText(table.all.groups.at(0), QStringLiteral("Cost")), QStringLiteral("$15.00"));
    }

    void anEmptyTableHasNoGroupsAndZeroTotals()
    {
        const ShapedTable table = reports::shapeTable(expenses({}), Columns, ByOwnerAndHorse, Sums);
        QVERIFY(table.all.groups.empty());
        QCOMPARE(table.all.rowCount, 0);
        QCOMPARE(table.totalText(table.all, QStringLiteral("Cost")), QStringLiteral("$0.00"));
    }

    void aSumOfManyCentsStaysExact()
    {
        std::vector<QVariantList> rows;
        for (int i = 0; i < 100; ++i)
            rows.push_back({"Ann", "Star", "Board", "19.99", ""});
        const ShapedTable table = reports::shapeTable(expenses(rows), Columns, {}, Sums);
        QCOMPARE(table.all.totals.at(0).units(), 19990000);
        QCOMPARE(table.totalText(table.all, QStringLiteral("Cost")), QStringLiteral("$1,999.00"));
        QCOMPARE(int(table.all.rows.size()), 100);
    }

    void aColumnTheTableLacksIsAnError()
    {
        QVERIFY_THROWS_EXCEPTION(std::exception, reports::shapeTable(expenses({}), {{QStringLiteral("Fee")}}));
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 reports::shapeTable(expenses({}), Columns, {{QStringLiteral("Location"), {}}}));
    }
};

BRINDLEWICK_TEST_CLASS(ReportShapeTest)
#include "tst_report_shape.moc"
