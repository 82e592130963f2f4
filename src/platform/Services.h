#pragma once

#include "platform/Clock.h"
#include "platform/DialogService.h"
#include "platform/Shell.h"

#include <QString>

// What the windows reach the outside world through: dialogs, the desktop
// shell, the clock, and the farm folder. Tests hand in recording stand-ins.
struct Services {
    dialogs::DialogService& dialogs;
    Shell& shell;
    Clock& clock;
    QString appFolder;
};
