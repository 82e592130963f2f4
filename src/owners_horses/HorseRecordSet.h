#pragma once

#include "common/RecordNavigator.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <map>
#include <optional>

// One ownership share of a horse: the row of tblMultiOwner an entry shows.
struct HorseShare {
    qint64 row = 0;        // rowid of the share, which has no key of its own
    QString owner;         // OwnerID
    QVariant percent;
};

// One entry of the horse window: a horse with one of its shares, or the new
// horse being entered, which has neither a row nor a share yet. As listed
// for moving about, it holds the horse's key, name and creator and the
// share's owner; as shown, all of the horse's columns and the share.
struct HorseEntry {
    QVariantMap columns;   // tblHorseInfo as stored, by column name
    std::optional<HorseShare> share;
    // A picture chosen for the entry, stored with the entry's next save.
    std::optional<QString> pendingPicture;
    std::optional<QString> pendingPictureDescription;

    int horseId() const { return columns.value(QStringLiteral("HorseID")).toInt(); }
    QString horseName() const { return columns.value(QStringLiteral("HorseName")).toString(); }
    QString ownerName() const { return share ? share->owner : QString(); }
    QString picture() const;
};

// The horse window's record set: every horse joined with each of its shares,
// so a horse with two owners is two neighbouring entries, and a horse with no
// share is not listed. While a new horse is entered, that new row is current.
// Moves stay on the first or last entry rather than running past it.
//
// Only the list a move needs is read for every entry; the entry shown is
// read whole when it is first asked for, so a move or a save reads one
// horse, not the farm.
class HorseRecordSet : public RecordNavigator<HorseEntry> {
public:
    enum class Order { HorseName, OwnerName };

    // Reads the entries in the given order; the first becomes current and a
    // new horse being entered is dropped. Throws db::DbError, with no entries
    // left.
    void open(Order order);
    // Reads the entries again in the same order; the first becomes current.
    void requery();
    Order order() const { return order_; }

    // The entry shown, read whole: the pending new horse, the entry at the
    // position, or nullptr. Throws db::DbError when it cannot be read.
    const HorseEntry* current() const;
    HorseEntry* current();
    // After the entry shown was stored: it is read again when next asked
    // for, and so is the list, at the same position, when the store changed
    // the entry's place or owner in it.
    void rereadShown();

    // Finds, after writing back, the first entry whose horse name equals the
    // name, without regard to case; an empty name never matches. When none
    // does: false, on the last.
    bool findHorse(const QString& name);
    // Moves, without writing back, to the first entry of the horse and share
    // owner, without regard to case. When none matches: false, on the last
    // entry.
    bool findShare(const QString& horseName, const QString& ownerName);

private:
    HorseEntry readWhole(const HorseEntry& listed) const;

    Order order_ = Order::HorseName;
    // The entries read whole since the list or a store last changed them,
    // by share; a map, whose entries stay where they are as others join.
    mutable std::map<qint64, HorseEntry> read_;
};
