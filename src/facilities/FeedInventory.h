#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Dated counts of the feed on hand at a location: hay, grain and
// supplements, each per feed type, one row a count. The tables have no key
// of their own; a count is held by its rowid.
namespace feedinventory {

enum class Kind { Hay, Grain, Supplement };

struct Tables {
    QString counts;      // the count table
    QString typeColumn;  // the type column, in the count and the lookup table
    QString lookup;      // the lookup table of type names
};
const Tables& tablesOf(Kind kind);

// The kind's type names, in the order the lookup list keeps them.
QStringList typeNames(Kind kind);

// A count as its boxes show it. Hay has a tonnage and a bale weight, grain
// and supplements an amount.
struct CountForm {
    QString date;
    QString tonnage;
    QString baleWeight;
    QString amount;
    QString grade;
    QString notes;
};

struct Count {
    qint64 rowid = 0;
    CountForm shown;
};

// The counts of one type at the location, oldest first: the last is the
// latest.
QList<Count> counts(Kind kind, qint64 locationId, const QString& typeName);

enum class Problem { None, Tonnage, BaleWeight, Date };
// The first box whose text cannot be stored: for hay the tonnage, then the
// bale weight; for every kind the date (a two-digit year read near today).
Problem check(Kind kind, const CountForm& form, const QDate& today);

// Stores a checked count, new (no rowid) or over the one it was read from;
// returns its rowid. An empty grade or note is stored as a single blank.
// Throws std::invalid_argument, storing nothing, for a hay count whose
// tonnage or bale weight reads as no number.
qint64 store(Kind kind, qint64 locationId, const QString& typeName, const CountForm& form,
             std::optional<qint64> rowid, const QDate& today);
void remove(Kind kind, qint64 rowid);

// Whether the date box shows today, read as a typed date: a second count
// for today is refused, the one shown is edited instead.
bool isDatedToday(const QString& dateText, const QDate& today);

} // namespace feedinventory
