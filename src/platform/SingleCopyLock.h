#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>
#include <optional>

// Keeps a program to one running copy per farm folder: the first copy holds
// a lock file there; a lock left by a copy that died is taken over.
class SingleCopyLock {
public:
    // The copy a lock file names: its process number, program and computer.
    struct Holder {
        qint64 processId = 0;
        QString program;
        QString machine;
        bool onThisMachine = false;
    };

    // How long a start waits for another that is taking over a lock left
    // behind: it holds the guard beside the lock for as long as that takes.
    static constexpr std::chrono::milliseconds GuardWait{5000};

    SingleCopyLock(const QString& folder, const QString& programName,
                   std::chrono::milliseconds guardWait = GuardWait);
    // True when this copy now holds the lock (or already held it).
    bool acquire();
    bool held() const { return lock_.isLocked(); }

    // After a failed acquire(): empty when another copy holds the lock, or
    // is still taking it over after the wait, else why the lock file could
    // not be made ("The farm folder ... cannot be written: the disk is
    // full.").
    QString failure() const;
    // After a failed acquire(): another copy starting now still held the
    // guard as it took over a lock left behind, which names no copy that
    // runs.
    bool anotherCopyStarting() const { return guardHeld_; }
    // The copy that holds the lock, as its file names it; nothing where the
    // file names none (a copy that has only just made it).
    std::optional<Holder> holder() const;
    QString fileName() const { return lock_.fileName(); }

private:
    QString reason() const;
    // Whether the lock file names a copy on this machine that no longer
    // runs. One of another machine sharing the folder, or a file that names
    // none, may still be held: this machine cannot tell.
    bool leftByDeadCopy() const;
    // Whether the lock file names no copy at all (a power cut can leave it
    // empty) and was written longer ago than a copy takes to fill it in.
    bool leftUnfinished() const;
    bool leftBehind() const { return leftByDeadCopy() || leftUnfinished(); }
    bool takeOverUnderGuard();

    QString folder_;
    QLockFile lock_;
    std::chrono::milliseconds guardWait_;
    bool guardHeld_ = false;
};
