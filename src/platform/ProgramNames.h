#pragma once

#include <QString>
#include <QStringList>

// The programs' file names, which also name each one's lock file in its
// folder.
namespace programnames {

inline const QString Main = QStringLiteral("brindlewick");
inline const QString Tray = QStringLiteral("wicktray");
inline const QString Saver = QStringLiteral("brindlewick-screensaver");

// Every program: a folder of one of them may hold the others' locks too
// (one folder given to all of them).
inline const QStringList All{Main, Tray, Saver};

} // namespace programnames
