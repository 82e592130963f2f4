/*
 * Lays out the performance window: the owner and horse picker, a tab widget with an award summary
 * page and one PerformanceLogTab per log, and a Close button. The three log tabs and the summary
 * share one PerformanceTotalsBoxes, so a log's totals fill its tab and the summary together.
 * Choosing a horse hands it to every log tab and then reads only the tab shown; changing tabs
 * first lets the tab left write its edits. Schedule and Export store their log's mode in the
 * shared state before opening the reminder or export window.
 */
#include "health_performance/ui/PerformanceWindow.h"

#include "gui/WindowRegistry.h"
#include "health_performance/ui/CareWindowFrame.h"
#include "health_performance/ui/PerformanceLogTab.h"
#include "widgets/CarePickerBar.h"

#include <QGroupBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using performance::Log;

// totals_ is declared before the tabs, so it exists when each log tab takes a reference to it.
PerformanceWindow::PerformanceWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Horse Performance")),
      picker_(new CarePickerBar(*this, carepicker::OwnerOrder::AsStored)), tabs_(new QTabWidget(this)),
      training_(new PerformanceLogTab(*this, Log::Training, totals_, tabs_)),
      shows_(new PerformanceLogTab(*this, Log::Shows, totals_, tabs_)),
      racing_(new PerformanceLogTab(*this, Log::Racing, totals_, tabs_)),
      closeButton_(new QPushButton(QStringLiteral("Close"), this))
{
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->addTab(summaryPage(), QStringLiteral("Award Summary"));
    tabs_->addTab(training_, QStringLiteral("Detailed Training Log"));
    tabs_->addTab(shows_, QStringLiteral("Horse Shows"));
    tabs_->addTab(racing_, QStringLiteral("Racing"));
    // Each lambda captures its own tab, so the mode handed on is that tab's log; training has no
    // Export to connect.
    for (PerformanceLogTab* tab : logTabs()) {
        onClicked(tab->scheduleButton(), [this, tab] { schedule(tab->mode()); });
        if (tab->exportButton())
            onClicked(tab->exportButton(), [this, tab] { exportLog(tab->mode()); });
    }

    onClicked(closeButton_, [this] { unloadSelf(); });
    layOutCareWindow(*this, *picker_, *tabs_, *closeButton_);
    resize(1100, 620);

    connect(picker_, &CarePickerBar::horseChosen, this, [this](std::optional<qint64> horseId) {
        // Picking runs inside guard with its action named, so a failure is reported rather than
        // escaping the slot.
        guard(QStringLiteral("Showing the horse"), [&] { horseChosen(horseId); });
    });
    connect(picker_, &CarePickerBar::ownerWithoutHorses, this, [this] {
        // Also while loading: the window closes once its opener has shown it.
        QMetaObject::invokeMethod(this, &Form::unloadSelf, Qt::QueuedConnection);
    });
    // Tab changes are guarded the same way.
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this](int shown) { guard(QStringLiteral("Showing the tab"), [&] { tabChanged(shown); }); });
}

QWidget* PerformanceWindow::summaryPage()
{
    auto* page = new QWidget(tabs_);
    auto* layout = new QVBoxLayout(page);
    const std::pair<Log, const char*> frames[] = {{Log::Training, "Training Summary"},
                                                  {Log::Shows, "Horse Showing Summary"},
                                                  {Log::Racing, "Horse Racing Details"}};
    // Each log's summary figures sit in a group box, made as OnSummary so they carry no minus
    // signs.
    for (const auto& [log, caption] : frames) {
        auto* frame = new QGroupBox(QString::fromLatin1(caption), page);
        auto* inside = new QVBoxLayout(frame);
        inside->addWidget(totals_.makeFigures(log, PerformanceTotalsBoxes::OnSummary, frame));
        layout->addWidget(frame);
    }
    // The stretch keeps the three groups at the top of the page.
    layout->addStretch();
    return page;
}

PerformanceLogTab* PerformanceWindow::logTab(int tab) const
{
    switch (tab) {
    case TrainingTab: return training_;
    case ShowsTab: return shows_;
    case RacingTab: return racing_;
    // The summary and any other index give null, which callers take as "not a log tab".
    default: return nullptr;
    }
}

QList<PerformanceLogTab*> PerformanceWindow::logTabs() const
{
    return {training_, shows_, racing_};
}

void PerformanceWindow::load()
{
    centreAcross(0);
    {
        // The blocker keeps this switch from reaching tabChanged, so nothing is read before the
        // picker has chosen a horse.
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(SummaryTab);
    }
    // The picker then reports a horse, or an owner without horses, through the signals connected
    // above.
    picker_->start();
}

// Every log forgets the previous horse at once; a horse the look-up does
// not find shows nothing rather than the last one's records.
void PerformanceWindow::horseChosen(std::optional<qint64> horseId)
{
    for (PerformanceLogTab* tab : logTabs()) {
        // Each tab unticks its boxes before it takes the new horse.
        tab->clearView();
        tab->setHorse(horseId);
    }
    // Without a horse the tabs cannot be used.
    tabs_->setEnabled(horseId.has_value());
    if (!horseId) {
        totals_.clearAll();
        return;
    }
    // Only the current tab reads now; the others read when they are shown.
    showTab(tabs_->currentIndex());
}

void PerformanceWindow::tabChanged(int shown)
{
    // The tab left writes its pending edit before shownTab_ moves on; the summary has nothing to
    // write.
    if (PerformanceLogTab* left = logTab(shownTab_))
        left->leave();
    shownTab_ = shown;
    showTab(shown);
}

void PerformanceWindow::showTab(int tab)
{
    // With no horse there is nothing to read.
    if (!picker_->horseId())
        return;
    if (PerformanceLogTab* log = logTab(tab)) {
        log->reload();
        return;
    }
    // The summary shows every log's totals, so all three are summed again; their naming of
    // unreadable records is queued only once.
    for (PerformanceLogTab* log : {racing_, shows_, training_})
        log->refreshTotals();
}

void PerformanceWindow::schedule(OpenMode mode)
{
    // The reminder window reads the mode from the shared state; this window is passed as its
    // opener.
    state().ModeStr = mode;
    windows().showAsDialog(WindowKey::Reminder, Key);
}

QString PerformanceWindow::shownOwner() const
{
    // The boxes' text, not the record's ids.
    return picker_->ownerBox()->currentText();
}

QString PerformanceWindow::shownHorse() const
{
    return picker_->horseBox()->currentText();
}

// The export disables its opener itself, so an export already open for
// another window is only brought forward.
void PerformanceWindow::exportLog(OpenMode mode)
{
    // The export window reads the mode from the shared state, and the owner and horse through
    // exportTexts().
    state().ModeStr = mode;
    windows().show(WindowKey::ExportSettings);
}
