/*
 * Tests FeedLineList, the in-memory list of feed lines that is moved, chosen and removed by
 * position, together with the storage functions saveFeedTime and readFeedTime against the fixture
 * database. The list tests build lines from feed names and read back the names in order and the
 * chosen row. The storage tests seed a stable with stable(farm) and addMeal, then read rows back
 * through feedTimesOf, which gives "meal:time" strings, and linesOf, which gives
 * "order:feed=amount" strings.
 */
#include "FeedingFarm.h"

#include "feeding_breeding/FeedingFeedTime.h"

#include <QtTest>

using namespace feedingfarm;
using feeding::FeedLine;
using feeding::FeedLineList;

namespace {

// Every line gets the amount "1", since only the feed names and their order matter to these tests.
FeedLineList listOf(const QStringList& feeds)
{
    QList<FeedLine> lines;
    for (const QString& feed : feeds)
        lines << FeedLine{feed, QStringLiteral("1")};
    return FeedLineList(lines);
}

QStringList feedsOf(const FeedLineList& list)
{
    QStringList feeds;
    for (const FeedLine& line : list.lines())
        feeds << line.feed;
    return feeds;
}

} // namespace

class FeedTimesTest : public QObject {
    Q_OBJECT

private slots:
    // The choice travels with the moved line. For example, in "up" Salt at row 2 moves to row 1
    // and the choice goes to 1. Moves past either end change nothing, and with no choice (-1) no
    // move applies.
    void movingLines_data()
    {
        QTest::addColumn<QStringList>("feeds");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("moves");          // u up, d down
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("chosenAfter");
        const QStringList abc{QStringLiteral("Hay"), QStringLiteral("Oats"), QStringLiteral("Salt")};
        QTest::newRow("up") << abc << 2 << "u" << QStringList{"Hay", "Salt", "Oats"} << 1;
        QTest::newRow("up twice") << abc << 2 << "uu" << QStringList{"Salt", "Hay", "Oats"} << 0;
        QTest::newRow("down") << abc << 0 << "d" << QStringList{"Oats", "Hay", "Salt"} << 1;
        QTest::newRow("down and back up") << abc << 0 << "du" << abc << 0;
        QTest::newRow("first up stays") << abc << 0 << "u" << abc << 0;
        QTest::newRow("last down stays") << abc << 2 << "d" << abc << 2;
        QTest::newRow("none chosen") << abc << -1 << "ud" << abc << -1;
        // The choice follows the text, so it lands on the first such line.
        QTest::newRow("same line higher up") << QStringList{"Hay", "Oats", "Hay"} << 2 << "u"
                                             << QStringList{"Hay", "Hay", "Oats"} << 0;
    }
    void movingLines()
    {
        QFETCH(QStringList, feeds);
        QFETCH(int, chosen);
        QFETCH(QString, moves);
        FeedLineList list = listOf(feeds);
        list.select(chosen);
        for (QChar move : moves)
            move == QLatin1Char('u') ? list.moveUp() : list.moveDown();
        QTEST(feedsOf(list), "expected");
        QTEST(list.selected(), "chosenAfter");
    }

    // With no line chosen, removeSelected leaves both lines. After choosing row 1 it removes Oats.
    void removingTheChosenLine()
    {
        FeedLineList list = listOf({QStringLiteral("Hay"), QStringLiteral("Oats")});
        list.select(-1);
        list.removeSelected();
        QCOMPARE(list.lines().size(), 2);
        list.select(1);
        list.removeSelected();
        QCOMPARE(feedsOf(list), QStringList{QStringLiteral("Hay")});
    }

