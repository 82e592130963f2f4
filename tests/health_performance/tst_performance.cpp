/*
 * Checks the horse performance window: the show, race and training totals, how amounts kept as
 * text are read or reported, which horse and owner it opens on, and the add, delete, filter,
 * schedule and export buttons. Each test builds a PerformanceFarm and inserts log rows for a horse
 * through addEntries. It then reads totals directly through performance::readTotals and
 * figureTexts, or opens the window and reads its line edits. Data-driven tests pair a _data slot,
 * which declares the columns and rows, with a slot of the same name that pulls them with QFETCH.
 */
#include "HealthFarm.h"
#include "TestMain.h"

#include "gui/WindowRegistry.h"
#include "health_performance/PerformanceLogs.h"
#include "main_window/ui/MainWindow.h"
#include "platform/StoredMoneyReading.h"

#include <QtTest>

using farmbuilder::count;
using namespace healthfarm;
using performance::Log;

namespace {

using Rows = QList<QVariantMap>;

// Each row is taken by value, so the caller's maps are never changed. HorseID is added to each
// row, and a date is added under the log's own date column, which differs per table. The row then
// goes into that log's table.
void addEntries(Log log, int horse, const Rows& rows)
{
    const performance::LogTable& table = performance::table(log);
    for (QVariantMap row : rows) {
        row.insert(QStringLiteral("HorseID"), horse);
        // Rows without a date get this default, which the expected messages in
        // textAmountsAreReadOrNamed show as "(6/1/2026)".
        if (!row.contains(table.dateColumn))
            row.insert(table.dateColumn, QStringLiteral("2026-06-01"));
        sql::insert(table.name, row);
    }
}

// Callers pass {} for an amount to leave that column without a value, as in the "a show without
// amounts" row.
QVariantMap show(QVariant winnings, QVariant fee)
{
    return {{QStringLiteral("WinningsValue"), winnings}, {QStringLiteral("EntryFee"), fee}};
}

QVariantMap race(QVariant winnings, QVariant fee, QVariant purse)
{
    return {{QStringLiteral("Winnings"), winnings}, {QStringLiteral("EntryFee"), fee}, {QStringLiteral("Purse"), purse}};
}

QVariantMap training(QVariant cost)
{
    return {{QStringLiteral("Cost"), cost}};
}

// The health farm with the performance window on Star.
struct PerformanceFarm : HealthFarm {
    // The owner and horse names go into the farm state before the window opens, so the window
    // starts on them. The window is kept in the fixture's window member for box and showTab.
    Form* openPerformance(const QString& owner = QStringLiteral("Ann"), const QString& horse = QStringLiteral("Star"))
    {
        farm.state.CurOwnerName = owner;
        farm.state.CurHorseName = horse;
        window = farm.open(WindowKey::Performance);
        return window;
    }
    // Controls are looked up by their array-style name, so box("txtShowBalance", 1) reads the text
    // of "txtShowBalance(1)".
    QString box(const QString& name, int element)
    {
        return control<QLineEdit>(window, QStringLiteral("%1(%2)").arg(name).arg(element))->text();
    }
    void showTab(int tab) { control<QTabWidget>(window, QStringLiteral("SSTab1"))->setCurrentIndex(tab); }
};

} // namespace

// Needed so Log can be a QTest data column and be pulled with QFETCH.
Q_DECLARE_METATYPE(Log)

