// The feeding schedule, stall card, stud and mare tabs of the horse report
// manager: what their "View" buttons stage, refuse and print.
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "ManagerSteps.h"
#include "ReportFixtures.h"

#include "owners_horses/OwnerHorseRecords.h"
#include "platform/AppFolder.h"
#include "platform/Sql.h"
#include "reports/BuiltReport.h"
#include "reports/ReportBuild.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

using namespace reporttest;

namespace {

enum Tab { FeedingTab = 2, StudTab = 3, MareTab = 4, StallTab = 5 };

const QString NoCard = QStringLiteral("A Feeding Schedule must exist for a stall card to be made.");

struct Feed {
    QString type;
    QString amount;
};

// A feed time of a schedule: its code ("A" morning, "B" afternoon, "C"
// evening), its time and its feed lines in order.
struct FeedTime {
    QString code;
    QString time;
    QList<Feed> feeds;
};

// Links a new schedule of these feed times to the horse from the day.
void addSchedule(int horse, const QString& start, const QList<FeedTime>& times)
{
    const int schedule = 1 + farmbuilder::count(QStringLiteral("SELECT COALESCE(MAX(ScheduleID), 0) FROM tblFeedingHorse"));
    sql::insert(QStringLiteral("tblFeedingHorse"), {{QStringLiteral("HorseID"), horse},
                                                    {QStringLiteral("ScheduleID"), schedule},
                                                    {QStringLiteral("Start_Date"), start}});
    for (const FeedTime& time : times) {
        const qint64 timeId = sql::insert(QStringLiteral("tblFeedingScheduleTime"),
                                          {{QStringLiteral("ScheduleID"), schedule},
                                           {QStringLiteral("Code"), time.code},
                                           {QStringLiteral("FeedTime"), time.time}});
        for (int line = 0; line < time.feeds.size(); ++line)
            sql::insert(QStringLiteral("tblFeedingDetails"), {{QStringLiteral("TimeID"), timeId},
                                                              {QStringLiteral("Feed_Type"), time.feeds[line].type},
                                                              {QStringLiteral("Amount"), time.feeds[line].amount},
                                                              {QStringLiteral("Orderby"), line}});
    }
}

// `count` feed lines named after the horse, spread over the morning and evening.
QList<FeedTime> feedsOf(const QString& horse, int count)
{
    QList<FeedTime> times{{QStringLiteral("A"), QStringLiteral("6:30 AM"), {}},
                          {QStringLiteral("C"), QStringLiteral("5:00 PM"), {}}};
    for (int i = 1; i <= count; ++i)
        times[i % 2 ? 0 : 1].feeds.append({QStringLiteral("%1 feed %2").arg(horse).arg(i), QStringLiteral("%1 qt").arg(i)});
    return times;
}

// An owner with the phones a stall card prints.
void addOwnerWithContacts(const QString& name, const QString& phone)
{
    farmbuilder::addOwner(name, {{QStringLiteral("PhoneNumber"), phone},
                                 {QStringLiteral("MobilePhone"), QStringLiteral("555-0199")},
                                 {QStringLiteral("PrimaryVet"), QStringLiteral("Dr. Hale")},
                                 {QStringLiteral("VetDayPhone"), QStringLiteral("555-0300")},
                                 {QStringLiteral("EmergContact"), QStringLiteral("June Ward")},
                                 {QStringLiteral("EmergDayPhone"), QStringLiteral("555-0400")}});
}

int addBooking(int stallion, const QVariant& breedDate, const QString& mare, double bookingFee = 250,
               double studFee = 1500)
{
    return int(sql::insert(QStringLiteral("tblStudBooking"), {{QStringLiteral("HorseID"), stallion},
                                                              {QStringLiteral("BookingDate"), QStringLiteral("2026-02-01")},
                                                              {QStringLiteral("BreedDate"), breedDate},
                                                              {QStringLiteral("Mare"), mare},
                                                              {QStringLiteral("Owner"), QStringLiteral("Mary Field")},
                                                              {QStringLiteral("BookingFee"), bookingFee},
                                                              {QStringLiteral("StudFee"), studFee}}));
}

// One record of the breeding report's table for the horse, named (or
// numbered) `label`, dated `day` (Null for none).
void addBreedingRecord(const QString& report, int horse, const QVariant& day, int label)
{
    if (report == QLatin1String("bookings"))
        addBooking(horse, day, QString::number(label));
    else if (report == QLatin1String("fertility"))
        sql::insert(QStringLiteral("tblStudHistory"), {{QStringLiteral("HorseID"), horse},
                                                       {QStringLiteral("TestDate"), day},
                                                       {QStringLiteral("SpermCount"), label}});
    else
        sql::insert(QStringLiteral("tblFoalInfo"), {{QStringLiteral("HorseID"), horse},
                                                    {QStringLiteral("DOB"), day},
                                                    {QStringLiteral("FoalName"), QString::number(label)}});
}

Form* openOnTab(FarmFixture& farm, int tab)
{
    Form* manager = farm.open(Manager);
    control<QTabWidget>(manager, QStringLiteral("SSTab1"))->setCurrentIndex(tab);
    return manager;
}

QListView* listOf(Form* manager, int tab)
{
    static const QStringList lists{"lstHorse", "lstExp", "lstFeeding", "lstStud", "lstMare", "lstStall"};
    return control<QListView>(manager, lists.at(tab));
}

// Clicks the lines of the tab, its report option when given, and its view button.
void clickView(Form* manager, int tab, const QStringList& lines, const QString& option = {})
{
    static const QStringList buttons{"cmdGenView", "cmdExpView", "cmdSchelView", "cmdStudView", "chkMareView", "cmdStallView"};
    for (const QString& line : lines)
        clickLine(listOf(manager, tab), line);
    if (!option.isEmpty())
        control<QRadioButton>(manager, option)->click();
    control<QPushButton>(manager, buttons.at(tab))->click();
}

Form* view(FarmFixture& farm, int tab, const QStringList& lines, const QString& option = {})
{
    Form* manager = openOnTab(farm, tab);
    clickView(manager, tab, lines, option);
    return manager;
}

bool previewOpen(Form* manager)
{
    return manager->window()->findChild<QWidget*>(QStringLiteral("reportPreview")) != nullptr;
}

int stagedRows(const QString& table)
{
    return farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
}

// The report as printed in a PDF and read back.
QString printed(const FarmFixture& farm, const QString& file)
{
    const auto report = reports::buildReport(file, {farm.folder(), FarmFixture::today()});
    const QString pdf = farm.path(QStringLiteral("report.pdf"));
    if (!report || !report->writePdf(pdf))
        return QStringLiteral("no report");
    return pdfText(pdf);
}

} // namespace

