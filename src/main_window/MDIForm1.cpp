/*
 * Builds the main window around the child-window area, then its menus, toolbar and switch ticks,
 * and registers the child windows. The two tick items pass clicks to ProgramSwitches and show the
 * ticks it returns. Start-up and the single-copy lock run from here when asked, and closing waits
 * on every child window unloading.
 */
#include "main_window/MDIForm1.h"

#include "main_window/MainActions.h"
#include "main_window/MainMenus.h"
#include "main_window/MainStartUp.h"
#include "main_window/Windows.h"
#include "platform/Services.h"
#include "platform/SingleCopyLock.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenuBar>

// area_ is declared before windows_, so the area exists when the registry is handed it.
MDIForm1::MDIForm1(Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services), area_(new QMdiArea(this)), windows_(*area_, services),
      switches_(services), actions_(std::make_unique<MainActions>(*this)),
      endProgram_([] { QCoreApplication::quit(); })
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Brindlewick Software"));
    area_->setObjectName(QStringLiteral("mdiArea"));
    area_->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(area_);
    resize(1024, 740);
    createMenus();
    registerWindows(windows_);
}

MDIForm1::~MDIForm1() = default;

void MDIForm1::createMenus()
{
    buildMainMenus(*this, *actions_);
    buildToolbar(*this, *actions_);
    wireSwitches();
}

void MDIForm1::wireSwitches()
{
    mnuStartup = findChild<QAction*>(QStringLiteral("mnuStartup"));
    mnuSystem = findChild<QAction*>(QStringLiteral("mnuSystem"));
    // The switch decides the tick, not Qt's own toggling.
    connect(mnuStartup, &QAction::triggered, this, [this] {
        // A checkable action has already flipped its own tick when triggered fires, so negating it
        // recovers the tick from before the click: ticked, click, isChecked() false,
        // before.startAtLogin true, and the switch turns it off.
        const SwitchTicks before{!mnuStartup->isChecked(), mnuSystem->isChecked()};
        setSwitchTicks(switches_.toggleStartAtLogin(before));
    });
    connect(mnuSystem, &QAction::triggered, this, [this] {
        const SwitchTicks before{mnuStartup->isChecked(), !mnuSystem->isChecked()};
        setSwitchTicks(switches_.toggleTray(before));
    });
}

bool MDIForm1::startUp()
{
    return MainStartUp(*this).run() != MainStartUp::Outcome::SecondCopy;
}

bool MDIForm1::holdSingleCopyLock()
{
    // The lock is made on the first call and kept, so later calls acquire again on the same lock.
    if (!lock_)
        lock_ = std::make_unique<SingleCopyLock>(services_.appFolder, QStringLiteral("brindlewick"));
    return lock_->acquire();
}

SwitchTicks MDIForm1::switchTicks() const
{
    return {mnuStartup->isChecked(), mnuSystem->isChecked()};
}

void MDIForm1::setSwitchTicks(SwitchTicks ticks)
{
    mnuStartup->setChecked(ticks.startAtLogin);
    mnuSystem->setChecked(ticks.trayOn);
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // The open windows store what they keep when they close.
    if (windows_.unloadAll())
        event->accept();
    else
        event->ignore();
}
