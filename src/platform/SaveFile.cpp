#include "platform/SaveFile.h"

#include "platform/FileKind.h"
#include "platform/WriteProblem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace savefile {

namespace {

// ".<name>.<random>.part": the random part is a UUID as QUuid writes it.
const QRegularExpression& scratchName()
{
    static const QRegularExpression name(
        QStringLiteral("^\\.(.+)\\.[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.part$"));
    return name;
}

QString scratchBeside(const QString& path)
{
    const QFileInfo info(path);
    return info.absoluteDir().filePath(
        QStringLiteral(".%1.%2.part").arg(info.fileName(), QUuid::createUuid().toString(QUuid::WithoutBraces)));
}

// The process's umask, read without changing it: setting it to read it
// would change it for a file another thread makes meanwhile.
mode_t processUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            bool ok = false;
            const uint mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return mode_t(mask);
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

mode_t modeFor(const QString& target, Access access)
{
    if (access == Access::OwnerOnly)
        return S_IRUSR | S_IWUSR;
    // Another user's file, or what is no file, says nothing of the mode
    // this user wants.
    struct stat old {};
    if (::lstat(QFile::encodeName(target).constData(), &old) == 0 && S_ISREG(old.st_mode) && old.st_uid == ::geteuid())
        return old.st_mode & 0777;
    return 0666 & ~processUmask();
}

// A sync of the folder that fails leaves the file in its place all the
// same: only a power cut at that moment could still undo the rename.
void syncFolderOf(const QString& path)
{
    const int folder = filekind::openWithoutWaiting(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                                                    O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace

QString failureOf(const QIODevice& device, int systemError)
{
    const QString reason = device.errorString();
    if (systemError != 0 && reason == QCoreApplication::translate("QIODevice", "Unknown error"))
        return QString::fromLocal8Bit(std::strerror(systemError));
    return reason;
}

bool writeAll(QIODevice& device, const QByteArray& bytes, QString* error)
{
    errno = 0;
    if (device.write(bytes) == bytes.size())
        return true;
    if (error)
        *error = failureOf(device, errno);
    return false;
}

Scratch::Scratch(const QString& target) : target_(target), path_(scratchBeside(target))
{
    // Made new, so nothing at the name is opened: a link there is not
    // followed, and anything else there makes the open fail.
    handle_ = filekind::openWithoutWaiting(QFile::encodeName(path_).constData(),
                                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle_ < 0)
        failure_ = writeproblem::reasonOf(errno);
}

Scratch::~Scratch()
{
    // Still open: it never took its place.
    if (handle_ < 0)
        return;
    ::close(handle_);
    ::unlink(QFile::encodeName(path_).constData());
}

QString Scratch::putInPlace(Access access)
{
    if (handle_ < 0)
        return failure_;
    if (::fsync(handle_) != 0 || ::fchmod(handle_, modeFor(target_, access)) != 0
        || ::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target_).constData()) != 0)
        return writeproblem::reasonOf(errno);
    ::close(handle_);
    handle_ = -1;
    syncFolderOf(target_);
    return {};
}

QString write(const QString& path, const Writer& writer, Access access)
{
    Scratch scratch(path);
    if (!scratch.failure().isEmpty())
        return scratch.failure();
    QFile file;
    if (!file.open(scratch.handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return file.errorString();
    QString error = writer(file);
    if (error.isEmpty() && file.error() != QFileDevice::NoError)
        error = file.errorString();
    // The last buffered bytes reach the file only here: a failure to write
    // them would leave a file cut short.
    errno = 0;
    if (error.isEmpty() && !file.flush())
        error = failureOf(file, errno);
    file.close();
    // A scratch that does not take the old file's place is removed with it.
    return error.isEmpty() ? scratch.putInPlace(access) : error;
}

QString write(const QString& path, const QByteArray& bytes, Access access)
{
    return write(
        path,
        [&bytes](QIODevice& device) {
            QString error;
            writeAll(device, bytes, &error);
            return error;
        },
        access);
}

void clearScratches(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    const QStringList entries = dir.entryList({QStringLiteral(".*.part")},
                                              QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch scratch = scratchName().match(entry);
        if (!scratch.hasMatch() || (!fileName.isEmpty() && scratch.captured(1) != fileName))
            continue;
        // Looked at where it stands: a link of that name is no scratch of
        // this user's, nor what it leads to.
        const QByteArray path = QFile::encodeName(dir.filePath(entry));
        struct stat found {};
        if (::lstat(path.constData(), &found) == 0 && filekind::whyNotOwn(found).isEmpty())
            ::unlink(path.constData());
    }
}

} // namespace savefile
