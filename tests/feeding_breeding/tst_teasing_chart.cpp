/*
 * Checks the mare teasing chart: a year's grid of months by days, the codes stored one row per
 * day, and the number of days typed. Codes are written with teasingchart::setCode or removeCode.
 * They are read back three ways: as raw rows in insertion order, as the one-character cells of
 * chartOf's grid, and as the full code from codeOf. Rows inserted straight into
 * tblMareTeasingChart stand for older charts that hold two rows for one day. The grid and day
 * checks need no database; the other tests build a FarmFixture first.
 */
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "feeding_breeding/TeasingChart.h"
#include "platform/Database.h"

#include <QtTest>

using teasingchart::ChartGrid;

namespace {

// The mare's stored days as "yyyy-m-d=code", in the order stored.
QStringList storedDays(int mare)
{
    // Ordering by rowid gives insertion order, so a test can tell an updated row, which keeps its
    // place, from a newly inserted one, which goes last.
    QSqlQuery query = db::run(QStringLiteral("SELECT Year, Month, Day, Code FROM tblMareTeasingChart "
                                             "WHERE HorseID = ? ORDER BY rowid"), {mare});
    QStringList days;
    while (query.next())
        days << QStringLiteral("%1-%2-%3=%4").arg(query.value(0).toString(), query.value(1).toString(),
                                                  query.value(2).toString(), query.value(3).toString());
    return days;
}

// Inserts a row directly, without setCode, so a day can hold two rows for one mare.
void storeRow(int mare, int year, int month, int day, const QString& code)
{
    db::run(QStringLiteral("INSERT INTO tblMareTeasingChart (Year, Month, Day, HorseID, Code) VALUES (?, ?, ?, ?, ?)"),
            {year, month, day, mare, code});
}

// Adds a horse with no sex given; the chart calls only need its id.
int addMare(const QString& name)
{
    return farmbuilder::addHorseRow({.name = name, .creator = QStringLiteral("Ann")});
}

} // namespace

class TeasingChartTest : public QObject {
    Q_OBJECT

private slots:
    void theGridCarriesHeadersAndMonths()
    {
        const ChartGrid grid(2026);
        // Row 0 holds the day headers and column 0 the month names. The month header is padded,
        // and one-digit days carry a space on each side while two-digit days do not; this matches
        // the column widths checked below.
        QCOMPARE(grid.text(0, 0), QStringLiteral("Month       "));
        QCOMPARE(grid.text(0, 1), QStringLiteral(" 1 "));
        QCOMPARE(grid.text(0, 9), QStringLiteral(" 9 "));
        QCOMPARE(grid.text(0, 10), QStringLiteral("10"));
        QCOMPARE(grid.text(0, 31), QStringLiteral("31"));
        QCOMPARE(grid.text(1, 0), QStringLiteral("January"));
        QCOMPARE(grid.text(2, 0), QStringLiteral("Febuary"));
        QCOMPARE(grid.text(12, 0), QStringLiteral("December"));
        QCOMPARE(grid.text(1, 1), QString());
        // The month column is the widest, a one-digit day wider than a two-digit one.
        QVERIFY(ChartGrid::columnWidthTwips(0) > ChartGrid::columnWidthTwips(1));
        QVERIFY(ChartGrid::columnWidthTwips(1) > ChartGrid::columnWidthTwips(10));
    }

