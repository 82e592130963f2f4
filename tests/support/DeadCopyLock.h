#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QSysInfo>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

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
    QFile lock(QDir(folder).filePath(program + QStringLiteral(".lock")));
    const QByteArray text = QByteArray::number(ended) + '\n' + program.toUtf8() + '\n'
                          + QSysInfo::machineHostName().toUtf8() + '\n';
    return lock.open(QIODevice::WriteOnly | QIODevice::Truncate) && lock.write(text) == text.size();
}

// Leaves in `folder` the empty lock file of a copy of `program` that stopped
// between making the file and filling it in, an hour ago.
inline bool leaveEmptyLock(const QString& folder, const QString& program)
{
    QFile lock(QDir(folder).filePath(program + QStringLiteral(".lock")));
    return lock.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}
