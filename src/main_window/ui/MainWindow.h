#pragma once

#include "main_window/ProgramSwitches.h"
#include "main_window/ui/MainStartUp.h"
#include "gui/WindowRegistry.h"
#include "platform/AppFolder.h"
#include "platform/RunningCopy.h"

#include <QByteArray>
#include <QMainWindow>
#include <functional>
#include <memory>

class MainActions;
class QAction;
class QMdiArea;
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
    // Opens where the user left it (size, place, maximised: the placement
    // kept, windowplacement::read), the first time filling the screen; from
    // then on the placement is kept on closing.
    void restorePlacement(const QByteArray& placement);

    // One running copy of the main program per farm folder: claims the
    // farm folder for this copy (appfolder::claim). From the moment its lock
    // is held to the program's end, a second start is answered.
    programfolder::Made claimFarm(const appfolder::DatabaseStep& complete, const programfolder::Options& options);
    // After a claim that found another copy holding the farm: asks it once
    // to come to the front; *why says why it did not (RunningCopy::ask).
    RunningCopy::Answer askRunningCopy(const QDeadlineTimer& deadline, QString* why) const;
    // The process the copy that holds the farm names in its lock file; 0
    // where it names none.
    qint64 runningCopyProcess() const;
    // After a claim that found another user's copy holding the farm: that
    // user, with the copy's process where its lock file names it.
    QString runningCopyHeldBy() const;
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
