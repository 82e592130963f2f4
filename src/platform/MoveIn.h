#pragma once

#include <QString>

// Moving a finished file into its place without ever replacing one there,
// and putting it on the disk first, so a power cut leaves it whole or absent.
namespace movein {

// The ways a file system may offer; a share that knows neither of the
// first two replaces a target on a plain rename.
enum class Ways {
    All,            // a rename that refuses a target, else a hard link, else a plain rename
    PlainRenameOnly,
};

// Moves `from` to `to` unless something is there already: 0 when moved,
// EEXIST when `to` was there (and is left as it was), else the system's
// error number. On a file system that offers neither a rename that refuses
// a target nor hard links, what is there is looked for first: that holds
// only while no other start moves files into the folder, which the folder's
// guard sees to.
int withoutReplacing(const QString& from, const QString& to, Ways ways = Ways::All);

// Has the system put the file's bytes, or a folder's entries (what was moved
// into it or out of it), on the disk: 0, else the system's error number. A
// link is not followed.
int syncToDisk(const QString& path);

} // namespace movein
