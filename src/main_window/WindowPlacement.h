#pragma once

#include <QByteArray>
#include <QString>

// Where the main window stood when the program last ended, kept in the farm
// folder, which only the copy that holds the farm writes to: read without
// waiting, and replaced whole, with no lock of its own, so that nothing at
// its name can hold the program at its start or at its end.
namespace windowplacement {

inline const QString FileName = QStringLiteral("WindowPlacement.dat");

QString filePath(const QString& farmFolder);

// What stands where the placement is kept and is no file of the program's
// own (a link, which its replacement would follow, a pipe, another user's
// file, one that cannot be read), in the words that name it; empty where
// nothing is there, or the program's own file.
QString inTheWay(const QString& farmFolder);

// The placement kept; empty where none is kept, or it cannot be read.
QByteArray read(const QString& farmFolder);

// Keeps the placement. A failure is left unsaid: the window only opens
// where it first did at the next start.
void write(const QString& farmFolder, const QByteArray& placement);

} // namespace windowplacement
