#include "platform/SingleCopyLock.h"

#include "platform/WriteProblem.h"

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
    return QStringLiteral("The farm folder %1 cannot be written: %2.").arg(QDir::toNativeSeparators(folder_), reason());
}

QString SingleCopyLock::reason() const
{
    const QFileInfo folder(folder_);
    if (!folder.exists())
        return QStringLiteral("the folder does not exist");
    if (!folder.isDir())
        return QStringLiteral("it is a file, not a folder");
    if (lock_.error() == QLockFile::PermissionError)
        return QStringLiteral("permission denied");
    // The lock does not say why it failed: a file written the same way
    // shows what the system refuses (a full disk, a spent quota).
    const QString refused = writeproblem::whyNotWritable(folder_);
    return refused.isEmpty() ? QStringLiteral("the lock file could not be written") : refused;
}
