#include "platform/FileLock.h"

#include "platform/FileKind.h"
#include "platform/WriteProblem.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <optional>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How often a start looks again at a lock another program holds.
constexpr std::chrono::milliseconds LookAgain{20};

// A file removed and made anew between each open and lock this often is
// taken for held: its holders come and go faster than this start looks.
constexpr int Looks = 100;

// Whether the path still names the file open as `file`.
bool stillThere(int file, const QByteArray& path)
{
    struct stat opened {}, there {};
    return ::fstat(file, &opened) == 0 && ::lstat(path.constData(), &there) == 0 && opened.st_dev == there.st_dev
        && opened.st_ino == there.st_ino;
}

// What the lock file open as `file` holds: its holder's note.
QByteArray noteOf(int file)
{
    char text[64];
    const ssize_t read = ::pread(file, text, sizeof text, 0);
    return read > 0 ? QByteArray(text, qsizetype(read)) : QByteArray();
}

} // namespace

FileLock::FileLock(QString path) : path_(std::move(path)) {}

FileLock::~FileLock()
{
    release();
}

FileLock::State FileLock::take()
{
    if (held())
        return State::Held;
    const QByteArray name = QFile::encodeName(path_);
    for (int look = 0; look < Looks; ++look) {
        std::optional<State> refused;
        const int file = open(&refused);
        if (refused)
            return *refused;
        if (file < 0)
            continue;
        if (between_)
            between_(Moment::BeforeLock);
        if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(file);
            return error == EWOULDBLOCK ? State::HeldByAnother : notMade(error);
        }
        // Its holder removed it as it let go: the file now there, if any, is
        // the one to lock.
        if (stillThere(file, name)) {
            file_ = file;
            return State::Held;
        }
        ::close(file);
    }
    return State::HeldByAnother;
}

FileLock::State FileLock::take(std::chrono::milliseconds wait, const std::function<void()>& waiting)
{
    const QDeadlineTimer deadline(wait);
    bool told = false;
    forever {
        const State state = take();
        if ((state != State::HeldByAnother && state != State::HeldByAnotherUser) || deadline.hasExpired())
            return state;
        if (waiting && !std::exchange(told, true))
            waiting();
        QThread::msleep(std::clamp<qint64>(deadline.remainingTime(), 1, LookAgain.count()));
    }
}

// The file is looked at once where it stands, a link not followed, and
// opened to be written only where it is this user's file, without waiting:
// something put in its place between the two (a pipe) is found by a look at
// what was opened.
int FileLock::open(std::optional<State>* refused)
{
    const QByteArray name = QFile::encodeName(path_);
    struct stat found {};
    if (::lstat(name.constData(), &found) != 0) {
        if (errno != ENOENT) {
            *refused = notMade(errno);
            return -1;
        }
        const int made = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (made < 0 && errno != EEXIST)
            *refused = notMade(errno);
        return made;
    }
    if (S_ISREG(found.st_mode) && found.st_uid != ::geteuid())
        return testAnotherUsers(found, refused);
    if (const QString why = filekind::whyNotOwn(found); !why.isEmpty()) {
        *refused = inTheWay(why);
        return -1;
    }
    if (between_)
        between_(Moment::BeforeOpen);
    const int file = filekind::openWithoutWaiting(name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) {
        const int error = errno;
        if (error == ELOOP)
            *refused = inTheWay(QStringLiteral("it is ") + filekind::kindOf(S_IFLNK));
        else if (error != ENOENT)
            *refused = inTheWay(QStringLiteral("it cannot be opened: %1").arg(writeproblem::reasonOf(error)));
        return -1;
    }
    struct stat opened {};
    const bool looked = ::fstat(file, &opened) == 0;
    // Another user's file came into its place meanwhile: it is tested as
    // such a file is, at the next look.
    if (looked && S_ISREG(opened.st_mode) && opened.st_uid != ::geteuid()) {
        ::close(file);
        return -1;
    }
    const QString why = looked ? filekind::whyNotOwn(opened)
                               : QStringLiteral("it cannot be opened: %1").arg(writeproblem::reasonOf(errno));
    if (!why.isEmpty()) {
        *refused = inTheWay(why);
        ::close(file);
        return -1;
    }
    return file;
}

// Opened to be read only, so that nothing of that user's is changed, and
// its lock tested by a shared lock let go of at once.
int FileLock::testAnotherUsers(const struct stat& found, std::optional<State>* refused)
{
    const QByteArray name = QFile::encodeName(path_);
    const QString whose = filekind::whyNotOwn(found);
    const auto cannotTell = [&](int error) {
        *refused = inTheWay(QStringLiteral("%1, and whether a program holds it cannot be told (%2)")
                                .arg(whose, writeproblem::reasonOf(error)),
                            filekind::Advice::RemoveIfNotHeld);
        return -1;
    };
    const int file = filekind::openWithoutWaiting(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return errno == ENOENT ? -1 : cannotTell(errno);
    struct stat opened {};
    // Something else came into its place meanwhile: looked at again.
    if (::fstat(file, &opened) != 0 || opened.st_dev != found.st_dev || opened.st_ino != found.st_ino) {
        ::close(file);
        return -1;
    }
    const int tested = ::flock(file, LOCK_SH | LOCK_NB);
    const int error = errno;
    if (tested != 0 && error == EWOULDBLOCK) {
        owner_ = filekind::userName(found.st_uid);
        note_ = noteOf(file);
        ::close(file);
        *refused = State::HeldByAnotherUser;
        return -1;
    }
    // Closed, it is let go of; a file its holder removed as it let go is no
    // longer in the way.
    const bool there = stillThere(file, name);
    ::close(file);
    if (tested != 0)
        return cannotTell(error);
    if (there)
        *refused = inTheWay(whose + QStringLiteral(", and no program holds it"));
    return -1;
}

void FileLock::release()
{
    if (!held())
        return;
    // Removed while still held, so that no start locks it in between.
    const QByteArray name = QFile::encodeName(path_);
    if (stillThere(file_, name))
        ::unlink(name.constData());
    ::close(file_);
    file_ = -1;
}

int FileLock::writeNote(const QByteArray& note) const
{
    if (!held())
        return EBADF;
    if (::ftruncate(file_, 0) != 0)
        return errno;
    for (qsizetype written = 0; written < note.size();) {
        const ssize_t step = ::pwrite(file_, note.constData() + written, size_t(note.size() - written), written);
        if (step > 0)
            written += step;
        else if (step == 0)
            return ENOSPC;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

QByteArray FileLock::noteIn(const QString& path)
{
    // Looked at once it is open, so that nothing put in its place meanwhile
    // is read.
    const int file = filekind::openWithoutWaiting(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return {};
    struct stat opened {};
    const QByteArray note =
        ::fstat(file, &opened) == 0 && filekind::whyNotOwn(opened).isEmpty() ? noteOf(file) : QByteArray();
    ::close(file);
    return note;
}

QString FileLock::inTheWayText() const
{
    return filekind::inTheWayText(path_, why_, advice_);
}

FileLock::State FileLock::inTheWay(const QString& why, filekind::Advice advice)
{
    why_ = why;
    advice_ = advice;
    return State::InTheWay;
}

FileLock::State FileLock::notMade(int systemError)
{
    why_ = writeproblem::reasonOf(systemError);
    return State::NotMade;
}
