#include "common/StartUp.h"

#include "platform/Shell.h"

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
    if (!entry.write(trayProgramPath(), QStringLiteral("Brindlewick Reminders")))
        throw RunKeyError("could not write " + entry.entryPath().toStdString());
}

void RemoveFromRunKey()
{
    trayEntry().remove();
}

} // namespace StartUp
