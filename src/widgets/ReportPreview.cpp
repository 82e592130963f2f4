/*
 * Previews a report in a dialog that deletes itself on close: the report is laid out on a worker
 * thread, a progress bar appears if that takes long, and the finished pages can be stepped
 * through, printed or saved as PDF. build starts the thread, whose layout callback stores the
 * percent done and stops early once stop_ is set. QThread::finished brings buildEnded onto the GUI
 * thread, which joins the thread and either reports the failure and closes or takes the report and
 * enables the buttons. build may run once, after the constructor has made the window.
 */
#include "widgets/ReportPreview.h"

#include "common/Services.h"
#include "reports/ReportError.h"
#include "widgets/PageView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace reports {

namespace {

// The bar appears only for builds still running after half a second.
constexpr int ProgressDelayMs = 500;

QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(name);
    // Not auto-default, so Return does not press whichever button has focus.
    made->setAutoDefault(false);
    return made;
}

} // namespace

void reportFailure(Services& services, const QString& report, const QString& detail)
{
    services.dialogs.message(QStringLiteral("The report \"%1\" could not be made:\r\n%2").arg(report, detail),
                             dialogs::Buttons::Ok, dialogs::Icon::Critical, QStringLiteral("Report"));
}

void reportNotMade(Services& services, const QString& report, const QString& detail)
{
    reportFailure(services, report, detail + QStringLiteral("\r\nNothing was changed; the window is kept as it was."));
}

ReportPreview::ReportPreview(const ReportEntry& entry, ReportParameters parameters, Services& services,
                             QWidget* parent)
    : QDialog(parent), parameters_(std::move(parameters)), services_(services), name_(entry.file)
{
    setObjectName(QStringLiteral("reportPreview"));
    // Closing deletes the dialog, so the destructor's stopBuild is what ends a build still
    // running.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(entry.title.isEmpty() ? name_ : entry.title);
    buildWindow();
}

ReportPreview::~ReportPreview()
{
    // Joins the worker before the members it writes, built_ and failure_, are destroyed.
    stopBuild();
#ifdef __GLIBC__
    // A long report's rows and pages are freed in many small pieces, which
    // the allocator keeps unless asked to give them back: once the window
    // and all it holds are gone.
    QTimer::singleShot(0, qApp, [] { malloc_trim(0); });
#endif
}

