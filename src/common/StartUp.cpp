/*
 * Writes, checks and removes the desktop autostart entry that starts the tray program at login.
 * Its Exec line names the program beside this one. When the farm folder is not the standard one,
 * the line also sets BRINDLEWICK_HOME to that folder. Removing the entry for one farm therefore
 * compares that exact line.
 */
#include "common/StartUp.h"

#include "platform/AppFolder.h"
#include "platform/FileKind.h"
#include "platform/ProgramNames.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>

namespace StartUp {

QString trayProgramPath()
{
    return Shell::siblingProgram(programnames::Tray);
}

Autostart trayEntry()
{
    return Autostart(programnames::Tray);
}

namespace {

// The tray program started at login looks after this farm, wherever it is.
QStringList environmentFor(const QString& farmFolder)
{
    const QString farm = QDir(farmFolder).absolutePath();
    // The standard folder gets no setting, so its Exec line carries none.
    if (farm == QDir(appfolder::standardPath()).absolutePath())
        return {};
    return {QStringLiteral("BRINDLEWICK_HOME=") + farm};
}

} // namespace

void AddToRunKey()
{
    const Autostart entry = trayEntry();
    const QString why =
        entry.write(trayProgramPath(), QStringLiteral("Brindlewick Reminders"), environmentFor(appfolder::defaultPath()));
    if (!why.isEmpty())
        throw RunKeyError(QStringLiteral("The tray program could not be set to start at login: "
                                         "the autostart entry %1 could not be written: %2.")
                              .arg(QDir::toNativeSeparators(entry.entryPath()), why));
}

bool RemoveFromRunKeyFor(const QString& farmFolder)
{
    const Autostart entry = trayEntry();
    QFile file;
    // Anything but a readable regular file counts as no entry, and nothing is removed.
    if (filekind::openKept(entry.entryPath(), file) != filekind::Found::File)
        return false;
    // Newlines on both sides make it match a whole line: an entry for farm "/ab" does not match a
    // check for "/a".
    const QString exec = QStringLiteral("\nExec=") + Autostart::execLine(trayProgramPath(), environmentFor(farmFolder))
                       + QLatin1Char('\n');
    const bool forThisFarm = QString::fromUtf8(file.readAll()).contains(exec);
    return forThisFarm && entry.remove();
}

void RemoveFromRunKey()
{
    // A failed removal is ignored.
    trayEntry().remove();
}

} // namespace StartUp
