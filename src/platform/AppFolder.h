#pragma once

#include "platform/ProgramFolder.h"

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

// The farm folder: the data base, documents, pictures and small settings
// files. $BRINDLEWICK_HOME when set, else ~/.local/share/Brindlewick.
namespace appfolder {

inline const QString DatabaseFileName = QStringLiteral("BrindlewickProgram97.db");

// The farm folder, as the system reads its path.
QString defaultPath();
// The farm folder when $BRINDLEWICK_HOME is not set.
QString standardPath();
QString databasePath(const QString& folder);

// What a new data base is given before it counts as made (the program's
// upgrade), inside the transaction that made it; a db::DbError it throws
// fails the creation.
using DatabaseStep = std::function<void(const QSqlDatabase&)>;

// Makes the farm folder with the delivered files, a new data base given
// `complete` among them, when it does not exist yet or holds nothing
// (programfolder::holdsNothing()), the one way every program's folder is made
// (programfolder::ensure, whose outcome it returns). A folder that holds
// anything else is left as it is, even when files are missing from it.
programfolder::Made ensure(const QString& folder, const DatabaseStep& complete = {},
                           const programfolder::Options& options = {});
// The same for the main program, which holds `lock` on the farm from before
// the farm is made to its end (programfolder::claim).
programfolder::Made claim(const QString& folder, SingleCopyLock& lock, const DatabaseStep& complete = {},
                          const programfolder::Options& options = {}, const std::function<void()>& locked = {});

// Writes a new farm data base with every table and the delivered rows.
// Exposed for the folder's creation and for tests; *error as ensure's.
bool createDatabase(const QString& path, QString* error = nullptr, const DatabaseStep& complete = {});

// Every table of the data base the program delivers, with its columns in
// their order.
const QMap<QString, QStringList>& deliveredTables();

// Whether the data base holds a farm: it has every delivered table with its
// columns first in order (and the ownership table's, where the upgrade made it),
// each table's first row reads, and the switches' first row is there. Costs
// a read of the schema and of each table's first pages, whatever the farm's
// size: a page broken further in is met by the read that reaches it. Throws
// db::DbError where it cannot be read: Kind::Damaged for a file that is no
// data base, one cut short, or one broken where this reads.
bool holdsFarm(const QSqlDatabase& connection);

// The farm data base at `path` could not be opened, as one sentence with
// the reason: what is in its place ("it is a folder, not a file"), what the
// system refuses ("permission denied"), else what its folder refuses. The
// same words in every program.
QString databaseNotOpenedText(const QString& path);

// Whether the folder is there and holds neither a farm data base nor any
// of the files a farm is delivered with: what it holds is someone else's.
bool holdsNoFarm(const QString& folder);
// Says so of the folder, with what to do.
QString noFarmText(const QString& folder);

} // namespace appfolder
