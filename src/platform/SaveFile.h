#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// Writes a file whole or not at all. The content goes to a new file beside
// the old one, which it replaces only once every byte has been written,
// flushed and checked: a full disk or a quota met part-way leaves the old
// file as it was, takes the partial one away, and says why.
namespace savefile {

// Writes the content onto the device; returns why it failed, or empty.
using Writer = std::function<QString(QIODevice&)>;

// Who may read the file written.
enum class Access {
    Kept,       // as the old file, or as the system makes a new one
    OwnerOnly,  // its user alone: a program's own files in its folder
};

// Why the file at `path` could not be written, or empty when it was.
QString write(const QString& path, const Writer& writer, Access access = Access::Kept);
QString write(const QString& path, const QByteArray& bytes, Access access = Access::Kept);

// Why a write to the device failed, read right after the failed call: the
// device's reason, or the system's where the device knows none (a full disk
// that cuts a write short leaves Qt with "Unknown error").
QString failureOf(const QIODevice& device, int systemError);

// Writes the bytes; false, with the reason in *error, when they were not all
// taken.
bool writeAll(QIODevice& device, const QByteArray& bytes, QString* error);

// A name in the folder of `path` that nothing uses, for a file written
// there before it takes that path's place: nothing found at a name known
// beforehand (a pipe) is written through.
QString scratchBeside(const QString& path);

// Moves a whole file over the target in one step, so the target is either
// the old file or the new one, never a half-written one. False with the
// reason in *error when it could not.
bool moveOver(const QString& from, const QString& to, QString* error = nullptr);

} // namespace savefile
