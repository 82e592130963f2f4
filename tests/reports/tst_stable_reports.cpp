// The feeding schedule and stall card tabs of the horse report manager,
// what every stable and breeding report prints, and how each of the
// manager's fills fails.
#include "StableSteps.h"

#include "gui/ErrorBoundary.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "reports/ReportFill.h"

#include <QSqlRecord>
#include <QtTest>

using namespace reporttest;

// Each test builds its own FarmFixture and calls upgradeOwnership before adding horses, owners and
// schedules, then drives the horse report manager through view, openOnTab or clickView and checks
// the staged table, the dialogs shown and whether a preview opened.
class StableReportsTest : public QObject {
    Q_OBJECT

private slots:
    void theScheduleOfTheLatestStartDayIsPrinted_data()
    {
        QTest::addColumn<bool>("twoThatDay");
        QTest::addColumn<QStringList>("feeds");
        QTest::newRow("the latest only") << false << QStringList{"Oats", "Beet pulp"};
        // Every schedule starting on the latest day prints, not just one: two starting 2026-06-01
        // merge with A-coded lines before C-coded ones, while the 2026-01-01 Hay line never
        // prints.
        QTest::newRow("two starting that day") << true << QStringList{"Oats", "Alfalfa", "Beet pulp"};
    }
    void theScheduleOfTheLatestStartDayIsPrinted()
    {
        QFETCH(bool, twoThatDay);
        QFETCH(QStringList, feeds);
        FarmFixture farm;
        farm.upgradeOwnership();
        const int star = addHorse(QStringLiteral("Star"), QStringLiteral("Ann"));
        addSchedule(star, QStringLiteral("2026-01-01"), {{"A", "6:00 AM", {{"Hay", "1 flake"}}}});
        addSchedule(star, QStringLiteral("2026-06-01"),
                    {{"C", "5:00 PM", {{"Beet pulp", "1 scoop"}}}, {"A", "7:00 AM", {{"Oats", "2 qt"}}}});
        if (twoThatDay)
            addSchedule(star, QStringLiteral("2026-06-01"), {{"A", "7:00 AM", {{"Alfalfa", "1 flake"}}}});
        // A leftover row from an earlier run; the expected feeds leave it out, so the fill must
        // empty the table before staging.
        db::run(QStringLiteral("INSERT INTO rptFeedingSchedule (Feed_Type) VALUES ('an earlier run')"));
        Form* manager = view(farm, FeedingTab, {"Star"});
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
        QCOMPARE(column(QStringLiteral("SELECT Feed_Type FROM rptFeedingSchedule ORDER BY rowid")), feeds);
        // DISTINCT collapses all staged rows to one string, so every row carries the same start
        // day, written as 6/1/2026, and the same horse and owner.
        QCOMPARE(column(QStringLiteral("SELECT DISTINCT Start_Date || ' ' || HorseName || ' ' || OwnerID "
                                       "FROM rptFeedingSchedule")),
                 QStringList{"6/1/2026 Star Ann"});
        // After a successful fill the tab widget stays on the feeding tab and a preview is open.
        QCOMPARE(control<QTabWidget>(manager, QStringLiteral("SSTab1"))->currentIndex(), int(FeedingTab));
        QVERIFY(previewOpen(manager));
    }

