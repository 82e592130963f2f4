// Times what a user waits for on a farm folder, and beside each figure the
// time SQLite itself takes to read the rows that step shows:
//   farm-bench <farm folder> [runs, 5 when not given]
// Each run starts the main program afresh on the folder, with dialogs that
// answer at once. Prints a Markdown table: median and minimum of the runs,
// SQLite's median, their ratio, and the peak memory of the process.

#include "BenchRun.h"

#include "app/WindowCatalogue.h"
#include "common/Services.h"
#include "gui/Application.h"
#include "gui/ErrorBoundary.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "widgets/ReportPreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace bench {

// The figures of every step, in the order the steps first ran.
class Results {
public:
    void add(const QString& step, double programMs, double sqliteMs)
    {
        if (!samples_.count(step))
            order_.push_back(step);
        samples_[step].program.push_back(programMs);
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
    void print(const QString& folder, int runs) const;

private:
    std::vector<QString> order_;
    std::map<QString, Samples> samples_;
    double peak_ = 0;
    QString peakStep_;
};

void Results::print(const QString& folder, int runs) const
{
    std::printf("\nFarm %s, %d runs\n\n", qPrintable(folder), runs);
    std::printf("| Step | median ms | min ms | SQLite ms | ratio |\n|---|---:|---:|---:|---:|\n");
    for (const QString& step : order_) {
        const Samples& s = samples_.at(step);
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

bool firstReportShown()
{
    return !reportPreviews().isEmpty() && reportPreviews().first()->report();
}

void closeReportPreviews()
{
    for (reports::ReportPreview* preview : reportPreviews())
        preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

void Run::all()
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

// Times the step; a step whose window did not come up is left out.
void Run::measure(const QString& step, const std::function<void()>& action, const std::vector<Read>& reads,
                  const std::function<bool()>& cameUp)
{
    const double programMs = millisecondsOf([&] { action(); settle(); });
    // A step that shows no rows has no SQLite figure beside it.
    if (cameUp())
        results_.add(step, programMs, reads.empty() ? 0 : sqliteMilliseconds(reads));
}

// Times the click to the report's first page, then closes its preview.
void Run::measureReport(const QString& step, const std::function<void()>& view, const std::vector<Read>& reads)
{
    measure(step,
            [&] {
                view();
                reportsShown();
            },
            reads, firstReportShown);
    closeReportPreviews();
}

// Opens the window, times it beside the reads, and closes it again.
void Run::openAndClose(const QString& step, WindowKey key, const std::vector<Read>& reads)
{
    measure(step, [&] { main_.windows().show(key); }, reads, [&] { return main_.windows().isLoaded(key); });
    main_.windows().unload(key);
    settle();
}

namespace {

void runOnce(const QString& folder, Results& results)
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
        Run(main, results).all();
    }
    settle();
    db::close();
    QFile::remove(dialogs.savePath);
    errorboundary::setFallbackDialogs(nullptr);
}

} // namespace

} // namespace bench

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
    bench::Results results;
    for (int i = 0; i < runs; ++i)
        bench::runOnce(folder, results);
    results.print(folder, runs);
    return 0;
}
