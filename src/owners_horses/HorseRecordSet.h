#pragma once

#include "common/RecordNavigator.h"
#include "owners_horses/HorseEntryOrder.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// One ownership share of a horse: the row of tblMultiOwner an entry shows.
struct HorseShare {
    qint64 row = 0;        // rowid of the share, which has no key of its own
    QString owner;         // OwnerID
    QVariant percent;
};

// One entry of the horse window: a horse with one of its shares, or the new
// horse being entered, which has neither a row nor a share yet. It holds all
// of the horse's columns and the share; a horse gone meanwhile only its
// key, name, creator and share owner.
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
// No list of the entries is held: each move reads the neighbouring entry by
// its place in the order, and the entry shown is read whole when it is first
// asked for, so opening, a move or a save reads one horse, not the farm.
class HorseRecordSet : public WriteBackRules<HorseEntry> {
public:
    using Order = horseorder::Order;

    // Reads the first entry in the given order and makes it current; a new
    // horse being entered is dropped. Throws db::DbError, with no entry
    // left.
    void open(Order order);
    // The first entry again, in the same order.
    void requery();
    Order order() const { return order_; }
    bool isEmpty() const { return !listed_; }

    // The entry shown, read whole: the pending new horse, the current entry,
    // or nullptr. Throws db::DbError when it cannot be read.
    const HorseEntry* current() const;
    HorseEntry* current();
    // What reading an entry whole runs: the share's rowid bound twice, then
    // the horse's HorseID.
    static QString wholeEntrySql();
    // After the entry shown was stored: it is read again when next asked
    // for; when the store changed its name or owner, the entry now at its
    // former position becomes current, as a list read again would have it.
    void rereadShown();

    // Leaving moves: each writes back first and does nothing when that is
    // refused (false); they stay on the last and first entry.
    bool next();
    bool previous();

    // Repositioning, without writing back. The 0-based position of the
    // current entry among the entries as they are now, counted when asked
    // for; -1 without one. moveTo goes to the nearest end past either.
    int position() const;
    void moveFirst();
    void moveTo(int position);
    // The first share of the horse; false, staying, when it has none.
    bool moveToHorse(qint64 horseId);

    // Finds, after writing back, the first entry whose horse name equals the
    // name, without regard to case; an empty name never matches. When none
    // does: false, on the last.
    bool findHorse(const QString& name);
    // Moves, without writing back, to the first entry of the horse and share
    // owner, without regard to case. When none matches: false, on the last
    // entry.
    bool findShare(const QString& horseName, const QString& ownerName);

private:
    void show(std::optional<horseorder::Listed> listed);
    bool showFound(std::optional<horseorder::Listed> found);
    HorseEntry readWhole(const horseorder::Listed& listed) const;

    Order order_ = Order::HorseName;
    std::optional<horseorder::Listed> listed_;
    // The current entry read whole, until the entry or a store changes it.
    mutable std::optional<HorseEntry> whole_;
};
