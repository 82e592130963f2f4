#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The six short lists of names that feed other windows' drop-down lists,
// each a table of its own with the name in its second column.
namespace lookup {

struct LookupList {
    QString key;      // the toolbar button's key
    QString caption;  // the editor's caption
    QString field;    // the name column
    QString table;
};

const QList<LookupList>& lists();
// The list of a toolbar key, or nullptr.
const LookupList* byKey(const QString& key);
// The list of a name column and table, or nullptr when the pair is not one of
// the six: the names go into SQL text, so only these may be used.
const LookupList* find(const QString& field, const QString& table);

// The list's names, Null and empty ones left out, in the editor's order.
// Throws db::DbError.
QStringList readEntries(const LookupList& list);

// Replaces every row of the table by the entries, in their order, all or
// nothing. Throws db::DbError.
void rewrite(const LookupList& list, const QStringList& entries);

// Where an entry goes in a list kept in alphabetical order without regard
// to letter case: after every entry that sorts before it or equal to it.
qsizetype sortedPosition(const QStringList& sorted, const QString& entry);

// Sorts without regard to letter case, keeping equal entries in their order.
QStringList sorted(QStringList entries);

} // namespace lookup