class PerformanceTest : public QObject {
    Q_OBJECT

private slots:
    // Each figures list follows performance::figuresOf(log): winnings, costs and balance for shows
    // and races, and only costs for training. In "the purse is a cost", costs are the fee plus the
    // purse, 100 + 50 = 150, and the balance is 1000 - 150 = 850. In the row with 10.006 and
    // 5.004, the balance 5.01 is the difference of the rounded totals $10.01 and $5.00, not a
    // rounding of 5.002. A log with no rows shows blank text, while a row without amounts shows
    // $0.00.
    void totalsCoverTheHorsesLogInCents_data()
    {
        QTest::addColumn<Log>("log");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("winnings 100.00, fees 30.00") << Log::Shows << Rows{show(60, 20), show(40, 10)}
                                                     << QStringList{"$100.00", "$30.00", "$70.00"};
        QTest::newRow("costs above winnings") << Log::Shows << Rows{show(20, 50)}
                                              << QStringList{"$20.00", "$50.00", "-$30.00"};
        QTest::newRow("a show without amounts") << Log::Shows << Rows{show({}, {})}
                                                << QStringList{"$0.00", "$0.00", "$0.00"};
        QTest::newRow("races with fees but no purse") << Log::Racing << Rows{race(500, 50, {}), race({}, 25, {})}
                                                      << QStringList{"$500.00", "$75.00", "$425.00"};
        QTest::newRow("fees and no winnings") << Log::Racing << Rows{race({}, 40, {})}
                                              << QStringList{"$0.00", "$40.00", "-$40.00"};
        QTest::newRow("the purse is a cost") << Log::Racing << Rows{race(1000, 100, 50)}
                                             << QStringList{"$1,000.00", "$150.00", "$850.00"};
        // Winnings 0.7 + 0.1 and costs 0.3 + 0.2 + 0.3 both come to exactly $0.80 and the balance
        // to $0.00, which only holds if the sums are kept in whole cents.
        QTest::newRow("cents that binary sums miss") << Log::Racing << Rows{race(0.7, 0.3, 0.2), race(0.1, {}, 0.3)}
                                                     << QStringList{"$0.80", "$0.80", "$0.00"};
        QTest::newRow("the balance of the totals as shown") << Log::Shows << Rows{show(10.006, 5.004)}
                                                            << QStringList{"$10.01", "$5.00", "$5.01"};
        QTest::newRow("training fees") << Log::Training << Rows{training(19.99), training(19.99), training(19.99)}
                                       << QStringList{"$59.97"};
        QTest::newRow("no shows") << Log::Shows << Rows{} << QStringList{"", "", ""};
        QTest::newRow("no races") << Log::Racing << Rows{} << QStringList{"", "", ""};
        QTest::newRow("no training") << Log::Training << Rows{} << QStringList{""};
    }
    void totalsCoverTheHorsesLogInCents()
    {
        QFETCH(Log, log);
        QFETCH(Rows, rows);
        QFETCH(QStringList, figures);
        PerformanceFarm f;
        addEntries(log, f.star, rows);
        // Another horse's entries never count.
        const QVariantMap other[] = {training(999), show(999, 1), race(999, 1, 1)};
        // Dusty's entry of 999 would change every figure if it were counted, so any leak shows up
        // in the comparison below.
        addEntries(log, f.dusty, {other[int(log)]});

        // The totals are checked first without any window, straight from the log.
        const QHash<performance::Figure, QString> texts =
            performance::figureTexts(log, performance::readTotals(log, f.star));
        QStringList shown;
        for (performance::Figure figure : performance::figuresOf(log))
            shown << texts.value(figure);
        QCOMPARE(shown, figures);

        // Both boxes of each figure, on the log's tab and on the summary.
        f.openPerformance();
        // Tab 0 is the summary, so each log's tab sits one past its Log value.
        f.showTab(int(log) + 1);
        for (int i = 0; i < figures.size(); ++i) {
            const QString name = performance::boxName(performance::figuresOf(log).at(i));
            QCOMPARE(f.box(name, 0), figures.at(i));
            QCOMPARE(f.box(name, 1), figures.at(i));
        }
    }

