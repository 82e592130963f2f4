#include "platform/ProgramFolder.h"

#include "platform/ProgramNames.h"
#include "platform/RemoveTree.h"
#include "platform/FileLock.h"
#include "platform/SingleCopyLock.h"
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
// There from before the staging folder is made until the keystone is in and
// the staging folder gone: it proves the staging folder a start's.
const QString MarkerName = QStringLiteral(".brindlewick-unfinished");
// The fill's guard, a lock file like a program's.
const QString FillGuardName = QStringLiteral(".brindlewick-fill.lock");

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

// Why the folder's entries cannot be listed: the system's error number, 0
// when they can.
int whyNotListed(const QString& folder)
{
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return errno;
    ::closedir(listing);
    return 0;
}

QString markerIn(const QString& folder)
{
    return QDir(folder).filePath(MarkerName);
}

QString stagingIn(const QString& folder)
{
    return QDir(folder).filePath(StagingName);
}

// A staging folder no mark proves a start's is left to the fill, which
// names it in its way.
bool countsAsNothing(const QString& name)
{
    if (name == LostAndFound || name == VolumeInformation || WasteBasket.match(name).hasMatch()
        || name == MarkerName || name == StagingName || name.startsWith(writeproblem::ProbePrefix)
        || name == FillGuardName)
        return true;
    return std::any_of(programnames::All.cbegin(), programnames::All.cend(),
                       [&name](const QString& program) { return SingleCopyLock::isLockFileOf(name, program); });
}

// Whether a start has anything to do in the folder: fill it, or finish or
// clear what a stopped start's fill left. A folder made, and one that holds
// what is not a fill's, is left to what uses it.
bool needsFill(const QString& folder, const Plan& plan)
{
    return isThere(markerIn(folder)) || (!QFileInfo::exists(QDir(folder).filePath(plan.keystone)) && holdsNothing(folder));
}

QString stagingInTheWay(const QString& staging)
{
    return QStringLiteral("%1 is in the way: no start made it, so it is left as it is; move it elsewhere, then "
                          "start again").arg(shown(staging));
}

