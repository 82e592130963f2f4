#include "platform/RemoveTree.h"

#include <QByteArray>
#include <QFile>

#include <vector>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace removetree {

namespace {

bool removeAt(int parent, const char* name);

// The names in the folder open as `folder`; false when it cannot be read.
bool readNames(int folder, std::vector<QByteArray>* names)
{
    DIR* listing = ::fdopendir(::dup(folder));
    if (!listing)
        return false;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names->push_back(name);
    }
    ::closedir(listing);
    return true;
}

// Empties the folder `name` in `parent`, opened without following a link:
// a link swapped in for it meanwhile is not opened at all.
bool emptyFolder(int parent, const char* name)
{
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return errno == ENOENT;
    std::vector<QByteArray> names;
    bool all = readNames(folder, &names);
    for (const QByteArray& entry : names)
        all = removeAt(folder, entry.constData()) && all;
    ::close(folder);
    return all;
}

bool removeAt(int parent, const char* name)
{
    struct stat found {};
    if (::fstatat(parent, name, &found, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(found.st_mode))
        return ::unlinkat(parent, name, 0) == 0 || errno == ENOENT;
    const bool emptied = emptyFolder(parent, name);
    return (::unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT) && emptied;
}

} // namespace

bool remove(const QString& path)
{
    return removeAt(AT_FDCWD, QFile::encodeName(path).constData());
}

} // namespace removetree