    // An amount kept as text is read as money text, or named: never summed
    // as nothing or as its leading digits. A record that is no amount keeps
    // only the figures that count it from being made; they name it where
    // they are shown, and the window names it once.
    void textAmountsAreReadOrNamed_data()
    {
        // An empty message means no dialog is expected. Otherwise the one dialog text is the
        // message followed by a fixed sentence.
        QTest::addColumn<Log>("log");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QString>("message");
        // "$5.00" is read as money, so the costs are 10 + 5 = 15 and the balance is 100 - 15 = 85.
        QTest::newRow("a purse of money text") << Log::Racing << Rows{race(100, 10, QStringLiteral("$5.00"))}
                                               << QStringList{"$100.00", "$15.00", "$85.00"} << "";
        // A blank fee reads as $0.00 rather than being reported.
        QTest::newRow("a blank entry fee") << Log::Shows << Rows{show(20, QStringLiteral(" "))}
                                           << QStringList{"$20.00", "$0.00", "$20.00"} << "";
        const QString winnings = "The WinningsValue of the tblPerformance record 1 (6/1/2026) is stored as \"1OO\", "
                                 "which is no amount of money.";
        // The costs still total $10.00. The winnings and the balance, which depends on them, both
        // show the noSumText of the message.
        QTest::newRow("winnings of 1OO") << Log::Shows << Rows{show(QStringLiteral("1OO"), 10)}
                                         << QStringList{storedmoney::noSumText(winnings), "$10.00",
                                                        storedmoney::noSumText(winnings)}
                                         << winnings;
        const QString purse = "The Purse of the tblRaceRecords record 2 (6/1/2026) is stored as \"2K\", "
                              "which is no amount of money.";
        // The first race's winnings still count, 100 + 50 = 150. The costs and balance count the
        // bad purse, so both are named instead.
        QTest::newRow("a purse of 2K beside another race")
            << Log::Racing << Rows{race(100, 10, 5), race(50, 10, QStringLiteral("2K"))}
            << QStringList{"$150.00", storedmoney::noSumText(purse), storedmoney::noSumText(purse)} << purse;
        const QString cost = "The Cost of the tblDetailedTrainingLog record 2 (6/1/2026) is stored as \"12;34\", "
                             "which is no amount of money.";
        // The good cost of 5 is not shown on its own; the single training figure is named.
        QTest::newRow("a training cost of 12;34") << Log::Training << Rows{training(5), training(QStringLiteral("12;34"))}
                                                  << QStringList{storedmoney::noSumText(cost)} << cost;
    }
    void textAmountsAreReadOrNamed()
    {
        QFETCH(Log, log);
        QFETCH(Rows, rows);
        QFETCH(QStringList, figures);
        QFETCH(QString, message);
        PerformanceFarm f;
        addEntries(log, f.star, rows);
        const QList<performance::Figure> shownFigures = performance::figuresOf(log);

        f.openPerformance();
        // Posted meta-calls are delivered here, so anything the window runs through queued calls
        // has happened before the boxes and dialogs are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // Visiting the log's tab and then the summary again, with the events flushed once more,
        // must still leave a single message. This is how the test checks that the window reports a
        // bad amount only once.
        f.showTab(int(log) + 1);
        f.showTab(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);

        for (int i = 0; i < figures.size(); ++i)
            for (int element : {0, 1})
                QCOMPARE(f.box(performance::boxName(shownFigures.at(i)), element), figures.at(i));
        const QString until =
            QStringLiteral("The totals that count it cannot be made until it is corrected in its log or deleted.");
        // The dialog text joins the message and the sentence with a carriage return.
        QCOMPARE(f.farm.dialogs.messageTexts(), message.isEmpty() ? QStringList{} : QStringList{message + "\r" + until});
    }

    // Dusty's race must not reach Star's blank race balance. Switching to Bob must select Bob's
    // first horse, Blaze, and clear Star's show balance.
    void opensOnTheSummaryOfTheHandedOverHorse()
    {
        PerformanceFarm f;
        addEntries(Log::Shows, f.star, {show(100, 30)});
        addEntries(Log::Racing, f.dusty, {race(5, 5, 5)});
        Form* window = f.openPerformance();
        QCOMPARE(window->windowTitle(), QStringLiteral("Horse Performance"));
        QCOMPARE(control<QComboBox>(window, QStringLiteral("dCboHorse"))->currentText(), QStringLiteral("Star"));
        QCOMPARE(f.farm.state.CurHorseID, f.star);
        QCOMPARE(control<QTabWidget>(window, QStringLiteral("SSTab1"))->currentIndex(), 0);
        QCOMPARE(f.box(QStringLiteral("txtShowBalance"), 1), QStringLiteral("$70.00"));
        QCOMPARE(f.box(QStringLiteral("txtRaceBalance"), 1), QString());

        // Another owner shows that owner's first horse and its figures.
        f.pick("dCboOwner", QStringLiteral("Bob"));
        QCOMPARE(f.farm.state.CurHorseID, f.blaze);
        QCOMPARE(f.box(QStringLiteral("txtShowBalance"), 1), QString());
    }

