#pragma once

#include "platform/FileLock.h"

#include <QString>

// Keeps a program to one running copy per folder, whichever user runs it:
// the copy that runs holds the lock on its lock file there, which the system
// lets go of when that copy ends, and names its process in it.
class SingleCopyLock {
public:
    using State = FileLock::State;

    SingleCopyLock(const QString& folder, const QString& programName);

    // One try: Held when this copy now holds it (or held it already).
    State acquire();
    bool held() const { return lock_.held(); }
    void release() { lock_.release(); }

    // After HeldByAnother or HeldByAnotherUser: the process the copy that
    // holds it names in its file; 0 where it names none.
    qint64 holderProcess() const;
    // After HeldByAnotherUser: the user whose copy holds it, with its
    // process where its file names it: "ann (process 4242)".
    QString heldBy() const;
    // After InTheWay: the file in the way, what it is and what to do.
    // After NotMade: why no lock file could be made or written in the folder,
    // in words that follow "cannot be written: " ("the disk is full").
    QString failure() const;
    QString fileName() const { return lock_.path(); }

    // The program's lock file in a folder.
    static bool isLockFileOf(const QString& fileName, const QString& programName);

private:
    FileLock lock_;
    State state_ = State::NotMade;
    // Why the copy could not name itself in the file it locked.
    QString notWritten_;
};
