#pragma once

#include <QString>

struct Services;
namespace db {
class DbError;
}
namespace savefile {
class Scratch;
}

// Backup and restore of the farm data base (the default connection, opened
// from the state's ConnStr). One object lives for the run: its file dialog
// starts with the name chosen last.
class DatabaseBackup {
public:
    // NotReopened: the farm data base could not be opened again after the
    // restore, whether or not the backup was put in its place.
    enum class Restore { Cancelled, Refused, Failed, Restored, NotReopened };

    explicit DatabaseBackup(Services& services) : services_(services) {}

    // Asks for a file and writes a consistent copy of the open data base to
    // it, replacing a file of that name.
    void backup();

    // Asks for a backup and, when it is a data base of this system, puts it
    // in place of the farm's data base. After Restored the program is to end
    // at once; the connection is open on the restored file meanwhile. After
    // NotReopened it is to end too: it has no data base to work on.
    Restore restore();

    // An SQLite file holding the tables of this system.
    static bool isFarmDatabase(const QString& path);

    static const QString Filter;

private:
    // Why a step failed, in words, and what SQLite or the system said of it;
    // empty for a step that went well or was not taken.
    struct Why {
        QString words;
        QString details;
        bool failed() const { return !words.isEmpty(); }
    };
    // What the steps of a restore met.
    struct Steps {
        Why copy;     // copying the backup beside the farm's file
        Why replace;  // putting the copy in place of the farm's file
        Why reopen;   // opening the farm data base again and reading it
        bool failed() const { return copy.failed() || replace.failed() || reopen.failed(); }
        QString details() const;
    };
    // The message for a restore whose steps failed, naming each failure's
    // reason; `farm` is the farm data base's file.
    static QString failureText(const Steps& steps, const QString& farm);
    // Why SQLite could not copy a data base into `path`.
    static Why whyNotCopied(const db::DbError& error, const QString& path);
    static Why whyNotMade(const savefile::Scratch& scratch, const QString& path);
    static Why reopen(const QString& farm);
    static Why whyNotRead(const QString& farm);

    QString chooseFile(bool forSaving);
    // Writes a backup of the farm to `file`, a file or where none is yet.
    Why writeBackup(const QString& file);
    Steps replaceFarmDatabase(const QString& source);

    Services& services_;
    QString lastChosen_;
};