    // A second horse named "Star", also owned by Ann, is told apart by the CurHorseID set before
    // opening. It must still be selected after opening, and only its own cost of 25 may show.
    void twoHorsesOfOneNameAreToldApart()
    {
        PerformanceFarm f;
        const int second = addHorse(QStringLiteral("Star"), QStringLiteral("Ann"));
        addEntries(Log::Training, f.star, {training(10)});
        addEntries(Log::Training, second, {training(25)});
        f.farm.state.CurHorseID = second;
        f.openPerformance();
        QCOMPARE(f.farm.state.CurHorseID, second);
        f.showTab(1);
        QCOMPARE(f.grid("dbgridTraining")->records().rowCount(), 1);
        QCOMPARE(f.box(QStringLiteral("txtTrainingCosts"), 0), QStringLiteral("$25.00"));
    }

    // Ann does not own Blaze, so neither Star's nor Dusty's training rows may appear, and both
    // cost boxes stay blank.
    void aHorseTheOwnerLacksShowsNothing()
    {
        PerformanceFarm f;
        addEntries(Log::Training, f.dusty, {training(10)});
        addEntries(Log::Training, f.star, {training(10)});
        f.openPerformance(QStringLiteral("Ann"), QStringLiteral("Blaze"));
        f.showTab(1);
        QCOMPARE(f.grid("dbgridTraining")->records().rowCount(), 0);
        QCOMPARE(f.box(QStringLiteral("txtTrainingCosts"), 0), QString());
        QCOMPARE(f.box(QStringLiteral("txtTrainingCosts"), 1), QString());
    }

    // Cy owns no horses. The window unloads itself and the current horse name is cleared.
    // QTRY_VERIFY waits because the unload may only happen after the open returns.
    void anOwnerWithoutHorsesClosesTheWindow()
    {
        PerformanceFarm f;
        f.openPerformance(QStringLiteral("Cy"), QStringLiteral("Star"));
        QTRY_VERIFY(!f.farm.mainWindow().windows().isLoaded(WindowKey::Performance));
        QVERIFY(f.farm.state.CurHorseName.isEmpty());
    }