// Removes the staging folder a stopped start made, which the mark proves
// its and no start uses while this one holds the guard; anything else in
// its place is not a start's. Says why what is there is in the way, else
// nothing.
QString clearStaging(const QString& folder)
{
    const QString staging = stagingIn(folder);
    struct stat found {};
    if (::lstat(QFile::encodeName(staging).constData(), &found) != 0)
        return {};
    if (!S_ISDIR(found.st_mode) || found.st_uid != ::geteuid())
        return stagingInTheWay(staging);
    return removetree::remove(staging) ? QString() : QStringLiteral("%1 could not be removed").arg(shown(staging));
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

// Puts every staged entry, and the staging folder, on the disk before
// anything is moved up, so that no power cut leaves an entry moved up but
// empty: 0, else the system's error.
int syncStaged(const QString& staging, const Options& options)
{
    QDirIterator entries(staging, StagedEntries, QDirIterator::Subdirectories);
    while (entries.hasNext())
        if (const int error = options.sync(entries.next()))
            return error;
    return options.sync(staging);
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

// Marks the folder unfinished, the mark on the disk before the staging
// folder it proves a start's is made.
int mark(const QString& folder, const Options& options)
{
    const QString marker = markerIn(folder);
    int error = writeproblem::writeNewFile(marker, {});
    if (error == 0 && (error = options.sync(folder)) != 0)
        QFile::remove(marker);
    return error;
}

// Takes the mark away once nothing it proves is left, each on the disk in
// turn: a staging folder left without its mark would be no start's. What
// cannot go now is left to the next start.
void unmark(const QString& folder, const Options& options)
{
    if (!removetree::remove(stagingIn(folder)) || options.sync(folder) != 0)
        return;
    QFile::remove(markerIn(folder));
    options.sync(folder);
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

// Leaves the folder as this start found it after a failed fill: the
// staging folder it made gone, and its mark where the fill was not found
// unfinished and all it moved up could be taken back.
Made failedFill(const QString& folder, bool unfinished, bool takenBack, const QString& why)
{
    removetree::remove(stagingIn(folder));
    if (!unfinished && takenBack)
        QFile::remove(markerIn(folder));
    return failed(why);
}

// `folder` is the folder's own path, no link on it; `named` the path the
// user gave it, by which the delivered files name each other.
Made fillUnderGuard(const QString& folder, const QString& named, const Plan& plan, const Options& options)
{
    const bool unfinished = isThere(markerIn(folder));
    if (QFileInfo::exists(QDir(folder).filePath(plan.keystone))) {
        // Made: the keystone goes in last. What a fill stopped after it left
        // goes, where it is a start's.
        if (unfinished && clearStaging(folder).isEmpty())
            unmark(folder, options);
        return {};
    }
    if (!unfinished && !holdsNothing(folder))
        return {};
    const QString staging = stagingIn(folder);
    if (unfinished) {
        if (const QString inTheWay = clearStaging(folder); !inTheWay.isEmpty())
            return failed(inTheWay);
    } else {
        // The mark proves the staging folder a start's only where nothing was
        // there before it.
        if (isThere(staging))
            return failed(stagingInTheWay(staging));
        if (const int error = mark(folder, options))
            return failed(writeproblem::reasonOf(error));
    }
    step(options, Step::Marked);
    if (!QDir().mkdir(staging, OwnerOnlyFolder)) {
        // Not made here: whatever came into its place is not this start's.
        if (!unfinished)
            QFile::remove(markerIn(folder));
        return failed(whyNoFolder(staging));
    }
    if (const Made staged = stage(staging, named, plan, options); !staged.ready())
        return failedFill(folder, unfinished, true, staged.why);
    step(options, Step::Staged);
    const Moved moved = moveUp(staging, folder, plan, options);
    // A fill found unfinished stays marked for the next start, as does one
    // whose files could not all be taken back.
    if (moved.error != 0)
        return failedFill(folder, unfinished, takeBack(moved.targets), writeproblem::reasonOf(moved.error));
    // Made from here on: should the rest not reach the disk, the next start
    // sees the keystone and only clears what is left.
    unmark(folder, options);
    step(options, Step::Unmarked);
    return {};
}

// The guard a start stopped after its fill left, taken and so removed;
// one another start holds, or anything else there, is left.
void clearLeftGuard(FileLock& guard)
{
    if (isThere(guard.path()) && guard.take() == FileLock::State::Held)
        guard.release();
}

struct Reached {
    Made made;
    bool madeHere = false;
};

// The folder as this start finds it, made where it is missing.
Reached reach(const QString& folder, const Plan& plan, const Options& options)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return {failed(QStringLiteral("it is a file, not a folder"))};
    if (info.isDir()) {
        // A folder whose entries cannot be read cannot be told empty.
        if (!QFileInfo::exists(QDir(folder).filePath(plan.keystone)))
            if (const int error = whyNotListed(folder))
                return {{Outcome::Unreadable, writeproblem::reasonOf(error)}};
        return {};
    }
    if (!QDir().mkpath(info.absolutePath()))
        return {failed(whyNoFolder(info.absolutePath()))};
    const bool madeHere = QDir().mkdir(folder, OwnerOnlyFolder);
    if (!madeHere && !QFileInfo(folder).isDir())
        return {failed(whyNoFolder(folder))};
    if (madeHere)
        step(options, Step::FolderMade);
    return {{}, madeHere};
}

} // namespace

QString failureText(const Made& made, const QString& lead)
{
    switch (made.outcome) {
    case Outcome::Ready:
    case Outcome::Busy:
    case Outcome::InUse:
    case Outcome::InUseByAnotherUser: return {};
    case Outcome::Blocked: return made.why;
    case Outcome::Failed: return QStringLiteral("%1 could not be made: %2.").arg(lead, made.why);
    case Outcome::Unreadable: return QStringLiteral("%1 cannot be read: %2.").arg(lead, made.why);
    case Outcome::Unwritable: return QStringLiteral("%1 cannot be written: %2.").arg(lead, made.why);
    }
    return {};
}

Made ensure(const QString& path, const Plan& plan, const Options& options)
{
    const QString folder = pathOf(path);
    // A start that waited while another's fill failed may find the folder
    // that one made taken away again: it starts over.
    for (int attempt = 1;; ++attempt) {
        const Reached reached = reach(folder, plan, options);
        if (!reached.made.ready())
            return reached.made;
        FileLock guard(QDir(folder).filePath(FillGuardName));
        if (!needsFill(folder, plan)) {
            clearLeftGuard(guard);
            return {};
        }
        switch (guard.take(options.wait, [&options] { step(options, Step::Waiting); })) {
        case FileLock::State::Held: break;
        // Another user's start fills it as this user's would.
        case FileLock::State::HeldByAnother:
        case FileLock::State::HeldByAnotherUser: return {Outcome::Busy, {}};
        case FileLock::State::InTheWay: return {Outcome::Blocked, guard.inTheWayText()};
        case FileLock::State::NotMade:
            if (!QFileInfo(folder).isDir() && attempt < 3)
                continue;
            // What a stopped start left beside a farm waits for a start
            // that can write.
            if (QFileInfo::exists(QDir(folder).filePath(plan.keystone)))
                return {};
            if (reached.madeHere)
                QDir().rmdir(folder);
            return failed(guard.why());
        }
        step(options, Step::GuardTaken);
        // Inside, no link is followed: the folder is named by its own path.
        const Made made = fillUnderGuard(QFileInfo(folder).canonicalFilePath(), folder, plan, options);
        guard.release();
        // A folder made for a fill that failed goes again, unless another
        // start has come into it meanwhile.
        if (made.outcome == Outcome::Failed && reached.madeHere)
            QDir().rmdir(folder);
        return made;
    }
}

Made claim(const QString& path, SingleCopyLock& lock, const Plan& plan, const Options& options,
           const std::function<void()>& locked)
{
    const QString folder = pathOf(path);
    const Reached reached = reach(folder, plan, options);
    if (!reached.made.ready())
        return reached.made;
    Made made;
    switch (lock.acquire()) {
    case SingleCopyLock::State::Held:
        step(options, Step::Locked);
        if (locked)
            locked();
        made = ensure(folder, plan, options);
        break;
    case SingleCopyLock::State::HeldByAnother: made = {Outcome::InUse, {}}; break;
    case SingleCopyLock::State::HeldByAnotherUser: made = {Outcome::InUseByAnotherUser, {}}; break;
    case SingleCopyLock::State::InTheWay: made = {Outcome::Blocked, lock.failure()}; break;
    case SingleCopyLock::State::NotMade:
        made = {reached.madeHere ? Outcome::Failed : Outcome::Unwritable, lock.failure()};
        break;
    }
    if (made.ready())
        return made;
    lock.release();
    if (reached.madeHere)
        QDir().rmdir(folder);
    return made;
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
