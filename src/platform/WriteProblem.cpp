/*
 * Turns failures to write into words for the user. reasonOf(int) maps common error numbers to
 * fixed phrases and otherwise uses the system's own text, lowered. writeNewFile creates a file
 * exclusively and reports the error number of the first step that fails. whyNotWritable climbs to
 * the nearest folder that exists, checks for a read-only mount and then writes a small probe file
 * there. reasonOf(DbError) answers the data base's own kinds at once; for the disk and opening
 * kinds it asks the folder before falling back to words for the kind.
 */
#include "platform/WriteProblem.h"

#include "platform/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace writeproblem {

QString reasonOf(int systemError)
{
    switch (systemError) {
    case ENOSPC: return QStringLiteral("the disk is full");
    case EDQUOT: return QStringLiteral("the disk quota is used up");
    case EFBIG: return QStringLiteral("the file would be larger than the system allows");
    case EIO: return QStringLiteral("the disk reported an error");
    case EROFS: return QStringLiteral("the disk can only be read");
    case EACCES:
    case EPERM: return QStringLiteral("permission denied");
    case ENOENT: return QStringLiteral("the folder does not exist");
    case ENOTDIR: return QStringLiteral("a part of its path is a file, not a folder");
    default: break;
    }
    // Other numbers take the system's text with its first letter lowered so it reads inside a
    // sentence: "Too many open files" becomes "too many open files".
    QString words = QString::fromLocal8Bit(std::strerror(systemError));
    if (!words.isEmpty())
        words[0] = words[0].toLower();
    return words;
}

int writeNewFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL makes the open fail if anything, a link included, already stands at the path, so no
    // existing file is written into.
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0)
        return errno;
    int error = 0;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; EINTR
    // retries, and a write of 0 bytes counts as a full disk.
    for (qsizetype written = 0; written < bytes.size() && error == 0;) {
        const ssize_t step = ::write(file, bytes.constData() + written, size_t(bytes.size() - written));
        if (step > 0)
            written += step;
        else if (step == 0)
            error = ENOSPC;
        else if (errno != EINTR)
            error = errno;
    }
    // A full disk may only show when the file is closed.
    if (::close(file) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(name.constData());
    return error;
}

namespace {

// A file system mounted to be read only refuses every write, whatever the
// folder's permissions say.
bool mountedReadOnly(const QString& folder)
{
    struct statvfs mounted {};
    return ::statvfs(QFile::encodeName(folder).constData(), &mounted) == 0 && (mounted.f_flag & ST_RDONLY) != 0;
}

} // namespace

QString whyNotWritable(const QString& folder)
{
    QFileInfo at(QFileInfo(folder).absoluteFilePath());
    // For a folder not made yet, such as /a/b/c where only /a exists, the test runs in /a.
    while (!at.exists() && !at.isRoot())
        at = QFileInfo(at.absolutePath());
    if (!at.isDir())
        return QStringLiteral("%1 is a file, not a folder").arg(QDir::toNativeSeparators(at.absoluteFilePath()));
    if (mountedReadOnly(at.absoluteFilePath()))
        return reasonOf(EROFS);
    // A fresh UUID in the name keeps the exclusive create from failing on a file already there.
    const QString probe = QDir(at.absoluteFilePath())
                              .filePath(ProbePrefix + QUuid::createUuid().toString(QUuid::Id128));
    const int error = writeNewFile(probe, QByteArrayLiteral("Brindlewick\n"));
    if (error != 0)
        return reasonOf(error);
    QFile::remove(probe);
    return {};
}

namespace {

// The words for a failure of the disk or of opening a file, once the folder
// takes files as far as a few bytes tell.
QString diskWords(db::DbError::Kind kind)
{
    switch (kind) {
    case db::DbError::Kind::DiskFull: return reasonOf(ENOSPC);
    case db::DbError::Kind::ReadOnly: return QStringLiteral("the data base can only be read");
    case db::DbError::Kind::CannotOpen: return QStringLiteral("the file could not be opened");
    default: return QStringLiteral("the disk could not be read or written");
    }
}

} // namespace

QString reasonOf(const db::DbError& error, const QString& folder)
{
    using Kind = db::DbError::Kind;
    // Kinds not about the disk or the opening of the file have fixed words and need no look at the
    // folder.
    switch (error.kind()) {
    case Kind::Busy: return QStringLiteral("another program is writing to the data base");
    case Kind::SelfLocked: return QStringLiteral("Brindlewick itself still held the data base (a fault in Brindlewick)");
    case Kind::Gone: return QStringLiteral("the data base file was moved or deleted");
    case Kind::OutOfMemory: return QStringLiteral("there was not enough memory");
    case Kind::Damaged: return QStringLiteral("the data base is damaged");
    case Kind::Failed: return QStringLiteral("the data base refused it");
    case Kind::CannotOpen:
    case Kind::ReadOnly:
    case Kind::DiskFull:
    case Kind::DiskError: break;
    }
    // Here the folder itself must exist; unlike whyNotWritable, no folder above it is asked.
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder));
    const QString refused = whyNotWritable(folder);
    return refused.isEmpty() ? diskWords(error.kind()) : refused;
}

} // namespace writeproblem
