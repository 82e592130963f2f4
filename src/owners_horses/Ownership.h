#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The co-owners of one horse and their percentage shares, as the shared
// ownership window edits them before they are stored.
namespace ownership {

struct Share {
    QString owner;
    QString percent;   // as typed, in the desk's form
    bool operator==(const Share&) const = default;
};

enum class AddCheck { Accepted, Invalid, AlreadyListed };

// A share may be added when both are filled in, the percent is a number in
// the desk's form above zero, and the owner is not listed yet (letter case
// aside: "ann" is the listed "Ann").
AddCheck checkAdd(const QString& owner, const QString& percent, const QList<Share>& listed);

// The sum of the percents to the nearest whole number, a half to the even
// neighbour: 99.999 gives 100, 100.5 gives 100, 98.5 gives 98. A percent
// that reads as no number (only a stored one can) throws
// storedmoney::Unreadable, naming the share.
long long roundedTotal(const QList<Share>& shares);

// How the percents stand to the whole horse: over it when their exact sum
// is above 100 (100.0001 too); under it when the sum to the nearest whole
// number is below 100; else the whole, so that three thirds typed as 33.333
// make it. A percent that reads as no number throws as roundedTotal() does.
enum class Total { Whole, Over, Under };
Total totalOf(const QList<Share>& shares);

// The stored spelling of an owner's name, compared without regard to case.
std::optional<QString> storedOwnerName(const QString& name);

// The horse's shares, each percent in the desk's form (one stored as no
// number as it is stored).
QList<Share> sharesOf(int horseId);

// Makes the horse's shares those of the list, creating the owners named in
// newOwners first (only their names are filled in). A share of an owner
// who held one keeps its row, and so its place among the horse's shares
// (the first share stays first, whatever order the list has), with the
// listed percent; the rows of owners no longer listed go, and the new ones
// follow in the list's order. All or nothing; a percent that reads as no
// number throws as roundedTotal() does.
void replaceShares(int horseId, const QList<Share>& shares, const QStringList& newOwners);

} // namespace ownership
