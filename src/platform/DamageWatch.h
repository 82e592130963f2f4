#pragma once

#include <QString>
#include <QtGlobal>

// SQLite names a damaged file in the result of the statement that meets it,
// but a read that fails part-way through its rows (QSqlQuery::next()) just
// ends them, as though there were no more. So damage is also counted where
// SQLite meets it, from SQLite's own log: whoever runs an action can tell
// that the rows it read were cut short.
namespace db {

// Starts counting; called once, before SQLite's first connection opens.
void watchForDamage();

// Whether SQLite met a damaged farm file (a CORRUPT or NOTADB result) since
// damage was last named, on any thread.
bool damageUnnamed();

// All damage met so far is named: a statement's DbError said it, or a
// message told what a read cut short without a word.
void damageNamed();

// SQLite's own words about the last damage it met.
QString lastDamage();

// While one lives, damage SQLite meets on this thread is another file's (a
// backup being read to restore): it is not the farm's, and is not counted.
class ForeignFileReads {
public:
    ForeignFileReads();
    ~ForeignFileReads();
    ForeignFileReads(const ForeignFileReads&) = delete;
    ForeignFileReads& operator=(const ForeignFileReads&) = delete;
};

} // namespace db
