#include "platform/FileKind.h"

#include "platform/WriteProblem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filekind {

namespace {

// As many links as the system follows before it gives up.
constexpr int MostLinksFollowed = 40;

QByteArray nameOf(const QString& path)
{
    return QFile::encodeName(path);
}

} // namespace

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder, not a file");
    if (S_ISLNK(mode))
        return QStringLiteral("a link, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe, not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device, not a file");
    return QStringLiteral("not a file");
}

QString endOfLinks(const QString& path)
{
    QFileInfo at(path);
    for (int links = 0; at.isSymLink() && links < MostLinksFollowed; ++links)
        at.setFile(at.symLinkTarget());
    return at.absoluteFilePath();
}

QString whyNotAFile(const QString& path)
{
    struct stat own {};
    if (::lstat(nameOf(path).constData(), &own) != 0)
        return errno == ENOENT ? QString() : writeproblem::reasonOf(errno);
    if (S_ISREG(own.st_mode))
        return {};
    if (!S_ISLNK(own.st_mode))
        return QStringLiteral("it is ") + kindOf(own.st_mode);
    const QString end = QDir::toNativeSeparators(endOfLinks(path));
    struct stat reached {};
    if (::stat(nameOf(path).constData(), &reached) != 0) {
        if (errno == ENOENT)
            return QStringLiteral("it is a link to %1, which does not exist").arg(end);
        return QStringLiteral("it is a link that cannot be followed: %1").arg(writeproblem::reasonOf(errno));
    }
    if (S_ISREG(reached.st_mode))
        return {};
    return QStringLiteral("it is a link to %1, which is %2").arg(end, kindOf(reached.st_mode));
}

QString whyNotReadable(const QString& path)
{
    const QString notAFile = whyNotAFile(path);
    if (!notAFile.isEmpty())
        return notAFile;
    // Never waits: a pipe put in its place since cannot hold the open.
    const int file = ::open(nameOf(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return errno == ENOENT ? QStringLiteral("it does not exist") : writeproblem::reasonOf(errno);
    ::close(file);
    return {};
}

} // namespace filekind