    // Meals 0, 1 and 2 are letters A, B and C. A new schedule gets all three feed times: the saved
    // meal has its time text, listed first, and the other two carry "Insert Time".
    void aNewScheduleGetsAllThreeFeedTimes_data()
    {
        QTest::addColumn<int>("meal");
        QTest::addColumn<QStringList>("times");
        QTest::newRow("morning") << 0 << QStringList{"A:6 AM", "B:Insert Time", "C:Insert Time"};
        QTest::newRow("afternoon") << 1 << QStringList{"B:6 AM", "A:Insert Time", "C:Insert Time"};
        QTest::newRow("evening") << 2 << QStringList{"C:6 AM", "A:Insert Time", "B:Insert Time"};
    }
    void aNewScheduleGetsAllThreeFeedTimes()
    {
        QFETCH(int, meal);
        FarmFixture farm;
        stable(farm);
        // A TimeID of 0 here saves into schedule 4, which the stable does not have yet. The lines
        // are numbered from 0 in the order given.
        const qint64 timeId = feeding::saveFeedTime(
            {4, 0, meal, QStringLiteral("6 AM"), true,
             {{QStringLiteral("Timothy"), QStringLiteral("2 flakes")}, {QStringLiteral("Oats"), QStringLiteral("1 qt")}}});
        QTEST(feedTimesOf(4), "times");
        QCOMPARE(linesOf(timeId), (QStringList{QStringLiteral("0:Timothy=2 flakes"), QStringLiteral("1:Oats=1 qt")}));
    }

    // Saving the morning with two lines in a new order replaces its three lines and its time text.
    // The evening meal of the same schedule keeps its line.
    void savingReplacesTheLinesOfTheFeedTime()
    {
        FarmFixture farm;
        stable(farm);
        const qint64 morning = addMeal(3, QStringLiteral("A"), QStringLiteral("7 AM"),
                                       {QStringLiteral("Hay=1"), QStringLiteral("Oats=2"), QStringLiteral("Salt=3")});
        const qint64 evening = addMeal(3, QStringLiteral("C"), QStringLiteral("6 PM"), {QStringLiteral("Hay=4")});
        feeding::saveFeedTime({std::nullopt, morning, 0, QStringLiteral("8 AM"), true,
                               {{QStringLiteral("Salt"), QStringLiteral("3")}, {QStringLiteral("Hay"), QStringLiteral("1")}}});
        QCOMPARE(linesOf(morning), (QStringList{QStringLiteral("0:Salt=3"), QStringLiteral("1:Hay=1")}));
        QCOMPARE(feedTimesOf(3), (QStringList{QStringLiteral("A:8 AM"), QStringLiteral("C:6 PM")}));
        QCOMPARE(linesOf(evening), QStringList{QStringLiteral("0:Hay=4")});

        // An empty list leaves the feed time and its time text.
        feeding::saveFeedTime({std::nullopt, morning, 0, QStringLiteral("9 AM"), false, {}});
        QVERIFY(linesOf(morning).isEmpty());
        QCOMPARE(feedTimesOf(3).first(), QStringLiteral("A:8 AM"));
    }

    // The trigger aborts every insert into tblFeedingDetails. saveFeedTime throws DbError, and
    // schedule 4 is left with no feed times at all, so the feed times are not kept without their
    // lines.
    void aFailedSaveWritesNothing()
    {
        FarmFixture farm;
        stable(farm);
        db::run(QStringLiteral("CREATE TRIGGER no_lines BEFORE INSERT ON tblFeedingDetails "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 feeding::saveFeedTime({4, 0, 0, QStringLiteral("6 AM"), true,
                                                        {{QStringLiteral("Hay"), QStringLiteral("1")}}}));
        QVERIFY(feedTimesOf(4).isEmpty());
    }

    void readingAFeedTimeGivesItsLinesInOrder()
    {
        FarmFixture farm;
        stable(farm);
        const qint64 morning = addMeal(3, QStringLiteral("A"), QStringLiteral("7 AM"),
                                       {QStringLiteral("Hay=1"), QStringLiteral("Oats=2")});
        // This flips Orderby between 0 and 1, so Oats becomes 0 and Hay becomes 1. readFeedTime
        // must sort by Orderby, not by insert order.
        db::run(QStringLiteral("UPDATE tblFeedingDetails SET Orderby = 1 - Orderby"));
        const feeding::StoredFeedTime stored = feeding::readFeedTime(morning);
        QCOMPARE(stored.feedTime, QStringLiteral("7 AM"));
        QCOMPARE(stored.lines, (QList<FeedLine>{{QStringLiteral("Oats"), QStringLiteral("2")},
                                                {QStringLiteral("Hay"), QStringLiteral("1")}}));
        // For an unknown TimeID, readFeedTime gives the placeholder time text and no stored time.
        QCOMPARE(feeding::readFeedTime(morning + 100).feedTime, QStringLiteral("Insert Time Of Feed"));
    }
};

BRINDLEWICK_TEST_CLASS(FeedTimesTest)
#include "tst_feed_times.moc"