    // A horse without schedule, or whose schedule has feed times but no
    // feed lines, prints nothing on either tab.
    void aHorseWithoutFeedLinesIsRefused_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("feedTimes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("leftStaged");
        // leftStaged counts rows left in the tab's staging table: a horse with no schedule at all
        // is refused on the feeding tab before the earlier run's row is removed, while every other
        // case empties the table first.
        QTest::newRow("schedule: none") << int(FeedingTab) << false << "No Record" << 1;
        QTest::newRow("schedule: no lines") << int(FeedingTab) << true << "No record" << 0;
        QTest::newRow("stall card: no schedule") << int(StallTab) << false << NoCard << 0;
        QTest::newRow("stall card: no lines") << int(StallTab) << true << NoCard << 0;
    }
    void aHorseWithoutFeedLinesIsRefused()
    {
        QFETCH(int, tab);
        QFETCH(bool, feedTimes);
        QFETCH(QString, message);
        QFETCH(int, leftStaged);
        FarmFixture farm;
        farm.upgradeOwnership();
        const int star = addHorse(QStringLiteral("Star"), QStringLiteral("Ann"));
        if (feedTimes)
            addSchedule(star, QStringLiteral("2026-06-01"), {{"A", "7:00 AM", {}}, {"C", "5:00 PM", {}}});
        db::run(QStringLiteral("INSERT INTO rptFeedingSchedule (Feed_Type) VALUES ('an earlier run')"));
        db::run(QStringLiteral("INSERT INTO rptStall (Feed_Type) VALUES ('an earlier run')"));
        // The refusal shows exactly one message under the application title, keeps the tab and
        // opens no preview.
        Form* manager = view(farm, tab, {"Star"});
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{message});
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Brindlewick"));
        QCOMPARE(stagedRows(tab == FeedingTab ? QStringLiteral("rptFeedingSchedule") : QStringLiteral("rptStall")),
                 leftStaged);
        QVERIFY(!previewOpen(manager));
        QCOMPARE(control<QTabWidget>(manager, QStringLiteral("SSTab1"))->currentIndex(), tab);
    }

    void aCardWithoutFeedLinesRefusesTheClickWhereverItsLineIs()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        // Lines are selected in the order Apple, Blank, Cider; Blank has a feed time but no feed
        // lines.
        addSchedule(addHorse(QStringLiteral("Apple"), QStringLiteral("Ann")), QStringLiteral("2026-06-01"),
                    feedsOf(QStringLiteral("Apple"), 3));
        addSchedule(addHorse(QStringLiteral("Blank"), QStringLiteral("Ann")), QStringLiteral("2026-06-01"),
                    {{"A", "7:00 AM", {}}});
        addSchedule(addHorse(QStringLiteral("Cider"), QStringLiteral("Ann")), QStringLiteral("2026-06-01"),
                    feedsOf(QStringLiteral("Cider"), 4));
        Form* manager = view(farm, StallTab, {"Apple", "Blank", "Cider"});
        // The single refusal stops the click at Blank, so Cider is never staged.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{NoCard});
        QVERIFY(!previewOpen(manager));
        // The cards before the refused one stay staged, as a refused click leaves them.
        QCOMPARE(column(QStringLiteral("SELECT DISTINCT HorseName FROM rptStall")), QStringList{"Apple"});
    }

    // The card message would blame the schedules: a data base that can only
    // be read is named instead, as what keeps the report from being made, and
    // the earlier rows stay as they were.
    void aFarmThatCanOnlyBeReadMakesNoReport_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("table");
        QTest::newRow("feeding schedule") << int(FeedingTab) << "rptFeedingSchedule";
        QTest::newRow("stall cards") << int(StallTab) << "rptStall";
    }
    void aFarmThatCanOnlyBeReadMakesNoReport()
    {
        QFETCH(int, tab);
        QFETCH(QString, table);
        FarmFixture farm;
        farm.upgradeOwnership();
        addSchedule(addHorse(QStringLiteral("Apple"), QStringLiteral("Ann")), QStringLiteral("2026-06-01"),
                    feedsOf(QStringLiteral("Apple"), 3));
        db::run(QStringLiteral("INSERT INTO %1 (Feed_Type) VALUES ('an earlier run')").arg(table));
        // The manager opens while the database still takes writes; only then does query_only make
        // SQLite refuse every write, so it is the click's fill that fails.
        Form* manager = openOnTab(farm, tab);
        db::run(QStringLiteral("PRAGMA query_only = ON"));
        clickView(manager, tab, {"Apple"});
        // Both tabs show ReadOnlyFarmText instead of their usual fill message, and the earlier
        // run's single row survives.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{reports::ReadOnlyFarmText});
        QVERIFY(!previewOpen(manager));
        QCOMPARE(stagedRows(table), 1);
    }

    // Apple has three lines and Cider four, and the numbers run on across cards, 1 to 3 then 4 to
    // 7, rather than restarting; the expected rows show feedsOf's odd lines under code A and even
    // ones under C, so Apple's feed 3 comes before its feed 2.
    void stallCardsAreNumberedAcrossTheirLines()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        addOwnerWithContacts(QStringLiteral("Ann O'Hara"), QStringLiteral("555-0101"));
        addOwnerWithContacts(QStringLiteral("Bob"), QStringLiteral("555-0202"));
        addSchedule(addHorse(QStringLiteral("Apple"), QStringLiteral("Ann O'Hara")), QStringLiteral("2026-06-01"),
                    feedsOf(QStringLiteral("Apple"), 3));
        addSchedule(addHorse(QStringLiteral("Cider"), QStringLiteral("Bob")), QStringLiteral("2026-06-01"),
                    feedsOf(QStringLiteral("Cider"), 4));
        db::run(QStringLiteral("INSERT INTO rptStall (Feed_Type) VALUES ('an earlier run')"));
        Form* manager = view(farm, StallTab, {"Apple", "Cider"});
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
        // By line, then by feed time and line order; the six numbers alike
        // and kept as numbers.
        QCOMPARE(column(QStringLiteral(
                     "SELECT RunningNum1 || ' ' || OwnersName || ' ' || PhoneNumber || ' ' || Code || ' ' || Feed_Type "
                     "FROM rptStall WHERE RunningNum1 = RunningNum2 AND RunningNum1 = RunningNum3 "
                     "AND RunningNum1 = RunningNum4 AND RunningNum1 = RunningNum5 AND RunningNum1 = RunningNum6 "
                     "AND typeof(RunningNum6) = 'integer' ORDER BY rowid")),
                 (QStringList{"1 Ann O'Hara 555-0101 A Apple feed 1", "2 Ann O'Hara 555-0101 A Apple feed 3",
                              "3 Ann O'Hara 555-0101 C Apple feed 2", "4 Bob 555-0202 A Cider feed 1",
                              "5 Bob 555-0202 A Cider feed 3", "6 Bob 555-0202 C Cider feed 2",
                              "7 Bob 555-0202 C Cider feed 4"}));
        QCOMPARE(control<QTabWidget>(manager, QStringLiteral("SSTab1"))->currentIndex(), int(StallTab));
        QVERIFY(previewOpen(manager));
    }

    // Apollo of X and Y: the feeding schedule and the stall card print his
    // feed lines only under the owner of the line chosen.
    void aCoOwnedHorse_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("owners");
        QTest::newRow("feeding schedule") << int(FeedingTab) << QStringList{"Y", "Y"};
        QTest::newRow("stall card") << int(StallTab) << QStringList{"Y", "Y"};
    }
    void aCoOwnedHorse()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, owners);
        FarmFixture farm;
        farm.upgradeOwnership();
        addOwnerWithContacts(QStringLiteral("X"), QStringLiteral("555-0101"));
        addOwnerWithContacts(QStringLiteral("Y"), QStringLiteral("555-0202"));
        const int apollo = addHorse(QStringLiteral("Apollo"), QStringLiteral("X"));
        // Apollo is added under X and then given a 50 share for Y; the chosen line names him with
        // Y after a double dash.
        ownerhorse::addShare(QStringLiteral("Y"), apollo, 50);
        addSchedule(apollo, QStringLiteral("2026-06-01"),
                    {{"A", "7:00 AM", {{"Oats", "2 qt"}}}, {"C", "5:00 PM", {{"Beet pulp", "1 scoop"}}}});
        view(farm, tab, {"Apollo -- Y"});
        const bool feeding = tab == FeedingTab;
        // Both staged feed lines must carry Y; sorting keeps the comparison from depending on
        // staging order.
        QStringList staged = column(feeding ? QStringLiteral("SELECT OwnerID FROM rptFeedingSchedule")
                                            : QStringLiteral("SELECT OwnersName FROM rptStall"));
        staged.sort();
        QCOMPARE(staged, owners);
        // printedText gives what the named template printed, so counting each feed once checks it
        // was not printed once per owner.
        const QString text = printedText(farm, feeding ? QStringLiteral("crpfeedings.rpt") : QStringLiteral("stallcard.rpt"));
        QCOMPARE(text.count(QStringLiteral("Oats")), 1);
        QCOMPARE(text.count(QStringLiteral("Beet pulp")), 1);
        QVERIFY2(!text.contains(QStringLiteral("555-0101")) && !text.contains(QStringLiteral("Owner: X")), qPrintable(text));
    }

    void nothingSelectedAsksForAHorse_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::newRow("feeding") << int(FeedingTab) << "";
        // The stud tab is given its booking option so that only the missing horse stops it.
        QTest::newRow("stud") << int(StudTab) << "optBooking";
        QTest::newRow("mare") << int(MareTab) << "";
        QTest::newRow("stall cards") << int(StallTab) << "";
    }
    void nothingSelectedAsksForAHorse()
    {
        QFETCH(int, tab);
        QFETCH(QString, option);
        FarmFixture farm;
        farm.upgradeOwnership();
        addSchedule(addHorse(QStringLiteral("Star"), QStringLiteral("Ann")), QStringLiteral("2026-06-01"),
                    feedsOf(QStringLiteral("Star"), 2));
        db::run(QStringLiteral("INSERT INTO rptStall (Feed_Type) VALUES ('an earlier run')"));
        // An empty selection asks for a horse under a Which Horse title and opens no preview.
        Form* manager = view(farm, tab, {}, option);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{"Select A Horse!"});
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Which Horse"));
        QVERIFY(!previewOpen(manager));
        // Only the stall cards empty their table before they ask.
        QCOMPARE(stagedRows(QStringLiteral("rptStall")), tab == StallTab ? 0 : 1);
    }

    // Both days of the range are in; records without a date only with all dates.

    void eachReportPrintsWhatItStaged_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("texts");
        // Each row names a tab, an option where the tab needs one, the lines to select, the
        // template that prints, and texts that must appear in its output.
        QTest::newRow("feeding schedule") << int(FeedingTab) << "" << QStringList{"Star"} << "crpfeedings.rpt"
                                          << QStringList{"Star", "Owner: Ann O'Hara", "A", "6:30 AM", "Star feed 1",
                                                         "1 qt", "C", "5:00 PM", "Star feed 2", "6/1/2026"};
        QTest::newRow("stall cards") << int(StallTab) << "" << QStringList{"Star", "Zeus"} << "stallcard.rpt"
                                     << QStringList{"Star", "Zeus", "Ann O'Hara", "555-0101", "555-0199", "Dr. Hale",
                                                    "555-0300", "June Ward", "555-0400", "6:30 AM", "Star feed 1",
                                                    "Zeus feed 2", "2 qt"};
        // Amounts print with a dollar sign, grouping and two decimals, unlike their staged form;
        // $3,999.98 matches the two 1999.99 amounts added.
        QTest::newRow("stud bookings") << int(StudTab) << "optBooking" << QStringList{"Zeus"} << "studbooking.rpt"
                                       << QStringList{"Owner: Ann O'Hara", "Stallion: Zeus", "Bella", "Mary Field",
                                                      "5/1/2026", "Cora", "$250.00", "$1,999.99", "$3,999.98"};
        QTest::newRow("fertility tests") << int(StudTab) << "optFertility" << QStringList{"Zeus"}
                                         << "studfertility.rpt"
                                         << QStringList{"Stallion: Zeus", "3/2/2026", "120.5", "65", "70.25"};
        // The foal's 2026-04-03 birth date prints as 4/3/2026.
        QTest::newRow("mare productivity") << int(MareTab) << "" << QStringList{"Star"} << "marepoductivity.rpt"
                                           << QStringList{"Mare: Star", "Little Star", "AQ-77", "Zeus", "4/3/2026",
                                                          "Filly"};
    }
    void eachReportPrintsWhatItStaged()
    {
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(QStringList, lines);
        QFETCH(QString, file);
        QFETCH(QStringList, texts);
        FarmFixture farm;
        farm.upgradeOwnership();
        addOwnerWithContacts(QStringLiteral("Ann O'Hara"), QStringLiteral("555-0101"));
        const int star = addHorse(QStringLiteral("Star"), QStringLiteral("Ann O'Hara"));
        const int zeus = addHorse(QStringLiteral("Zeus"), QStringLiteral("Ann O'Hara"), QStringLiteral("Stallion"));
        // Rex, a stallion of another owner, is never selected, and the last check makes sure no
        // report prints him.
        addHorse(QStringLiteral("Rex"), QStringLiteral("Bob"), QStringLiteral("Stallion"));
        addSchedule(star, QStringLiteral("2026-06-01"), feedsOf(QStringLiteral("Star"), 2));
        addSchedule(zeus, QStringLiteral("2026-06-01"), feedsOf(QStringLiteral("Zeus"), 2));
        addBooking(zeus, QStringLiteral("2026-05-01"), QStringLiteral("Bella"), 250, 1999.99);
        addBooking(zeus, QStringLiteral("2026-05-02"), QStringLiteral("Cora"), 0, 1999.99);
        // sql::insert takes a table and column/value pairs; these rows feed the fertility and mare
        // reports.
        sql::insert(QStringLiteral("tblStudHistory"), {{"HorseID", zeus}, {"TestDate", "2026-03-02"}, {"SpermCount", 120.5},
                                                       {"MotilityPercent", 65}, {"MorphologyPercent", 70.25}});
        sql::insert(QStringLiteral("tblFoalInfo"), {{"HorseID", star}, {"FoalName", "Little Star"}, {"RegNum", "AQ-77"},
                                                    {"Sire", "Zeus"}, {"DOB", "2026-04-03"}, {"Sex", "Filly"}});
        view(farm, tab, lines, option);
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
        const QString text = printedText(farm, file);
        for (const QString& expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing from\n") + text));
        QVERIFY(!text.contains(QStringLiteral("Rex")));
    }
    // A fill is all or nothing: a staging row refused after the first went
    // in shows the report's message once, opens no preview, and leaves the
    // staged rows of the earlier run as they were.
    void aFillRefusedAtItsSecondRowStagesNothing_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("staging");
        QTest::addColumn<QString>("message");
        QTest::newRow("care: Coggins") << 0 << "optCoggins"
                                       << "rptCoggins" << reports::FillErrorText;
        QTest::newRow("horse expenses") << 1 << ""
                                        << "rptHorseExp" << reports::FillErrorText;
        QTest::newRow("feeding schedule") << int(FeedingTab) << ""
                                          << "rptFeedingSchedule" << reports::FillErrorText;
        // The stall cards report a refused insert with their NoCard message rather than
        // FillErrorText.
        QTest::newRow("stall cards") << int(StallTab) << ""
                                     << "rptStall" << NoCard;
        QTest::newRow("stud bookings") << int(StudTab) << "optBooking"
                                       << "rptStudBooking" << reports::FillErrorText;
    }
    void aFillRefusedAtItsSecondRowStagesNothing()
    {
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(QString, staging);
        QFETCH(QString, message);
        FarmFixture farm;
        farm.upgradeOwnership();
        // Zeus gets two of each record the reports read, two feed lines, two bookings and two
        // Coggins dates, so every fill has a second row to refuse.
        const int zeus = addHorse(QStringLiteral("Zeus"), QStringLiteral("Ann"), QStringLiteral("Stallion"));
        addSchedule(zeus, QStringLiteral("2026-06-01"), feedsOf(QStringLiteral("Zeus"), 2));
        addBooking(zeus, QStringLiteral("2026-05-01"), QStringLiteral("Bella"));
        addBooking(zeus, QStringLiteral("2026-05-02"), QStringLiteral("Cora"));
        for (const char* day : {"2026-03-01", "2026-04-01"})
            sql::insert(QStringLiteral("tblCoggins"), {{"HorseID", zeus}, {"CogginsDate", day}, {"Cost", 40}});
        // An all-null row stands for an earlier run; had the fill not emptied the table, the
        // trigger would refuse even its first insert, so with two bookings one row is accepted and
        // the next aborts.
        db::run(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(staging));
        // The fill empties the table first: a row finding another there is the second.
        db::run(QStringLiteral("CREATE TRIGGER refuse_second BEFORE INSERT ON %1 WHEN (SELECT COUNT(*) FROM %1) > 0 "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(staging));
        Form* manager = view(farm, tab, {"Zeus"}, option);
        // The message appears once, so the refusal is not reported twice.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{message});
        QVERIFY(!previewOpen(manager));
        // Only the earlier run's row, whose columns are all empty.
        QSqlQuery rows = db::run(QStringLiteral("SELECT * FROM %1").arg(staging));
        QVERIFY(rows.next());
        for (int i = 0; i < rows.record().count(); ++i)
            QVERIFY2(rows.value(i).isNull(), qPrintable(rows.record().fieldName(i)));
        // No second row: the first staged row was rolled back together with the emptying.
        QVERIFY(!rows.next());
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
BRINDLEWICK_TEST_CLASS(StableReportsTest)
#include "tst_stable_reports.moc"
