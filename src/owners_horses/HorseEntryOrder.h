#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// The order in which the horse window walks its entries (every horse with
// each of its ownership shares) and the look-ups that step along it. An
// entry's place is its sort value (the horse's name, or its creating owner
// after a new horse), then the horse, then the share; each step reads the
// one neighbouring entry through the indexes, so a move costs the same on
// any farm.
namespace horseorder {

enum class Order { HorseName, OwnerName };

// An entry as the order knows it: enough to find its place and show whose
// share it is.
struct Listed {
    qint64 horseId = 0;
    QVariant horseName;
    QVariant creator;     // tblHorseInfo.OwnerName
    qint64 shareRow = 0;  // rowid of the share in tblMultiOwner
    QString shareOwner;   // its OwnerID
};

// Each throws db::DbError.
std::optional<Listed> first(Order order);
// What it runs.
QString firstSql(Order order);
std::optional<Listed> last(Order order);
// The entry right after or before the given one, which need not exist any
// more; none at the ends.
std::optional<Listed> after(Order order, const Listed& entry);
std::optional<Listed> before(Order order, const Listed& entry);
// The entry at the 0-based position, none past the end.
std::optional<Listed> at(Order order, int position);
// How many entries come before the given one.
int positionOf(Order order, const Listed& entry);
// The first share of the horse, none when it has none.
std::optional<Listed> firstShareOf(qint64 horseId);

// The first entry, in the order, that the test accepts; none when none
// does. For a name in ASCII only the entries of that name (in SQLite's
// letter case folding) are read; other names are looked for along the
// whole order, since SQLite does not fold their other spellings.
std::optional<Listed> firstNamed(Order order, const QString& horseName,
                                 const std::function<bool(const Listed&)>& accepts);
// What it runs for a name in ASCII, the name bound.
QString namedSql(Order order);

} // namespace horseorder
