#pragma once

#include "common/AppState.h"
#include "platform/Clock.h"
#include "platform/DialogService.h"
#include "platform/Shell.h"

#include <QString>
#include <chrono>
#include <optional>

// What the windows reach the outside world and one another through: dialogs,
// the desktop shell, the clock, the hand-over state and the farm folder.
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
};
