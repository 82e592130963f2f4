#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

// One ownership share of a horse: the row of tblMultiOwner an entry shows.
struct HorseShare {
    qint64 row = 0;        // rowid of the share, which has no key of its own
    QString owner;         // OwnerID
    QVariant percent;
};

// One entry of the horse window: a horse with one of its shares, or the new
// horse being entered, which has neither a row nor a share yet.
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
class HorseRecordSet {
public:
    enum class Order { HorseName, OwnerName };

    // Reads the entries in the given order; the first becomes current.
    // Throws db::DbError.
    void open(Order order);
    // Reads the entries again in the same order; the first becomes current.
    void requery();
    Order order() const { return order_; }

    int count() const { return static_cast<int>(entries_.size()); }
    bool isEmpty() const { return entries_.isEmpty(); }
    // 0-based; -1 when no entry is current.
    int position() const { return position_; }
    // The entry shown: the new horse while one is entered, else the current
    // entry, or nullptr.
    const HorseEntry* current() const;
    HorseEntry* current();

    // Moves within the entries; each stays on the first or last entry rather
    // than running past it.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    // Moves to the position, or to the last entry when there are fewer.
    void moveTo(int position);
    // Moves to the first entry that matches; false, and no move, when none
    // matches.
    bool seek(const std::function<bool(const HorseEntry&)>& matches);

    // The first entry whose horse name equals the name, without regard to
    // case; an empty name never matches. When none does: false, on the last.
    bool findHorse(const QString& name);
    // The first entry of the horse and share owner, without regard to case.
    // When none matches: false, on the last entry.
    bool findShare(const QString& horseName, const QString& ownerName);

    // A new horse: an empty row, not stored until the window saves it.
    void beginNew();
    bool isNewPending() const { return newPending_; }
    // The new horse is dropped; the entries are as before it was begun.
    void dropNew();

private:
    Order order_ = Order::HorseName;
    QList<HorseEntry> entries_;
    int position_ = -1;
    bool newPending_ = false;
    HorseEntry newEntry_;
};
