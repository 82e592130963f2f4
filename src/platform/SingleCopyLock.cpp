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
    if (lock_.error() == QLockFile::NoError || lock_.error() == QLockFile::LockFailedError)
        return {};
    const QString reason = !QFileInfo(folder_).isDir()                  ? QStringLiteral("the folder does not exist")
                           : lock_.error() == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                                         : QStringLiteral("the lock file could not be written");
    return QStringLiteral("The farm folder %1 cannot be written: %2.").arg(QDir::toNativeSeparators(folder_), reason);
}
