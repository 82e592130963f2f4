#include "platform/ProgramFolder.h"

#include "platform/ProgramNames.h"
#include "platform/SingleCopyLock.h"
#include "platform/StartGuard.h"
#include "platform/WriteProblem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace programfolder {

namespace {

// What a disk's file system keeps at its top: a disk mounted on the folder
// holds it from the start.
const QString LostAndFound = QStringLiteral("lost+found");
// Where a fill writes the delivered files before it moves them up; older
// starts gave theirs a suffix.
const QString StagingName = QStringLiteral(".brindlewick-new");
// There from before the first file is moved up until the keystone is in.
const QString MarkerName = QStringLiteral(".brindlewick-unfinished");
// The fill's guard, a lock file like a program's.
const QString FillLockName = QStringLiteral(".brindlewick-fill");

constexpr QFileDevice::Permissions OwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

Made failed(const QString& why)
{
    return {Outcome::Failed, why};
}

void step(const Options& options, const QString& name)
{
    if (options.atStep)
        options.atStep(name);
}

// Why a folder could not be made, in words: what the system refuses there.
QString whyNoFolder(const QString& folder)
{
    const QString refused = writeproblem::whyNotWritable(folder);
    return refused.isEmpty() ? QStringLiteral("%1 could not be made").arg(QDir::toNativeSeparators(folder)) : refused;
}

bool isOwnEntry(const QString& name)
{
    if (name == LostAndFound || name == MarkerName || name.startsWith(StagingName)
        || name.startsWith(writeproblem::ProbePrefix) || SingleCopyLock::isLockFileOf(name, FillLockName))
        return true;
    return std::any_of(programnames::All.cbegin(), programnames::All.cend(),
                       [&name](const QString& program) { return SingleCopyLock::isLockFileOf(name, program); });
}

QStringList stagingLeft(const QString& folder)
{
    return QDir(folder).entryList({StagingName + QLatin1Char('*')},
                                  QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Whether a start has anything to do in the folder: fill it, finish a fill
// a stopped start left, or clear what that left behind. A folder made, and
// one that holds what is not a fill's, is left to what uses it.
bool needsFill(const QString& folder, const Plan& plan)
{
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(MarkerName)) || !stagingLeft(folder).isEmpty())
        return true;
    return !QFileInfo::exists(dir.filePath(plan.keystone)) && holdsNothing(folder);
}

// What a stopped start's fill left: no start uses it while this one holds
// the guard.
void clearStaging(const QString& folder)
{
    for (const QString& left : stagingLeft(folder))
        QDir(QDir(folder).filePath(left)).removeRecursively();
}

// Before anything is moved where others may look.
void makeOwnerOnly(const QString& staging)
{
    QDirIterator entries(staging, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        QFile::setPermissions(entry, entries.fileInfo().isDir() ? OwnerOnlyFolder : OwnerOnlyFile);
    }
}

struct Moved {
    QStringList targets;
    int error = 0;
};

// Moves the staged entries up, the keystone last; one that is there already
// is kept as it is.
Moved moveUp(const QString& staging, const QString& folder, const Plan& plan, const Options& options)
{
    QStringList entries =
        QDir(staging).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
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
        step(options, QStringLiteral("moved ") + entry);
    }
    return moved;
}

// Takes back what this start moved up; true when all of it went.
bool takeBack(const QStringList& moved)
{
    bool all = true;
    for (const QString& target : moved)
        all = (QFileInfo(target).isDir() ? QDir(target).removeRecursively() : QFile::remove(target)) && all;
    return all;
}

Made fillUnderGuard(const QString& folder, const Plan& plan, const Options& options)
{
    const QDir dir(folder);
    const QString marker = dir.filePath(MarkerName);
    clearStaging(folder);
    const bool unfinished = QFileInfo::exists(marker);
    if (QFileInfo::exists(dir.filePath(plan.keystone))) {
        // The keystone goes in last: a fill stopped after it had moved
        // everything up.
        QFile::remove(marker);
        return {};
    }
    if (!unfinished && !holdsNothing(folder))
        return {};

    const QString staging = dir.filePath(StagingName);
    if (!QDir().mkdir(staging, OwnerOnlyFolder))
        return failed(whyNoFolder(folder));
    QString why;
    if (!plan.fill(staging, folder, &why)) {
        QDir(staging).removeRecursively();
        return failed(why);
    }
    makeOwnerOnly(staging);
    step(options, QStringLiteral("staged"));
    if (const int error = unfinished ? 0 : writeproblem::writeNewFile(marker, {})) {
        QDir(staging).removeRecursively();
        return failed(writeproblem::reasonOf(error));
    }
    step(options, QStringLiteral("marked"));
    const Moved moved = moveUp(staging, folder, plan, options);
    if (moved.error != 0) {
        // As it was found: a fill found unfinished stays marked for the
        // next start, as does one whose files could not all be taken back.
        if (takeBack(moved.targets) && !unfinished)
            QFile::remove(marker);
        QDir(staging).removeRecursively();
        return failed(writeproblem::reasonOf(moved.error));
    }
    QFile::remove(marker);
    step(options, QStringLiteral("unmarked"));
    QDir(staging).removeRecursively();
    step(options, QStringLiteral("done"));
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
        if (info.isDir() && !needsFill(folder, plan))
            return {};
        bool madeHere = false;
        if (!info.exists()) {
            if (!QDir().mkpath(info.absolutePath()))
                return failed(whyNoFolder(info.absolutePath()));
            madeHere = QDir().mkdir(folder, OwnerOnlyFolder);
            if (!madeHere && !QFileInfo(folder).isDir())
                return failed(whyNoFolder(folder));
            if (madeHere)
                step(options, QStringLiteral("folder made"));
        }
        StartGuard guard(QDir(folder).filePath(FillLockName + QStringLiteral(".lock")));
        switch (guard.take(options.wait, [&options] { step(options, QStringLiteral("waiting")); })) {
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
        step(options, QStringLiteral("guard taken"));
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
        if (!isOwnEntry(entries.fileName()))
            return false;
    }
    return true;
}

QString pathOf(const QString& path)
{
    if (path.isEmpty())
        return path;
    QString resolved = QStringLiteral("/");
    for (const QString& part : QFileInfo(path).absoluteFilePath().split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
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
