#include "platform/LockHolder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

namespace lockholder {

namespace {

// A copy fills in its lock file the moment it makes it; one that still names
// nobody after this long was left so by a copy that stopped in between.
constexpr std::chrono::milliseconds UnfinishedLockAge{5000};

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

// Whether the file was last written longer ago than `age`; a file dated in
// the future (another computer's clock) counts by its distance from now.
bool olderThan(const QFileInfo& file, std::chrono::milliseconds age)
{
    return file.isFile() && qAbs(file.lastModified().msecsTo(QDateTime::currentDateTime())) > age.count();
}

} // namespace

std::optional<Holder> of(const QLockFile& lock)
{
    Holder copy;
    if (!lock.getLockInfo(&copy.processId, &copy.machine, &copy.program))
        return std::nullopt;
    copy.onThisMachine = copy.machine.isEmpty() || copy.machine == QSysInfo::machineHostName();
    return copy;
}

bool leftBehind(const QLockFile& lock, std::optional<std::chrono::milliseconds> elsewhereAfter)
{
    const QFileInfo file(lock.fileName());
    if (const std::optional<Holder> copy = of(lock)) {
        if (copy->onThisMachine)
            return !processRuns(copy->processId, copy->program);
        return elsewhereAfter && olderThan(file, *elsewhereAfter);
    }
    return olderThan(file, UnfinishedLockAge);
}

} // namespace lockholder
