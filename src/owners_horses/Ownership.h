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
    QString percent;   // as typed, a point for the decimals
    bool operator==(const Share&) const = default;
};

enum class AddCheck { Accepted, Invalid, AlreadyListed };

// A share may be added when both are filled in, the percent is a plain
// decimal number above zero, and the owner is not listed yet (letter case
// aside: "ann" is the listed "Ann").
AddCheck checkAdd(const QString& owner, const QString& percent, const QList<Share>& listed);

// The sum of the percents to the nearest whole number, a half to the even
// neighbour: 99.999 gives 100, 100.5 gives 100, 98.5 gives 98.
long long roundedTotal(const QList<Share>& shares);

// The stored spelling of an owner's name, compared without regard to case.
std::optional<QString> storedOwnerName(const QString& name);

QList<Share> sharesOf(int horseId);

// Replaces the horse's shares with the list, creating the owners named in
// newOwners first (only their names are filled in). All or nothing.
void replaceShares(int horseId, const QList<Share>& shares, const QStringList& newOwners);

} // namespace ownership
