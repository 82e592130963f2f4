#pragma once

#include "platform/Autostart.h"

#include <QString>
#include <stdexcept>

// The tray program's entry in the desktop's autostart folder, which starts
// it when the user logs in.
namespace StartUp {

class RunKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