    // Covers the Gregorian leap rule: 1900 and 2100 are centuries, so they have no 29 February,
    // and 2000 is divisible by 400, so it does. It also covers every 31st of the 30-day months.
    void daysThatDoNotExistAreMarked_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("missing");
        QTest::newRow("29 Feb of a leap year") << 2024 << 2 << 29 << false;
        QTest::newRow("29 Feb of a common year") << 2026 << 2 << 29 << true;
        QTest::newRow("29 Feb 1900: a century is no leap year") << 1900 << 2 << 29 << true;
        QTest::newRow("29 Feb 2000: every fourth century is") << 2000 << 2 << 29 << false;
        QTest::newRow("29 Feb 2100") << 2100 << 2 << 29 << true;
        QTest::newRow("30 Feb") << 2024 << 2 << 30 << true;
        QTest::newRow("31 Feb") << 2024 << 2 << 31 << true;
        QTest::newRow("31 Apr") << 2026 << 4 << 31 << true;
        QTest::newRow("31 Jun") << 2026 << 6 << 31 << true;
        QTest::newRow("31 Sep") << 2026 << 9 << 31 << true;
        QTest::newRow("31 Nov") << 2026 << 11 << 31 << true;
        QTest::newRow("30 Apr") << 2026 << 4 << 30 << false;
        QTest::newRow("31 Dec") << 2026 << 12 << 31 << false;
        QTest::newRow("31 Jan") << 2026 << 1 << 31 << false;
    }
    void daysThatDoNotExistAreMarked()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, missing);
        QCOMPARE(ChartGrid(year).isMissingDay(month, day), missing);
        // isMissingDay and dayOf must agree: a day is missing exactly when dayOf gives no date.
        QCOMPARE(teasingchart::dayOf(year, month, day).has_value(), !missing);
        // Month 0 and day 0 are the header row and column, so they are never marked missing,
        // whatever the year.
        QVERIFY(!ChartGrid(year).isMissingDay(0, day));
        QVERIFY(!ChartGrid(year).isMissingDay(month, 0));
    }

    // The rows stored follow the calendar, not the grid. For example 2026-2-28 plus one day goes
    // to 3-1, while in 2024 it goes to 2-29, and the year changes after 12-31.
    void codesRunOverMonthAndYearEnds_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("over January's end") << QDate(2026, 1, 30) << 3
                                            << QStringList{"2026-1-30=H = In Heat", "2026-1-31=H = In Heat",
                                                           "2026-2-1=H = In Heat"};
        QTest::newRow("over the year's end") << QDate(2026, 12, 30) << 5
                                             << QStringList{"2026-12-30=H = In Heat", "2026-12-31=H = In Heat",
                                                            "2027-1-1=H = In Heat", "2027-1-2=H = In Heat",
                                                            "2027-1-3=H = In Heat"};
        QTest::newRow("into a leap day") << QDate(2024, 2, 28) << 2
                                         << QStringList{"2024-2-28=H = In Heat", "2024-2-29=H = In Heat"};
        QTest::newRow("over a common February") << QDate(2026, 2, 28) << 2
                                                << QStringList{"2026-2-28=H = In Heat", "2026-3-1=H = In Heat"};
        QTest::newRow("no days") << QDate(2026, 5, 1) << 0 << QStringList();
    }
    void codesRunOverMonthAndYearEnds()
    {
        QFETCH(QDate, first);
        QFETCH(int, days);
        QFETCH(QStringList, stored);
        FarmFixture farm;
        const int mare = addMare(QStringLiteral("Belle"));

        // setCode reports true only when it wrote something; zero days write nothing and return
        // false.
        QCOMPARE(teasingchart::setCode(mare, first, days, QStringLiteral("H = In Heat")), days > 0);

        QCOMPARE(storedDays(mare), stored);
        // Each coded day is read from the grid of its own year, so the days past New Year are
        // looked up in 2027's chart.
        for (int i = 0; i < days; ++i) {
            const QDate day = first.addDays(i);
            QCOMPARE(teasingchart::chartOf(mare, day.year()).text(day.month(), day.day()), QStringLiteral("H"));
        }
    }

    // Five days from 30 December reach 3 January, so January 4 and 5 stay empty in 2027. The other
    // mare's code on 4 January does not show, so each grid holds one mare's codes only. 2026's 1
    // January is empty because chartOf filters by year as well as by day.
    void eachYearShowsItsOwnDays()
    {
        FarmFixture farm;
        const int mare = addMare(QStringLiteral("Belle"));
        const int other = addMare(QStringLiteral("Aster"));
        teasingchart::setCode(mare, QDate(2026, 12, 30), 5, QStringLiteral("/ = Out of Heat"));
        teasingchart::setCode(other, QDate(2027, 1, 4), 1, QStringLiteral("P = Pregnate"));

        const ChartGrid next = teasingchart::chartOf(mare, 2027);
        QStringList januaryCodes;
        for (int day = 1; day <= 5; ++day)
            januaryCodes << next.text(1, day);
        QCOMPARE(januaryCodes, (QStringList{"/", "/", "/", "", ""}));
        QCOMPARE(teasingchart::chartOf(mare, 2026).text(1, 1), QString());
        QCOMPARE(teasingchart::chartOf(mare, 2026).text(12, 31), QStringLiteral("/"));
    }

    void codingACodedDayChangesItsRow()
    {
        FarmFixture farm;
        const int mare = addMare(QStringLiteral("Belle"));
        teasingchart::setCode(mare, QDate(2026, 3, 10), 1, QStringLiteral("H = In Heat"));

        QVERIFY(teasingchart::setCode(mare, QDate(2026, 3, 9), 3, QStringLiteral("# = Palpate")));

        // The 10 March row is updated in place and keeps its first place by rowid. The 9th and
        // 11th are new rows appended after it, which is why the order is not by date.
        QCOMPARE(storedDays(mare), (QStringList{"2026-3-10=# = Palpate", "2026-3-9=# = Palpate",
                                                "2026-3-11=# = Palpate"}));
        QCOMPARE(teasingchart::codeOf(mare, QDate(2026, 3, 10)), std::optional<QString>(QStringLiteral("# = Palpate")));
    }

    void anEmptyCodeLeavesNoRow()
    {
        FarmFixture farm;
        const int mare = addMare(QStringLiteral("Belle"));
        teasingchart::setCode(mare, QDate(2026, 3, 10), 1, QStringLiteral("H = In Heat"));

        // An empty code on an uncoded day has nothing to remove, so it returns false and leaves
        // the 10th as it was.
        QVERIFY(!teasingchart::setCode(mare, QDate(2026, 3, 11), 1, QString()));
        QCOMPARE(storedDays(mare), QStringList{"2026-3-10=H = In Heat"});

        // An empty code on a coded day deletes its row and returns true.
        QVERIFY(teasingchart::setCode(mare, QDate(2026, 3, 10), 1, QString()));
        QVERIFY(storedDays(mare).isEmpty());
        QCOMPARE(teasingchart::codeOf(mare, QDate(2026, 3, 10)), std::nullopt);
    }

    void removingACodeTakesEveryRowOfTheDay()
    {
        FarmFixture farm;
        const int mare = addMare(QStringLiteral("Belle"));
        const int other = addMare(QStringLiteral("Aster"));
        // Two rows of one day, as older charts may hold them.
        storeRow(mare, 2026, 5, 2, QStringLiteral("H = In Heat"));
        storeRow(mare, 2026, 5, 2, QStringLiteral("O = Open"));
        storeRow(other, 2026, 5, 2, QStringLiteral("P = Pregnate"));

        // Both rows of the day go at once, while the other mare's row for the same day stays. A
        // second removal finds nothing and returns false.
        QVERIFY(teasingchart::removeCode(mare, QDate(2026, 5, 2)));

        QVERIFY(storedDays(mare).isEmpty());
        QCOMPARE(storedDays(other), QStringList{"2026-5-2=P = Pregnate"});
        QVERIFY(!teasingchart::removeCode(mare, QDate(2026, 5, 2)));
    }

    void aDayOfTwoRowsShowsTheLaterAndOpensTheFirst()
    {
        FarmFixture farm;
        const int mare = addMare(QStringLiteral("Belle"));
        storeRow(mare, 2026, 5, 2, QStringLiteral("H = In Heat"));
        storeRow(mare, 2026, 5, 2, QStringLiteral("O = Open"));
        storeRow(mare, 2025, 5, 3, QStringLiteral("F = Foaled"));

        const ChartGrid grid = teasingchart::chartOf(mare, 2026);
        // With two rows for one day, the grid shows the later one ("O"), while codeOf returns the
        // earlier one ("H"). The 2025 row does not appear in 2026's grid.
        QCOMPARE(grid.text(5, 2), QStringLiteral("O"));
        QCOMPARE(grid.text(5, 3), QString());
        QCOMPARE(teasingchart::codeOf(mare, QDate(2026, 5, 2)), std::optional<QString>(QStringLiteral("H = In Heat")));
    }

    void aTypedCodeShowsItsFirstCharacter()
    {
        FarmFixture farm;
        const int mare = addMare(QStringLiteral("Belle"));
        teasingchart::setCode(mare, QDate(2026, 7, 4), 1, QStringLiteral("xray taken"));
        // The grid cell is the code's first character even for free text, while the stored row
        // keeps the whole text.
        QCOMPARE(teasingchart::chartOf(mare, 2026).text(7, 4), QStringLiteral("x"));
        QCOMPARE(storedDays(mare), QStringList{"2026-7-4=xray taken"});
    }

    void theDaysAskedForAreTheLeadingNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("days");
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("three") << "3" << 3;
        // Only the leading whole number counts: "2.5" gives 2, text after it is ignored, and
        // anything below one, including negatives and "0.9", gives 0.
        QTest::newRow("a fraction is cut off") << "2.5" << 2;
        QTest::newRow("words after the number") << " 4 days" << 4;
        QTest::newRow("no number") << "x" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("negative") << "-2" << 0;
        QTest::newRow("less than one") << "0.9" << 0;
    }
    void theDaysAskedForAreTheLeadingNumber()
    {
        QFETCH(QString, typed);
        QFETCH(int, days);
        QCOMPARE(teasingchart::daysAsked(typed), days);
    }
};

BRINDLEWICK_TEST_CLASS(TeasingChartTest)
#include "tst_teasing_chart.moc"
