#pragma once

#include "platform/MoveIn.h"
#include "platform/SingleCopyLock.h"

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
// time. A start that meets a fill, this user's or another's, waits for it
// and uses what it made. A start stopped at any step, or a power cut, leaves
// a folder the next start finishes: the folder is marked unfinished before
// its staging folder is made and until its keystone is in and the staging
// folder gone, and the staging folder a mark proves a start's is cleared by
// the next start that holds the guard. Nothing already in the folder is
// ever replaced, and nothing a start did not make is removed. The folder is
// reached as the system reaches it, through any link on its path; no link
// inside it is followed. A folder made here is its user's alone; one the
// user made keeps its mode. Every file the fill writes is its user's alone,
// whatever the folder's mode.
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
    Locked,      // the program's lock is held (a claim)
    Waiting,     // another start fills it: this one begins to wait
    GuardTaken,
    Marked,      // the folder is marked unfinished, on the disk, before its staging folder is made
    Staged,      // the delivered files are written and on the disk
    Moved,       // a staged entry is moved up (or was there already)
    Unmarked,    // the staging folder and then the mark are gone, on the disk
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
    Failed,      // could not be made: `why` follows "could not be made: "; the folder is as it was found
    Unreadable,  // there, but its entries cannot be listed: `why` follows "cannot be read: "
    Unwritable,  // there, but no lock file can be written in it: `why` follows "cannot be written: "
    Blocked,     // a lock file is in the way: `why` is the whole text for the user
    Busy,        // another start was still filling it when the wait ended
    InUse,       // another copy of the program holds its lock there (a claim)
    InUseByAnotherUser,  // another user's copy holds it (a claim): the lock names them (SingleCopyLock::heldBy)
};

struct Made {
    Outcome outcome = Outcome::Ready;
    QString why;
    bool ready() const { return outcome == Outcome::Ready; }
};

// What the user is told of a folder that could not be used, after `lead`
// ("The farm folder /home/ann/farm"); empty for Ready, Busy, InUse and
// InUseByAnotherUser, which each program says in its own words.
QString failureText(const Made& made, const QString& lead);

// Makes the folder whole where it is missing or holds nothing, under the
// fill's guard alone: for a start that holds no lock of its program there.
Made ensure(const QString& folder, const Plan& plan, const Options& options = {});

// Claims the folder for the one copy of a program that runs on it: makes
// the folder where it is missing, takes the program's lock there (held to
// the program's end; `locked` is told as soon as it is held), then makes the
// folder whole (ensure). A claim that fails lets go of the lock again, and
// takes away the folder it made.
Made claim(const QString& folder, SingleCopyLock& lock, const Plan& plan, const Options& options = {},
           const std::function<void()>& locked = {});

// Whether the folder is there and holds nothing but what a disk or a desktop
// leaves on it (lost+found, a waste basket .Trash-<user>, System Volume
// Information), the programs' lock files (programnames::All) and the fill's
// guard, and what a stopped start of its fill left (its mark and staging
// folder). A fill names a staging folder no mark proves a start's, and
// leaves it. Looks no further than the first other entry.
bool holdsNothing(const QString& folder);

// The folder's path as the system reads it: absolute, without "." or a
// doubled or trailing slash, each ".." taking the folder above where the
// path so far leads (links followed, as the system follows them).
QString pathOf(const QString& path);

} // namespace programfolder
