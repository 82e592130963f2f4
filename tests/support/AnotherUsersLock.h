#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// A lock file of another user's (nobody's), held as a copy of theirs holds
// it, naming its process. Played by this process where it is the
// administrator, who may give a file to another user: the lock is held
// through an open of its own, which a start's open of the file meets as it
// meets any other program's. The file stays, as a holder's does until it
// ends.
class AnotherUsersLock {
public:
    AnotherUsersLock(const QString& path, qint64 process)
    {
        if (!canBeMade())
            return;
        const QByteArray note = QByteArray::number(process) + '\n';
        file_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        held_ = file_ >= 0 && ::write(file_, note.constData(), size_t(note.size())) == note.size()
             && ::fchown(file_, Nobody, Nobody) == 0 && ::flock(file_, LOCK_EX | LOCK_NB) == 0;
    }
    ~AnotherUsersLock()
    {
        if (file_ >= 0)
            ::close(file_);
    }
    AnotherUsersLock(const AnotherUsersLock&) = delete;
    AnotherUsersLock& operator=(const AnotherUsersLock&) = delete;

    static bool canBeMade() { return ::geteuid() == 0; }
    bool held() const { return held_; }

private:
    static constexpr uid_t Nobody = 65534;
    int file_ = -1;
    bool held_ = false;
};
