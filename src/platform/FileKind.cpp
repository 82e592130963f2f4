/*
 * Says in words a user can act on what stands where a file is expected, and opens files to read
 * without hanging on pipes or devices. openWithoutWaiting underlies both openers. openToRead
 * follows links and accepts any regular file, while openKept refuses a final link and accepts only
 * a regular file owned by the effective user with one name, judged by whyNotOwn on the opened
 * descriptor. When opening fails, whyNotAFile or an lstat looks at the path again to word the
 * reason. The inTheWay functions wrap such reasons, which follow "it is ", into a message whose
 * advice depends on Holds.
 */
#include "platform/FileKind.h"

#include "platform/WriteProblem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filekind {

namespace {

// As many links as the system follows before it gives up.
constexpr int MostLinksFollowed = 40;

QByteArray nameOf(const QString& path)
{
    // The C calls need bytes in the system's file name encoding.
    return QFile::encodeName(path);
}

} // namespace

QString kindOf(mode_t mode)
{
    // A mode matching none of the tests, such as the zeroed mode left by a failed stat, gives
    // plain "not a file".
    if (S_ISDIR(mode))
        return QStringLiteral("a folder, not a file");
    if (S_ISLNK(mode))
        return QStringLiteral("a link, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe, not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device, not a file");
    return QStringLiteral("not a file");
}

QString endOfLinks(const QString& path)
{
    QFileInfo at(path);
    // Capped so that a cycle of links (a to b to a) still ends, at whichever path the cap leaves
    // it on.
    for (int links = 0; at.isSymLink() && links < MostLinksFollowed; ++links)
        at.setFile(at.symLinkTarget());
    return at.absoluteFilePath();
}

QString whyNotAFile(const QString& path)
{
    struct stat own {};
    // lstat looks at the entry itself; nothing there counts as no reason, so ENOENT gives empty.
    if (::lstat(nameOf(path).constData(), &own) != 0)
        return errno == ENOENT ? QString() : writeproblem::reasonOf(errno);
    if (S_ISREG(own.st_mode))
        return {};
    if (!S_ISLNK(own.st_mode))
        return QStringLiteral("it is ") + kindOf(own.st_mode);
    const QString end = QDir::toNativeSeparators(endOfLinks(path));
    struct stat reached {};
    // stat follows the chain as the system does, so the kind reported is the one an open meets;
    // endOfLinks only names the target, e.g. "it is a link to /m/x, which is a folder, not a
    // file".
    if (::stat(nameOf(path).constData(), &reached) != 0) {
        if (errno == ENOENT)
            return QStringLiteral("it is a link to %1, which does not exist").arg(end);
        return QStringLiteral("it is a link that cannot be followed: %1").arg(writeproblem::reasonOf(errno));
    }
    if (S_ISREG(reached.st_mode))
        return {};
    return QStringLiteral("it is a link to %1, which is %2").arg(end, kindOf(reached.st_mode));
}

int openWithoutWaiting(const char* path, int flags, mode_t mode)
{
    // O_NONBLOCK makes opening a pipe with no writer return at once instead of blocking.
    int file = ::open(path, flags | O_NONBLOCK, mode);
    // Only a lease gives this at the open: its holder is asked to let go,
    // and the ordinary open waits until it has.
    if (file < 0 && errno == EWOULDBLOCK)
        file = ::open(path, flags, mode);
    if (file < 0)
        return file;
    struct stat found {};
    // Only regular files and folders get blocking reads back; a pipe or device keeps O_NONBLOCK so
    // later reads do not wait, and so does anything whose fstat failed.
    if (::fstat(file, &found) == 0 && (S_ISREG(found.st_mode) || S_ISDIR(found.st_mode)))
        ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK);
    return file;
}

