#pragma once

#include <QString>

struct Services;

// Backup and restore of the farm data base (the default connection, opened
// from the state's ConnStr). One object lives for the run: its file dialog
// starts with the name chosen last.
class DatabaseBackup {
public:
    enum class Restore { Cancelled, Refused, Failed, Restored };

    explicit DatabaseBackup(Services& services) : services_(services) {}

    // Asks for a file and writes a consistent copy of the open data base to
    // it, replacing a file of that name.
    void backup();

    // Asks for a backup and, when it is a data base of this system, puts it
    // in place of the farm's data base. After Restored the program is to end
    // at once; the connection is open on the restored file meanwhile.
    Restore restore();

    // An SQLite file holding the tables of this system.
    static bool isFarmDatabase(const QString& path);

    static const QString Filter;

private:
    QString chooseFile(bool forSaving);
    bool writeBackup(const QString& target, QString* error);
    bool replaceFarmDatabase(const QString& source);

    Services& services_;
    QString lastChosen_;
};
