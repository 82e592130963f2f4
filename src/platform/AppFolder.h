#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

// The farm folder: the data base, documents, pictures and small settings
// files. $BRINDLEWICK_HOME when set, else ~/.local/share/Brindlewick.
namespace appfolder {

inline const QString DatabaseFileName = QStringLiteral("BrindlewickProgram97.db");

QString defaultPath();
// The farm folder when $BRINDLEWICK_HOME is not set.
QString standardPath();
QString databasePath(const QString& folder);

// What a new data base is given before it counts as made (the program's
// upgrade), inside the transaction that made it; a db::DbError it throws
// fails the creation.
using DatabaseStep = std::function<void(const QSqlDatabase&)>;

// Creates the folder with the delivered files when it does not exist yet or
// holds nothing (holdsNothing()), readable by its user only. A folder that
// holds something is left as it is, even when files are missing from it.
// False on failure, with why in *error in words
// to follow "could not be made: " ("the disk is full"); a failed creation
// leaves no half-filled folder behind. The folder is made beside its place
// and moved in whole: where another program made it meanwhile, that one is
// kept and counts as made, also when this one could not be filled (the
// other took the disk's last room).
bool ensure(const QString& folder, QString* error = nullptr, const DatabaseStep& complete = {});

// Whether the folder is there and holds nothing a farm could have left: no
// file but the lost+found folder a disk mounted there brings, or a new
// farm's staging folder that a stopped start left behind.
bool holdsNothing(const QString& folder);

// Writes a new farm data base with every table and the delivered rows.
// Exposed for the folder's creation and for tests; *error as ensure's.
bool createDatabase(const QString& path, QString* error = nullptr, const DatabaseStep& complete = {});

// Every table of the data base the program delivers, with its columns in
// their order.
const QMap<QString, QStringList>& deliveredTables();

// Whether the data base holds a farm: it has every delivered table with its
// columns in order (and the ownership table's, where the upgrade made it),
// each table's first row reads, and the switches' first row is there. Costs
// a read of the schema and of each table's first pages, whatever the farm's
// size: a page broken further in is met by the read that reaches it. Throws
// db::DbError where it cannot be read: Kind::Damaged for a file that is no
// data base, one cut short, or one broken where this reads.
bool holdsFarm(const QSqlDatabase& connection);

} // namespace appfolder
