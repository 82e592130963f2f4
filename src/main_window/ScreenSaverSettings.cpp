/*
 * Finds and starts screen saver settings: the bundled saver's own, or the desktop's, chosen from a
 * fixed table of desktop names and settings programs. desktopSettings takes the desktop list and
 * the program search as arguments, and OpenDisplaySettings supplies them from the environment and
 * the search path. When nothing is found or the program will not start, the user is told where to
 * look instead.
 */
#include "main_window/ScreenSaverSettings.h"

#include "common/General.h"
#include "common/Services.h"
#include "platform/ProgramNames.h"
#include "platform/Shell.h"

#include <QStandardPaths>

namespace screensaver {

namespace {

// One settings program and its arguments, offered for one desktop name.
struct Candidate {
    QString desktop;  // as XDG_CURRENT_DESKTOP names it, compared without case; empty: any desktop
    Command command;
};

// In order of preference, those for any desktop last; a desktop may offer more than one.
const QList<Candidate>& candidates()
{
    static const QList<Candidate> all = {
        {QStringLiteral("GNOME"), {QStringLiteral("gnome-control-center"), {QStringLiteral("power")}}},
        {QStringLiteral("Unity"), {QStringLiteral("gnome-control-center"), {QStringLiteral("power")}}},
        {QStringLiteral("Budgie"), {QStringLiteral("gnome-control-center"), {QStringLiteral("power")}}},
        {QStringLiteral("KDE"), {QStringLiteral("systemsettings"), {QStringLiteral("kcm_screenlocker")}}},
        {QStringLiteral("KDE"), {QStringLiteral("kcmshell6"), {QStringLiteral("kcm_screenlocker")}}},
        {QStringLiteral("KDE"), {QStringLiteral("kcmshell5"), {QStringLiteral("screenlocker")}}},
        {QStringLiteral("XFCE"), {QStringLiteral("xfce4-screensaver-preferences"), {}}},
        {QStringLiteral("XFCE"), {QStringLiteral("xfce4-power-manager-settings"), {}}},
        {QStringLiteral("MATE"), {QStringLiteral("mate-screensaver-preferences"), {}}},
        {QStringLiteral("X-Cinnamon"), {QStringLiteral("cinnamon-settings"), {QStringLiteral("screensaver")}}},
        {QStringLiteral("Cinnamon"), {QStringLiteral("cinnamon-settings"), {QStringLiteral("screensaver")}}},
        // XScreenSaver runs on any desktop.
        {QString(), {QStringLiteral("xscreensaver-settings"), {}}},
        {QString(), {QStringLiteral("xscreensaver-demo"), {}}},
    };
    return all;
}

bool fits(const Candidate& candidate, const QStringList& desktops)
{
    // An empty desktop fits every list, even an empty one, so with XDG_CURRENT_DESKTOP unset only
    // the two XScreenSaver entries remain.
    return candidate.desktop.isEmpty() || desktops.contains(candidate.desktop, Qt::CaseInsensitive);
}

} // namespace

const QString NoSettingsText = QStringLiteral(
    "No screen saver settings were found for this desktop.\r\n"
    "To choose a screen saver, open your desktop's system settings and look for "
    "\"Screen Saver\", \"Screen Lock\" or \"Power\" (blank screen).");

QString programPath()
{
    return Shell::siblingProgram(programnames::Saver);
}

void configure(Shell& shell, const QString& program)
{
    if (General::FileExists(program))
        shell.start(program);
}

std::optional<Command> desktopSettings(const QString& currentDesktop, const ProgramFinder& find)
{
    const QStringList desktops = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The table's order, not the desktops' order, decides: "ubuntu:GNOME" splits into two names,
    // only GNOME matches, and the first GNOME entry whose program is found wins.
    for (const Candidate& candidate : candidates()) {
        if (!fits(candidate, desktops))
            continue;
        const QString path = find(candidate.command.program);
        if (!path.isEmpty())
            return Command{path, candidate.command.arguments};
    }
    return std::nullopt;
}

void OpenDisplaySettings(Services& services)
{
    const auto command = desktopSettings(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), [](const QString& name) {
        return QStandardPaths::findExecutable(name);
    });
    // A command that is found but fails to start falls through to the same message as none found.
    if (command && services.shell.start(command->program, command->arguments))
        return;
    services.dialogs.message(NoSettingsText, dialogs::Buttons::Ok, dialogs::Icon::Information, NoSettingsTitle);
}

} // namespace screensaver
