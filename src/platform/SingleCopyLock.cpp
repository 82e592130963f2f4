#include "platform/SingleCopyLock.h"

#include <QDir>

SingleCopyLock::SingleCopyLock(const QString& folder, const QString& programName)
    : lock_(QDir(folder).filePath(programName + QStringLiteral(".lock")))
{
    lock_.setStaleLockTime(0);
}

bool SingleCopyLock::acquire()
{
    return lock_.isLocked() || lock_.tryLock(0);
}
