#pragma once

#include "common/AppState.h"
#include "platform/Clock.h"
#include "platform/DialogService.h"
#include "platform/Shell.h"

#include <QString>

// What the windows reach the outside world and one another through: dialogs,
// the desktop shell, the clock, the hand-over state and the farm folder.
// Tests hand in recording stand-ins.
struct Services {
    dialogs::DialogService& dialogs;
    Shell& shell;
    Clock& clock;
    AppState& state;
    QString appFolder;
};
