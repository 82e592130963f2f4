#pragma once

#include "platform/LockHolder.h"
#include "platform/StartGuard.h"

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

// Keeps a program to one running copy per folder: the first copy holds a
// lock file there; a lock left by a copy that died is taken over.
class SingleCopyLock {
public:
    using Holder = lockholder::Holder;

    // How long a start waits for another that is taking over a lock left
    // behind: it holds the guard beside the lock for as long as that takes.
    static constexpr std::chrono::milliseconds GuardWait{5000};

    SingleCopyLock(const QString& folder, const QString& programName,
                   std::chrono::milliseconds guardWait = GuardWait);
    // True when this copy now holds the lock (or already held it).
    // `waiting` is told as a wait for another start's guard begins.
    bool acquire(const std::function<void()>& waiting = {});
    bool held() const { return lock_.isLocked(); }

    // After a failed acquire(): empty when another copy holds the lock, or
    // is still taking it over after the wait, else what the user is told:
    // why the lock file could not be made ("The farm folder ... cannot be
    // written: the disk is full."), or which file in the way no start can
    // take (where blocked()).
    QString failure() const;
    // After a failed acquire(): another copy starting now still held the
    // guard as it took over a lock left behind, which names no copy that
    // runs.
    bool anotherCopyStarting() const { return guard_ == StartGuard::Outcome::Held; }
    // After a failed acquire(): the guard beside a lock left behind could
    // not be taken though no start holds it (failure() names it).
    bool blocked() const { return blocked_.has_value(); }
    // The copy that holds the lock, as its file names it; nothing where the
    // file names none (a copy that has only just made it).
    std::optional<Holder> holder() const { return lockholder::of(lock_); }
    QString fileName() const { return lock_.fileName(); }

    // The files a program's lock may leave in its folder: the lock and the
    // guards beside it.
    static bool isLockFileOf(const QString& fileName, const QString& programName);

private:
    QString reason() const;
    bool leftBehind() const { return lockholder::leftBehind(lock_); }
    bool takeOverUnderGuard(const std::function<void()>& waiting);

    QString folder_;
    QLockFile lock_;
    std::chrono::milliseconds guardWait_;
    std::optional<StartGuard::Outcome> guard_;
    std::optional<QString> blocked_;
};
