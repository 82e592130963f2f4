#include "platform/SingleCopyLock.h"

#include "platform/WriteProblem.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

namespace {

// How long a start waits for another copy that is taking over a dead
// copy's lock at the same moment.
constexpr int TakeOverWaitMs = 300;

// A copy fills in its lock file the moment it makes it; one that still names
// nobody after this long was left so by a copy that stopped in between.
constexpr qint64 UnfinishedLockAgeMs = 5000;

// Whether the process still runs as the program that wrote the lock, not as
// another program that was given its number since.
bool processRuns(qint64 pid, const QString& programName)
{
    if (pid <= 0 || (::kill(pid_t(pid), 0) == -1 && errno == ESRCH))
        return false;
    // A program replaced on disk while it runs is still that program.
    QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    running.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
    return running.isEmpty() || programName.isEmpty() || QFileInfo(running).fileName() == programName;
}

} // namespace

SingleCopyLock::SingleCopyLock(const QString& folder, const QString& programName)
    : folder_(folder), lock_(QDir(folder).filePath(programName + QStringLiteral(".lock")))
{
    lock_.setStaleLockTime(0);
}

bool SingleCopyLock::acquire()
{
    if (lock_.isLocked() || lock_.tryLock(0))
        return true;
    // The lock file does not say whose it is, so the lock does not know to
    // take it over.
    if (lock_.error() == QLockFile::LockFailedError && leftUnfinished() && lock_.removeStaleLockFile()
        && lock_.tryLock(0))
        return true;
    // A dead copy's lock is taken over through a second lock file beside
    // it, which another copy starting now may hold for a moment; while it
    // takes over, the lock file may be gone.
    const bool takingOver = leftByDeadCopy() || !QFileInfo::exists(lock_.fileName());
    return lock_.error() == QLockFile::LockFailedError && takingOver && lock_.tryLock(TakeOverWaitMs);
}

bool SingleCopyLock::leftByDeadCopy() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!lock_.getLockInfo(&pid, &host, &program))
        return false;
    return (host.isEmpty() || host == QSysInfo::machineHostName()) && !processRuns(pid, program);
}

bool SingleCopyLock::leftUnfinished() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    const QFileInfo file(lock_.fileName());
    return file.isFile() && !lock_.getLockInfo(&pid, &host, &program)
        && file.lastModified().msecsTo(QDateTime::currentDateTime()) > UnfinishedLockAgeMs;
}

QString SingleCopyLock::failure() const
{
    // A lock left by a copy that died, where no file can be written to take
    // it over, or something other than a lock file in its place (a folder),
    // also fails as held, though no copy holds it.
    const bool heldByAnother = lock_.error() == QLockFile::LockFailedError && QFileInfo(lock_.fileName()).isFile()
                            && !leftBehind();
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
