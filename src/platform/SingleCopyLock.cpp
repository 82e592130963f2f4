#include "platform/SingleCopyLock.h"

#include <QDir>
#include <QFileInfo>

SingleCopyLock::SingleCopyLock(const QString& folder, const QString& programName)
    : folder_(folder), lock_(QDir(folder).filePath(programName + QStringLiteral(".lock")))
{
    lock_.setStaleLockTime(0);
}

bool SingleCopyLock::acquire()
{
    return lock_.isLocked() || lock_.tryLock(0);
}

QString SingleCopyLock::failure() const
{
    // Something other than a lock file in its place (a folder) also reads
    // as held, though no copy holds it.
    const bool heldByAnother = lock_.error() == QLockFile::LockFailedError && QFileInfo(lock_.fileName()).isFile();
    if (lock_.error() == QLockFile::NoError || heldByAnother)
        return {};
    const QFileInfo folder(folder_);
    const QString reason = !folder.exists()                             ? QStringLiteral("the folder does not exist")
                           : !folder.isDir()                            ? QStringLiteral("it is a file, not a folder")
                           : lock_.error() == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                                         : QStringLiteral("the lock file could not be written");
    return QStringLiteral("The farm folder %1 cannot be written: %2.").arg(QDir::toNativeSeparators(folder_), reason);
}
