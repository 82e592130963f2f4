#include "platform/SingleCopyLock.h"

#include "platform/WriteProblem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

namespace {

// A copy fills in its lock file the moment it makes it; one that still names
// nobody after this long was left so by a copy that stopped in between.
constexpr qint64 UnfinishedLockAgeMs = 5000;

// Whether the process has ended and only waits for its parent to collect
// it: it holds no file and answers nothing any more.
bool hasEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...", where the name may hold ") " itself.
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(") ") + 2;
    return state >= 2 && state < line.size() && (line.at(state) == 'Z' || line.at(state) == 'X');
}

// Whether the process still runs as the program that wrote the lock, not as
// another program that was given its number since.
bool processRuns(qint64 pid, const QString& programName)
{
    if (pid <= 0 || (::kill(pid_t(pid), 0) == -1 && errno == ESRCH) || hasEnded(pid))
        return false;
    // A program replaced on disk while it runs is still that program.
    QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    running.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
    return running.isEmpty() || programName.isEmpty() || QFileInfo(running).fileName() == programName;
}

} // namespace

SingleCopyLock::SingleCopyLock(const QString& folder, const QString& programName,
                               std::chrono::milliseconds guardWait)
    : folder_(folder), lock_(QDir(folder).filePath(programName + QStringLiteral(".lock"))), guardWait_(guardWait)
{
    lock_.setStaleLockTime(0);
}

bool SingleCopyLock::acquire()
{
    guardHeld_ = false;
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
    return takeOverUnderGuard();
}

// Taken over as the lock takes over a dead copy's: only under the guard file
// beside it, and only where it is still left behind then, so that of two
// copies starting at once one takes it over, never removing the lock the
// other made in its place. The guard of another start that takes it over
// now is waited for.
bool SingleCopyLock::takeOverUnderGuard()
{
    QLockFile guard(lock_.fileName() + QStringLiteral(".rmlock"));
    if (!guard.tryLock(guardWait_)) {
        guardHeld_ = guard.error() == QLockFile::LockFailedError;
        return false;
    }
    if (leftBehind() && !lock_.removeStaleLockFile())
        return false;
    return lock_.tryLock(0);
}

std::optional<SingleCopyLock::Holder> SingleCopyLock::holder() const
{
    Holder copy;
    if (!lock_.getLockInfo(&copy.processId, &copy.machine, &copy.program))
        return std::nullopt;
    copy.onThisMachine = copy.machine.isEmpty() || copy.machine == QSysInfo::machineHostName();
    return copy;
}

bool SingleCopyLock::leftByDeadCopy() const
{
    const std::optional<Holder> copy = holder();
    return copy && copy->onThisMachine && !processRuns(copy->processId, copy->program);
}

bool SingleCopyLock::leftUnfinished() const
{
    const QFileInfo file(lock_.fileName());
    return file.isFile() && !holder()
        && qAbs(file.lastModified().msecsTo(QDateTime::currentDateTime())) > UnfinishedLockAgeMs;
}

QString SingleCopyLock::failure() const
{
    // A lock left behind, where no file can be written to take it over, or
    // something other than a lock file in its place (a folder), also fails
    // as held, though no copy holds it.
    const bool heldByAnother = lock_.error() == QLockFile::LockFailedError && QFileInfo(lock_.fileName()).isFile()
                            && !leftBehind();
    if (lock_.error() == QLockFile::NoError || heldByAnother || guardHeld_)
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
