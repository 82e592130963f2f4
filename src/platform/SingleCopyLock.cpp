#include "platform/SingleCopyLock.h"

#include "platform/WriteProblem.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString LockSuffix = QStringLiteral(".lock");
const QString GuardSuffix = QStringLiteral(".rmlock");

} // namespace

SingleCopyLock::SingleCopyLock(const QString& folder, const QString& programName,
                               std::chrono::milliseconds guardWait)
    : folder_(folder), lock_(QDir(folder).filePath(programName + LockSuffix)), guardWait_(guardWait)
{
    lock_.setStaleLockTime(0);
}

bool SingleCopyLock::isLockFileOf(const QString& fileName, const QString& programName)
{
    // The lock's guard may have a guard of its own, as it is taken over.
    QString name = fileName;
    while (name.endsWith(GuardSuffix))
        name.chop(GuardSuffix.size());
    return name == programName + LockSuffix;
}

bool SingleCopyLock::acquire(const std::function<void()>& waiting)
{
    guard_.reset();
    blocked_.reset();
    if (lock_.isLocked() || lock_.tryLock(0))
        return true;
    if (lock_.error() != QLockFile::LockFailedError)
        return false;
    // The lock takes over the lock of a copy it finds dead, but not one that
    // names no copy, nor one of a copy that has ended and was not yet
    // collected; nor one whose guard another copy starting now holds. Those
    // are taken over here, as is a lock file that another start removed a
    // moment ago.
    if (!leftBehind() && QFileInfo::exists(lock_.fileName()))
        return false;
    return takeOverUnderGuard(waiting);
}

// Taken over as the lock takes over a dead copy's: only under the guard file
// beside it, and only where it is still left behind then, so that of two
// copies starting at once one takes it over, never removing the lock the
// other made in its place. The guard of another start that takes it over
// now is waited for.
bool SingleCopyLock::takeOverUnderGuard(const std::function<void()>& waiting)
{
    StartGuard guard(lock_.fileName() + GuardSuffix);
    guard_ = guard.take(guardWait_, waiting);
    if (guard_ == StartGuard::Outcome::Blocked)
        blocked_ = guard.blockedText();
    if (guard_ != StartGuard::Outcome::Taken)
        return false;
    if (leftBehind() && !lock_.removeStaleLockFile())
        return false;
    return lock_.tryLock(0);
}

QString SingleCopyLock::failure() const
{
    if (blocked_)
        return *blocked_;
    // A lock left behind, where no file can be written to take it over, or
    // something other than a lock file in its place (a folder), also fails
    // as held, though no copy holds it.
    const bool heldByAnother = lock_.error() == QLockFile::LockFailedError && QFileInfo(lock_.fileName()).isFile()
                            && !leftBehind();
    if (lock_.error() == QLockFile::NoError || heldByAnother || anotherCopyStarting())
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
    // The lock does not say why it failed, and takes a disk that can only be
    // read for a permission refused: a file written the same way shows what
    // the system refuses (a read-only disk, a full disk, a spent quota).
    const QString refused = writeproblem::whyNotWritable(folder_);
    if (!refused.isEmpty())
        return refused;
    return lock_.error() == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                        : QStringLiteral("the lock file could not be written");
}
