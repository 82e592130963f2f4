#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// Writes a file whole or not at all, and never through what stands at its
// name. The content goes to a new file beside the old one, which is synced
// to the disk and then renamed over the name: the rename replaces whatever
// stands there (the old file, a link, a second name of another file) and
// writes into none of them. A full disk or a quota met part-way leaves the
// old file as it was, takes the partial one away, and says why.
namespace savefile {

// Writes the content onto the device; returns why it failed, or empty.
using Writer = std::function<QString(QIODevice&)>;

// Who may read the file written.
enum class Access {
    Kept,       // as the user's own file that stood there, else as the system makes a new one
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

// The file a whole file is written to before it takes the place of
// `target`: made new and empty beside it, its user's alone, under a name
// no one could know beforehand (".<name>.<random>.part"), so that nothing
// put at a known name (a pipe, a link) is written through. Removed again
// with this object unless it has taken its place.
class Scratch {
public:
    explicit Scratch(const QString& target);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // Why it could not be made; empty when it was.
    const QString& failure() const { return failure_; }
    QString path() const { return path_; }
    // The file opened to be written; -1 where it could not be made.
    int handle() const { return handle_; }

    // Syncs what was written to the disk, gives the file its mode, renames
    // it over the target, then syncs the folder. Why it could not, or
    // empty; the target is then as it was, and the scratch goes with this
    // object.
    QString putInPlace(Access access);

private:
    QString target_;
    QString path_;
    int handle_ = -1;
    QString failure_;
};

// Removes what writes that never ended (a program killed part-way) left in
// `folder`: the scratch files of the file named `fileName` alone where it is
// given, else of any name. Only the user's own regular files with no other
// name are taken away.
void clearScratches(const QString& folder, const QString& fileName = {});

} // namespace savefile
