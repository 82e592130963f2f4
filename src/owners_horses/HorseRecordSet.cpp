/*
 * Keeps the horse window's place in the entry order as a Listed key and reads the full horse row
 * and share only when asked. That row is cached until the place changes. show swaps the key and
 * drops the cache, and current prefers a pending entry over the listed one. Moves go through
 * horseorder's look-ups. After an edit, rereadShown reopens the order and returns to the same
 * position when the row read no longer matches its key.
 */
#include "owners_horses/HorseRecordSet.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"

#include <QSqlRecord>

using horseorder::Listed;

namespace {

const QString HorseId = QStringLiteral("HorseID");
const QString HorseName = QStringLiteral("HorseName");
const QString Creator = QStringLiteral("OwnerName");

bool sameValue(const QVariant& a, const QVariant& b)
{
    // A Null value matches only another Null, so a name changed to or from Null counts as a move
    // in the order.
    return a.isNull() == b.isNull() && a == b;
}

// Whether the entry keeps its place in the order and its owner.
bool listedAlike(const Listed& listed, const HorseEntry& whole)
{
    return sameValue(listed.horseName, whole.columns.value(HorseName))
        && sameValue(listed.creator, whole.columns.value(Creator)) && whole.share
        && listed.shareOwner == whole.share->owner;
}

HorseEntry entryAsListed(const Listed& listed)
{
    HorseEntry entry;
    entry.columns = {{HorseId, listed.horseId}, {HorseName, listed.horseName}, {Creator, listed.creator}};
    // The share's percent is left empty, since the listed key does not carry it.
    entry.share = HorseShare{listed.shareRow, listed.shareOwner, {}};
    return entry;
}

} // namespace

QString HorseEntry::picture() const
{
    return pendingPicture ? *pendingPicture : columns.value(QStringLiteral("Picture")).toString();
}

void HorseRecordSet::open(Order order)
{
    order_ = order;
    dropNew();
    // Should the read fail, no entry is left to be shown or written over.
    show(std::nullopt);
    show(horseorder::first(order));
}

void HorseRecordSet::requery()
{
    open(order_);
}

void HorseRecordSet::show(std::optional<Listed> listed)
{
    listed_ = std::move(listed);
    whole_.reset();
}

const HorseEntry* HorseRecordSet::current() const
{
    if (const HorseEntry* pending = this->pending())
        return pending;
    if (!listed_)
        return nullptr;
    // The whole row is read on the first call after each show and then reused.
    if (!whole_)
        whole_ = readWhole(*listed_);
    return &*whole_;
}

// The horse's row and its share, each by its key.
QString HorseRecordSet::wholeEntrySql()
{
    return QStringLiteral("SELECT tblHorseInfo.*, (SELECT OwnerID FROM tblMultiOwner WHERE rowid = ?), "
                          "(SELECT Percent FROM tblMultiOwner WHERE rowid = ?) FROM tblHorseInfo WHERE HorseID = ?");
}

HorseEntry* HorseRecordSet::current()
{
    return const_cast<HorseEntry*>(std::as_const(*this).current());
}

// A horse or share gone meanwhile leaves the entry as listed.
HorseEntry HorseRecordSet::readWhole(const Listed& listed) const
{
    // The share's rowid is bound once for each subselect, then the horse id, in the order of the
    // placeholders.
    QSqlQuery query = db::run(wholeEntrySql(), {listed.shareRow, listed.shareRow, listed.horseId});
    if (!query.next())
        return entryAsListed(listed);
    const QSqlRecord record = query.record();
    // The last two columns are the share's owner and percent; every column before them comes from
    // tblHorseInfo.
    const int horseColumns = record.count() - 2;
    HorseEntry entry;
    for (int i = 0; i < horseColumns; ++i)
        entry.columns.insert(record.fieldName(i), record.value(i));
    // A Null owner leaves the entry without a share, as when the share row no longer exists.
    if (!record.value(horseColumns).isNull())
        entry.share = HorseShare{listed.shareRow, record.value(horseColumns).toString(),
                                 record.value(horseColumns + 1)};
    return entry;
}

void HorseRecordSet::rereadShown()
{
    whole_.reset();
    // Nothing is reread when no entry is shown, a new horse is pending, or the row read still
    // matches its listed name, creator and owner.
    if (!listed_ || isNewPending() || listedAlike(*listed_, *current()))
        return;
    // The position is taken before requery, which moves to the first entry; moveTo then shows the
    // last entry should the order have become shorter.
    const int shown = position();
    requery();
    moveTo(shown);
}

bool HorseRecordSet::next()
{
    return leave(Leaving::Next, [this] {
        if (!listed_)
            return;
        if (std::optional<Listed> following = horseorder::after(order_, *listed_))
            show(std::move(following));
    });
}

bool HorseRecordSet::previous()
{
    return leave(Leaving::Previous, [this] {
        if (!listed_)
            return;
        if (std::optional<Listed> preceding = horseorder::before(order_, *listed_))
            show(std::move(preceding));
    });
}

int HorseRecordSet::position() const
{
    return listed_ ? horseorder::positionOf(order_, *listed_) : -1;
}

void HorseRecordSet::moveFirst()
{
    show(horseorder::first(order_));
}

void HorseRecordSet::moveTo(int position)
{
    std::optional<Listed> there = horseorder::at(order_, position);
    // For example, position 10 with only 8 entries shows the last entry.
    show(there ? std::move(there) : horseorder::last(order_));
}

bool HorseRecordSet::moveToHorse(qint64 horseId)
{
    std::optional<Listed> share = horseorder::firstShareOf(horseId);
    if (!share)
        return false;
    show(std::move(share));
    return true;
}

bool HorseRecordSet::showFound(std::optional<Listed> found)
{
    const bool shown = found.has_value();
    // A failed search shows the last entry and returns false.
    show(shown ? std::move(found) : horseorder::last(order_));
    return shown;
}

bool HorseRecordSet::findHorse(const QString& name)
{
    bool found = false;
    leave(Leaving::Find, [&] {
        // An empty name finds nothing and shows the last entry.
        if (name.isEmpty()) {
            showFound(std::nullopt);
            return;
        }
        found = showFound(horseorder::firstNamed(order_, name, [&name](const Listed& entry) {
            return names::same(entry.horseName.toString(), name);
        }));
    });
    return found;
}

bool HorseRecordSet::findShare(const QString& horseName, const QString& ownerName)
{
    // Unlike findHorse, this search does not run through leave.
    return showFound(horseorder::firstNamed(order_, horseName, [&](const Listed& entry) {
        return names::same(entry.horseName.toString(), horseName) && names::same(entry.shareOwner, ownerName);
    }));
}
