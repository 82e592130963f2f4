#pragma once

#include "main_window/ProgramSwitches.h"
#include "main_window/ui/MainStartUp.h"
#include "gui/WindowRegistry.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class MainActions;
class QAction;
class QMdiArea;
class RunningCopy;
class SingleCopyLock;
struct Services;

// The main window: the area that holds the program's child windows, the
// menus, and the registry through which every window is opened.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    WindowRegistry& windows() { return windows_; }
    QMdiArea& area() { return *area_; }
    Services& services() { return services_; }

    // The start-up; MainStartUp::endingStatus says whether this copy is to
    // end at once.
    MainStartUp::Outcome startUp();
    // Opens where the user left it (size, place, maximised), the first time
    // filling the screen; from then on the placement is kept on closing.
    void restorePlacement();

    // One running copy of the main program per farm folder. False when
    // another copy holds the lock, or when it cannot be made: then
    // singleCopyLock() says why, or names the copy.
    bool holdSingleCopyLock();
    // Lets the lock go, its file with it, and answers no second start; true
    // when it was held.
    bool releaseSingleCopyLock();
    // After holdSingleCopyLock().
    const SingleCopyLock& singleCopyLock() const;
    // From a second copy: asks the running one to come to the front,
    // waiting for its answer as long as a start waits; false when none
    // took the message.
    bool askRunningCopyToComeForward() const;
    // Brings the window to the front, out of the task bar when minimised.
    void comeForward();

    SwitchTicks switchTicks() const;
    void setSwitchTicks(SwitchTicks ticks);

    MainActions& actions() { return *actions_; }

    // Ends the program at once; tests put a recorder in its place.
    void endProgram() { endProgram_(); }
    void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool keepsPlacement_ = false;
    void createMenus();
    void wireSwitches();
    // Runs the switch item's change inside the error boundary.
    void toggle(QAction* item, SwitchTicks (ProgramSwitches::*change)(SwitchTicks));

    Services& services_;
    QMdiArea* area_;
    WindowRegistry windows_;
    ProgramSwitches switches_;
    std::unique_ptr<SingleCopyLock> lock_;
    std::unique_ptr<RunningCopy> runningCopy_;
    std::unique_ptr<MainActions> actions_;
    std::function<void()> endProgram_;
    QAction* startAtLoginItem = nullptr;
    QAction* trayItem = nullptr;
};
