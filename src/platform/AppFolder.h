#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The farm folder: the data base, documents, pictures and small settings
// files. $BRINDLEWICK_HOME when set, else ~/.local/share/Brindlewick.
namespace appfolder {

inline const QString DatabaseFileName = QStringLiteral("BrindlewickProgram97.db");

QString defaultPath();
// The farm folder when $BRINDLEWICK_HOME is not set.
QString standardPath();
QString databasePath(const QString& folder);

// Creates the folder with the delivered files when it does not exist yet,
// readable by its user only. An existing folder is left as it is, even when
// files are missing from it. False on failure, with why in *error in words
// to follow "could not be made: " ("the disk is full"); a failed creation
// leaves no half-filled folder behind.
bool ensure(const QString& folder, QString* error = nullptr);

// Writes a new farm data base with every table and the delivered rows.
// Exposed for the folder's creation and for tests; *error as ensure's.
bool createDatabase(const QString& path, QString* error = nullptr);

// Every table of the data base the program delivers, with its columns in
// their order.
const QMap<QString, QStringList>& deliveredTables();

} // namespace appfolder