class StableReportsTest : public QObject {
    Q_OBJECT

private slots:
    void theScheduleOfTheLatestStartDayIsPrinted_data()
    {
        QTest::addColumn<bool>("twoThatDay");
        QTest::addColumn<QStringList>("feeds");
        QTest::newRow("the latest only") << false << QStringList{"Oats", "Beet pulp"};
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
        db::run(QStringLiteral("INSERT INTO rptFeedingSchedule (Feed_Type) VALUES ('an earlier run')"));
        Form* manager = view(farm, FeedingTab, {"Star"});
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
        QCOMPARE(column(QStringLiteral("SELECT Feed_Type FROM rptFeedingSchedule ORDER BY rowid")), feeds);
        QCOMPARE(column(QStringLiteral("SELECT DISTINCT Start_Date || ' ' || HorseName || ' ' || OwnerID "
                                       "FROM rptFeedingSchedule")),
                 QStringList{"6/1/2026 Star Ann"});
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
        addSchedule(addHorse(QStringLiteral("Apple"), QStringLiteral("Ann")), QStringLiteral("2026-06-01"),
                    feedsOf(QStringLiteral("Apple"), 3));
        addSchedule(addHorse(QStringLiteral("Blank"), QStringLiteral("Ann")), QStringLiteral("2026-06-01"),
                    {{"A", "7:00 AM", {}}});
        addSchedule(addHorse(QStringLiteral("Cider"), QStringLiteral("Ann")), QStringLiteral("2026-06-01"),
                    feedsOf(QStringLiteral("Cider"), 4));
        Form* manager = view(farm, StallTab, {"Apple", "Blank", "Cider"});
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{NoCard});
        QVERIFY(!previewOpen(manager));
        // The cards before the refused one stay staged, as a refused click leaves them.
        QCOMPARE(column(QStringLiteral("SELECT DISTINCT HorseName FROM rptStall")), QStringList{"Apple"});
    }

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

    // Apollo of X and Y: the feeding schedule prints his feed lines under
    // each owner once, the stall card only under the owner of its line.
    void aCoOwnedHorse_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("owners");
        QTest::newRow("feeding schedule") << int(FeedingTab) << QStringList{"X", "X", "Y", "Y"};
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
        ownerhorse::addShare(QStringLiteral("Y"), apollo, 50);
        addSchedule(apollo, QStringLiteral("2026-06-01"),
                    {{"A", "7:00 AM", {{"Oats", "2 qt"}}}, {"C", "5:00 PM", {{"Beet pulp", "1 scoop"}}}});
        view(farm, tab, {"Apollo -- Y"});
        const bool feeding = tab == FeedingTab;
        QStringList staged = column(feeding ? QStringLiteral("SELECT OwnerID FROM rptFeedingSchedule")
                                            : QStringLiteral("SELECT OwnersName FROM rptStall"));
        staged.sort();
        QCOMPARE(staged, owners);
        const QString text = printed(farm, feeding ? QStringLiteral("crpfeedings.rpt") : QStringLiteral("stallcard.rpt"));
        QCOMPARE(text.count(QStringLiteral("Oats")), owners.size() / 2);
        QCOMPARE(text.count(QStringLiteral("Beet pulp")), owners.size() / 2);
        if (feeding)
            QVERIFY2(text.indexOf(QStringLiteral("Owner: X")) < text.indexOf(QStringLiteral("Owner: Y"))
                         && text.indexOf(QStringLiteral("Oats"), text.indexOf(QStringLiteral("Owner: Y"))) > 0,
                     qPrintable(text));
    }

    void nothingSelectedAsksForAHorse_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::newRow("feeding") << int(FeedingTab) << "";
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
        Form* manager = view(farm, tab, {}, option);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{"Select A Horse!"});
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Which Horse"));
        QVERIFY(!previewOpen(manager));
        // Only the stall cards empty their table before they ask.
        QCOMPARE(stagedRows(QStringLiteral("rptStall")), tab == StallTab ? 0 : 1);
    }

    // Both days of the range are in; records without a date only with all dates.
    void breedingRecordsFollowTheRange_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("labels");
        QTest::addColumn<bool>("allDates");
        QTest::addColumn<QStringList>("staged");
        const QList<std::tuple<const char*, int, const char*, const char*>> reports{
            {"bookings", StudTab, "optBooking", "SELECT Mare FROM rptStudBooking ORDER BY rowid"},
            {"fertility", StudTab, "optFertility", "SELECT SpermCount FROM rptStudFertility ORDER BY rowid"},
            {"foals", MareTab, "", "SELECT FoalName FROM rptFoal ORDER BY rowid"}};
        for (const auto& [name, tab, option, labels] : reports) {
            QTest::addRow("%s: range", name) << tab << option << labels << false << QStringList{"2", "3"};
            QTest::addRow("%s: all dates", name) << tab << option << labels << true
                                                 << QStringList{"0", "1", "2", "3", "4"};
        }
    }
    void breedingRecordsFollowTheRange()
    {
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(QString, labels);
        QFETCH(bool, allDates);
        QFETCH(QStringList, staged);
        FarmFixture farm;
        farm.upgradeOwnership();
        const int zeus = addHorse(QStringLiteral("Zeus"), QStringLiteral("Ann"),
                                  tab == StudTab ? QStringLiteral("Stallion") : QStringLiteral("Mare"));
        const QString report = option == QLatin1String("optBooking") ? QStringLiteral("bookings")
            : option.isEmpty()                                       ? QStringLiteral("foals")
                                                                     : QStringLiteral("fertility");
        const QVariantList days{QVariant(), "2025-12-31", "2026-01-01", "2026-12-13", "2026-12-14"};
        for (int i = 0; i < days.size(); ++i)
            addBreedingRecord(report, zeus, days[i], i);
        Form* manager = openOnTab(farm, tab);
        const QString dates = tab == StudTab ? QStringLiteral("Stud") : QStringLiteral("Mare");
        if (!allDates)
            control<QCheckBox>(manager, QStringLiteral("chk%1AllDates").arg(dates))->click();
        control<QDateEdit>(manager, QStringLiteral("date%1Start").arg(dates))->setDate(QDate(2026, 1, 1));
        control<QDateEdit>(manager, tab == StudTab ? QStringLiteral("dateStudEnd") : QStringLiteral("DateMareEnd"))
            ->setDate(QDate(2026, 12, 13));
        clickView(manager, tab, {"Zeus"}, option);
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
        QCOMPARE(column(labels), staged);
    }

    // Lines of other kinds can be chosen: they report what the horse has.
    void aLineOfAnotherKindReportsWhatItsHorseHas_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("records");
        QTest::newRow("NOT A STALLION with bookings") << int(StudTab) << "optBooking" << true;
        QTest::newRow("NOT A STALLION without tests") << int(StudTab) << "optFertility" << false;
        QTest::newRow("NOT A MARE with foals") << int(MareTab) << "" << true;
    }
    void aLineOfAnotherKindReportsWhatItsHorseHas()
    {
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(bool, records);
        FarmFixture farm;
        farm.upgradeOwnership();
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"), QStringLiteral("Gelding"));
        addBooking(dusty, QStringLiteral("2026-05-01"), QStringLiteral("Bella"));
        addBreedingRecord(QStringLiteral("foals"), dusty, QStringLiteral("2026-05-01"), 7);
        Form* manager = openOnTab(farm, tab);
        QVERIFY(lineTexts(listOf(manager, tab)).first().endsWith(tab == StudTab ? QStringLiteral(" -- NOT A STALLION")
                                                                                : QStringLiteral(" -- NOT A MARE")));
        clickView(manager, tab, {"Dusty"}, option);
        QCOMPARE(farm.dialogs.messageTexts(), records ? QStringList{} : QStringList{"NO RECORDS"});
        QCOMPARE(previewOpen(manager), records);
        QCOMPARE(control<QTabWidget>(manager, QStringLiteral("SSTab1"))->currentIndex(), tab);
        if (records && tab == StudTab)
            QVERIFY(control<QRadioButton>(manager, option)->isChecked());
    }

    // Apollo of X and Y and Bolt of Y, all stallions: the lines "Apollo -- X"
    // and "Bolt" bring Apollo under X alone, not under Y as well.
    void eachStudLineBringsItsHorseThroughItsOwnShare()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int apollo = addHorse(QStringLiteral("Apollo"), QStringLiteral("X"), QStringLiteral("Stallion"));
        const int bolt = addHorse(QStringLiteral("Bolt"), QStringLiteral("Y"), QStringLiteral("Stallion"));
        ownerhorse::addShare(QStringLiteral("Y"), apollo, 50);
        addBooking(apollo, QStringLiteral("2026-05-01"), QStringLiteral("Bella"));
        addBooking(bolt, QStringLiteral("2026-05-02"), QStringLiteral("Cora"));
        view(farm, StudTab, {"Apollo -- X", "Bolt"}, QStringLiteral("optBooking"));
        QCOMPARE(column(QStringLiteral("SELECT HorseName || ' ' || OwnerID || ' ' || Mare || ' ' || Owner "
                                       "FROM rptStudBooking ORDER BY rowid")),
                 (QStringList{"Apollo X Bella Mary Field", "Bolt Y Cora Mary Field"}));
    }

    void aFailureToStageSaysSoWithItsTabsOwnWords_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("message");
        QTest::newRow("stud") << int(StudTab) << "optFertility" << "Error Contact Brindlewick";
        QTest::newRow("mare") << int(MareTab) << "" << "Error, Contact Brindlewick";
    }
    void aFailureToStageSaysSoWithItsTabsOwnWords()
    {
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(QString, message);
        FarmFixture farm;
        farm.upgradeOwnership();
        addHorse(QStringLiteral("Zeus"), QStringLiteral("Ann"));
        Form* manager = openOnTab(farm, tab);
        clickLine(listOf(manager, tab), QStringLiteral("Zeus"));
        // Another program holds the data base's write lock past our wait.
        db::run(QStringLiteral("PRAGMA busy_timeout = 50"));
        db::SideConnection other(appfolder::databasePath(farm.folder()), db::SideConnection::Mode::ReadWrite);
        QSqlQuery hold(other.connection());
        QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        if (!option.isEmpty())
            control<QRadioButton>(manager, option)->click();
        control<QPushButton>(manager, tab == StudTab ? QStringLiteral("cmdStudView") : QStringLiteral("chkMareView"))
            ->click();
        hold.exec(QStringLiteral("ROLLBACK"));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{message});
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Error"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QVERIFY(!previewOpen(manager));
    }

    void eachReportPrintsWhatItStaged_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("feeding schedule") << int(FeedingTab) << "" << QStringList{"Star"} << "crpfeedings.rpt"
                                          << QStringList{"Star", "Owner: Ann O'Hara", "A", "6:30 AM", "Star feed 1",
                                                         "1 qt", "C", "5:00 PM", "Star feed 2", "6/1/2026"};
        QTest::newRow("stall cards") << int(StallTab) << "" << QStringList{"Star", "Zeus"} << "stallcard.rpt"
                                     << QStringList{"Star", "Zeus", "Ann O'Hara", "555-0101", "555-0199", "Dr. Hale",
                                                    "555-0300", "June Ward", "555-0400", "6:30 AM", "Star feed 1",
                                                    "Zeus feed 2", "2 qt"};
        QTest::newRow("stud bookings") << int(StudTab) << "optBooking" << QStringList{"Zeus"} << "studbooking.rpt"
                                       << QStringList{"Owner: Ann O'Hara", "Stallion: Zeus", "Bella", "Mary Field",
                                                      "5/1/2026", "Cora", "$250.00", "$1,999.99", "$3,999.98"};
        QTest::newRow("fertility tests") << int(StudTab) << "optFertility" << QStringList{"Zeus"}
                                         << "studfertility.rpt"
                                         << QStringList{"Stallion: Zeus", "3/2/2026", "120.5", "65", "70.25"};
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
        addHorse(QStringLiteral("Rex"), QStringLiteral("Bob"), QStringLiteral("Stallion"));
        addSchedule(star, QStringLiteral("2026-06-01"), feedsOf(QStringLiteral("Star"), 2));
        addSchedule(zeus, QStringLiteral("2026-06-01"), feedsOf(QStringLiteral("Zeus"), 2));
        addBooking(zeus, QStringLiteral("2026-05-01"), QStringLiteral("Bella"), 250, 1999.99);
        addBooking(zeus, QStringLiteral("2026-05-02"), QStringLiteral("Cora"), 0, 1999.99);
        sql::insert(QStringLiteral("tblStudHistory"), {{"HorseID", zeus}, {"TestDate", "2026-03-02"}, {"SpermCount", 120.5},
                                                       {"MotilityPercent", 65}, {"MorphologyPercent", 70.25}});
        sql::insert(QStringLiteral("tblFoalInfo"), {{"HorseID", star}, {"FoalName", "Little Star"}, {"RegNum", "AQ-77"},
                                                    {"Sire", "Zeus"}, {"DOB", "2026-04-03"}, {"Sex", "Filly"}});
        view(farm, tab, lines, option);
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
        const QString text = printed(farm, file);
        for (const QString& expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing from\n") + text));
        QVERIFY(!text.contains(QStringLiteral("Rex")));
    }
};

BRINDLEWICK_TEST_CLASS(StableReportsTest)
#include "tst_stable_reports.moc"
