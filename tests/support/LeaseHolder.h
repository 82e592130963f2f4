#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

// A lease on a file, held by a process of its own, as a file server holds
// one on a file it shares: it opens the file to be read, takes the lease,
// and lets go when the system tells it (SIGIO) that another program opens
// the file in a way the lease stands against, then ends. A read lease
// stands against an open to write, a write lease against every open. The
// system takes a lease only from the file's owner or the administrator,
// and only where no other program has the file open to write (for a write
// lease, open at all).
class LeaseHolder {
public:
    enum class Kind { Read = F_RDLCK, Write = F_WRLCK };

    LeaseHolder(const QString& path, Kind kind)
    {
        const QByteArray name = QFile::encodeName(path);
        int told[2];
        if (::pipe2(told, O_CLOEXEC) != 0)
            return;
        // Blocked before the process starts, so that the signal waits for it.
        sigset_t letGoAsked, before;
        sigemptyset(&letGoAsked);
        sigaddset(&letGoAsked, SIGIO);
        pthread_sigmask(SIG_BLOCK, &letGoAsked, &before);
        holder_ = ::fork();
        if (holder_ == 0) {
            ::close(told[0]);
            const int file = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            const char taken = file >= 0 && ::fcntl(file, F_SETLEASE, int(kind)) == 0 ? 'y' : 'n';
            [[maybe_unused]] const ssize_t said = ::write(told[1], &taken, 1);
            if (taken == 'y') {
                siginfo_t asked;
                while (::sigwaitinfo(&letGoAsked, &asked) < 0) {
                }
                ::fcntl(file, F_SETLEASE, F_UNLCK);
            }
            ::_exit(0);
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        ::close(told[1]);
        char taken = 'n';
        held_ = holder_ > 0 && ::read(told[0], &taken, 1) == 1 && taken == 'y';
        ::close(told[0]);
    }
    // A holder never asked to let go is ended here.
    ~LeaseHolder()
    {
        if (holder_ <= 0)
            return;
        ::kill(holder_, SIGKILL);
        ::waitpid(holder_, nullptr, 0);
    }
    LeaseHolder(const LeaseHolder&) = delete;
    LeaseHolder& operator=(const LeaseHolder&) = delete;

    // Whether the lease was taken.
    bool held() const { return held_; }

private:
    pid_t holder_ = -1;
    bool held_ = false;
};
