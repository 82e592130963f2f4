// Times what a user waits for on a farm folder, and beside each figure the
// time SQLite itself takes to read the rows that step shows:
//   farm-bench <farm folder> [runs, 5 when not given]
// Each run starts the main program afresh on the folder, with dialogs that
// answer at once. Prints a Markdown table: median and minimum of the runs,
// SQLite's median, their ratio, and the peak memory of the process.

#include "BenchArguments.h"
#include "BenchRun.h"
#include "BenchSubjects.h"

#include "app/WindowCatalogue.h"
#include "common/Services.h"
#include "gui/Application.h"
#include "gui/ErrorBoundary.h"
#include "gui/Form.h"
#include "gui/RecordGrid.h"
#include "main_window/ui/MainWindow.h"
#include "platform/AppFolder.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "widgets/ReportPreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace bench {

namespace {

// How long a report may take to build before the step gives up on it.
constexpr int ReportWaitMs = 60000;

} // namespace

// The figures of every step, in the order the steps first ran.
class Results {
public:
    void add(const QString& step, double programMs, double sqliteMs)
    {
        listed(step).program.push_back(programMs);
        samples_[step].sqlite.push_back(sqliteMs);
        // The step that raised the process's peak memory last.
        const double peak = peakMemoryMegabytes();
        if (peak > peak_) {
            peak_ = peak;
            peakStep_ = step;
        }
        if (qEnvironmentVariableIsSet("BENCH_TRACE_MEMORY"))
            std::fprintf(stderr, "%s: peak %.0f MB, now %.0f MB\n", qPrintable(step), peak, currentMemoryMegabytes());
    }
    // The step was not timed: its row shows "-", and why is said once.
    void skip(const QString& step, const QString& why)
    {
        listed(step);
        if (!skipped_.contains(step))
            std::fprintf(stderr, "farm-bench: not timed: %s: %s\n", qPrintable(step), qPrintable(why));
        skipped_.insert(step);
    }
    void print(const QString& folder, int runs) const;

private:
    Samples& listed(const QString& step)
    {
        if (!samples_.count(step))
            order_.push_back(step);
        return samples_[step];
    }

    std::vector<QString> order_;
    std::map<QString, Samples> samples_;
    QSet<QString> skipped_;
    double peak_ = 0;
    QString peakStep_;
};

void Results::print(const QString& folder, int runs) const
{
    std::printf("\nFarm %s, %d runs\n\n", qPrintable(folder), runs);
    std::printf("| Step | median ms | min ms | SQLite ms | ratio |\n|---|---:|---:|---:|---:|\n");
    for (const QString& step : order_) {
        const Samples& s = samples_.at(step);
        if (s.program.empty()) {
            std::printf("| %s | - | - | - | - |\n", qPrintable(step));
            continue;
        }
        const double program = median(s.program);
        const double sqlite = median(s.sqlite);
        std::printf("| %s | %.2f | %.2f | ", qPrintable(step), program, minimum(s.program));
        if (sqlite > 0)
            std::printf("%.3f | %.1f |\n", sqlite, program / sqlite);
        else
            std::printf("- | - |\n");
    }
    std::printf("\nPeak memory: %.0f MB (reached in: %s)\n", peakMemoryMegabytes(),
                peakStep_.isEmpty() ? "start-up" : qPrintable(peakStep_));
}

QVariant firstValue(const QString& sql, const QVariantList& values)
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
    // A window the benchmark closed from here, outside any event, is deleted
    // only when asked: the program's own event loop deletes the windows a
    // user closes as soon as the click's work is done, and then does what
    // their deletion left to do.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void clickButton(QWidget* window, const QString& name)
{
    if (auto* button = window ? window->findChild<QAbstractButton*>(name) : nullptr)
        button->click();
}

std::vector<Read> gridReads(QWidget* window, const QStringList& grids)
{
    std::vector<Read> reads;
    for (const QString& name : grids)
        if (auto* grid = window ? window->findChild<RecordGrid*>(name) : nullptr) {
            const auto [sql, values] = grid->records().firstPageSql();
            reads.push_back({sql, values});
        }
    return reads;
}

QList<reports::ReportPreview*> reportPreviews()
{
    QList<reports::ReportPreview*> previews;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<reports::ReportPreview*>(widget))
            previews << preview;
    return previews;
}

