#include "platform/ProgramFolder.h"

#include "platform/ProgramNames.h"
#include "platform/RemoveTree.h"
#include "platform/SingleCopyLock.h"
#include "platform/StartGuard.h"
#include "platform/WriteProblem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace programfolder {

namespace {

// What a disk's file system keeps at its top: a disk mounted on the folder
// holds it from the start.
const QString LostAndFound = QStringLiteral("lost+found");
// What another system leaves at the top of a disk it has used.
const QString VolumeInformation = QStringLiteral("System Volume Information");
// A desktop's waste basket on a removable disk, one per user.
const QRegularExpression WasteBasket(QStringLiteral("^\\.Trash-\\d+$"));
// Where a fill writes the delivered files before it moves them up.
const QString StagingName = QStringLiteral(".brindlewick-new");
// There from before the first file is moved up until the keystone is in.
const QString MarkerName = QStringLiteral(".brindlewick-unfinished");
// The fill's guard, a lock file like a program's.
const QString FillLockName = QStringLiteral(".brindlewick-fill");

constexpr QFileDevice::Permissions OwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// What a fill writes and puts on the disk, never a link.
constexpr QDir::Filters StagedEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot
                                      | QDir::NoSymLinks;

Made failed(const QString& why)
{
    return {Outcome::Failed, why};
}

void step(const Options& options, Step reached, const QString& entry = {})
{
    if (options.atStep)
        options.atStep(reached, entry);
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Whether anything is at the path, a link to nowhere too.
bool isThere(const QString& path)
{
    struct stat found {};
    return ::lstat(QFile::encodeName(path).constData(), &found) == 0;
}

// Why a folder could not be made, in words: a link on its path that leads
// nowhere, else what the system refuses there.
QString whyNoFolder(const QString& folder)
{
    for (QFileInfo at(folder); !at.isRoot(); at = QFileInfo(at.path()))
        if (at.isSymLink() && !at.exists())
            return QStringLiteral("%1 is a link to %2, which is not there")
                .arg(shown(at.filePath()), shown(at.symLinkTarget()));
    const QString refused = writeproblem::whyNotWritable(folder);
    return refused.isEmpty() ? QStringLiteral("%1 could not be made").arg(shown(folder)) : refused;
}

// Why the folder's entries cannot be listed; empty when they can.
QString whyNotListed(const QString& folder)
{
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing) {
        const int error = errno;
        return QStringLiteral("its entries cannot be listed: %1").arg(writeproblem::reasonOf(error));
    }
    ::closedir(listing);
    return {};
}

bool countsAsNothing(const QString& name)
{
    if (name == LostAndFound || name == VolumeInformation || WasteBasket.match(name).hasMatch()
        || name == MarkerName || name == StagingName || name.startsWith(writeproblem::ProbePrefix)
        || SingleCopyLock::isLockFileOf(name, FillLockName))
        return true;
    return std::any_of(programnames::All.cbegin(), programnames::All.cend(),
                       [&name](const QString& program) { return SingleCopyLock::isLockFileOf(name, program); });
}

// What is found where a fill stages its files.
enum class Staging {
    None,
    Left,       // a folder of this user's, left by a stopped start, or a link: removed as itself
    NotAFills,  // a file, or another user's folder: not for a start to remove
};

Staging stagingFound(const QString& folder)
{
    struct stat found {};
    if (::lstat(QFile::encodeName(QDir(folder).filePath(StagingName)).constData(), &found) != 0)
        return Staging::None;
    if (S_ISLNK(found.st_mode) || (S_ISDIR(found.st_mode) && found.st_uid == ::geteuid()))
        return Staging::Left;
    return Staging::NotAFills;
}

// Whether a start has anything to do in the folder: fill it, finish a fill
// a stopped start left, or clear what that left behind. A folder made, and
// one that holds what is not a fill's, is left to what uses it.
bool needsFill(const QString& folder, const Plan& plan)
{
    const QDir dir(folder);
    if (isThere(dir.filePath(MarkerName)) || stagingFound(folder) == Staging::Left)
        return true;
    return !QFileInfo::exists(dir.filePath(plan.keystone)) && holdsNothing(folder);
}

// Removes what a stopped start's fill left, which no start uses while this
// one holds the guard; a link there goes as a link, what it points to is
// kept. Says why what is there is in the way, else nothing.
QString clearStaging(const QString& folder)
{
    const QString staging = QDir(folder).filePath(StagingName);
    switch (stagingFound(folder)) {
    case Staging::None: return {};
    case Staging::Left:
        return removetree::remove(staging) ? QString() : QStringLiteral("%1 could not be removed").arg(shown(staging));
    case Staging::NotAFills: break;
    }
    return QStringLiteral("%1 is in the way: no start made it, so it is left as it is; move it elsewhere, then "
                          "start again").arg(shown(staging));
}

// Before anything is moved where others may look.
void makeOwnerOnly(const QString& staging)
{
    QDirIterator entries(staging, StagedEntries, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        QFile::setPermissions(entry, entries.fileInfo().isDir() ? OwnerOnlyFolder : OwnerOnlyFile);
    }
}

// Puts every staged entry on the disk before it is moved up, so that no
// power cut leaves an entry moved up but empty: 0, else the system's error.
int syncStaged(const QString& staging, const Options& options)
{
    QDirIterator entries(staging, StagedEntries, QDirIterator::Subdirectories);
    while (entries.hasNext())
        if (const int error = options.sync(entries.next()))
            return error;
    return 0;
}

// Writes the delivered files into the staging folder, its user's alone and
// on the disk.
Made stage(const QString& staging, const QString& folder, const Plan& plan, const Options& options)
{
    QString why;
    if (!plan.fill(staging, folder, &why))
        return failed(why);
    makeOwnerOnly(staging);
    if (const int error = syncStaged(staging, options))
        return failed(writeproblem::reasonOf(error));
    return {};
}

// Marks the folder unfinished, the mark on the disk before the first move.
int mark(const QString& folder, const Options& options)
{
    const QString marker = QDir(folder).filePath(MarkerName);
    int error = writeproblem::writeNewFile(marker, {});
    if (error == 0 && (error = options.sync(folder)) != 0)
        QFile::remove(marker);
    return error;
}

struct Moved {
    QStringList targets;
    int error = 0;
};

// Moves the staged entries up, the keystone last; one that is there already
// is kept as it is.
Moved moveUp(const QString& staging, const QString& folder, const Plan& plan, const Options& options)
{
    QStringList entries = QDir(staging).entryList(StagedEntries, QDir::Name);
    entries.removeOne(plan.keystone);
    entries.append(plan.keystone);
    Moved moved;
    for (const QString& entry : entries) {
        const QString target = QDir(folder).filePath(entry);
        const int error = options.move(QDir(staging).filePath(entry), target);
        if (error != 0 && error != EEXIST) {
            moved.error = error;
            break;
        }
        if (error == 0)
            moved.targets << target;
        step(options, Step::Moved, entry);
    }
    // What was moved is on the disk before the mark goes.
    if (moved.error == 0)
        moved.error = options.sync(folder);
    return moved;
}

// Takes back what this start moved up; true when all of it went.
bool takeBack(const QStringList& moved)
{
    bool all = true;
    for (const QString& target : moved)
        all = removetree::remove(target) && all;
    return all;
}

Made fillUnderGuard(const QString& folder, const Plan& plan, const Options& options)
{
    const QDir dir(folder);
    const QString marker = dir.filePath(MarkerName);
    const bool unfinished = isThere(marker);
    const bool made = QFileInfo::exists(dir.filePath(plan.keystone));
    if (made || (!unfinished && !holdsNothing(folder))) {
        // Made, or holding what no fill made: only what a stopped start
        // left goes. The keystone goes in last: a fill stopped after it had
        // moved everything up.
        clearStaging(folder);
        if (made)
            QFile::remove(marker);
        return {};
    }
    if (const QString inTheWay = clearStaging(folder); !inTheWay.isEmpty())
        return failed(inTheWay);

    const QString staging = dir.filePath(StagingName);
    if (!QDir().mkdir(staging, OwnerOnlyFolder))
        return failed(whyNoFolder(folder));
    if (const Made staged = stage(staging, folder, plan, options); !staged.ready()) {
        removetree::remove(staging);
        return staged;
    }
    step(options, Step::Staged);
    if (const int error = unfinished ? 0 : mark(folder, options)) {
        removetree::remove(staging);
        return failed(writeproblem::reasonOf(error));
    }
    step(options, Step::Marked);
    const Moved moved = moveUp(staging, folder, plan, options);
    if (moved.error != 0) {
        // As it was found: a fill found unfinished stays marked for the
        // next start, as does one whose files could not all be taken back.
        if (takeBack(moved.targets) && !unfinished)
            QFile::remove(marker);
        removetree::remove(staging);
        return failed(writeproblem::reasonOf(moved.error));
    }
    QFile::remove(marker);
    // Should the mark's going not reach the disk, the next start sees the
    // keystone and only takes the mark away.
    options.sync(folder);
    step(options, Step::Unmarked);
    removetree::remove(staging);
    step(options, Step::Done);
    return {};
}

} // namespace