    void addNewPutsTheCursorOnTheNewEntry_data()
    {
        QTest::addColumn<bool>("ascending");
        QTest::newRow("newest first") << false;
        QTest::newRow("oldest first") << true;
    }
    // The existing shows are dated 2027-03-01 and 2026-01-01. The new entry's date of 12/14/2026
    // lies between them, so in either sort order it lands in the middle row, not at an end. The
    // cursor must follow it to that row, in column 2.
    void addNewPutsTheCursorOnTheNewEntry()
    {
        QFETCH(bool, ascending);
        PerformanceFarm f;
        addEntries(Log::Shows, f.star, {{{QStringLiteral("PerformanceDate"), QStringLiteral("2027-03-01")}},
                                        {{QStringLiteral("PerformanceDate"), QStringLiteral("2026-01-01")}}});
        f.openPerformance();
        f.showTab(2);
        control<QCheckBox>(f.window, QStringLiteral("ShowSort(1)"))->setChecked(ascending);
        f.click(QStringLiteral("cmdUpdate(2)"));

        RecordGrid* grid = f.grid("dbgridShow");
        // This takes the new entry to be the one with the highest ClassID.
        const qint64 added = db::scalar(QStringLiteral("SELECT MAX(ClassID) FROM tblPerformance")).toLongLong();
        QCOMPARE(grid->records().rowCount(), 3);
        QCOMPARE(grid->records().key(grid->currentIndex().row()).toLongLong(), added);
        QCOMPARE(grid->currentIndex().column(), 2);
        QCOMPARE(grid->currentIndex().data().toString(), QStringLiteral("12/14/2026"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT HorseID FROM tblPerformance WHERE ClassID = ?"), {added}).toInt(),
                 f.star);
    }

    // An answer of -1 means no dialog answer is queued, as for the "N/A" fee. Yes stores the fee
    // with the note "(Billable)", No stores it with no note, and "N/A" stores no cost and totals
    // $0.00.
    void aTrainingEntryTakesTheFee_data()
    {
        QTest::addColumn<QString>("fee");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QVariant>("cost");
        QTest::addColumn<QVariant>("notes");
        QTest::addColumn<QString>("total");
        QTest::newRow("billable") << "45" << int(dialogs::Answer::Yes) << QVariant(45)
                                  << QVariant(QStringLiteral("(Billable)")) << "$45.00";
        QTest::newRow("not billable") << "45.50" << int(dialogs::Answer::No) << QVariant(45.5) << QVariant()
                                      << "$45.50";
        QTest::newRow("no fee") << "N/A" << -1 << QVariant() << QVariant() << "$0.00";
    }
    void aTrainingEntryTakesTheFee()
    {
        QFETCH(QString, fee);
        QFETCH(int, answer);
        QFETCH(QVariant, cost);
        QFETCH(QVariant, notes);
        QFETCH(QString, total);
        PerformanceFarm f;
        setFee(QStringLiteral("Training"), fee);
        f.openPerformance();
        f.showTab(1);
        if (answer >= 0)
            f.farm.dialogs.queueAnswer(dialogs::Answer(answer));
        f.click(QStringLiteral("cmdUpdate(1)"));

        QSqlQuery row = db::run(QStringLiteral("SELECT Cost, Notes, TrainingDate, HorseID FROM tblDetailedTrainingLog"));
        QVERIFY(row.next());
        // Nullness is compared first because a null value converts to 0 and would otherwise pass
        // as a zero cost.
        QCOMPARE(row.value(0).isNull(), cost.isNull());
        if (!cost.isNull())
            QCOMPARE(row.value(0).toDouble(), cost.toDouble());
        QCOMPARE(row.value(1).isNull(), notes.isNull());
        QCOMPARE(row.value(1).toString(), notes.toString());
        QCOMPARE(row.value(2).toString(), QStringLiteral("2026-12-14"));
        QCOMPARE(row.value(3).toInt(), f.star);
        QCOMPARE(f.box(QStringLiteral("txtTrainingCosts"), 0), total);
        QCOMPARE(f.box(QStringLiteral("txtTrainingCosts"), 1), total);
        if (answer >= 0)
            QCOMPARE(f.farm.dialogs.lastMessage()->title, QStringLiteral("Billable?"));
    }

    // By default all three races show, newest first. Checking both RaceSort boxes leaves only the
    // 2026 races, oldest first. The winnings box still counts every year: 300 + 200 + 100 = 600.
    void thisYearOnlyFiltersTheGridNotTheTotals()
    {
        PerformanceFarm f;
        addEntries(Log::Racing, f.star, {{{QStringLiteral("RaceDate"), QStringLiteral("2025-05-01")},
                                          {QStringLiteral("Winnings"), 300}},
                                         {{QStringLiteral("RaceDate"), QStringLiteral("2026-05-01")},
                                          {QStringLiteral("Winnings"), 200}},
                                         {{QStringLiteral("RaceDate"), QStringLiteral("2026-08-01")},
                                          {QStringLiteral("Winnings"), 100}}});
        f.openPerformance();
        f.showTab(3);
        RecordGrid* grid = f.grid("dbgridRace");
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("RaceDate")),
                 (QStringList{"8/1/2026", "5/1/2026", "5/1/2025"}));
        control<QCheckBox>(f.window, QStringLiteral("RaceSort(0)"))->setChecked(true);
        control<QCheckBox>(f.window, QStringLiteral("RaceSort(1)"))->setChecked(true);
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("RaceDate")), (QStringList{"5/1/2026", "8/1/2026"}));
        QCOMPARE(f.box(QStringLiteral("txtRaceWinnings"), 0), QStringLiteral("$600.00"));

        // Back on the tab: every year, newest first, both boxes clear.
        f.showTab(0);
        f.showTab(3);
        QVERIFY(!control<QCheckBox>(f.window, QStringLiteral("RaceSort(0)"))->isChecked());
        QVERIFY(!control<QCheckBox>(f.window, QStringLiteral("RaceSort(1)"))->isChecked());
        QCOMPARE(grid->records().rowCount(), 3);
    }

    void deleteAsksAndRecountsTheTotals()
    {
        PerformanceFarm f;
        // With newest first, the 2026-07-01 show with winnings of 50 is on the current row and is
        // deleted. What remains is show(100, 30): $100.00 in winnings and a balance of 100 - 30 =
        // 70.
        addEntries(Log::Shows, f.star, {show(100, 30), {{QStringLiteral("PerformanceDate"), QStringLiteral("2026-07-01")},
                                                        {QStringLiteral("WinningsValue"), 50}}});
        f.openPerformance();
        f.showTab(2);
        f.farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        f.click(QStringLiteral("cmdDelete(1)"));
        QCOMPARE(f.farm.dialogs.lastMessage()->text, QStringLiteral("Are you sure you wish to delete this record?"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblPerformance")), 1);
        QCOMPARE(f.box(QStringLiteral("txtAwardWinnings"), 0), QStringLiteral("$100.00"));
        QCOMPARE(f.box(QStringLiteral("txtShowBalance"), 1), QStringLiteral("$70.00"));

        // A tab without rows asks all the same and deletes nothing.
        f.showTab(3);
        f.farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        f.click(QStringLiteral("cmdDelete(2)"));
        // The confirmation is asked on the empty race tab as well, so the same text appears twice.
        // The count of shows stays at one.
        QCOMPARE(f.farm.dialogs.messageTexts().count(QStringLiteral("Are you sure you wish to delete this record?")),
                 2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblPerformance")), 1);
    }

    // The export button indices do not follow the tab order: cmdExport(1) belongs to the shows tab
    // and cmdExport(0) to the races tab.
    void scheduleAndExportOpenTheirWindows_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<OpenMode>("mode");
        QTest::addColumn<QString>("opened");
        QTest::newRow("schedule training") << 1 << "cmdSchedule(0)" << OpenMode::Training << "frmReminder";
        QTest::newRow("schedule a show") << 2 << "cmdSchedule(1)" << OpenMode::Shows << "frmReminder";
        QTest::newRow("schedule a race") << 3 << "cmdSchedule(2)" << OpenMode::Racing << "frmReminder";
        QTest::newRow("export shows") << 2 << "cmdExport(1)" << OpenMode::Shows << "frmExportSettings";
        QTest::newRow("export races") << 3 << "cmdExport(0)" << OpenMode::Racing << "frmExportSettings";
    }
    void scheduleAndExportOpenTheirWindows()
    {
        QFETCH(int, tab);
        QFETCH(QString, button);
        QFETCH(OpenMode, mode);
        QFETCH(QString, opened);
        PerformanceFarm f;
        Form* window = f.openPerformance();
        f.showTab(tab);
        f.click(button);
        // The button must set ModeStr to its log's mode before the opened window reads it.
        QCOMPARE(f.farm.state.ModeStr, mode);
        Form* dialog = f.farm.find(opened);
        QVERIFY(dialog);
        // The performance window stays disabled while the opened window is loaded, and is enabled
        // again only after that window is unloaded.
        QVERIFY(!window->isEnabled());
        QVERIFY(f.farm.mainWindow().windows().unload(dialog->key()));
        QVERIFY(window->isEnabled());
    }
};

BRINDLEWICK_TEST_CLASS(PerformanceTest)
#include "tst_performance.moc"
