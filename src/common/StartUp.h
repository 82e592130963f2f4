#pragma once

#include "platform/Autostart.h"

#include <QString>
#include <stdexcept>

// The tray program's entry in the desktop's autostart folder, which starts
// it when the user logs in.
namespace StartUp {

// What the user is told when the entry cannot be written: what failed and
// why. The program goes on without it.
class RunKeyError : public std::runtime_error {
public:
    explicit RunKeyError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The title of the boxes about the entry.
inline const QString RunKeyTitle = QStringLiteral("Startup");

QString trayProgramPath();
Autostart trayEntry();

// Writes the entry; throws RunKeyError when it cannot be written.
void AddToRunKey();
// Removes the entry when it starts the tray program for that farm folder;
// true when it did.
bool RemoveFromRunKeyFor(const QString& farmFolder);

// Removes the entry; a failure, a missing entry included, is passed over.
void RemoveFromRunKey();

} // namespace StartUp
