#include "main_window/ui/MainWindow.h"

#include "main_window/ui/MainActions.h"
#include "main_window/ui/MainMenus.h"
#include "main_window/WindowPlacement.h"
#include "common/Services.h"
#include "gui/ErrorBoundary.h"
#include "platform/RunningCopy.h"
#include "platform/ProgramNames.h"
#include "platform/SingleCopyLock.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>

MainWindow::MainWindow(Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services), area_(new QMdiArea(this)), windows_(*area_, services),
      switches_(services), actions_(std::make_unique<MainActions>(*this)),
      // Not quit(), which a window left open and refusing to close (a
      // preview, a box) may turn down: Exit comes after the program's own
      // windows have closed, and always ends the program.
      endProgram_([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Brindlewick Software"));
    area_->setObjectName(QStringLiteral("mdiArea"));
    area_->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(area_);
    resize(1024, 740);
    createMenus();
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus()
{
    buildMainMenus(*this, *actions_);
    buildToolbar(*this, *actions_);
    wireSwitches();
}

void MainWindow::wireSwitches()
{
    startAtLoginItem = findChild<QAction*>(QStringLiteral("mnuStartup"));
    trayItem = findChild<QAction*>(QStringLiteral("mnuSystem"));
    connect(startAtLoginItem, &QAction::triggered, this,
            [this] { toggle(startAtLoginItem, &ProgramSwitches::toggleStartAtLogin); });
    connect(trayItem, &QAction::triggered, this, [this] { toggle(trayItem, &ProgramSwitches::toggleTray); });
}

void MainWindow::toggle(QAction* item, SwitchTicks (ProgramSwitches::*change)(SwitchTicks))
{
    // The switch decides the tick, not Qt's own toggling: undo that first.
    item->setChecked(!item->isChecked());
    const SwitchTicks before = switchTicks();
    errorboundary::run(services_.dialogs, item->text(),
                       [&] { setSwitchTicks((switches_.*change)(before)); });
}

MainStartUp::Outcome MainWindow::startUp()
{
    return MainStartUp(*this).run();
}

programfolder::Made MainWindow::claimFarm(const appfolder::DatabaseStep& complete,
                                         const programfolder::Options& options)
{
    if (!lock_)
        lock_ = std::make_unique<SingleCopyLock>(services_.appFolder, programnames::Main);
    const programfolder::Made made = appfolder::claim(services_.appFolder, *lock_, complete, options, [this] {
        // The holder answers a second start by coming to the front.
        runningCopy_ = std::make_unique<RunningCopy>(programnames::Main, services_.appFolder, services_.channelFolder);
        connect(runningCopy_.get(), &RunningCopy::comeForwardAsked, this, &MainWindow::comeForward);
        runningCopy_->listen();
    });
    // A claim that failed holds the farm no longer.
    if (!made.ready())
        runningCopy_.reset();
    return made;
}

RunningCopy::Answer MainWindow::askRunningCopy(const QDeadlineTimer& deadline, QString* why) const
{
    return RunningCopy(programnames::Main, services_.appFolder, services_.channelFolder).ask(deadline, why);
}

qint64 MainWindow::runningCopyProcess() const
{
    return lock_ ? lock_->holderProcess() : 0;
}

QString MainWindow::runningCopyHeldBy() const
{
    return lock_ ? lock_->heldBy() : QString();
}

void MainWindow::comeForward()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

SwitchTicks MainWindow::switchTicks() const
{
    return {startAtLoginItem->isChecked(), trayItem->isChecked()};
}

void MainWindow::setSwitchTicks(SwitchTicks ticks)
{
    startAtLoginItem->setChecked(ticks.startAtLogin);
    trayItem->setChecked(ticks.trayOn);
}

void MainWindow::restorePlacement(const QByteArray& placement)
{
    keepsPlacement_ = true;
    if (!placement.isEmpty() && restoreGeometry(placement))
        return;
    // The first start fills the screen's room for windows.
    if (const QScreen* shown = screen())
        setGeometry(shown->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The open windows store what they keep when they close: one action of
    // the user, which says a thing once however many windows meet it.
    bool allClosed = false;
    errorboundary::run(services_.dialogs, QStringLiteral("Closing %1").arg(windowTitle()),
                       [&] { allClosed = windows_.unloadAll(); });
    if (!allClosed) {
        event->ignore();
        return;
    }
    if (keepsPlacement_)
        windowplacement::write(services_.appFolder, saveGeometry());
    event->accept();
}
