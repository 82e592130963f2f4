#pragma once

// One run of the speed benchmark on the main program, and the helpers its
// steps drive the windows with.

#include "BenchSubjects.h"
#include "BenchSupport.h"

#include "common/NameListModel.h"
#include "common/OpenMode.h"
#include "gui/WindowKeys.h"
#include "reports/FacilityReportQueries.h"
#include "reports/HorseReportQueries.h"

#include <QList>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

class Form;
class MainWindow;
class QWidget;
class StartPage;
namespace reports { class ReportPreview; }

namespace bench {

class Results;

// The first value of the statement's first row; none when it has no row.
QVariant firstValue(const QString& sql, const QVariantList& values = {});
// Lets the program handle what is waiting: what a step leaves to do is
// part of the step.
void settle();
// Clicks the window's button of that name, when there is one.
void clickButton(QWidget* window, const QString& name);
QList<reports::ReportPreview*> reportPreviews();
// The first pages of the window's grids of those names, as they read them.
std::vector<Read> gridReads(QWidget* window, const QStringList& grids);
// Waits until every open preview shows its first page: whether one is open
// and all show their reports.
bool reportsShown();
void closeReportPreviews();

// One run of the main program on the farm, step by step.
class Run {
public:
    // The subjects are found in the farm by the first run, for all.
    Run(MainWindow& main, Results& results, std::optional<Subjects>& subjects)
        : main_(main), results_(results), found_(subjects)
    {
    }

    void all();

private:
    // Timing: FarmBench.cpp.
    const Subjects& subjects() const { return *found_; }
    // Whether the farm lacks a subject: the steps are then not timed, and
    // why is said once.
    bool lacks(bool missing, const QStringList& steps, const QString& why);
    // The reads beside a step: those known before it, and those only the
    // step's windows know (what their grids read), asked for after it.
    using LaterReads = std::function<std::vector<Read>()>;
    void measure(const QString& step, const std::function<void()>& action, const std::vector<Read>& reads,
                 const std::function<bool()>& cameUp = [] { return true; }, const LaterReads& later = {});
    void measureReport(const QString& step, const std::function<void()>& view, const std::vector<Read>& reads);
    void openAndClose(const QString& step, WindowKey key, const std::vector<Read>& reads,
                      const QStringList& grids = {});

    // The start page and the windows: BenchWindowSteps.cpp.
    bool startUp();
    void chooseOwnerAndHorse();
    std::vector<Read> ownersAndHorses(NameListModel::Order ownerOrder) const;
    // The horse's entry as the horse window reads it whole.
    Read horseEntry(const QVariant& horseId) const;
    // The owner's horses and the first one's row, as choosing the owner on
    // the start page reads them.
    std::vector<Read> ownerChosen() const;
    std::vector<Read> performanceSummaryReads() const;
    std::vector<Read> healthSummaryReads() const;
    std::vector<Read> feedingReads() const;
    void openWindowsOnTheHorse();
    void listTheMares();
    void openFarmWindows();
    void horseWindow();
    void pedigree(const QVariant& horseId);

    // Export, income, invoices and statements: BenchMoneySteps.cpp.
    void exportOnce(OpenMode kind, const QVariant& location, int year, int format);
    void exportYear();
    void incomeWindow(const QVariant& location);
    void invoiceEditor(Form* income, const QVariant& location);
    void statement();
    void moneyReports();

    // The report managers and long reports: BenchReportSteps.cpp.
    std::pair<QList<int>, QList<horsereports::ShareLine>>
    pickHorses(int most, const std::function<bool(const horsereports::ShareLine&)>& takes) const;
    std::pair<QList<int>, QList<horsereports::ShareLine>> twentyHorses(const horsereports::DateRange& range) const;
    void horseReport(const QString& step, int tab, const QString& list, const QString& allDates, const QString& start,
                     const std::function<void(Form*)>& view, const std::vector<Read>& reads, const QList<int>& rows);
    void horseReports();
    void stableReports(const horsereports::DateRange& lastYear);
    void facilityReport(const QString& step, int tab, const QString& option, facilityreports::Report report,
                        const QDate& start, const QDate& end);
    void longReport(const QString& step, int rows);

    MainWindow& main_;
    Results& results_;
    std::optional<Subjects>& found_;
    SqliteYardstick yardstick_;
    StartPage* page_ = nullptr;
    int weight_ = 1000;
};

} // namespace bench
