#pragma once

#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

// While it lives, this process may write files only up to `bytes` long, as
// a full disk or a spent quota would stop it part-way: a write beyond the
// limit fails with EFBIG (the signal that would end the process is ignored
// meanwhile). Needs no privileges.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ok_ = bytes <= saved_.rlim_max && setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit holds; a test without it proves nothing.
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
    bool ok_ = false;
};

// What the system says of EFBIG, in this process's language: "File too
// large" on an English desk, "Die Datei ist zu groß" on a German one.
inline QString fileTooLargeText()
{
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}
