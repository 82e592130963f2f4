#pragma once

#include <QString>

struct Services;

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
    // What the steps of a restore met: the reason each failed step gave,
    // empty for a step that went well or was not taken.
    struct Steps {
        QString copy;     // copying the backup beside the farm's file
        QString replace;  // putting the copy in place of the farm's file
        QString reopen;   // opening the farm data base again and reading it
        bool failed() const { return !copy.isEmpty() || !replace.isEmpty() || !reopen.isEmpty(); }
    };
    // The message for a restore whose steps failed, naming each failure's
    // reason; `farm` is the farm data base's file.
    static QString failureText(const Steps& steps, const QString& farm);

    QString chooseFile(bool forSaving);
    bool writeBackup(const QString& target, QString* error);
    Steps replaceFarmDatabase(const QString& source);

    Services& services_;
    QString lastChosen_;
};
