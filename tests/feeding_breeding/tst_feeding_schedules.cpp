/*
 * Exercises the feeding-schedule logic without any window: choosing the next schedule number,
 * building the schedule shown for a horse, judging a typed start date, the pending-schedule steps
 * of a FeedingSession, and applying one horse's schedule to others. Each test starts from a fresh
 * FarmFixture stable of horses (Dusty, Rex, Star, Belle). It writes links, feed times and feed
 * lines straight into the data. It then checks what the feeding functions read back, so each
 * expected value follows from the rows written just before it.
 */
#include "FeedingFarm.h"

#include "feeding_breeding/FeedingApply.h"
#include "feeding_breeding/FeedingSession.h"
#include "feeding_breeding/FeedingStartDate.h"
#include "owners_horses/OwnerHorseRecords.h"

#include <QtTest>

using namespace feedingfarm;
using feeding::FeedLine;

namespace {

// Most links in these tests start on this day; it is later than today's fixture date of
// 12/14/2026.
const QDate Dec20(2026, 12, 20);
const QDate Dec21(2026, 12, 21);

// Turns a shown meal into its line texts in shown order, so a whole meal can be compared as one
// string list; a "Feed=Amount" line added through addMeal reads back as "Feed -- Amount".
QStringList mealLines(const feeding::ShownMeal& meal)
{
    QStringList texts;
    for (const FeedLine& line : meal.lines)
        texts << feeding::lineText(line);
    return texts;
}

} // namespace

class FeedingSchedulesTest : public QObject {
    Q_OBJECT

private slots:
    // The next number must be one past the highest number found in either links or feed times. For
    // example, a link to 4 and a feed time under 9 give 10. After Dusty's links to 3 and 7 are
    // deleted, their feed times still hold 7, so the answer stays 8. The 70000 row shows numbers
    // are not capped at 16 bits.
    void nextScheduleIdStaysClearOfEveryNumberInUse_data()
    {
        QTest::addColumn<QList<int>>("linked");       // schedules linked to Dusty
        QTest::addColumn<QList<int>>("withTimes");    // schedules with a feed time
        QTest::addColumn<bool>("unlink");             // Dusty's links deleted after
        QTest::addColumn<qint64>("expected");
        QTest::newRow("no schedules") << QList<int>{} << QList<int>{} << false << qint64(1);
        QTest::newRow("links up to 7") << QList<int>{3, 7} << QList<int>{3, 7} << false << qint64(8);
        QTest::newRow("links deleted, feed times left") << QList<int>{3, 7} << QList<int>{3, 7} << true << qint64(8);
        QTest::newRow("feed times above the links") << QList<int>{4} << QList<int>{9} << false << qint64(10);
        QTest::newRow("identifiers past 16 bits") << QList<int>{70000} << QList<int>{} << false << qint64(70001);
    }
    // Links are written before feed times, and the unlink comes after both, so only the link rows
    // are gone when nextScheduleId is asked.
    void nextScheduleIdStaysClearOfEveryNumberInUse()
    {
        QFETCH(QList<int>, linked);
        QFETCH(QList<int>, withTimes);
        QFETCH(bool, unlink);
        FarmFixture farm;
        const Horses horses = stable(farm);
        for (int schedule : linked)
            feeding::addLink(horses.dusty, schedule, Dec20);
        for (int schedule : withTimes)
            feeding::addFeedTime(schedule, QStringLiteral("A"));
        if (unlink)
            feeding::unlinkHorse(horses.dusty);
        QTEST(feeding::nextScheduleId(), "expected");
    }

