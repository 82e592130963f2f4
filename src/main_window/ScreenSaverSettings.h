#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Shell;
struct Services;

// The screen saver items: the picture screen saver's own settings, and the
// desktop's settings for choosing the screen saver.
namespace screensaver {

// The screen saver program beside the main program.
QString programPath();

// Starts the screen saver without arguments, which opens its settings; does
// nothing when the program is not there.
void configure(Shell& shell, const QString& program = programPath());

struct Command {
    QString program;
    QStringList arguments;
    bool operator==(const Command&) const = default;
};

// Finds a program on the search path: its full path, or the empty text.
using ProgramFinder = std::function<QString(const QString& name)>;

// The settings program for the screen saver of the desktops named in
// XDG_CURRENT_DESKTOP (a colon-separated list), the first one installed;
// none when no known program is installed.
std::optional<Command> desktopSettings(const QString& currentDesktop, const ProgramFinder& find);

// Opens the desktop's screen saver settings, or tells the user where to find them.
void OpenDisplaySettings(Services& services);

inline const QString NoSettingsTitle = QStringLiteral("Set Screen Saver");
extern const QString NoSettingsText;

} // namespace screensaver
