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
// link, not a file", "it belongs to another user", "it is a hard link to
// another file", "it is a pipe, not a file"); Refused, with *why, where the
// system does not open the user's own file there.
Found openKept(const QString& path, QFile& file, QString* why = nullptr);

// Why what was found where a program writes a file in place (a lock, the
// data base's journal) is no file of the start's own: a regular file of
// this user's with no other name (a hard link). Empty when it is one.
QString whyNotOwn(const struct stat& found);
// The same for what is at `path`, a link not followed; empty where nothing
// is there.
QString whyNotOwnFile(const QString& path);

// What the user is told of a thing in the way of every start: the file,
// what it is (`why`, in words that follow its name) and what to do.
QString inTheWayText(const QString& path, const QString& why);
// The same of what stands where a start reads a file its program keeps
// (openKept); empty where the user's own file it can read is there, or
// nothing.
QString inTheWayOfReading(const QString& path);

} // namespace filekind
