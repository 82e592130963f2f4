#include "platform/ChannelFolder.h"

#include "platform/FileKind.h"
#include "platform/WriteProblem.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace channelfolder {

QString ofThisUser()
{
    // Not QDir::tempPath(), which follows TMPDIR: a start with another one
    // would look for the copy elsewhere.
    return QStringLiteral("/tmp/brindlewick-%1").arg(::geteuid());
}

QString make(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    // Never follows a link: one at the name is there already (EEXIST).
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("it cannot be made: %1").arg(writeproblem::reasonOf(errno));
    struct stat found {};
    if (::lstat(name.constData(), &found) != 0)
        return QStringLiteral("it cannot be looked at: %1").arg(writeproblem::reasonOf(errno));
    if (S_ISLNK(found.st_mode))
        return QStringLiteral("it is a link, not a folder");
    if (S_ISREG(found.st_mode))
        return QStringLiteral("it is a file, not a folder");
    if (!S_ISDIR(found.st_mode))
        return QStringLiteral("it is not a folder");
    if (found.st_uid != ::geteuid())
        return QStringLiteral("it belongs to the user %1").arg(filekind::userName(found.st_uid));
    if ((found.st_mode & 077) != 0)
        return QStringLiteral("it is open to other users (mode %1)").arg(found.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}

} // namespace channelfolder