bool reportsShown()
{
    QList<QPointer<reports::ReportPreview>> previews;
    for (reports::ReportPreview* preview : reportPreviews())
        previews << preview;
    const auto built = [&] {
        return std::all_of(previews.begin(), previews.end(), [](const auto& p) { return !p || p->report(); });
    };
    // The previews build on threads of their own: this one sleeps until
    // each has built its report or closed, a minute at most.
    if (!built()) {
        QEventLoop loop;
        const auto quitWhenBuilt = [&] {
            if (built())
                loop.quit();
        };
        for (const auto& preview : std::as_const(previews)) {
            QObject::connect(preview, &reports::ReportPreview::built, &loop, quitWhenBuilt);
            QObject::connect(preview, &QObject::destroyed, &loop, quitWhenBuilt);
        }
        QTimer::singleShot(ReportWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
        if (!built())
            std::fprintf(stderr, "farm-bench: a report was not built within %d s\n", ReportWaitMs / 1000);
    }
    settle();
    return !previews.isEmpty()
           && std::all_of(previews.begin(), previews.end(), [](const auto& p) { return p && p->report(); });
}

void closeReportPreviews()
{
    for (reports::ReportPreview* preview : reportPreviews())
        preview->close();
    settle();
}

void Run::all()
{
    if (!startUp())
        return;
    if (!found_) {
        found_ = Subjects::find(main_.services().clock.today());
        found_->describe();
    }
    chooseOwnerAndHorse();
    openWindowsOnTheHorse();
    openFarmWindows();
    exportYear();
    horseWindow();
    horseReports();
    moneyReports();
    longReport(QStringLiteral("Report of 2,000 rows: click to first page"), 2000);
    longReport(QStringLiteral("Report of 20,000 rows: click to first page"), 20000);
}

bool Run::lacks(bool missing, const QStringList& steps, const QString& why)
{
    if (missing)
        for (const QString& step : steps)
            results_.skip(step, why);
    return missing;
}

// Times the step; a step whose window did not come up is not timed.
void Run::measure(const QString& step, const std::function<void()>& action, const std::vector<Read>& reads,
                  const std::function<bool()>& cameUp, const LaterReads& later)
{
    const double programMs = millisecondsOf([&] { action(); settle(); });
    if (!cameUp()) {
        results_.skip(step, QStringLiteral("its window did not come up"));
        return;
    }
    std::vector<Read> all = reads;
    if (later)
        for (Read& read : later())
            all.push_back(std::move(read));
    // A step that shows no rows has no SQLite figure beside it.
    results_.add(step, programMs, all.empty() ? 0 : yardstick_.milliseconds(all));
}

// Times the click to the report's first page, then closes its preview.
void Run::measureReport(const QString& step, const std::function<void()>& view, const std::vector<Read>& reads)
{
    bool shown = false;
    measure(
        step,
        [&] {
            view();
            shown = reportsShown();
        },
        reads, [&] { return shown; });
    closeReportPreviews();
}

// Opens the window, times it beside the reads and those of its grids of
// those names, and closes it again.
void Run::openAndClose(const QString& step, WindowKey key, const std::vector<Read>& reads, const QStringList& grids)
{
    measure(
        step, [&] { main_.windows().show(key); }, reads, [&] { return main_.windows().isLoaded(key); },
        [&] { return gridReads(main_.windows().find(key), grids); });
    main_.windows().unload(key);
    settle();
}

namespace {

void runOnce(const QString& folder, Results& results, std::optional<Subjects>& subjects)
{
    SilentDialogs dialogs;
    SilentShell shell;
    SystemClock clock;
    AppState state;
    Services services{dialogs, shell, clock, state, folder};
    dialogs.savePath = QDir::temp().filePath(QStringLiteral("farm-bench-export"));
    errorboundary::setFallbackDialogs(&dialogs);
    {
        MainWindow main(services);
        registerWindows(main.windows());
        main.show();
        Run(main, results, subjects).all();
    }
    settle();
    db::close();
    QFile::remove(dialogs.savePath);
    errorboundary::setFallbackDialogs(nullptr);
}

} // namespace

} // namespace bench

namespace {

const char* const Usage = "farm-bench <farm folder> [runs, 5 when not given]";

} // namespace

int main(int argc, char* argv[])
{
    const bench::CommandLine line = bench::readCommandLine(argc, argv, Usage, 1, 2);
    if (line.exitCode)
        return *line.exitCode;
    const QString folder = line.arguments.at(0);
    if (!QFileInfo::exists(appfolder::databasePath(folder)))
        return bench::refuse(QStringLiteral("Not a farm folder (it holds no data base): %1").arg(folder), Usage);
    const std::optional<int> runs = bench::runsOf(line, 1, Usage);
    if (!runs)
        return bench::RefusedExitCode;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    bench::Results results;
    std::optional<bench::Subjects> subjects;
    for (int i = 0; i < *runs; ++i)
        bench::runOnce(folder, results, subjects);
    results.print(folder, *runs);
    return 0;
}
