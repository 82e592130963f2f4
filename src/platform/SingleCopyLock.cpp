#include "platform/SingleCopyLock.h"

#include "platform/WriteProblem.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const QString LockSuffix = QStringLiteral(".lock");

} // namespace

SingleCopyLock::SingleCopyLock(const QString& folder, const QString& programName)
    : lock_(QDir(folder).filePath(programName + LockSuffix))
{
}

bool SingleCopyLock::isLockFileOf(const QString& fileName, const QString& programName)
{
    return fileName == programName + LockSuffix;
}

SingleCopyLock::State SingleCopyLock::acquire()
{
    if (held())
        return State::Held;
    notWritten_.clear();
    state_ = lock_.take();
    if (state_ != State::Held)
        return state_;
    // A copy that cannot write its name there would also fail to write
    // anything else in the folder (a full disk): it does not run.
    if (const int error = lock_.writeNote(QByteArray::number(QCoreApplication::applicationPid()) + '\n')) {
        lock_.release();
        state_ = State::NotMade;
        notWritten_ = writeproblem::reasonOf(error);
    }
    return state_;
}

qint64 SingleCopyLock::holderProcess() const
{
    // Another user's file is read as its lock is tested, never again.
    const QByteArray note = state_ == State::HeldByAnotherUser ? lock_.note() : FileLock::noteIn(lock_.path());
    bool number = false;
    const qint64 process = note.trimmed().toLongLong(&number);
    return number && process > 0 ? process : 0;
}

QString SingleCopyLock::heldBy() const
{
    const qint64 process = holderProcess();
    return process == 0 ? lock_.owner() : QStringLiteral("%1 (process %2)").arg(lock_.owner()).arg(process);
}

QString SingleCopyLock::failure() const
{
    switch (state_) {
    case State::Held:
    case State::HeldByAnother:
    case State::HeldByAnotherUser: return {};
    case State::InTheWay: return lock_.inTheWayText();
    case State::NotMade: break;
    }
    return notWritten_.isEmpty() ? lock_.why() : notWritten_;
}
