#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>
#include <optional>

// Who holds a lock file, as the file names them, and whether the file was
// left behind by a copy that no longer runs.
namespace lockholder {

// The copy a lock file names: its process number, program and computer.
struct Holder {
    qint64 processId = 0;
    QString program;
    QString machine;
    bool onThisMachine = false;
};

// The copy the file names; nothing where it names none (a copy that has
// only just made it, a file a power cut left empty, no file at all).
std::optional<Holder> of(const QLockFile& lock);

// Whether the file names a copy on this machine that no longer runs (one
// that has ended and waits to be collected counts), or names no copy and
// was written longer ago than a copy takes to fill it in. A copy on another
// computer sharing the folder may still hold its file: this machine cannot
// tell, so that one is left behind only once it is older than
// `elsewhereAfter` (a guard, held for the moments of a start), never where
// that is empty (a program's lock, held as long as it runs).
bool leftBehind(const QLockFile& lock, std::optional<std::chrono::milliseconds> elsewhereAfter = std::nullopt);

} // namespace lockholder