Made ensure(const QString& path, const Plan& plan, const Options& options)
{
    const QString folder = pathOf(path);
    // A start that waited while another's fill failed may find the folder
    // that one made taken away again: it starts over.
    for (int attempt = 1;; ++attempt) {
        const QFileInfo info(folder);
        if (info.exists() && !info.isDir())
            return failed(QStringLiteral("it is a file, not a folder"));
        if (info.isDir()) {
            // A folder whose entries cannot be read cannot be told empty.
            if (!QFileInfo::exists(QDir(folder).filePath(plan.keystone)))
                if (const QString hidden = whyNotListed(folder); !hidden.isEmpty())
                    return failed(hidden);
            if (!needsFill(folder, plan))
                return {};
        }
        bool madeHere = false;
        if (!info.exists()) {
            if (!QDir().mkpath(info.absolutePath()))
                return failed(whyNoFolder(info.absolutePath()));
            madeHere = QDir().mkdir(folder, OwnerOnlyFolder);
            if (!madeHere && !QFileInfo(folder).isDir())
                return failed(whyNoFolder(folder));
            if (madeHere)
                step(options, Step::FolderMade);
        }
        StartGuard guard(QDir(folder).filePath(FillLockName + QStringLiteral(".lock")));
        switch (guard.take(options.wait, [&options] { step(options, Step::Waiting); })) {
        case StartGuard::Outcome::Taken: break;
        case StartGuard::Outcome::Held: return {Outcome::Busy, {}};
        case StartGuard::Outcome::Blocked: return {Outcome::Blocked, guard.blockedText()};
        case StartGuard::Outcome::NotWritten: {
            if (!QFileInfo(folder).isDir() && attempt < 3)
                continue;
            // What a stopped start left beside a farm waits for a start
            // that can write.
            if (QFileInfo::exists(QDir(folder).filePath(plan.keystone)))
                return {};
            const QString why = whyNoFolder(folder);
            if (madeHere)
                QDir().rmdir(folder);
            return failed(why);
        }
        }
        step(options, Step::GuardTaken);
        const Made made = fillUnderGuard(folder, plan, options);
        guard.release();
        // A folder made for a fill that failed goes again, unless another
        // start has come into it meanwhile.
        if (made.outcome == Outcome::Failed && madeHere)
            QDir().rmdir(folder);
        return made;
    }
}

bool holdsNothing(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable())
        return false;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        if (!countsAsNothing(entries.fileName()))
            return false;
    }
    return true;
}

QString pathOf(const QString& path)
{
    if (path.isEmpty())
        return path;
    // Made absolute by its letters alone: QFileInfo would take each ".." with
    // the part before it, a link too.
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    QString resolved = QStringLiteral("/");
    for (const QString& part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            const QString real = QFileInfo(resolved).canonicalFilePath();
            resolved = QFileInfo(real.isEmpty() ? resolved : real).path();
            continue;
        }
        resolved = QDir(resolved).filePath(part);
    }
    return resolved;
}

} // namespace programfolder
