#pragma once

#include <QList>
#include <QString>
#include <optional>

// How the feeding window picks its owner and horse: the owner's horses by
// share, the handed-over horse on the first pick after opening and the
// owner's first horse on later picks.
namespace feeding {

struct OwnedHorse {
    qint64 horseId = 0;
    QString name;
    bool operator==(const OwnedHorse&) const = default;
};

// The horses the owner holds a share of, one per share, in share order.
// Throws db::DbError.
QList<OwnedHorse> horsesOfOwner(const QString& ownerName);

// The position of the handed-over horse in the owner's list: the one of
// that identifier when it bears the name, else the first of the name
// (letter case aside); none when the owner has no horse of that name.
std::optional<qsizetype> handedOverHorse(const QList<OwnedHorse>& horses, const QString& name, qint64 horseId);

} // namespace feeding
