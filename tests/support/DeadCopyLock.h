#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QSysInfo>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Leaves in `folder` the lock file of a copy of `program`, as that copy
// writes it: its process number, its program and its computer. False when
// it could not be written.
inline bool leaveLock(const QString& folder, const QString& program, qint64 pid,
                      const QString& machine = QSysInfo::machineHostName())
{
    QFile lock(QDir(folder).filePath(program + QStringLiteral(".lock")));
    const QByteArray text = QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + machine.toUtf8() + '\n';
    return lock.open(QIODevice::WriteOnly | QIODevice::Truncate) && lock.write(text) == text.size();
}

// Leaves in `folder` the lock file of a copy of `program` that was killed:
// it names this machine and a process that has ended. False when it could
// not be written.
inline bool leaveLockOfADeadCopy(const QString& folder, const QString& program)
{
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    if (ended < 0 || ::waitpid(ended, nullptr, 0) != ended)
        return false;
    return leaveLock(folder, program, ended);
}

// A copy that was killed and that its parent has not collected yet: while
// this lives, its process is there, ended (a zombie).
class UncollectedCopy {
public:
    UncollectedCopy() : pid_(::fork())
    {
        if (pid_ == 0)
            ::_exit(0);
        // Waits for its end, leaving it to be collected.
        siginfo_t ended{};
        ended_ = pid_ > 0 && ::waitid(P_PID, id_t(pid_), &ended, WEXITED | WNOWAIT) == 0;
    }
    ~UncollectedCopy()
    {
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
    }
    UncollectedCopy(const UncollectedCopy&) = delete;
    UncollectedCopy& operator=(const UncollectedCopy&) = delete;

    // Leaves its lock file in `folder`, as `program`; false when it had not
    // ended, or the file could not be written.
    bool leaveLock(const QString& folder, const QString& program) const
    {
        return ended_ && ::leaveLock(folder, program, pid_);
    }

private:
    pid_t pid_;
    bool ended_ = false;
};

// Leaves in `folder` the empty lock file of a copy of `program` that made it
// `secondsAgo` and has not filled it in: one that stopped in between, an
// hour ago by default, or one starting now.
inline bool leaveEmptyLock(const QString& folder, const QString& program, int secondsAgo = 3600)
{
    QFile lock(QDir(folder).filePath(program + QStringLiteral(".lock")));
    return lock.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && lock.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
}
