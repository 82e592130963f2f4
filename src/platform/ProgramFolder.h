#pragma once

#include "platform/MoveIn.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

// A program's own folder (the farm's, the screen saver's), made whole or not
// at all, the one way for every program: when it is missing, or there and
// holding nothing (made before the first start, a disk mounted there, or
// holding only the programs' own lock files), its delivered files are
// written into a staging folder inside it, put on the disk, and moved up one
// by one, its keystone last, under a guard that lets one start fill it at a
// time. A start that meets a fill waits for it and uses what it made. A
// start stopped at any step, or a power cut, leaves a folder the next start
// finishes: an unfinished fill is marked until its keystone is in and the
// folder is on the disk, and the staging folder left behind is cleared by
// the next start that holds the guard. Nothing already in the folder is ever
// replaced, and nothing a start did not make is removed; no link is
// followed. A folder made here is its user's alone; one the user made keeps
// its mode. Every file the fill writes is its user's alone, whatever the
// folder's mode.
namespace programfolder {

// How long a start waits for another start's fill.
inline constexpr std::chrono::milliseconds FillWait{30000};

// Writes the delivered files into `staging`, as they will be in `folder`;
// false, with why in words to follow "could not be made: ", when it could
// not.
using Fill = std::function<bool(const QString& staging, const QString& folder, QString* why)>;

struct Plan {
    // The file that makes the folder made: moved in last, and a folder that
    // holds it is never filled again.
    QString keystone;
    Fill fill;
};

// The steps of a start that fills a folder, in their order.
enum class Step {
    FolderMade,  // the missing folder is made
    Waiting,     // another start fills it: this one begins to wait
    GuardTaken,
    Staged,      // the delivered files are written and on the disk
    Marked,      // the folder is marked unfinished
    Moved,       // a staged entry is moved up (or was there already)
    Unmarked,    // the folder is on the disk and no longer marked
    Done,
};

// What a test watches and changes of a fill; the program uses the defaults.
struct Options {
    // Told each step as it is reached; `entry` names what Step::Moved moved.
    std::function<void(Step step, const QString& entry)> atStep;
    // Moves a staged file up: 0, EEXIST where a file is there, else the
    // system's error number.
    std::function<int(const QString& from, const QString& to)> move = [](const QString& from, const QString& to) {
        return movein::withoutReplacing(from, to);
    };
    // Puts a file or a folder on the disk: 0, else the system's error number.
    std::function<int(const QString& path)> sync = [](const QString& path) { return movein::syncToDisk(path); };
    std::chrono::milliseconds wait = FillWait;
};

enum class Outcome {
    // There to be used: made now or before, or holding what a start does
    // not fill (what uses the folder names what is missing from it).
    Ready,
    Failed,   // could not be made: `why` follows "could not be made: "; the folder is as it was found
    Blocked,  // the fill's guard is in the way and no start holds it: `why` is the whole text for the user
    Busy,     // another start was still filling it when the wait ended
};

struct Made {
    Outcome outcome = Outcome::Ready;
    QString why;
    bool ready() const { return outcome == Outcome::Ready; }
};

Made ensure(const QString& folder, const Plan& plan, const Options& options = {});

// Whether the folder is there and holds nothing but what a disk or a desktop
// leaves on it (lost+found, a waste basket .Trash-<user>, System Volume
// Information), the programs' lock files and guards (programnames::All),
// and what a stopped start of its fill left. Looks no further than the
// first other entry.
bool holdsNothing(const QString& folder);

// The folder's path as the system reads it: absolute, without "." or a
// doubled or trailing slash, each ".." taking the folder above where the
// path so far leads (links followed, as the system follows them).
QString pathOf(const QString& path);

} // namespace programfolder
