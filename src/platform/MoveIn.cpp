/*
 * Moves a file into place without replacing what is there by trying three ways in turn: a rename
 * that refuses a target, then a hard link with the source unlinked afterwards, then a check for a
 * target followed by a plain rename. Each way falls through to the next only on the errors that
 * say the file system lacks it. syncToDisk opens the path without following a link and asks the
 * system to flush it.
 */
#include "platform/MoveIn.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movein {

namespace {

// What a file system that lacks the way answers.
bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

bool linksRefused(int error)
{
    // EPERM: a folder, or a file system without hard links.
    return unsupported(error) || error == EPERM || error == EMLINK;
}

} // namespace

int withoutReplacing(const QString& from, const QString& to, Ways ways)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (ways == Ways::All) {
        if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        if (!unsupported(errno))
            return errno;
        // A link fails with EEXIST when the target exists, so this way also never replaces one;
        // the source goes only once the link is made.
        if (::link(source.constData(), target.constData()) == 0) {
            ::unlink(source.constData());
            return 0;
        }
        if (!linksRefused(errno))
            return errno;
    }
    struct stat there {};
    // lstat, so a link to nowhere at the target still counts as there.
    if (::lstat(target.constData(), &there) == 0)
        return EEXIST;
    return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

int syncToDisk(const QString& path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return errno;
    const int error = ::fsync(file) == 0 ? 0 : errno;
    ::close(file);
    return error;
}

} // namespace movein
