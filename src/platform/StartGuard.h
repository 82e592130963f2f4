#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>
#include <functional>

// A guard: a lock file a start holds for the moments it changes what other
// starts must not see half done (taking over a lock left behind, filling a
// new folder). One left behind by a start that was stopped, here or on
// another computer sharing the folder, is taken over; one that a start that
// runs holds is waited for; one that no start can take (a folder or a link
// in its place, a file this user may not read or remove, a guard of its own
// remover that is so) is named at once rather than waited for.
class StartGuard {
public:
    enum class Outcome {
        Taken,       // this start holds it now
        Held,        // a start that runs still held it when the wait ended
        Blocked,     // no start holds it, and it cannot be taken: blockedText()
        NotWritten,  // its file could not be made (a full or read-only disk)
    };

    explicit StartGuard(const QString& path);
    // Takes it, waiting up to `wait` for a start that runs and holds it;
    // `waiting` is told once, as the wait begins.
    Outcome take(std::chrono::milliseconds wait, const std::function<void()>& waiting = {});
    // Lets it go; so does the end of its life.
    void release() { file_.unlock(); }
    QString path() const { return file_.fileName(); }
    // After Blocked: the file in the way (this guard, or the guard of its
    // remover) and what keeps it from being taken, in words that follow the
    // file's name ("it is a folder, not a file").
    QString blockedPath() const { return blockedPath_; }
    QString whyBlocked() const { return whyBlocked_; }
    // After Blocked: what the user is told, naming the file and what to do.
    QString blockedText() const;

    // Called between the look at the guard's kind and the opening of it; a
    // test changes the guard there as another start would.
    void setBetweenLooks(std::function<void()> hook) { betweenLooks_ = std::move(hook); }

private:
    enum class Found { Gone, Live, LeftBehind, Blocked, NotWritten };
    Found inspect();
    Found removeLeftBehind();
    Found blocked(const QString& why);

    QLockFile file_;
    QString blockedPath_;
    QString whyBlocked_;
    std::function<void()> betweenLooks_;
};
