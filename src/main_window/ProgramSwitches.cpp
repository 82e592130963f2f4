/*
 * Turns the start-at-login and tray switches over: each stores the new state as a system switch,
 * changes the login run entry or starts the tray program, tells the user, and returns the ticks
 * the menu must show.
 */
#include "main_window/ProgramSwitches.h"

#include "common/StartUp.h"
#include "common/SystemInfo.h"
#include "platform/Database.h"
#include "common/Services.h"

using systeminfo::Switch;

SwitchTicks ProgramSwitches::toggleStartAtLogin(SwitchTicks ticks)
{
    try {
        // The switch is stored and the tick changed before the run-key call, so when that call
        // fails the catch below shows its text and the returned ticks still match the stored
        // switch.
        if (ticks.startAtLogin) {
            ticks.startAtLogin = false;
            systeminfo::setSwitch(Switch::StartWithLogin, false);
            StartUp::RemoveFromRunKey();
            services_.dialogs.message(QStringLiteral("Brindlewick will no longer run at start up. "
                                                     "Reminders will not be issued on startup."),
                                      dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Startup"));
            return ticks;
        }
        ticks.startAtLogin = true;
        systeminfo::setSwitch(Switch::StartWithLogin, true);
        StartUp::AddToRunKey();
        services_.dialogs.message(QStringLiteral("Done"), dialogs::Buttons::Ok, dialogs::Icon::None,
                                  QStringLiteral("Startup"));
    } catch (const StartUp::RunKeyError& e) {
        services_.dialogs.message(e.text(), dialogs::Buttons::Ok, dialogs::Icon::Exclamation, StartUp::RunKeyTitle);
    }
    return ticks;
}

SwitchTicks ProgramSwitches::toggleTray(SwitchTicks ticks)
{
    if (ticks.trayOn) {
        // Both switches go off together, before the message: one is never
        // stored without the other.
        {
            // Turning the tray off turns start-at-login off too; the run entry is removed only
            // after both are stored.
            db::Transaction both;
            systeminfo::setSwitch(Switch::Tray, false);
            systeminfo::setSwitch(Switch::StartWithLogin, false);
            both.commit();
        }
        ticks.trayOn = false;
        ticks.startAtLogin = false;
        services_.dialogs.message(QStringLiteral("Brindlewick System Tray will no longer be displayed."),
                                  dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("System Tray"));
        StartUp::RemoveFromRunKey();
        return ticks;
    }
    // The switch is stored before the tray starts; a tray that fails to start only brings a
    // message, so switch and tick stay on, and the run entry is left as it is.
    systeminfo::setSwitch(Switch::Tray, true);
    ticks.trayOn = true;
    startTray();
    return ticks;
}

void ProgramSwitches::startTray()
{
    if (!services_.shell.start(StartUp::trayProgramPath()))
        services_.dialogs.message(QStringLiteral("The tray program %1 could not be started.")
                                      .arg(StartUp::trayProgramPath()),
                                  dialogs::Buttons::Ok, dialogs::Icon::Exclamation, QStringLiteral("System Tray"));
}
