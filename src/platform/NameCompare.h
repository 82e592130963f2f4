#pragma once

#include <QString>
#include <optional>

// Names (owners, horses, locations, list entries) are one name whatever
// their letter case, in every alphabet: "José" and "JOSÉ" are the same
// owner. Every such comparison goes through here.
namespace names {

// The name in a form where names that differ only in letter case are equal.
QString folded(const QString& name);

bool same(const QString& a, const QString& b);

// Whether SQLite's own comparison without regard to case (NOCASE, which
// folds ASCII letters only) finds every spelling of the name: true for a
// name written in ASCII, so an index can look it up.
bool foldedBySqlite(const QString& name);

struct StoredName {
    qint64 row;      // rowid
    QString name;    // as it is stored
};

// The first row of the table (in the order rows were added) whose column
// holds the same name; none when there is none. The table and column come
// from the program's own lists. Throws db::DbError.
std::optional<StoredName> find(const QString& table, const QString& column, const QString& name);

// That row's name as it is stored.
std::optional<QString> stored(const QString& table, const QString& column, const QString& name);

} // namespace names
