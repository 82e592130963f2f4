#include "common/StartUp.h"

#include "platform/AppFolder.h"
#include "platform/Shell.h"

#include <QDir>

namespace StartUp {

QString trayProgramPath()
{
    return Shell::siblingProgram(QStringLiteral("wicktray"));
}

Autostart trayEntry()
{
    return Autostart(QStringLiteral("wicktray"));
}

void AddToRunKey()
{
    const Autostart entry = trayEntry();
    // The tray program started at login looks after this farm, wherever it is.
    QStringList environment;
    const QString farm = QDir(appfolder::defaultPath()).absolutePath();
    if (farm != QDir(appfolder::standardPath()).absolutePath())
        environment << QStringLiteral("BRINDLEWICK_HOME=") + farm;
    if (!entry.write(trayProgramPath(), QStringLiteral("Brindlewick Reminders"), environment))
        throw RunKeyError("could not write " + entry.entryPath().toStdString());
}

void RemoveFromRunKey()
{
    trayEntry().remove();
}

} // namespace StartUp
