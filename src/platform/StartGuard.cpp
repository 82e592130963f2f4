#include "platform/StartGuard.h"

#include "platform/LockHolder.h"
#include "platform/WriteProblem.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How often a start looks again at a guard another start holds.
constexpr std::chrono::milliseconds LookAgain{20};

// A start holds a guard for the moments it fills a folder or takes over a
// lock, and others wait for it far less than this: a guard another computer
// wrote this long ago is held by no start that runs. (This computer's are
// told by their process.)
constexpr std::chrono::minutes OtherComputersGuardAge{2};

// What is in a guard's place where a file should be, for the user.
QString whatItIs(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file");
    if (S_ISLNK(mode))
        return QStringLiteral("it is a link, not a file");
    return QStringLiteral("it is not a file");
}

QString cannotBeRead(int systemError)
{
    return QStringLiteral("it cannot be read: %1").arg(writeproblem::reasonOf(systemError));
}

enum class Removal { Removed, Held, Refused };

// Removes a lock file as the lock removes a dead holder's: only while no
// one holds the file's own lock, so a start that took its place a moment
// ago keeps it. *error holds the system's error number when refused.
Removal removeLockFile(const QString& path, int* error)
{
    const QByteArray name = QFile::encodeName(path);
    const int file = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (file < 0) {
        *error = errno;
        return *error == ENOENT ? Removal::Removed : Removal::Refused;
    }
    Removal removal = Removal::Removed;
    if (::flock(file, LOCK_EX | LOCK_NB) != 0)
        removal = errno == EWOULDBLOCK ? Removal::Held : Removal::Refused;
    else if (::unlink(name.constData()) != 0 && errno != ENOENT)
        removal = Removal::Refused;
    *error = errno;
    ::close(file);
    return removal;
}

} // namespace

StartGuard::StartGuard(const QString& path) : file_(path)
{
    // A holder on this computer is never taken for gone by its file's age
    // alone (filling a folder on a slow disk may take long): its process
    // tells.
    file_.setStaleLockTime(0);
}

StartGuard::Outcome StartGuard::take(std::chrono::milliseconds wait, const std::function<void()>& waiting)
{
    const QDeadlineTimer deadline(wait);
    bool told = false;
    forever {
        // Takes over, by itself, a file whose holder on this machine is gone.
        if (file_.tryLock(0))
            return Outcome::Taken;
        if (file_.error() != QLockFile::LockFailedError)
            return Outcome::NotWritten;
        Found found = inspect();
        if (found == Found::LeftBehind)
            found = removeLeftBehind();
        if (found == Found::Blocked)
            return Outcome::Blocked;
        if (found == Found::NotWritten)
            return Outcome::NotWritten;
        if (found == Found::Gone)
            continue;
        if (deadline.hasExpired())
            return Outcome::Held;
        if (waiting && !std::exchange(told, true))
            waiting();
        QThread::msleep(std::clamp<qint64>(deadline.remainingTime(), 1, LookAgain.count()));
    }
}

// The guard is looked at once, where it stands (a link is not followed):
// one that a start let go of between two looks would otherwise be taken
// for something else in its place.
StartGuard::Found StartGuard::inspect()
{
    const QByteArray name = QFile::encodeName(path());
    struct stat kind {};
    if (::lstat(name.constData(), &kind) != 0) {
        const int refused = errno;
        return refused == ENOENT ? Found::Gone : blocked(cannotBeRead(refused));
    }
    if (!S_ISREG(kind.st_mode))
        return blocked(whatItIs(kind.st_mode));
    if (betweenLooks_)
        betweenLooks_();
    // Neither through a link nor waiting on a pipe another start may have
    // put in its place since.
    const int readable = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (readable < 0) {
        const int refused = errno;
        if (refused == ENOENT)
            return Found::Gone;
        return blocked(refused == ELOOP ? whatItIs(S_IFLNK) : cannotBeRead(refused));
    }
    struct stat opened {};
    const bool isFile = ::fstat(readable, &opened) == 0 && S_ISREG(opened.st_mode);
    ::close(readable);
    if (!isFile)
        return blocked(whatItIs(opened.st_mode));
    return lockholder::leftBehind(file_, OtherComputersGuardAge) ? Found::LeftBehind : Found::Live;
}

// Removed only under its remover's guard, taken by the same rule as this
// one, and only where it is still left behind then: two starts that both
// found it so would otherwise remove the one the first put in its place.
StartGuard::Found StartGuard::removeLeftBehind()
{
    StartGuard remover(path() + QStringLiteral(".rmlock"));
    switch (remover.take(std::chrono::milliseconds(0))) {
    case Outcome::Taken: break;
    case Outcome::Held: return Found::Live;
    case Outcome::NotWritten: return Found::NotWritten;
    case Outcome::Blocked:
        whyBlocked_ = remover.whyBlocked_;
        blockedPath_ = remover.blockedPath_;
        return Found::Blocked;
    }
    if (!lockholder::leftBehind(file_, OtherComputersGuardAge))
        return Found::Live;
    int error = 0;
    switch (removeLockFile(path(), &error)) {
    case Removal::Removed: return Found::Gone;
    case Removal::Held: return Found::Live;
    case Removal::Refused: break;
    }
    return blocked(QStringLiteral("it cannot be removed: %1").arg(writeproblem::reasonOf(error)));
}

StartGuard::Found StartGuard::blocked(const QString& why)
{
    blockedPath_ = path();
    whyBlocked_ = why;
    return Found::Blocked;
}

QString StartGuard::blockedText() const
{
    return QStringLiteral("The file %1 is in the way of every start: %2, and no start that runs holds it.\r\n"
                          "Remove that file, then start again.")
        .arg(QDir::toNativeSeparators(blockedPath_), whyBlocked_);
}
