#pragma once

#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

class QFile;

// What is found at a path where a file is looked for, links followed as the
// system follows them, said in words a user can act on.
namespace filekind {

// What an entry of this kind is where a file should be, in words that follow
// "it is ": "a folder, not a file", "a pipe, not a file", ...
QString kindOf(mode_t mode);

// The path a read or write of `path` reaches: `path` itself, or for a link
// the end of its chain of links, absolute. A link that leads nowhere gives
// the path it names.
QString endOfLinks(const QString& path);

// Why `path` does not lead to a file: "it is a folder, not a file", "it is
// a link to /media/usb/farm.db, which does not exist", ... Empty when it is
// a file or a link to one, and when nothing is there at all.
QString whyNotAFile(const QString& path);

// Why the file at `path` cannot be opened to be read: "it does not exist",
// why it is no file, or what the system refuses ("permission denied").
// Empty when it can be read.
QString whyNotReadable(const QString& path);

// Opens `path` as open(2) does with `flags` (and `mode` where it makes the
// file), never waiting on what is no file: the open itself does not wait (a
// pipe with no writer), and a device or pipe opened stays so. A file another
// program holds a lease on (a file server sharing it) is waited for as every
// program waits: its holder lets go within the time the system allows it.
// A regular file or folder is handed over in its ordinary mode. -1, with
// errno, where it cannot be opened.
int openWithoutWaiting(const char* path, int flags, mode_t mode = 0);

// What is found where a file is to be read.
enum class Found { File, Nothing, InTheWay, Refused };

// Opens the file at `path` to be read, links followed, never waiting on
// what is no file (a pipe, a device): File with `file` open on it; Nothing
// where nothing is there; InTheWay, with *why ("it is a pipe, not a file"),
// for what is no file; Refused, with *why ("permission denied"), where the
// system does not open the file there. A path of the program's own
// resources (":/...") is opened there.
Found openToRead(const QString& path, QFile& file, QString* why = nullptr);

// Opens a file the programs keep for themselves (where the window stood,
// the screen saver's settings, the login entry) to be read: the user's own
// regular file with no other name, reached without following a link and
// never waiting on what is no file. File with `file` open on it; Nothing
// where nothing is there; InTheWay, with *why, for anything else ("it is a
// link, not a file", "it belongs to the user ann", "it is a hard link to
// another file", "it is a pipe, not a file"); Refused, with *why, where the
// system does not open the user's own file there.
Found openKept(const QString& path, QFile& file, QString* why = nullptr);

// The login name of the user numbered `user`; the number where the system
// names none.
QString userName(uid_t user);

// Why what was found where a program writes a file in place (a lock, the
// data base's journal) is no file of the start's own: a regular file of
// this user's with no other name (a hard link). Empty when it is one.
QString whyNotOwn(const struct stat& found);

// What a program keeps in a file of its own. It decides what the user can
// do, losing nothing, with another user's file or a second name found in
// the file's place.
enum class Holds {
    Nothing,  // a lock, or a file the program makes anew: what is there may go
    Change,   // SQLite's journal, write-ahead log or its index: a change to the data base SQLite may not have finished
    Choices,  // the user's choices (the screen saver's settings)
};

// What the user is told to do with what stands in a file's way.
enum class Advice {
    Remove,             // it holds nothing of the user's (a pipe, a link, whose target stays)
    RemoveIfNotHeld,    // another user's lock whose holder cannot be told: that user may run the program
    FinishAsOwner,      // SQLite's file of another user's: a start as that user finishes or undoes the change
    MakeOwnFile,        // SQLite's file with a second name: copied into a file of its own, nothing lost
    MoveElsewhere,      // the user's choices, kept where the program does not look
};

// What the user is told of a thing in the way of every start: the file,
// what it is (`why`, in words that follow its name) and what to do.
QString inTheWayText(const QString& path, const QString& why, Advice advice = Advice::Remove);
// The same of `found` (a link not followed) where a program keeps a file
// that holds `holds`, worded by what it is: empty where it is a file of the
// start's own (whyNotOwn).
QString inTheWayText(const QString& path, const struct stat& found, Holds holds);
// The same of what is at `path`, looked at without following a link; an
// error from looking is named as that error (notLookedAtText). Empty where
// nothing is there, or a file of the start's own.
QString inTheWayOf(const QString& path, Holds holds);
// What the user is told where the file at `path` could not be looked at, or
// opened, for `reason` ("permission denied"): that, never that it is in the
// way.
QString notLookedAtText(const QString& path, const QString& reason);
// What the user is told of what stands where a start reads a file its
// program keeps, holding `holds` (openKept), worded by what it is; an error
// from looking or opening is named as that error. Empty where the user's
// own file it can read is there, or nothing.
QString inTheWayOfReading(const QString& path, Holds holds);

} // namespace filekind
