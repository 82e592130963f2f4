#pragma once

#include "platform/FileKind.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

// A lock the system keeps: an flock on a file in a program's folder, which
// the system lets go of when its holder ends, however it ends. Its file is
// opened without following a link and without waiting on what is not a file
// (a pipe), and written only where it is this start's own: a file of this
// user's with no other name (a hard link), or one it made. Another user's
// file there is only read, and its lock tested and let go of at once: held,
// that user's program runs; not held, it is in the way. Anything else in its
// place is named. The holder removes the file as it lets go; a start that
// locked a file removed meanwhile takes the one now in its place instead.
class FileLock {
public:
    enum class State {
        Held,               // this start holds it
        HeldByAnother,      // a program of this user's that runs holds it
        HeldByAnotherUser,  // a program another user runs holds it: owner(), note()
        InTheWay,           // what stands in its place cannot be locked: why()
        NotMade,            // its file could not be made (the folder cannot be written): why()
    };

    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // One try, without waiting.
    State take();
    // Tries again while a program that runs holds it, this user's or
    // another's, until `wait` has passed; `waiting` is told once, as the
    // wait begins.
    State take(std::chrono::milliseconds wait, const std::function<void()>& waiting = {});
    // Removes the file and lets go; nothing where it is not held.
    void release();
    bool held() const { return file_ >= 0; }

    // While held: puts `note` in the file in place of what it held (who
    // holds it); 0, else the system's error number.
    int writeNote(const QByteArray& note) const;
    // What the file at `path` holds (a holder's note), read without waiting
    // and without following a link; empty where it holds nothing or is no
    // file of this user's.
    static QByteArray noteIn(const QString& path);

    // After HeldByAnotherUser: the login name of the user whose file it is,
    // and what the file held as its lock was tested (who holds it).
    QString owner() const { return owner_; }
    QByteArray note() const { return note_; }

    QString path() const { return path_; }
    // After InTheWay: what stands there, in words that follow the file's
    // name ("it is a folder, not a file"); after NotMade: the system's reason
    // ("the disk is full").
    QString why() const { return why_; }
    // After InTheWay: what the user is told, naming the file and what to do.
    QString inTheWayText() const;

    // Where a test changes the file as another start would: between the
    // look at its kind and its opening, and between its opening and its lock.
    enum class Moment { BeforeOpen, BeforeLock };
    void setBetween(std::function<void(Moment)> hook) { between_ = std::move(hook); }

private:
    State inTheWay(const QString& why, filekind::Advice advice = filekind::Advice::Remove);
    State notMade(int systemError);
    // Opens the file found at the path, or makes it: -1 with what to tell in
    // *refused, or with nothing there where it went meanwhile.
    int open(std::optional<State>* refused);
    // Tests the lock on another user's file, `found` at the path: -1 with
    // what to tell in *refused, or with nothing there where it changed
    // meanwhile.
    int testAnotherUsers(const struct stat& found, std::optional<State>* refused);

    QString path_;
    int file_ = -1;
    QString why_;
    filekind::Advice advice_ = filekind::Advice::Remove;
    QString owner_;
    QByteArray note_;
    std::function<void(Moment)> between_;
};