QString whyNotReadable(const QString& path)
{
    QFile file;
    QString why;
    // openToRead gives no words for Nothing, so they are supplied here; InTheWay and Refused
    // already filled `why`.
    switch (openToRead(path, file, &why)) {
    case Found::File: return {};
    case Found::Nothing: return QStringLiteral("it does not exist");
    case Found::InTheWay:
    case Found::Refused: break;
    }
    return why;
}

Found openToRead(const QString& path, QFile& file, QString* why)
{
    // Sets *why only when the caller passed somewhere to put it.
    const auto found = [why](Found what, const QString& words) {
        if (why)
            *why = words;
        return what;
    };
    // Qt resource paths have no system entry, so Qt opens them, and any failure is reported as
    // Nothing.
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly) ? Found::File : Found::Nothing;
    }
    // Opened before it is looked at, without waiting: what the look finds
    // is what was opened.
    const int opened = openWithoutWaiting(nameOf(path).constData(), O_RDONLY | O_CLOEXEC);
    if (opened < 0) {
        // Saved before whyNotAFile, whose own lstat and stat calls can overwrite errno.
        const int error = errno;
        // A failed open of something that is no file is worded by what it is rather than by the
        // system error.
        if (const QString notAFile = whyNotAFile(path); !notAFile.isEmpty())
            return found(Found::InTheWay, notAFile);
        if (error == ENOENT)
            return Found::Nothing;
        return found(Found::Refused, writeproblem::reasonOf(error));
    }
    struct stat there {};
    // A folder opens read-only without error, so the opened descriptor is checked; if fstat fails
    // the zeroed mode words it "not a file" unless a fresh look at the path says more.
    if (::fstat(opened, &there) != 0 || !S_ISREG(there.st_mode)) {
        ::close(opened);
        const QString notAFile = whyNotAFile(path);
        return found(Found::InTheWay, notAFile.isEmpty() ? QStringLiteral("it is ") + kindOf(there.st_mode) : notAFile);
    }
    // With AutoCloseHandle the QFile closes the descriptor when it closes; if the open fails the
    // descriptor is closed here instead.
    if (!file.open(opened, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened);
        return found(Found::Refused, file.errorString());
    }
    return Found::File;
}

