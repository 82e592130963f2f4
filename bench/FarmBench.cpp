// Times what a user waits for on a farm folder, and beside each figure the
// time SQLite itself takes to read the rows that step shows:
//   farm-bench <farm folder> [runs, 5 when not given]
// Each run starts the main program afresh on the folder, with dialogs that
// answer at once. Prints a Markdown table: median and minimum of the runs,
// SQLite's median, their ratio, and the peak memory of the process.

#include "BenchSupport.h"

#include "app/WindowCatalogue.h"
#include "billing/BillableCare.h"
#include "billing/BillingPeriod.h"
#include "common/Services.h"
#include "gui/Application.h"
#include "gui/ErrorBoundary.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/ui/HorseWindow.h"
#include "owners_horses/ui/StartPage.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Sql.h"
#include "reports/BreedingReports.h"
#include "reports/FacilityReportQueries.h"
#include "reports/HorseReportQueries.h"
#include "reports/StableReports.h"
#include "reports/ReportFill.h"
#include "widgets/ReportPreview.h"
#include "widgets/ReportRunner.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QSet>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <functional>

using bench::Read;

namespace {

// The figures of every step, in the order the steps first ran.
class Results {
public:
    void add(const QString& step, double programMs, double sqliteMs)
    {
        if (!samples_.count(step))
            order_.push_back(step);
        samples_[step].program.push_back(programMs);
        samples_[step].sqlite.push_back(sqliteMs);
    }
    void print(const QString& folder, int runs) const;

private:
    std::vector<QString> order_;
    std::map<QString, bench::Samples> samples_;
};

void Results::print(const QString& folder, int runs) const
{
    std::printf("\nFarm %s, %d runs\n\n", qPrintable(folder), runs);
    std::printf("| Step | median ms | min ms | SQLite ms | ratio |\n|---|---:|---:|---:|---:|\n");
    for (const QString& step : order_) {
        const bench::Samples& s = samples_.at(step);
        const double program = bench::median(s.program);
        const double sqlite = bench::median(s.sqlite);
        std::printf("| %s | %.2f | %.2f | ", qPrintable(step), program, bench::minimum(s.program));
        if (sqlite > 0)
            std::printf("%.3f | %.1f |\n", sqlite, program / sqlite);
        else
            std::printf("- | - |\n");
    }
    std::printf("\nPeak memory: %.0f MB\n", bench::peakMemoryMegabytes());
}

QVariant firstValue(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query;
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

void settle()
{
    QCoreApplication::processEvents();
}

void clickButton(QWidget* window, const QString& name)
{
    if (auto* button = window ? window->findChild<QAbstractButton*>(name) : nullptr)
        button->click();
}

QList<reports::ReportPreview*> reportPreviews()
{
    QList<reports::ReportPreview*> previews;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<reports::ReportPreview*>(widget))
            previews << preview;
    return previews;
}

// Waits until every open preview shows its first page.
bool reportsShown()
{
    QElapsedTimer waited;
    waited.start();
    const auto built = [] {
        const QList<reports::ReportPreview*> previews = reportPreviews();
        return !previews.isEmpty() && std::all_of(previews.begin(), previews.end(), [](auto* p) { return p->report(); });
    };
    while (!built() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    settle();
    return built();
}

void closeReportPreviews()
{
    for (reports::ReportPreview* preview : reportPreviews())
        preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

// A report of vaccinations per owner and horse, as long as asked, timed
// from the click that fills its staging table to its first page shown.
const QString BenchReport = QStringLiteral("benchvaccinations.rpt");

reports::ReportCatalogue benchCatalogue()
{
    using reports::ColumnKind;
    reports::ReportCatalogue catalogue;
    catalogue.add({.file = BenchReport,
                   .title = QStringLiteral("Vaccinations by Owner and Horse"),
                   .tables = {{QStringLiteral("rptHorseExp"),
                               {{QStringLiteral("Activity"), QStringLiteral("Vaccination"), ColumnKind::Text, 3},
                                {QStringLiteral("ExpDate"), QStringLiteral("Date"), ColumnKind::Date, 1},
                                {QStringLiteral("Cost"), QStringLiteral("Cost"), ColumnKind::Money, 1}}}},
                   .groups = {{QStringLiteral("OwnerID"), QStringLiteral("Owner")},
                              {QStringLiteral("HorseName"), QStringLiteral("Horse")}},
                   .sums = {QStringLiteral("Cost")}});
    return catalogue;
}

Read vaccinationRows(int rows)
{
    return {QStringLiteral("SELECT v.Vaccination_Type, v.Cost, v.Date_Administered, h.OwnerName, h.HorseName "
                           "FROM tblVaccination v JOIN tblHorseInfo h ON h.HorseID = v.HorseID "
                           "ORDER BY v.VaccinationID DESC LIMIT ?"),
            {rows}};
}

// One run of the main program on the farm, step by step.
class Run {
public:
    Run(MainWindow& main, Results& results) : main_(main), results_(results) {}

    void all()
    {
        if (!startUp())
            return;
        // An empty farm has no owner to choose: its horse window stays shut.
        if (!owner_.isEmpty())
            chooseOwnerAndHorse();
        openWindowsOnTheHorse();
        openFarmWindows();
        exportYear();
        horseWindow();
        if (!owner_.isEmpty()) {
            horseReports();
            moneyReports();
            longReport(QStringLiteral("Report of 2,000 rows: click to first page"), 2000);
            longReport(QStringLiteral("Report of 20,000 rows: click to first page"), 20000);
        }
    }

private:
    // Times the step; a step whose window did not come up is left out.
    void measure(const QString& step, const std::function<void()>& action, const std::vector<Read>& reads,
              const std::function<bool()>& cameUp = [] { return true; })
    {
        const double programMs = bench::millisecondsOf([&] { action(); settle(); });
        // A step that shows no rows has no SQLite figure beside it.
        if (cameUp())
            results_.add(step, programMs, reads.empty() ? 0 : bench::sqliteMilliseconds(reads));
    }

    bool startUp()
    {
        measure(QStringLiteral("Start-up to the start page"), [this] { main_.startUp(); },
             {{QStringLiteral("SELECT OwnersName FROM tblHorseOwners ORDER BY OwnersName")}});
        page_ = main_.windows().find<StartPage>();
        if (!page_) {
            std::fprintf(stderr, "farm-bench: the start page did not come up\n");
            return false;
        }
        heavyHorse_ = firstValue(QStringLiteral("SELECT HorseID FROM tblHorseInfo ORDER BY HorseID LIMIT 1"));
        owner_ = firstValue(QStringLiteral("SELECT OwnerName FROM tblHorseInfo ORDER BY HorseID LIMIT 1")).toString();
        return true;
    }

    void chooseOwnerAndHorse()
    {
        auto* ownerBox = page_->findChild<QComboBox*>(QStringLiteral("ComboOwner"));
        auto* horseList = page_->findChild<QListWidget*>(QStringLiteral("lstHorse"));
        measure(QStringLiteral("Start page: switch owner"), [&] { ownerBox->setEditText(owner_); },
             {{QStringLiteral("SELECT tblHorseInfo.HorseName FROM tblHorseInfo, tblMultiOwner "
                              "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                              "ORDER BY tblMultiOwner.rowid"), {owner_}}});
        // The last key of the owner's name, typed into the box.
        ownerBox->setEditText(owner_.chopped(1));
        ownerBox->lineEdit()->end(false);
        const char lastKey = owner_.isEmpty() ? 'a' : owner_.back().toLatin1();
        measure(QStringLiteral("Start page: type-ahead key"), [&] { QTest::keyClick(ownerBox, lastKey); },
             {{QStringLiteral("SELECT OwnersName FROM tblHorseOwners WHERE OwnersName >= ? "
                              "ORDER BY OwnersName LIMIT 1"), {owner_}}});
        ownerBox->setEditText(owner_);
        measure(QStringLiteral("Start page: pick a horse"), [&] { horseList->setCurrentRow(0); },
             {{QStringLiteral("SELECT * FROM tblHorseInfo WHERE HorseID = ?"), {heavyHorse_}}},
             [&] { return horseList->count() > 0; });
        settle();
    }

    // Opens the window, times it beside the reads, and closes it again.
    void openAndClose(const QString& step, WindowKey key, const std::vector<Read>& reads)
    {
        measure(step, [&] { main_.windows().show(key); }, reads, [&] { return main_.windows().isLoaded(key); });
        main_.windows().unload(key);
        settle();
    }

    std::vector<Read> ofTheHorse(const QStringList& tables) const
    {
        std::vector<Read> reads;
        for (const QString& table : tables)
            reads.push_back({QStringLiteral("SELECT * FROM %1 WHERE HorseID = ?").arg(sql::quoteIdentifier(table)), {heavyHorse_}});
        return reads;
    }

    // The performance window opens on its award summary: the owners in the
    // order they were added, the owner's horses and the sums of three logs.
    std::vector<Read> performanceSummaryReads() const
    {
        std::vector<Read> reads{
            {QStringLiteral("SELECT OwnersName FROM tblHorseOwners ORDER BY rowid LIMIT 200")},
            {QStringLiteral("SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName FROM tblHorseInfo, tblMultiOwner "
                            "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                            "ORDER BY tblMultiOwner.rowid"), {owner_}}};
        const std::pair<const char*, const char*> sums[] = {{"tblRaceRecords", "Winnings + EntryFee + Purse"},
                                                            {"tblPerformance", "WinningsValue + EntryFee"},
                                                            {"tblDetailedTrainingLog", "Cost"}};
        for (const auto& [table, amounts] : sums)
            reads.push_back({QStringLiteral("SELECT COUNT(*), SUM(%2) FROM %1 WHERE HorseID = ?")
                                 .arg(QLatin1String(table), QLatin1String(amounts)),
                             {heavyHorse_}});
        return reads;
    }

    // The health window opens on its summary: the owners, the owner's
    // horses, the latest record of five kinds and this year's vaccinations.
    std::vector<Read> healthSummaryReads() const
    {
        std::vector<Read> reads{
            {QStringLiteral("SELECT OwnersName FROM tblHorseOwners ORDER BY OwnersName LIMIT 200")},
            {QStringLiteral("SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName FROM tblHorseInfo, tblMultiOwner "
                            "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                            "ORDER BY tblMultiOwner.rowid"), {owner_}}};
        const std::pair<const char*, const char*> latest[] = {{"tblLegWatch", "Date DESC, LegID"},
                                                              {"tblWorming", "Worm_Date DESC, WormingID"},
                                                              {"tblHoofCare", "HoofDate DESC, HoofCareID"},
                                                              {"tblCoggins", "CogginsDate DESC, CogginsID"},
                                                              {"tblGeneralHealth", "HealthDate DESC, ConditionID"}};
        for (const auto& [table, order] : latest)
            reads.push_back({QStringLiteral("SELECT * FROM %1 WHERE HorseID = ? ORDER BY %2 DESC LIMIT 1")
                                 .arg(QLatin1String(table), QLatin1String(order)),
                             {heavyHorse_}});
        const int year = main_.services().clock.today().year();
        // The types of the horse stepped through on the index, each kept
        // when given this year.
        const QString from = QStringLiteral("%1-01-01").arg(year);
        const QString to = QStringLiteral("%1-01-01").arg(year + 1);
        reads.push_back({QStringLiteral(
            "WITH RECURSIVE types(name) AS (SELECT min(Vaccination_Type) FROM tblVaccination WHERE HorseID = ? "
            "UNION ALL SELECT (SELECT min(Vaccination_Type) FROM tblVaccination WHERE HorseID = ? "
            "AND Vaccination_Type > name) FROM types WHERE name IS NOT NULL) "
            "SELECT name FROM types WHERE length(name) > 0 AND EXISTS (SELECT 1 FROM tblVaccination "
            "WHERE HorseID = ? AND Vaccination_Type = name AND Date_Administered >= ? AND Date_Administered < ?) "
            "ORDER BY name"), {heavyHorse_, heavyHorse_, heavyHorse_, from, to}});
        return reads;
    }

    // The owners, the owner's horses, and the lines of the horse's latest
    // schedule.
    std::vector<Read> feedingReads() const
    {
        const QString latest = QStringLiteral(
            "SELECT DISTINCT ScheduleID FROM tblFeedingHorse WHERE HorseID = ? "
            "AND Start_Date = (SELECT MAX(Start_Date) FROM tblFeedingHorse WHERE HorseID = ?)");
        return {{QStringLiteral("SELECT OwnersName FROM tblHorseOwners ORDER BY OwnersName LIMIT 200")},
                {QStringLiteral("SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName FROM tblHorseInfo, tblMultiOwner "
                                "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                                "ORDER BY tblMultiOwner.rowid"), {owner_}},
                {QStringLiteral("SELECT MAX(Start_Date) FROM tblFeedingHorse WHERE HorseID = ?"), {heavyHorse_}},
                {QStringLiteral("SELECT Fs.ScheduleID, Fs.Code, Fs.FeedTime, Fd.Feed_Type, Fd.Amount "
                                "FROM tblFeedingScheduleTime Fs JOIN tblFeedingDetails Fd ON Fs.TimeID = Fd.TimeID "
                                "WHERE Fs.ScheduleID IN (%1) "
                                "ORDER BY Fs.Code ASC, Fd.Orderby ASC, Fs.TimeID ASC, Fd.rowid ASC").arg(latest),
                 {heavyHorse_, heavyHorse_}}};
    }

    void openWindowsOnTheHorse()
    {
        openAndClose(QStringLiteral("Health window (heavy horse)"), WindowKey::Health, healthSummaryReads());
        openAndClose(QStringLiteral("Performance window"), WindowKey::Performance, performanceSummaryReads());
        openAndClose(QStringLiteral("Feeding window"), WindowKey::Feeding, feedingReads());
        // The heavy horse is neither mare nor stallion: the window looks it up and shows its notice.
        const QString heavyName =
            firstValue(QStringLiteral("SELECT HorseName FROM tblHorseInfo ORDER BY HorseID LIMIT 1")).toString();
        openAndClose(QStringLiteral("Breeding window"), WindowKey::Breeding,
                     {{QStringLiteral("SELECT tblHorseInfo.HorseID, tblHorseInfo.Sex FROM tblHorseInfo, tblMultiOwner "
                                      "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                                      "AND tblHorseInfo.HorseName = ? ORDER BY tblMultiOwner.rowid LIMIT 1"),
                       {owner_, heavyName}}});
        listTheMares();
    }

    // Every share of every mare, and the first mare's chart, status and foals.
    void listTheMares()
    {
        Form* breeding = main_.windows().show(WindowKey::Breeding);
        settle();
        const QVariant firstMare = firstValue(QStringLiteral(
            "SELECT tblHorseInfo.HorseID FROM tblHorseInfo, tblMultiOwner WHERE tblHorseInfo.Sex = 'Mare' "
            "AND tblMultiOwner.HorseID = tblHorseInfo.HorseID ORDER BY tblHorseInfo.HorseName LIMIT 1"));
        measure(QStringLiteral("Breeding window: list the mares"),
                [&] { clickButton(breeding, QStringLiteral("optSex(1)")); },
                {{QStringLiteral("SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName, tblMultiOwner.OwnerID "
                                 "FROM tblHorseInfo, tblMultiOwner WHERE tblHorseInfo.Sex = ? "
                                 "AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                                 "ORDER BY tblHorseInfo.HorseName, tblHorseInfo.HorseID, tblMultiOwner.rowid"),
                  {QStringLiteral("Mare")}},
                 {QStringLiteral("SELECT MareStatus, MareInFoalTo, MareDueDate FROM tblHorseInfo WHERE HorseID = ?"),
                  {firstMare}},
                 {QStringLiteral("SELECT Month, Day, Code FROM tblMareTeasingChart WHERE HorseID = ? AND Year = ? "
                                 "ORDER BY rowid"),
                  {firstMare, main_.services().clock.today().year()}},
                 {QStringLiteral("SELECT * FROM tblFoalInfo WHERE HorseID = ?"), {firstMare}}});
        main_.windows().unload(WindowKey::Breeding);
        settle();
    }

    void openFarmWindows()
    {
        const QDate today = main_.services().clock.today();
        const QDate monthStart(today.year(), today.month(), 1);
        const QVariant location = firstValue(
            QStringLiteral("SELECT LocationID FROM tblLocation ORDER BY Priority ASC, LocationID ASC LIMIT 1"));
        openAndClose(QStringLiteral("Facility window"), WindowKey::Facility,
                     {{QStringLiteral("SELECT LocationID FROM tblLocation ORDER BY Priority ASC, LocationID ASC")},
                      {QStringLiteral("SELECT OwnersName FROM tblHorseOwners ORDER BY rowid LIMIT 200")},
                      {QStringLiteral("SELECT * FROM tblLocation WHERE LocationID = ?"), {location}},
                      {QStringLiteral("SELECT * FROM tblTodoList WHERE LocationID = ? ORDER BY TaskPriority"), {location}},
                      {QStringLiteral("SELECT * FROM tblTackInventory WHERE LocationID = ? ORDER BY ItemDesc"),
                       {location}}});
        openAndClose(QStringLiteral("Event calendar (month)"), WindowKey::EventCalendar,
                     {{QStringLiteral("SELECT EventID, EventText, EventDate FROM tblEvent "
                                      "WHERE EventDate >= ? AND EventDate < ? ORDER BY EventDate, EventID"),
                       {db::toDbDate(monthStart), db::toDbDate(monthStart.addMonths(1))}}});
        incomeWindow(location);
        openAndClose(QStringLiteral("Expenses window"), WindowKey::Expenses, expenseMonthReads(location, today));
        openAndClose(QStringLiteral("Services catalogue"), WindowKey::ServicesCatalogue, {{QStringLiteral("SELECT * FROM XXX")}});
        openAndClose(QStringLiteral("Horse reports"), WindowKey::HorseReports,
                     {{QStringLiteral("SELECT h.HorseID, h.HorseName, h.Sex, m.OwnerID FROM tblHorseInfo h, tblMultiOwner m "
                                      "WHERE m.HorseID = h.HorseID ORDER BY h.HorseName ASC")}});
        openAndClose(QStringLiteral("Facility reports"), WindowKey::FacilityReports,
                     {{QStringLiteral("SELECT LocationID, LocationName FROM tblLocation ORDER BY LocationID")}});
    }

    // Opens the export for the kind on the location, chooses the year and the
    // format, and exports.
    void exportOnce(OpenMode kind, const QVariant& location, int year, int format)
    {
        AppState& state = main_.services().state;
        state.ModeStr = kind;
        state.CurLocationID = location.toLongLong();
        Form* window = main_.windows().show(WindowKey::ExportSettings);
        clickButton(window, QStringLiteral("optExport(%1)").arg(format));
        clickButton(window, QStringLiteral("ChkDates(1)"));
        window->findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate(year, 1, 1));
        window->findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(QDate(year, 12, 31));
        clickButton(window, QStringLiteral("cmdSave"));
    }

    // The busiest location's payments and monthly bills of this year, in
    // each of the four formats.
    void exportYear()
    {
        const QVariant location = firstValue(QStringLiteral(
            "SELECT LocationID FROM tblIncomeBoarding GROUP BY LocationID ORDER BY COUNT(*) DESC LIMIT 1"));
        if (location.isNull())
            return;
        main_.services().state.ModeStr = OpenMode::MainIncome;
        openAndClose(QStringLiteral("Export window"), WindowKey::ExportSettings,
                     {{QStringLiteral("SELECT * FROM tblSystemInfo")}});
        const int year = main_.services().clock.today().year();
        const QVariantList range{location, db::toDbDate(QDate(year, 1, 1)), db::toDbDate(QDate(year + 1, 1, 1))};
        const std::vector<Read> reads{
            {QStringLiteral("SELECT * FROM tblIncomeBoarding WHERE LocationID = ? AND DatePaid >= ? AND DatePaid < ? "
                            "AND AmountPaid <> 0 ORDER BY PaymentID"), range},
            {QStringLiteral("SELECT * FROM tblExpenseMonthly WHERE LocationID = ? AND DatePaid >= ? AND DatePaid < ? "
                            "ORDER BY ExpenseID"), range}};
        const char* formats[] = {"IIF", "QIF", "CSV", "text"};
        for (int format = 0; format < 4; ++format)
            measure(QStringLiteral("Export: a year of one location (%1)").arg(QLatin1String(formats[format])),
                    [&] {
                        exportOnce(OpenMode::MainIncome, location, year, format);
                        exportOnce(OpenMode::Expenses, location, year, format);
                    },
                    reads, [&] { return !main_.windows().isLoaded(WindowKey::ExportSettings); });
    }

    // The locations, and the location's expenses of the month with their sums.
    static std::vector<Read> expenseMonthReads(const QVariant& location, const QDate& today)
    {
        const QDate first(today.year(), today.month(), 1);
        const QVariantList month{location, db::toDbDate(first), db::toDbDate(first.addMonths(1).addDays(-1))};
        return {{QStringLiteral("SELECT LocationID FROM tblLocation ORDER BY Priority ASC, LocationID ASC")},
                {QStringLiteral("SELECT * FROM tblLocation WHERE LocationID = ?"), {location}},
                {QStringLiteral("SELECT * FROM tblExpenseMisc WHERE LocationID = ? AND ExpDate BETWEEN ? AND ? "
                                "ORDER BY ExpDate DESC"), month},
                {QStringLiteral("SELECT * FROM tblExpenseMonthly WHERE LocationID = ? AND DatePaid BETWEEN ? AND ? "
                                "ORDER BY DatePaid DESC"), month},
                {QStringLiteral("SELECT SUM(Expense) FROM tblExpenseMisc WHERE LocationID = ? "
                                "AND ExpDate BETWEEN ? AND ?"), month},
                {QStringLiteral("SELECT SUM(AmountPaid) FROM tblExpenseMonthly WHERE LocationID = ? "
                                "AND DatePaid BETWEEN ? AND ?"), month}};
    }

    // The location's other income and horse sales of the month, newest first.
    static std::vector<Read> otherIncomeReads(const QVariant& location, const QString& period)
    {
        return {{QStringLiteral("SELECT * FROM tblBreedingIncome WHERE LocationID = ? AND BreedingIncomeID = ? "
                                "ORDER BY PaidDate DESC"), {location, period}},
                {QStringLiteral("SELECT * FROM tblBreedingSales WHERE LocationID = ? AND IncomeID = ? "
                                "ORDER BY SaleDate DESC"), {location, period}}};
    }

    // The month's three totals and the location's owner accounts.
    std::vector<Read> incomeMonthReads(const QVariant& location, const QString& period) const
    {
        return {{QStringLiteral("SELECT LocationID FROM tblLocation ORDER BY Priority ASC, LocationID ASC")},
                {QStringLiteral("SELECT * FROM tblLocation WHERE LocationID = ?"), {location}},
                {QStringLiteral("SELECT SUM(AmountPaid) FROM tblIncomeBoarding WHERE LocationID = ? AND FeeID = ?"),
                 {location, period}},
                {QStringLiteral("SELECT SUM(SoldFor) FROM tblBreedingSales WHERE LocationID = ? AND IncomeID = ?"),
                 {location, period}},
                {QStringLiteral("SELECT SUM(AmountRecieved) FROM tblBreedingIncome WHERE LocationID = ? "
                                "AND BreedingIncomeID = ?"),
                 {location, period}},
                {QStringLiteral("SELECT tblMultiOwner.OwnerID FROM tblLocation JOIN tblHorseInfo "
                                "ON tblHorseInfo.LocationID = tblLocation.LocationName JOIN tblMultiOwner "
                                "ON tblMultiOwner.HorseID = tblHorseInfo.HorseID WHERE tblLocation.LocationID = ?"),
                 {location}},
                {QStringLiteral("SELECT \"2\" FROM ZZZ WHERE \"1\" = ? AND \"3\" = ?"),
                 {period, location.toString()}}};
    }

    // The owner's balance over every month, and the month's invoices and payments.
    static std::vector<Read> ownerAccountReads(const QVariant& location, const QString& period, const QString& owner)
    {
        return {{QStringLiteral("SELECT SUM(AmountPaid) FROM tblIncomeBoarding WHERE OwnerID = ? AND LocationID = ?"),
                 {owner, location}},
                {QStringLiteral("SELECT SUM(FeeAmount) FROM tblIncomeFee WHERE OwnerID = ? AND LocationID = ? "
                                "AND FeeAmount > 0 AND CAST(FeeID AS INTEGER) IN (SELECT ID FROM ZZZ WHERE \"2\" = ?)"),
                 {owner, location, owner}},
                {QStringLiteral("SELECT ID, \"4\" FROM ZZZ WHERE \"1\" = ? AND \"2\" = ? AND \"3\" = ?"),
                 {period, owner, location.toString()}},
                {QStringLiteral("SELECT PaymentID, DatePaid, AmountPaid FROM tblIncomeBoarding WHERE OwnerID = ? "
                                "AND FeeID = ? AND LocationID = ? AND AmountPaid <> 0"),
                 {owner, period, location}}};
    }

    // Opens on the default location, then chooses the owner with the most
    // invoices there on the billing tab.
    void incomeWindow(const QVariant& location)
    {
        const QDate today = main_.services().clock.today();
        const QString period = billing::MonthOfYear::of(today).periodText();
        measure(QStringLiteral("Income window"), [&] { main_.windows().show(WindowKey::Income); },
                incomeMonthReads(location, period), [&] { return main_.windows().isLoaded(WindowKey::Income); });
        Form* income = main_.windows().find(WindowKey::Income);
        if (income)
            measure(QStringLiteral("Income window: other income tab"),
                    [&] { income->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2); },
                    otherIncomeReads(location, period));
        const QString owner = firstValue(QStringLiteral("SELECT \"2\" FROM ZZZ WHERE \"3\" = ? GROUP BY \"2\" "
                                                         "ORDER BY COUNT(*) DESC, \"2\" LIMIT 1"),
                                          {location.toString()})
                                  .toString();
        if (income && !owner.isEmpty()) {
            income->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
            settle();
            auto* owners = income->findChild<QListWidget*>(QStringLiteral("dblistOwners"));
            const QList<QListWidgetItem*> found = owners->findItems(owner, Qt::MatchExactly);
            measure(QStringLiteral("Income window: owner account"),
                    [&] { owners->setCurrentItem(found.value(0)); }, ownerAccountReads(location, period, owner),
                    [&] { return !found.isEmpty(); });
            invoiceEditor(income, location);
        }
        main_.windows().unload(WindowKey::Income);
        settle();
    }

    // What a new invoice of the owner reads: the boarding shares at the
    // location and the seven kinds of billable records.
    static std::vector<Read> newInvoiceReads(const QVariant& location, const QString& owner)
    {
        std::vector<Read> reads{
            {QStringLiteral("SELECT tblHorseInfo.HorseName, tblHorseInfo.BoardingFee, tblMultiOwner.Percent "
                            "FROM (tblHorseInfo INNER JOIN tblMultiOwner ON tblHorseInfo.HorseID = tblMultiOwner.HorseID) "
                            "INNER JOIN tblLocation ON tblHorseInfo.LocationID = tblLocation.LocationName "
                            "WHERE tblMultiOwner.OwnerID = ? AND tblLocation.LocationID = ?"),
             {owner, location}}};
        for (const char* table : {"tblDetailedTrainingLog", "tblVaccination", "tblWorming", "tblHoofCare",
                                  "tblLegWatch", "tblGeneralHealth", "tblCoggins"})
            reads.push_back({QStringLiteral("SELECT t.* FROM %1 AS t JOIN tblMultiOwner AS m ON m.HorseID = t.HorseID "
                                            "WHERE t.Notes LIKE '%Billable%' AND m.OwnerID = ?")
                                 .arg(QLatin1String(table)),
                             {owner}});
        return reads;
    }

    // Takes the invoice back out of the farm, its care billable again, so
    // that the next run finds the farm as it was.
    static void forgetInvoice(qint64 id, const QString& owner)
    {
        db::Transaction transaction;
        billing::unbillInvoice(int(billing::invoiceNumber(id)));
        db::run(QStringLiteral("DELETE FROM tblIncomeFee WHERE FeeID = ?"), {QString::number(id)});
        db::run(QStringLiteral("DELETE FROM ZZZ WHERE ID = ?"), {id});
        db::run(QStringLiteral("DELETE FROM tblIncomeBoarding WHERE OwnerID = ? AND AmountPaid = 0"), {owner});
        transaction.commit();
    }

    // The owner with thirty lines on a new invoice: the editor opening on a
    // new invoice, and a new invoice with its billable care, saved.
    void invoiceEditor(Form* income, const QVariant& location)
    {
        const QString owner = QStringLiteral("Billed Owner");
        auto* owners = income->findChild<QListWidget*>(QStringLiteral("dblistOwners"));
        const QList<QListWidgetItem*> found = owners->findItems(owner, Qt::MatchExactly);
        if (found.isEmpty())
            return;
        owners->setCurrentItem(found.first());
        settle();
        const auto editorOpen = [this] { return main_.windows().isLoaded(WindowKey::CreateBill); };
        measure(QStringLiteral("Invoice editor: open"), [&] { clickButton(income, QStringLiteral("cmdCreateBill(0)")); },
                {newInvoiceReads(location, owner).front()}, editorOpen);
        // Deleted at once: the dialogs answer Yes.
        clickButton(main_.windows().find(WindowKey::CreateBill), QStringLiteral("cmdCancel"));
        settle();
        qint64 id = 0;
        measure(QStringLiteral("Invoice: create 30 lines and save"),
                [&] {
                    clickButton(income, QStringLiteral("cmdCreateBill(0)"));
                    Form* editor = main_.windows().find(WindowKey::CreateBill);
                    id = firstValue(QStringLiteral("SELECT MAX(ID) FROM ZZZ")).toLongLong();
                    clickButton(editor, QStringLiteral("cmdBillable"));
                    clickButton(editor, QStringLiteral("cmdCreate"));
                },
                newInvoiceReads(location, owner), [&] {
                    return !editorOpen()
                        && firstValue(QStringLiteral("SELECT COUNT(*) FROM tblIncomeFee WHERE FeeID = ?"),
                                      {QString::number(id)}).toInt() == 30;
                });
        if (id)
            forgetInvoice(id, owner);
    }

    std::vector<Read> horseRow(const QVariant& horseId) const
    {
        return {{QStringLiteral("SELECT * FROM tblHorseInfo WHERE HorseID = ?"), {horseId}},
                {QStringLiteral("SELECT OwnerID, Percent FROM tblMultiOwner WHERE HorseID = ?"), {horseId}}};
    }

    // The window's first entry, where it opens before it finds the horse.
    static std::vector<Read> withFirstEntry(std::vector<Read> reads)
    {
        reads.push_back({QStringLiteral(
            "SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName, tblHorseInfo.OwnerName, tblMultiOwner.rowid, "
            "tblMultiOwner.OwnerID FROM tblHorseInfo CROSS JOIN tblMultiOwner "
            "ON tblMultiOwner.HorseID = tblHorseInfo.HorseID "
            "ORDER BY tblHorseInfo.HorseName ASC, tblHorseInfo.HorseID, tblMultiOwner.rowid LIMIT 1")});
        return reads;
    }

    void horseWindow()
    {
        const auto horse = [this] { return main_.windows().find<HorseWindow>(); };
        measure(QStringLiteral("Horse window: open"),
             [&] { clickButton(page_, QStringLiteral("cmdshow(%1)").arg(StartPage::EditHorseInfo)); },
             withFirstEntry(horseRow(heavyHorse_)), [&] { return horse() != nullptr; });
        if (!horse())
            return;
        const QVariant nextHorse = firstValue(QStringLiteral("SELECT HorseID FROM tblHorseInfo ORDER BY HorseName LIMIT 1 OFFSET 1"));
        measure(QStringLiteral("Horse window: Next"), [&] { clickButton(horse(), QStringLiteral("cmdNext")); },
             horseRow(nextHorse));
        measure(QStringLiteral("Horse window: Save one field"),
             [&] {
                 horse()->findChild<QLineEdit*>(QStringLiteral("Text13"))->setText(QString::number(++weight_) + " lb");
                 clickButton(horse(), QStringLiteral("cmdSave"));
             },
             {{QStringLiteral("UPDATE tblHorseInfo SET Weight = ? WHERE HorseID = ?"), {"1000 lb", nextHorse}}});
        pedigree(nextHorse);
        main_.windows().unload(WindowKey::Horse);
        settle();
    }

    void pedigree(const QVariant& horseId)
    {
        const std::vector<Read> row{{QStringLiteral("SELECT * FROM tblPedigree WHERE HorseID = ?"), {horseId}}};
        measure(QStringLiteral("Pedigree window: open"),
             [&] { clickButton(main_.windows().find<HorseWindow>(), QStringLiteral("cmdPedegree")); }, row,
             [&] { return main_.windows().isLoaded(WindowKey::Pedigree); });
        Form* pedigree = main_.windows().find(WindowKey::Pedigree);
        if (!pedigree)
            return;
        measure(QStringLiteral("Pedigree window: print preview"),
             [&] {
                 clickButton(pedigree, QStringLiteral("cmdPrint"));
                 reportsShown();
             },
             row, [] { return !reportPreviews().isEmpty(); });
        closeReportPreviews();
        main_.windows().unload(WindowKey::Pedigree);
        settle();
    }

    // Lines of the manager's lists, each horse once, the heavy horse left
    // out, that the test takes, up to `most`: their positions in the lists
    // and their shares.
    std::pair<QList<int>, QList<horsereports::ShareLine>>
    pickHorses(int most, const std::function<bool(const horsereports::ShareLine&)>& takes) const
    {
        QList<int> rows;
        QList<horsereports::ShareLine> lines;
        QSet<int> horses;
        const QList<horsereports::ShareLine> all = horsereports::readShareLines();
        for (int row = 0; row < all.size() && rows.size() < most; ++row) {
            if (all[row].horseId == heavyHorse_.toInt() || horses.contains(all[row].horseId) || !takes(all[row]))
                continue;
            horses.insert(all[row].horseId);
            rows << row;
            lines << all[row];
        }
        return {rows, lines};
    }
    std::pair<QList<int>, QList<horsereports::ShareLine>> twentyHorses() const
    {
        return pickHorses(20, [](const horsereports::ShareLine&) { return true; });
    }

    // Picks the lines and the last year in the manager's tab, then times
    // its "View Report" to the report's first page.
    void horseReport(const QString& step, int tab, const QString& list, const QString& allDates, const QString& start,
                     const std::function<void(Form*)>& view, const std::vector<Read>& reads, const QList<int>& rows)
    {
        main_.windows().show(WindowKey::HorseReports);
        Form* manager = main_.windows().find(WindowKey::HorseReports);
        if (!manager)
            return;
        manager->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(tab);
        if (!allDates.isEmpty()) {
            manager->findChild<QCheckBox*>(allDates)->setChecked(false);
            manager->findChild<QDateEdit*>(start)->setDate(QDate::currentDate().addYears(-1));
        }
        auto* lines = manager->findChild<QListView*>(list);
        for (int row : rows)
            lines->selectionModel()->setCurrentIndex(lines->model()->index(row, 0), QItemSelectionModel::Select);
        settle();
        measure(step,
                [&] {
                    view(manager);
                    reportsShown();
                },
                reads, [] { return !reportPreviews().isEmpty() && reportPreviews().first()->report(); });
        closeReportPreviews();
        main_.windows().unload(WindowKey::HorseReports);
        settle();
    }

    void horseReports()
    {
        const auto [rows, lines] = twentyHorses();
        const horsereports::DateRange lastYear{false, QDate::currentDate().addYears(-1), QDate::currentDate()};
        const reports::ReportQuery vaccinations =
            horsereports::generalQuery(horsereports::GeneralReport::Vaccinations, lines, lastYear);
        horseReport(QStringLiteral("Vaccination report: twenty horses, one year"), 0, QStringLiteral("lstHorse"),
                    QStringLiteral("chkAllDates"), QStringLiteral("dateStart"),
                    [](Form* manager) {
                        manager->findChild<QRadioButton*>(QStringLiteral("optVaccin"))->click();
                        clickButton(manager, QStringLiteral("cmdGenView"));
                    },
                    {{vaccinations.sql, vaccinations.values}}, rows);
        std::vector<Read> expenses;
        for (const reports::ReportQuery& query : horsereports::expenseQueries(lines, lastYear))
            expenses.push_back({query.sql, query.values});
        horseReport(QStringLiteral("Horse expense report: twenty horses, one year"), 1, QStringLiteral("lstExp"),
                    QStringLiteral("chkExpAllDates"), QStringLiteral("dateExpStart"),
                    [](Form* manager) { clickButton(manager, QStringLiteral("cmdExpView")); }, expenses, rows);
        stableReports(lastYear);
    }

    void stableReports(const horsereports::DateRange& lastYear)
    {
        const QSet<int> fed = [] {
            QSet<int> horses;
            QSqlQuery rows = db::run(QStringLiteral("SELECT DISTINCT HorseID FROM tblFeedingHorse"));
            while (rows.next())
                horses.insert(rows.value(0).toInt());
            return horses;
        }();
        const auto [cardRows, cardLines] = pickHorses(20, [&](const horsereports::ShareLine& line) { return fed.contains(line.horseId); });
        std::vector<Read> cards;
        for (const horsereports::ShareLine& line : cardLines) {
            const QVariant start = horsereports::latestStartDate(line.horseId);
            const reports::ReportQuery card = horsereports::stallCardQuery(line, start);
            cards.push_back({QStringLiteral("SELECT MAX(Start_Date) FROM tblFeedingHorse WHERE HorseID = ?"), {line.horseId}});
            cards.push_back({card.sql, card.values});
        }
        horseReport(QStringLiteral("Stall cards: twenty horses"), 5, QStringLiteral("lstStall"), {}, {},
                    [](Form* manager) { clickButton(manager, QStringLiteral("cmdStallView")); }, cards, cardRows);

        const auto [studRows, stallions] = pickHorses(
            int(horsereports::readShareLines().size()),
            [](const horsereports::ShareLine& line) { return line.sex == QLatin1String("Stallion"); });
        const reports::ReportQuery bookings =
            horsereports::breedingQuery(horsereports::BreedingReport::Bookings, stallions, lastYear);
        horseReport(QStringLiteral("Stud bookings: all stallions, one year"), 3, QStringLiteral("lstStud"),
                    QStringLiteral("chkStudAllDates"), QStringLiteral("dateStudStart"),
                    [](Form* manager) {
                        manager->findChild<QRadioButton*>(QStringLiteral("optBooking"))->click();
                        clickButton(manager, QStringLiteral("cmdStudView"));
                    },
                    {{bookings.sql, bookings.values}}, studRows);
    }

    // Chooses the report, the first location and the dates in the facility
    // report manager's tab, then times its "View Report" to the first page.
    void facilityReport(const QString& step, int tab, const QString& option, facilityreports::Report report,
                        const QDate& start, const QDate& end)
    {
        main_.windows().show(WindowKey::FacilityReports);
        Form* manager = main_.windows().find(WindowKey::FacilityReports);
        if (!manager)
            return;
        const QString tabName = tab == 1 ? QStringLiteral("Exp") : QStringLiteral("Inc");
        manager->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(tab);
        manager->findChild<QRadioButton*>(option)->click();
        manager->findChild<QCheckBox*>(QStringLiteral("chk%1AllDates").arg(tabName))->setChecked(false);
        manager->findChild<QDateEdit*>(tab == 1 ? QStringLiteral("dateExpStart") : QStringLiteral("dateIncStart"))
            ->setDate(start);
        manager->findChild<QDateEdit*>(tab == 1 ? QStringLiteral("DateExpEnd") : QStringLiteral("dateIncEnd"))
            ->setDate(end);
        auto* locations = manager->findChild<QListWidget*>(tab == 1 ? QStringLiteral("lstExp") : QStringLiteral("lstIncome"));
        locations->setCurrentRow(0);
        settle();
        std::vector<Read> reads;
        for (const reports::ReportQuery& query : facilityreports::reportQueries(report, {1}, {false, start, end}))
            reads.push_back({query.sql, query.values});
        measure(step,
                [&] {
                    clickButton(manager, QStringLiteral("cmd%1View").arg(tabName));
                    reportsShown();
                },
                reads, [] { return !reportPreviews().isEmpty() && reportPreviews().first()->report(); });
        closeReportPreviews();
        main_.windows().unload(WindowKey::FacilityReports);
        settle();
    }

    // Finds the invoice of thirty lines with the income window's search,
    // then times its statement to the first page.
    void statement()
    {
        const QVariant invoice = firstValue(QStringLiteral("SELECT MAX(ID) FROM ZZZ"));
        main_.windows().show(WindowKey::Income);
        Form* income = main_.windows().find(WindowKey::Income);
        if (!income || invoice.isNull())
            return;
        income->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        static_cast<bench::SilentDialogs&>(main_.services().dialogs).inputText =
            QString::number(billing::invoiceNumber(invoice.toLongLong()));
        clickButton(income, QStringLiteral("cmdCreateBill(3)"));
        settle();
        measure(QStringLiteral("Statement: Print to preview"),
                [&] {
                    clickButton(income, QStringLiteral("cmdCreateBill(2)"));
                    reportsShown();
                },
                {{QStringLiteral("SELECT * FROM tblIncomeFee WHERE FeeID = ?"), {invoice.toString()}}},
                [] { return !reportPreviews().isEmpty() && reportPreviews().first()->report(); });
        closeReportPreviews();
        main_.windows().unload(WindowKey::Income);
        settle();
    }

    void moneyReports()
    {
        statement();
        facilityReport(QStringLiteral("Facility expense report: one location, one year"), 1, QStringLiteral("optAll"),
                       facilityreports::Report::AllExpenses, QDate(2026, 1, 1), QDate(2026, 12, 31));
        facilityReport(QStringLiteral("Billing System Payments: one location, one month"), 2,
                       QStringLiteral("optBoardInc"), facilityreports::Report::BoardingPayments, QDate(2026, 10, 1),
                       QDate(2026, 10, 31));
    }

    void longReport(const QString& step, int rows)
    {
        QFile view(QDir(main_.services().appFolder).filePath(BenchReport));
        if (view.open(QIODevice::WriteOnly))
            view.write("{{! rptHorseExp }}<p>{{count}} vaccinations</p>");
        view.close();
        const reports::ReportCatalogue catalogue = benchCatalogue();
        const Read read = vaccinationRows(rows);
        measure(step,
             [&] {
                 db::Transaction transaction;
                 reports::FillReportTable({read.sql, read.values, {}}, QStringLiteral("rptHorseExp"), true,
                                          main_.services().dialogs);
                 transaction.commit();
                 reports::RunReport(BenchReport, main_.services(), &main_, catalogue);
                 reportsShown();
             },
             {read}, [] { return !reportPreviews().isEmpty() && reportPreviews().first()->report(); });
        closeReportPreviews();
    }

    MainWindow& main_;
    Results& results_;
    StartPage* page_ = nullptr;
    QVariant heavyHorse_;
    QString owner_;
    int weight_ = 1000;
};

void runOnce(const QString& folder, Results& results)
{
    bench::SilentDialogs dialogs;
    bench::SilentShell shell;
    SystemClock clock;
    AppState state;
    Services services{dialogs, shell, clock, state, folder};
    dialogs.savePath = QDir::temp().filePath(QStringLiteral("farm-bench-export"));
    errorboundary::setFallbackDialogs(&dialogs);
    {
        MainWindow main(services);
        registerWindows(main.windows());
        main.show();
        Run(main, results).all();
    }
    settle();
    db::close();
    QFile::remove(dialogs.savePath);
    errorboundary::setFallbackDialogs(nullptr);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: farm-bench <farm folder> [runs]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 5;
    Results results;
    for (int i = 0; i < runs; ++i)
        runOnce(folder, results);
    results.print(folder, runs);
    return 0;
}
