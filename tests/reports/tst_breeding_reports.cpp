// The stud and mare tabs of the horse report manager: which bookings,
// fertility tests and foals they stage, and what they say when they cannot.
#include "StableSteps.h"

#include "gui/DateBox.h"
#include "gui/ErrorBoundary.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "reports/BreedingReports.h"
#include "reports/HorseReportLists.h"

#include <QCheckBox>
#include <QtTest>

using namespace reporttest;

// Each test builds its own FarmFixture and upgrades ownership, so no rows or dialogs carry over
// between tests or data rows.
class BreedingReportsTest : public QObject {
    Q_OBJECT

private slots:
    // Five records labelled 0 to 4 are dated: none, 2025-12-31, 2026-01-01, 2026-12-13 and
    // 2026-12-14. The range from 2026-01-01 to 2026-12-13 should keep only labels 2 and 3, which
    // shows that both ends count. With all dates on, all five are kept, the undated one included.
    void breedingRecordsFollowTheRange_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("labels");
        QTest::addColumn<bool>("allDates");
        QTest::addColumn<QStringList>("staged");
        // Each entry gives a report name, the tab it lives on, the radio option to choose (empty
        // on the mare tab), and the query that reads the staged labels back in insertion order.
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
        // Zeus gets the sex the tab lists: a stallion on the stud tab, a mare on the mare tab.
        const int zeus = addHorse(QStringLiteral("Zeus"), QStringLiteral("Ann"),
                                  tab == StudTab ? QStringLiteral("Stallion") : QStringLiteral("Mare"));
        // The report name follows from the option. For example, "optBooking" gives bookings, an
        // empty option gives foals, and "optFertility" gives fertility.
        const QString report = option == QLatin1String("optBooking") ? QStringLiteral("bookings")
            : option.isEmpty()                                       ? QStringLiteral("foals")
                                                                     : QStringLiteral("fertility");
        const QVariantList days{QVariant(), "2025-12-31", "2026-01-01", "2026-12-13", "2026-12-14"};
        for (int i = 0; i < days.size(); ++i)
            addBreedingRecord(report, zeus, days[i], i);
        Form* manager = openOnTab(farm, tab);
        const QString dates = tab == StudTab ? QStringLiteral("Stud") : QStringLiteral("Mare");
        // The tab opens with all dates on, as the expected rows show, so a single click turns it
        // off for the range rows.
        if (!allDates)
            control<QCheckBox>(manager, QStringLiteral("chk%1AllDates").arg(dates))->click();
        // The dates are set on all-dates rows as well, so those rows also check that the range is
        // ignored while the box is on.
        control<DateBox>(manager, QStringLiteral("date%1Start").arg(dates))->setDate(QDate(2026, 1, 1));
        // The mare tab's end box is named with a capital D, so this name is written out in full
        // rather than built from the prefix.
        control<DateBox>(manager, tab == StudTab ? QStringLiteral("dateStudEnd") : QStringLiteral("DateMareEnd"))
            ->setDate(QDate(2026, 12, 13));
        clickView(manager, tab, {"Zeus"}, option);
        // On failure, prints the text of any message shown so the cause can be read.
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
        QCOMPARE(column(labels), staged);
    }

    // Choosing every line of a big farm: the lines go to SQLite as a table,
    // so the statement is the same however many are chosen.
    void moreThanAThousandLinesAreReportedTogether()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        {
            db::Transaction many;
            // All 1100 stallions and their bookings are written in one transaction, each booking
            // dated 2026-05-01 and labelled with its loop index.
            for (int n = 0; n < 1100; ++n)
                addBreedingRecord(QStringLiteral("bookings"),
                                  addHorse(QStringLiteral("Stud %1").arg(n), QStringLiteral("Ann"),
                                           QStringLiteral("Stallion")),
                                  QStringLiteral("2026-05-01"), n);
            many.commit();
        }
        const QList<horsereports::ShareLine> lines = horsereports::readShareLines();
        const auto query = [](const QList<horsereports::ShareLine>& chosen) {
            return horsereports::breedingQuery(horsereports::BreedingReport::Bookings, chosen, {});
        };
        // The SQL text for all 1100 lines must match the text for one line, and no values are
        // bound. The chosen lines therefore reach the query by another route than one parameter
        // each.
        QCOMPARE(query(lines).sql, query(lines.mid(0, 1)).sql);
        QVERIFY(query(lines).values.isEmpty());
        const horsereports::FillResult filled =
            horsereports::fillBreedingReport(horsereports::BreedingReport::Bookings, lines, {});
        QCOMPARE(filled, horsereports::FillResult::Filled);
        // All 1100 bookings are staged, one per chosen line.
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM rptStudBooking")), QStringList{"1100"});
    }

    // Lines of other kinds can be chosen: they report what the horse has.
    void aLineOfAnotherKindReportsWhatItsHorseHas_data()
    {
        // records says whether the gelding has rows for that report. Dusty has a booking and a
        // foal but no fertility test, so only the fertility row expects "NO RECORDS" and no
        // preview.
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
        // A foal labelled 7 for the gelding, so the mare tab has something to show for a horse
        // that is not a mare.
        addBreedingRecord(QStringLiteral("foals"), dusty, QStringLiteral("2026-05-01"), 7);
        Form* manager = openOnTab(farm, tab);
        // The list marks the gelding's line as the wrong kind, yet the test still clicks it.
        QVERIFY(lineTexts(listOf(manager, tab)).first().endsWith(tab == StudTab ? QStringLiteral(" -- NOT A STALLION")
                                                                                : QStringLiteral(" -- NOT A MARE")));
        clickView(manager, tab, {"Dusty"}, option);
        QCOMPARE(farm.dialogs.messageTexts(), records ? QStringList{} : QStringList{"NO RECORDS"});
        QCOMPARE(previewOpen(manager), records);
        // The manager stays on the same tab after the run.
        QCOMPARE(control<QTabWidget>(manager, QStringLiteral("SSTab1"))->currentIndex(), tab);
        // After a run the manager is back freshly opened: no stud report chosen.
        if (tab == StudTab)
            QCOMPARE(control<QRadioButton>(manager, option)->isChecked(), !records);
    }

    // No radio option is passed to view, so the click has no stud report to run. It must show no
    // dialog, stage no row in either staging table and open no preview.
    void noStudReportChosenDoesNothing()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        addBooking(addHorse(QStringLiteral("Zeus"), QStringLiteral("Ann"), QStringLiteral("Stallion")),
                   QStringLiteral("2026-05-01"), QStringLiteral("Bella"));
        Form* manager = view(farm, StudTab, {"Zeus"});
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(stagedRows(QStringLiteral("rptStudBooking")) + stagedRows(QStringLiteral("rptStudFertility")), 0);
        QVERIFY(!previewOpen(manager));
    }

    // Apollo of X and Y and Bolt of Y, all stallions: the lines "Apollo -- X"
    // and "Bolt" bring Apollo under X alone, not under Y as well.
    void eachStudLineBringsItsHorseThroughItsOwnShare()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int apollo = addHorse(QStringLiteral("Apollo"), QStringLiteral("X"), QStringLiteral("Stallion"));
        const int bolt = addHorse(QStringLiteral("Bolt"), QStringLiteral("Y"), QStringLiteral("Stallion"));
        // Y gets a 50 share of Apollo, so Apollo has a line under X and another under Y.
        ownerhorse::addShare(QStringLiteral("Y"), apollo, 50);
        addBooking(apollo, QStringLiteral("2026-05-01"), QStringLiteral("Bella"));
        addBooking(bolt, QStringLiteral("2026-05-02"), QStringLiteral("Cora"));
        view(farm, StudTab, {"Apollo -- X", "Bolt"}, QStringLiteral("optBooking"));
        // OwnerID is the share's owner and Owner is the booking's. Only two rows are expected:
        // Apollo under Y must not appear.
        QCOMPARE(column(QStringLiteral("SELECT HorseName || ' ' || OwnerID || ' ' || Mare || ' ' || Owner "
                                       "FROM rptStudBooking ORDER BY rowid")),
                 (QStringList{"Apollo X Bella Mary Field", "Bolt Y Cora Mary Field"}));
    }

    // The data base busy with another program, read-only, or refusing the
    // report's query: the tab names the cause, else says so in its own
    // words, and stages nothing.
    void aFailureToStageNamesWhatKeptTheDataBaseFromIt_data()
    {
        // cause is "busy", "read-only", or the name of a source table to drop so that the report's
        // query is refused.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("message");
        QTest::newRow("stud, busy") << int(StudTab) << "optFertility" << "busy" << errorboundary::BusyText;
        QTest::newRow("mare, busy") << int(MareTab) << "" << "busy" << errorboundary::BusyText;
        QTest::newRow("stud, read-only") << int(StudTab) << "optBooking" << "read-only" << reports::ReadOnlyFarmText;
        // The stud and mare refusal texts differ by a comma, and they are compared exactly.
        QTest::newRow("stud, refused") << int(StudTab) << "optBooking" << "tblStudBooking" << "Error Contact Brindlewick";
        QTest::newRow("mare, refused") << int(MareTab) << "" << "tblFoalInfo" << "Error, Contact Brindlewick";
    }
    void aFailureToStageNamesWhatKeptTheDataBaseFromIt()
    {
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(QString, cause);
        QFETCH(QString, message);
        FarmFixture farm;
        farm.upgradeOwnership();
        addHorse(QStringLiteral("Zeus"), QStringLiteral("Ann"));
        const QString staging = tab == StudTab ? QStringLiteral("rptStudBooking") : QStringLiteral("rptFoal");
        // A row left by an earlier run. A count of one afterwards shows the failed run neither
        // cleared nor added staging rows.
        db::run(QStringLiteral("INSERT INTO %1 (HorseName) VALUES ('an earlier run')").arg(staging));
        if (cause.startsWith(QLatin1String("tbl")))
            db::run(QStringLiteral("DROP TABLE %1").arg(cause));
        Form* manager = openOnTab(farm, tab);
        // The line is clicked before any lock or read-only mode is set, so only the view click
        // meets the failure.
        clickLine(listOf(manager, tab), QStringLiteral("Zeus"));
        // Another program holds the data base's write lock past our wait,
        // or the data base may only be read.
        db::run(QStringLiteral("PRAGMA busy_timeout = 50"));
        // A second connection to the same file. In SQLite, BEGIN IMMEDIATE takes the write lock
        // and keeps it until the ROLLBACK.
        db::SideConnection other(appfolder::databasePath(farm.folder()), db::SideConnection::Mode::ReadWrite);
        QSqlQuery hold(other.connection());
        if (cause == QLatin1String("busy"))
            QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        else if (cause == QLatin1String("read-only"))
            db::run(QStringLiteral("PRAGMA query_only = ON"));
        if (!option.isEmpty())
            control<QRadioButton>(manager, option)->click();
        control<QPushButton>(manager, tab == StudTab ? QStringLiteral("cmdStudView") : QStringLiteral("chkMareView"))
            ->click();
        // Both the lock and the read-only mode are undone after the click for every cause. For a
        // cause that opened no transaction, the ROLLBACK simply fails and is not checked.
        hold.exec(QStringLiteral("ROLLBACK"));
        db::run(QStringLiteral("PRAGMA query_only = OFF"));
        QCOMPARE(stagedRows(staging), 1);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{message});
        // Every cause gives one critical dialog titled Error, whose details begin with what the
        // data base reported.
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Error"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QVERIFY(farm.dialogs.lastMessage()->details.startsWith(QLatin1String("The farm data base reported:")));
        QVERIFY(!previewOpen(manager));
    }
};

BRINDLEWICK_TEST_CLASS(BreedingReportsTest)
#include "tst_breeding_reports.moc"