Found openKept(const QString& path, QFile& file, QString* why)
{
    const auto found = [why](Found what, const QString& words) {
        if (why)
            *why = words;
        return what;
    };
    // O_NOFOLLOW makes a final link fail to open (ELOOP) instead of being read through.
    const int opened = openWithoutWaiting(nameOf(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0) {
        const int error = errno;
        if (error == ENOENT)
            return Found::Nothing;
        // A link, a socket, or another user's file this one may not read:
        // what stands there says why.
        struct stat there {};
        // A failed open is put down to what stands there only when it is not the user's own
        // single-named file; otherwise the system error is the reason.
        if (::lstat(nameOf(path).constData(), &there) == 0)
            if (const QString notOwn = whyNotOwn(there); !notOwn.isEmpty())
                return found(Found::InTheWay, notOwn);
        return found(Found::Refused, writeproblem::reasonOf(error));
    }
    // Looked at as opened: what the look finds is what is read.
    struct stat there {};
    // Checked on the descriptor, so a file swapped in between open and check is the one judged.
    if (::fstat(opened, &there) != 0) {
        const int error = errno;
        ::close(opened);
        return found(Found::Refused, writeproblem::reasonOf(error));
    }
    if (const QString notOwn = whyNotOwn(there); !notOwn.isEmpty()) {
        ::close(opened);
        return found(Found::InTheWay, notOwn);
    }
    if (!file.open(opened, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened);
        return found(Found::Refused, file.errorString());
    }
    return Found::File;
}

QString userName(uid_t user)
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    // If this buffer is too small or no entry exists, the user's number is returned instead, e.g.
    // "1001".
    char names[1024];
    if (::getpwuid_r(user, &entry, names, sizeof names, &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(user);
}

QString whyNotOwn(const struct stat& found)
{
    if (!S_ISREG(found.st_mode))
        return QStringLiteral("it is ") + kindOf(found.st_mode);
    // Compared with the effective user, the one whose rights the opens use.
    if (found.st_uid != ::geteuid())
        return QStringLiteral("it belongs to the user %1").arg(userName(found.st_uid));
    // Written through, it would change the other file too.
    if (found.st_nlink > 1)
        return QStringLiteral("it is a hard link to another file");
    return {};
}

QString inTheWayText(const QString& path, const QString& why, Advice advice)
{
    QString todo;
    switch (advice) {
    case Advice::Remove: todo = QStringLiteral("Remove that file, then start again."); break;
    case Advice::RemoveIfNotHeld:
        todo = QStringLiteral("Brindlewick may be running as that user and holding it: only where it is not, "
                              "remove that file, then start again.");
        break;
    case Advice::FinishAsOwner:
        // Only that user's start takes the file for its own: another's,
        // the administrator's too, names it as this one does.
        todo = QStringLiteral("Start Brindlewick once as that user, so that SQLite finishes or undoes that "
                              "change, then start again.");
        break;
    case Advice::MakeOwnFile:
        todo = QStringLiteral("Make it a file of its own, keeping what it holds: copy it to a new name, move the "
                              "copy over it, then start again.");
        break;
    case Advice::MoveElsewhere: todo = QStringLiteral("Move that file elsewhere, then start again."); break;
    }
    // Reason and advice are split by "\r\n", e.g. "The file /p/lock is in the way of every start:
    // it is a pipe, not a file.\r\nRemove that file, then start again."
    return QStringLiteral("The file %1 is in the way of every start: %2.\r\n%3")
        .arg(QDir::toNativeSeparators(path), why, todo);
}

QString inTheWayText(const QString& path, const struct stat& found, Holds holds)
{
    const QString why = whyNotOwn(found);
    if (why.isEmpty())
        return {};
    // What holds no data (a pipe, a link: its target stays) may go, as may
    // what the program makes anew.
    if (!S_ISREG(found.st_mode) || holds == Holds::Nothing)
        return inTheWayText(path, why);
    if (holds == Holds::Choices)
        return inTheWayText(path, why, Advice::MoveElsewhere);
    // Removed, a change SQLite has not finished would be lost, and the data
    // base it was half made in left damaged.
    const QString change = why + QStringLiteral(", and may hold a change to the data base beside it that was not "
                                                "finished");
    // A change file owned by another user needs that user's start to settle it; an own file with a
    // second name only needs copying apart.
    return inTheWayText(path, change, found.st_uid != ::geteuid() ? Advice::FinishAsOwner : Advice::MakeOwnFile);
}

QString inTheWayOf(const QString& path, Holds holds)
{
    struct stat found {};
    if (::lstat(nameOf(path).constData(), &found) != 0)
        return errno == ENOENT ? QString() : notLookedAtText(path, writeproblem::reasonOf(errno));
    return inTheWayText(path, found, holds);
}

QString notLookedAtText(const QString& path, const QString& reason)
{
    return QStringLiteral("The file %1 cannot be looked at: %2.\r\n"
                          "See that you may reach it and that its disk answers, then start again.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString inTheWayOfReading(const QString& path, Holds holds)
{
    QFile file;
    QString why;
    switch (openKept(path, file, &why)) {
    case Found::File:
    // The opened file, if any, is closed when `file` goes out of scope.
    case Found::Nothing: return {};
    case Found::InTheWay: break;
    case Found::Refused: return notLookedAtText(path, why);
    }
    // Worded by what stands there; should it have gone meanwhile, by what
    // was opened.
    const QString inTheWay = inTheWayOf(path, holds);
    // If a fresh look finds nothing wrong or nothing there, openKept's own reason is used with
    // Remove advice.
    return inTheWay.isEmpty() ? inTheWayText(path, why) : inTheWay;
}

} // namespace filekind
