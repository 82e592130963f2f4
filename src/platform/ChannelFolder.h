#pragma once

#include <QString>

// The folder that holds one user's channels to the programs' running copies
// (RunningCopy): /tmp/brindlewick-<user number>, the same from every start
// of that user, whatever its environment (runtime, cache or home folder,
// TMPDIR), and short enough for every channel's socket name. Only its user
// may make a file in it, so no other user's file can keep a copy from
// listening or answer in its place.
namespace channelfolder {

// This user's (the effective user's) folder.
QString ofThisUser();

// Makes `folder` where nothing is there (readable by its user only), and
// says why it cannot hold the channels, in words that follow its name: "it
// belongs to the user ann", "it is a link, not a folder", "it is open to
// other users (mode 0777)", "it cannot be made: permission denied". Empty
// when it is a folder of this user's that no one else may use. A link is
// never followed, and nothing is changed in what stands there.
QString make(const QString& folder);

} // namespace channelfolder
