#pragma once

#include <QByteArray>
#include <QString>

namespace db {
class DbError;
}

// Why the system refuses to write a file, said in words a farm's user can
// act on ("the disk is full"), taken from the system's own error number
// rather than from a message's text.
namespace writeproblem {

// The words for a system error number (errno): "the disk is full", "the
// disk quota is used up", "permission denied", ...
QString reasonOf(int systemError);

// Writes a new file, readable and writable by its owner only; the system's
// error number, or 0 when it was written whole. A file written in part is
// removed.
int writeNewFile(const QString& path, const QByteArray& bytes);

// What the files written to find out whether a folder takes files are
// called (removed again at once).
inline const QString ProbePrefix = QStringLiteral(".write-probe-");

// Why no file can be written in `folder` (or, where it does not exist yet,
// in the nearest folder above it) now: a disk mounted to be read only, else
// what the system refuses when a few bytes are written to a new file there
// (removed again). Empty when they could be written.
QString whyNotWritable(const QString& folder);

// Why SQLite could not do its work with a data base file in `folder`, in
// words ("the disk is full", "the data base is damaged"): where the disk or
// the file's opening was at fault, a missing folder or what the system
// refuses in the folder now, else the words for the failure's kind.
QString reasonOf(const db::DbError& error, const QString& folder);

} // namespace writeproblem