void ReportPreview::buildWindow()
{
    printButton_ = button(this, QStringLiteral("printButton"), tr("Print..."));
    pdfButton_ = button(this, QStringLiteral("pdfButton"), tr("Save as PDF..."));
    pageButtons_ = {button(this, QStringLiteral("firstPage"), QStringLiteral("|<")),
                    button(this, QStringLiteral("previousPage"), QStringLiteral("<")),
                    button(this, QStringLiteral("nextPage"), QStringLiteral(">")),
                    button(this, QStringLiteral("lastPage"), QStringLiteral(">|"))};
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("buildProgress"));
    progress_->setRange(0, 100);
    progress_->hide();
    QPushButton* closeButton = button(this, QStringLiteral("closeButton"), tr("Close"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(printButton_);
    bar->addWidget(pdfButton_);
    bar->addSpacing(12);
    for (QPushButton* pageButton : pageButtons_)
        bar->addWidget(pageButton);
    bar->addWidget(pageLabel_);
    bar->addWidget(progress_, 1);
    bar->addStretch();
    bar->addWidget(closeButton);
    view_ = new PageView(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(view_);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll, 1);

    connect(printButton_, &QPushButton::clicked, this, &ReportPreview::print);
    connect(pdfButton_, &QPushButton::clicked, this, &ReportPreview::savePdf);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(pageButtons_[0], &QPushButton::clicked, this, [this] { showPage(0); });
    connect(pageButtons_[1], &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(pageButtons_[2], &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(pageButtons_[3], &QPushButton::clicked, this, [this] { showPage(report_ ? report_->pageCount() - 1 : 0); });
    // All stay off until buildEnded enables print and PDF and showPage sets the page buttons.
    for (QPushButton* disabled : pageButtons_ + QList<QPushButton*>{printButton_, pdfButton_})
        disabled->setEnabled(false);
    pageLabel_->setText(tr("Preparing the report..."));
    // As large as a page wants, within the screen.
    QSize size(900, 760);
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableGeometry().size());
    resize(size);
}

void ReportPreview::build(ReportSource source)
{
    Q_ASSERT(!worker_ && !report_);
    // The worker owns what it reads; it writes built_ and failure_ only
    // before it ends, and they are read only after.
    auto shared = std::make_shared<ReportSource>(std::move(source));
    // The lambda copies stop_, percent_ and watch_, so the worker works on its own copies of them.
    worker_ = QThread::create([this, shared, stop = stop_, percent = percent_, watch = watch_] {
        try {
            built_ = layOutReport(std::move(*shared), parameters_, [&](int done) {
                percent->store(done);
                if (watch.progressed)
                    watch.progressed(done);
                // Returning false once stop_ is set asks layOutReport to stop early.
                return !stop->load();
            });
        } catch (const std::exception& e) {
            failure_ = QString::fromUtf8(e.what());
        }
        if (watch.ended)
            watch.ended(!built_ && failure_.isEmpty(), percent->load());
    });
    worker_->setParent(this);
    // finished is emitted on the worker thread while this object lives on the GUI thread, so
    // buildEnded runs there as a queued call.
    connect(worker_, &QThread::finished, this, &ReportPreview::buildEnded);
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(100);
    connect(progressTimer_, &QTimer::timeout, this, &ReportPreview::updateProgress);
    QTimer::singleShot(ProgressDelayMs, this, [this] {
        // Checks the build is still running: no report taken yet and the worker not yet removed.
        if (!report_ && worker_) {
            progress_->show();
            progressTimer_->start();
        }
    });
    worker_->start();
}

void ReportPreview::updateProgress()
{
    progress_->setValue(percent_->load());
}

void ReportPreview::stopBuild()
{
    if (!worker_)
        return;
    stop_->store(true);
    // wait joins the thread before it is deleted; the reset worker_ lets a second call, as from
    // the destructor after buildEnded, return at once.
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
}

void ReportPreview::done(int result)
{
    // Signals the worker before closing, so the join in the destructor need not wait for the whole
    // layout.
    stop_->store(true);
    QDialog::done(result);
}

void ReportPreview::buildEnded()
{
    // The thread has already finished, so this only joins and deletes it; after it, built_ and
    // failure_ are no longer written.
    stopBuild();
    progressTimer_->stop();
    progress_->hide();
    if (!built_) {
        if (!failure_.isEmpty())
            reportFailure(services_, name_, failure_);
        // Without a report the dialog closes and deletes itself; with no failure text, no message
        // is shown first.
        close();
        return;
    }
    report_ = std::move(built_);
    printButton_->setEnabled(true);
    pdfButton_->setEnabled(true);
    showPage(0);
    emit built();
}

void ReportPreview::showPage(int index)
{
    if (!report_)
        return;
    // With 5 pages, 7 gives 4 and -1 gives 0; a report with no pages gives 0.
    page_ = std::clamp(index, 0, std::max(report_->pageCount() - 1, 0));
    view_->setPage(report_.get(), page_);
    // Passed one-based: page_ 0 of a 5-page report is given as 1 and 5.
    pageLabel_->setText(PageSetup::pageText(page_ + 1, report_->pageCount()));
    const bool last = page_ + 1 >= report_->pageCount();
    pageButtons_[0]->setEnabled(page_ > 0);
    pageButtons_[1]->setEnabled(page_ > 0);
    pageButtons_[2]->setEnabled(!last);
    pageButtons_[3]->setEnabled(!last);
}

void ReportPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report_->pageSetup().pageLayout());
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        report_->printOn(printer);
}

void ReportPreview::savePdf()
{
    QString name = name_;
    // "Feed.RPT" becomes "Feed.pdf" as the suggested file name.
    name.replace(QStringLiteral(".rpt"), QStringLiteral(".pdf"), Qt::CaseInsensitive);
    const QString path = services_.dialogs.saveFile(
        {tr("Save as PDF"), QStringLiteral("PDF (*.pdf)"), services_.appFolder, name});
    // An empty path leaves the report unsaved and shows nothing.
    if (path.isEmpty())
        return;
    if (!report_->writePdf(path))
        services_.dialogs.message(QStringLiteral("The report could not be saved as \"%1\".").arg(path),
                                  dialogs::Buttons::Ok, dialogs::Icon::Critical, QStringLiteral("Report"));
}

} // namespace reports