    // Every meal slot still exists for a horse with no links, but all are empty, and neither a
    // start date nor a schedule id is set.
    void aHorseWithoutLinksShowsNothing()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        const feeding::ShownSchedule shown = feeding::shownSchedule(horses.dusty);
        QVERIFY(!shown.startDate);
        QVERIFY(!shown.scheduleId);
        for (const feeding::ShownMeal& meal : shown.meals)
            QVERIFY(meal.lines.isEmpty() && meal.feedTime.isEmpty());
    }

    // The link from 30 days earlier loses to the two links on Dec20, so "Old hay" never shows.
    // Meals from schedules 2 and 3 are merged by meal code: morning and evening come from 2,
    // afternoon from 3. Schedule 3's 5 AM morning time has no lines and does not replace schedule
    // 2's 7 AM.
    void theLatestStartDateIsShownInMealAndLineOrder()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        addMeal(1, QStringLiteral("A"), QStringLiteral("6 AM"), {QStringLiteral("Old hay=1 flake")});
        feeding::addLink(horses.dusty, 1, Dec20.addDays(-30));
        // Evening written first, and lines stored against their order.
        const qint64 evening = feeding::addFeedTime(2, QStringLiteral("C"), QStringLiteral("6 PM"));
        // Orderby values are written in the reverse of insertion order, so Timothy (0) coming
        // before Beet pulp (1) can only come from sorting on Orderby.
        for (const auto& [order, feed] : {std::pair{1, "Beet pulp"}, std::pair{0, "Timothy"}})
            sql::insert(QStringLiteral("tblFeedingDetails"),
                        {{QStringLiteral("TimeID"), evening}, {QStringLiteral("Feed_Type"), QString::fromLatin1(feed)},
                         {QStringLiteral("Amount"), QStringLiteral("2 lb")}, {QStringLiteral("Orderby"), order}});
        addMeal(2, QStringLiteral("A"), QStringLiteral("7 AM"), {QStringLiteral("Oats=1 qt")});
        // The morning feed time has no lines: no morning time shows.
        feeding::addFeedTime(3, QStringLiteral("A"), QStringLiteral("5 AM"));
        addMeal(3, QStringLiteral("B"), QStringLiteral("Noon"), {QStringLiteral("Alfalfa=1 flake")});
        feeding::addLink(horses.dusty, 2, Dec20);
        feeding::addLink(horses.dusty, 3, Dec20);

        const feeding::ShownSchedule shown = feeding::shownSchedule(horses.dusty);
        QCOMPARE(shown.startDate, std::optional<QDate>(Dec20));
        QCOMPARE(shown.scheduleId, std::optional<qint64>(2));
        QCOMPARE(shown.meals[0].feedTime, QStringLiteral("7 AM"));
        QCOMPARE(mealLines(shown.meals[0]), QStringList{QStringLiteral("Oats -- 1 qt")});
        QCOMPARE(shown.meals[1].feedTime, QStringLiteral("Noon"));
        QCOMPARE(mealLines(shown.meals[1]), QStringList{QStringLiteral("Alfalfa -- 1 flake")});
        QCOMPARE(shown.meals[2].feedTime, QStringLiteral("6 PM"));
        QCOMPARE(mealLines(shown.meals[2]), (QStringList{QStringLiteral("Timothy -- 2 lb"),
                                                         QStringLiteral("Beet pulp -- 2 lb")}));
    }

    // Two identical links on the same day must not double the meal's lines.
    void aScheduleLinkedTwiceOnADayShowsItsLinesOnce()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        addMeal(5, QStringLiteral("A"), QStringLiteral("7 AM"), {QStringLiteral("Oats=1 qt")});
        feeding::addLink(horses.dusty, 5, Dec20);
        feeding::addLink(horses.dusty, 5, Dec20);
        QCOMPARE(mealLines(feeding::shownSchedule(horses.dusty).meals[0]), QStringList{QStringLiteral("Oats -- 1 qt")});
    }

    // Feed times with no lines still give the horse a start date and three current feed times, but
    // no schedule id that could be applied.
    void feedTimesWithoutLinesGiveNoScheduleToApply()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        for (const char* code : {"A", "B", "C"})
            feeding::addFeedTime(4, QString::fromLatin1(code));
        feeding::addLink(horses.dusty, 4, Dec20);
        const feeding::ShownSchedule shown = feeding::shownSchedule(horses.dusty);
        QCOMPARE(shown.startDate, std::optional<QDate>(Dec20));
        QVERIFY(!shown.scheduleId);
        QCOMPARE(feeding::currentFeedTimes(horses.dusty).size(), 3);
    }

    // Accepted answers are compared as M/d/yyyy dates, and a two-digit year is read as 20xx. A
    // date already in use is refused, and the day after it (12/21/2026) is proposed. An answer
    // that is not a date, including the empty one, is refused with the answer echoed at the front
    // of the prompt, and today's date is proposed. The prompt texts are kept word for word.
    void startDateAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("accepted");      // M/d/yyyy, empty when asked again
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("proposed");
        const QString today = QStringLiteral("12/14/2026");
        QTest::newRow("a free date") << "12/21/2026" << "12/21/2026" << "" << "";
        QTest::newRow("a two-digit year") << "1/4/27" << "1/4/2027" << "" << "";
        QTest::newRow("in use, a two-digit year") << "12/20/26" << ""
                                                  << "12/20/2026 Is already is use, Please enter a new start date"
                                                  << "12/21/2026";
        QTest::newRow("not a date") << "next week" << ""
                                    << "next week is not a real date, Please enter new Date" << today;
        QTest::newRow("empty") << "" << "" << " is not a real date, Please enter new Date" << today;
        QTest::newRow("in use") << "12/20/2026" << ""
                                << "12/20/2026 Is already is use, Please enter a new start date" << "12/21/2026";
        QTest::newRow("in use, written otherwise") << "2026-12-20" << ""
                                                   << "12/20/2026 Is already is use, Please enter a new start date"
                                                   << "12/21/2026";
    }
    // The dates in use are Nov 20 and Dec 20. Today comes from the fixture, so the proposals in
    // the data rows follow from it.
    void startDateAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QString, accepted);
        FarmFixture farm;
        const feeding::StartDateVerdict verdict =
            feeding::judgeStartDate(answer, {Dec20.addDays(-30), Dec20}, FarmFixture::today());
        if (!accepted.isEmpty()) {
            QCOMPARE(verdict.accepted, std::optional<QDate>(QDate::fromString(accepted, QStringLiteral("M/d/yyyy"))));
            return;
        }
        QVERIFY(!verdict.accepted);
        QTEST(verdict.askAgain.prompt, "prompt");
        QTEST(verdict.askAgain.defaultText, "proposed");
        // Every re-ask leaves its title empty.
        QVERIFY(verdict.askAgain.title.isEmpty());
    }

    // With schedule 1 already linked, the session reserves 2 and links it as pending on Dec20,
    // which gives two links. Showing the same horse keeps the pending link. Showing another horse
    // drops it and leaves only the Nov 20 link to 1.
    void aPendingScheduleGoesWhenAnotherHorseIsShown()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        feeding::addLink(horses.dusty, 1, Dec20.addDays(-30));
        feeding::FeedingSession session;
        session.showHorse(horses.dusty);
        QCOMPARE(session.reserveSchedule(), qint64(2));
        session.linkPending(Dec20);
        session.showHorse(horses.dusty);   // shown again: still pending
        QVERIFY(session.pending());
        QCOMPARE(linksOf(horses.dusty).size(), 2);

        session.showHorse(horses.rex);
        QVERIFY(!session.pending());
        QCOMPARE(linksOf(horses.dusty), QStringList{QStringLiteral("1@2026-11-20")});
    }

    // Each row leaves out one meal, which the meal button must then add as a feed time.
    void aMealButtonAddsTheMissingFeedTime_data()
    {
        QTest::addColumn<int>("meal");
        QTest::newRow("morning") << 0;
        QTest::newRow("afternoon") << 1;
        QTest::newRow("evening") << 2;
    }
    // Schedule 6 gets feed times for the two other meals, so choosing the missing meal adds a
    // third one with the "Insert Time" placeholder, and the session's current time id points at
    // it. A second choice of the same meal finds that time rather than adding a fourth.
    void aMealButtonAddsTheMissingFeedTime()
    {
        QFETCH(int, meal);
        FarmFixture farm;
        const Horses horses = stable(farm);
        for (int other = 0; other < feeding::MealCount; ++other)
            if (other != meal)
                addMeal(6, feeding::mealCode(other), QStringLiteral("Set"), {QStringLiteral("Hay=1")});
        feeding::addLink(horses.dusty, 6, Dec20);
        feeding::FeedingSession session;
        session.showHorse(horses.dusty);

        QCOMPARE(session.chooseMeal(meal), feeding::FeedingSession::MealStep::OpenEditor);
        const QStringList times = feedTimesOf(6);
        QCOMPARE(times.size(), 3);
        QCOMPARE(times.last(), feeding::mealCode(meal) + QStringLiteral(":Insert Time"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Code FROM tblFeedingScheduleTime WHERE TimeID = ?"),
                            {session.currentTimeId()}).toString(), feeding::mealCode(meal));
        // Found the second time, not added again.
        session.chooseMeal(meal);
        QCOMPARE(feedTimesOf(6).size(), 3);
    }

    // With no feed times, a meal button first asks for a new schedule. After a number is reserved,
    // linked on Dec20 and marked created, the same kind of choice opens the editor and records the
    // chosen meal index.
    void aHorseWithoutFeedTimesNeedsANewScheduleFirst()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        feeding::FeedingSession session;
        session.showHorse(horses.dusty);
        QCOMPARE(session.chooseMeal(0), feeding::FeedingSession::MealStep::AskNewSchedule);
        session.reserveSchedule();
        session.linkPending(Dec20);
        session.setScheduleCreated();
        QCOMPARE(session.chooseMeal(1), feeding::FeedingSession::MealStep::OpenEditor);
        QCOMPARE(session.mealIndex(), 1);
    }

    // applySchedule returns how many links it added: 3 the first time and 0 on a repeat, because
    // each chosen horse already holds schedule 5 for today. Belle keeps her other link to 8 for
    // the same day and gains 5 after it. Dusty was not chosen and stays unlinked.
    void applyLinksEachChosenHorseOnce()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        feeding::addLink(horses.belle, 8, FarmFixture::today());   // another schedule today
        const QList<qint64> chosen{horses.rex, horses.star, horses.belle};
        QCOMPARE(feeding::applySchedule(5, chosen, FarmFixture::today()), 3);
        QCOMPARE(feeding::applySchedule(5, chosen, FarmFixture::today()), 0);
        for (qint64 horse : {horses.rex, horses.star})
            QCOMPARE(linksOf(horse), QStringList{QStringLiteral("5@2026-12-14")});
        QCOMPARE(linksOf(horses.belle), (QStringList{QStringLiteral("8@2026-12-14"), QStringLiteral("5@2026-12-14")}));
        QVERIFY(linksOf(horses.dusty).isEmpty());
    }

    // The shown horse is left out, and the rest are ordered by owner: Ann, Bob, Cy. Rex, shared
    // 50% with Bob, appears only once, under Ann. candidateText separates horse and owner with a
    // tab.
    void everyOtherHorseIsACandidateInOwnerOrder()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        ownerhorse::addShare(QStringLiteral("Bob"), horses.rex, 50);   // listed once, under its creator
        QStringList texts;
        for (const feeding::ApplyCandidate& candidate : feeding::applyCandidates(horses.dusty))
            texts << feeding::candidateText(candidate);
        QCOMPARE(texts, (QStringList{QStringLiteral("Rex\tAnn"), QStringLiteral("Star\tBob"),
                                     QStringLiteral("Belle\tCy")}));
    }
};

BRINDLEWICK_TEST_CLASS(FeedingSchedulesTest)
#include "tst_feeding_schedules.moc"
