#pragma once

#include <QString>

#include <sys/types.h>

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

} // namespace filekind
