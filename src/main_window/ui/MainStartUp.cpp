#include "main_window/ui/MainStartUp.h"

#include "common/General.h"
#include "common/Reminders.h"
#include "common/StartUp.h"
#include "common/SystemInfo.h"
#include "main_window/ui/MainWindow.h"
#include "main_window/Upgrade.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "common/Services.h"

#include <stdexcept>

namespace {

class StartUpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using systeminfo::Switch;

} // namespace

const char* const MainStartUp::FailureText =
    "An error has occured on start up.\r\n"
    "Brindlewick requires atleast SQLite 3 and the Qt 6 SQLite driver to be installed.\r\n"
    "Please install these for Brindlewick to properly run.\r\n"
    "ALSO: The file \"BrindlewickProgram97.db\" maybe missing.\r\n"
    "Verify this file exists!";

MainStartUp::Outcome MainStartUp::run()
{
    try {
        return steps();
    } catch (const std::exception&) {
        showFailure();
        return Outcome::Failed;
    }
}

MainStartUp::Outcome MainStartUp::steps()
{
    Services& services = main_.services();
    appfolder::ensure(services.appFolder);
    services.state.ConnStr = appfolder::databasePath(services.appFolder);
    QString error;
    if (!db::open(services.state.ConnStr, &error))
        throw StartUpError(error.toStdString());

    if (upgrade::run().catalogueSeeded)
        services.dialogs.message(upgrade::CompleteText, dialogs::Buttons::Ok, dialogs::Icon::None,
                                 upgrade::CompleteTitle);
    services.state.AddWindowOpen = false;

    const std::optional<systeminfo::Switches> switches = systeminfo::readSwitches();
    if (!switches)
        throw StartUpError("tblSystemInfo has no first row");
    if (!main_.holdSingleCopyLock())
        return Outcome::SecondCopy;

    main_.setSwitchTicks({switches->isOn(Switch::StartWithLogin), switches->isOn(Switch::Tray)});
    if (switches->isOn(Switch::Tray))
        startTray();

    if (switches->isOn(Switch::FirstRun)) {
        main_.windows().show(WindowKey::FirstRun);
        startTray();
        StartUp::AddToRunKey();
        return Outcome::FirstRun;
    }
    main_.windows().show(WindowKey::StartPage);
    // A tray switch that is neither on nor off shows no reminders at all.
    if (switches->isOff(Switch::Tray))
        reminders::showTodays(services.dialogs, services.clock.today());
    return Outcome::Started;
}

void MainStartUp::startTray()
{
    if (!main_.services().shell.start(StartUp::trayProgramPath()))
        throw StartUpError("the tray program could not be started");
}

void MainStartUp::showFailure()
{
    main_.services().dialogs.message(QString::fromUtf8(FailureText), dialogs::Buttons::Ok,
                                     dialogs::Icon::Critical, QStringLiteral("SYSTEM OUT OF DATE"));
}
