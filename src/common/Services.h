#pragma once

#include "common/AppState.h"
#include "platform/ChannelFolder.h"
#include "platform/Clock.h"
#include "platform/DialogService.h"
#include "platform/Shell.h"

#include <QString>
#include <chrono>
#include <optional>

// What the windows reach the outside world and one another through: dialogs,
// the desktop shell, the clock, the hand-over state, the farm folder and the
// folder of the user's channels to a running copy.
// Tests hand in recording stand-ins.
struct Services {
    dialogs::DialogService& dialogs;
    Shell& shell;
    Clock& clock;
    AppState& state;
    QString appFolder;
    // How long a start waits for another start that holds what it needs
    // (taking over a lock left behind, making the farm folder); each has
    // its own when none is set. Tests shorten it.
    std::optional<std::chrono::milliseconds> startWait = std::nullopt;
    // Where the running copy listens for a second start (RunningCopy).
    QString channelFolder = channelfolder::ofThisUser();
};
