#include "platform/StartGuard.h"

#include "platform/LockHolder.h"
#include "platform/WriteProblem.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// How often a start looks again at a guard another start holds.
constexpr std::chrono::milliseconds LookAgain{20};

enum class Removal { Removed, Held, Refused };

// Removes a lock file as the lock removes a dead holder's: only while no
// one holds the file's own lock, so a start that took its place a moment
// ago keeps it. *error holds the system's error number when refused.
Removal removeLockFile(const QString& path, int* error)
{
    const QByteArray name = QFile::encodeName(path);
    const int file = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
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
    // A holder is never taken for gone by its file's age alone: filling a
    // folder on a slow disk may take long.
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
        if (found == Found::Gone)
            continue;
        if (deadline.hasExpired())
            return Outcome::Held;
        if (waiting && !std::exchange(told, true))
            waiting();
        QThread::msleep(std::clamp<qint64>(deadline.remainingTime(), 1, LookAgain.count()));
    }
}

StartGuard::Found StartGuard::inspect()
{
    const QFileInfo info(path());
    if (!info.exists() && !info.isSymLink())
        return Found::Gone;
    if (!info.isFile() || info.isSymLink()) {
        whyBlocked_ = info.isDir() ? QStringLiteral("it is a folder, not a file") : QStringLiteral("it is not a file");
        return Found::Blocked;
    }
    // A start that runs writes its guard readable by its user.
    const int readable = ::open(QFile::encodeName(path()).constData(), O_RDONLY | O_CLOEXEC);
    if (readable < 0) {
        const int refused = errno;
        whyBlocked_ = QStringLiteral("it cannot be read: %1").arg(writeproblem::reasonOf(refused));
        return refused == ENOENT ? Found::Gone : Found::Blocked;
    }
    ::close(readable);
    return lockholder::leftBehind(file_) ? Found::LeftBehind : Found::Live;
}

// Removed only under a guard of its own, and only where it is still left
// behind then: two starts that both found it so would otherwise remove the
// one the first put in its place.
StartGuard::Found StartGuard::removeLeftBehind()
{
    QLockFile remover(path() + QStringLiteral(".rmlock"));
    if (!remover.tryLock(0) || !lockholder::leftBehind(file_))
        return Found::Live;
    int error = 0;
    switch (removeLockFile(path(), &error)) {
    case Removal::Removed: return Found::Gone;
    case Removal::Held: return Found::Live;
    case Removal::Refused: break;
    }
    whyBlocked_ = QStringLiteral("it cannot be removed: %1").arg(writeproblem::reasonOf(error));
    return Found::Blocked;
}

QString StartGuard::blockedText() const
{
    return QStringLiteral("The file %1 is in the way of every start: %2, and no start that runs holds it.\r\n"
                          "Remove that file, then start again.")
        .arg(QDir::toNativeSeparators(path()), whyBlocked_);
}
