#pragma once

#include <QByteArray>
#include <QString>

// Where the main window stood when the program last ended, kept in the farm
// folder, which only the copy that holds the farm writes to: read without
// waiting, and replaced whole, with no lock of its own, so that nothing at
// its name can hold the program at its start or at its end. It only says
// where a window opens: what stands at its name never stops a start.
namespace windowplacement {

inline const QString FileName = QStringLiteral("WindowPlacement.dat");

QString filePath(const QString& farmFolder);

// The placement kept; empty where none is kept, or where what is there is
// not the user's own file (a link, another user's file, a second name of
// another file, a pipe) or cannot be read.
QByteArray read(const QString& farmFolder);

// Keeps the placement, in place of whatever stands at its name. A failure
// is left unsaid: the window only opens where it first did at the next
// start.
void write(const QString& farmFolder, const QByteArray& placement);

} // namespace windowplacement
