#include "owners_horses/HorseRecordSet.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"

#include <QSqlRecord>

namespace {

const QString HorseId = QStringLiteral("HorseID");
const QString HorseName = QStringLiteral("HorseName");
const QString Creator = QStringLiteral("OwnerName");

// Ties keep the order in which horses and shares were added.
QString entriesQuery(HorseRecordSet::Order order)
{
    const QString key = order == HorseRecordSet::Order::HorseName ? QStringLiteral("tblHorseInfo.HorseName")
                                                                  : QStringLiteral("tblHorseInfo.OwnerName");
    return QStringLiteral("SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName, tblHorseInfo.OwnerName, "
                          "tblMultiOwner.rowid, tblMultiOwner.OwnerID FROM tblHorseInfo, tblMultiOwner "
                          "WHERE tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                          "ORDER BY %1 ASC, tblHorseInfo.HorseID, tblMultiOwner.rowid").arg(key);
}

// The horse's row and its share, each by its key.
const QString WholeEntryQuery = QStringLiteral(
    "SELECT tblHorseInfo.*, (SELECT OwnerID FROM tblMultiOwner WHERE rowid = ?), "
    "(SELECT Percent FROM tblMultiOwner WHERE rowid = ?) FROM tblHorseInfo WHERE HorseID = ?");

bool sameValue(const QVariant& a, const QVariant& b)
{
    return a.isNull() == b.isNull() && a == b;
}

// Whether the list holds the entry in the same place with the same owner.
bool listedAlike(const HorseEntry& listed, const HorseEntry& whole)
{
    return sameValue(listed.columns.value(HorseName), whole.columns.value(HorseName))
        && sameValue(listed.columns.value(Creator), whole.columns.value(Creator))
        && whole.share && listed.share->owner == whole.share->owner;
}

} // namespace

QString HorseEntry::picture() const
{
    return pendingPicture ? *pendingPicture : columns.value(QStringLiteral("Picture")).toString();
}

void HorseRecordSet::open(Order order)
{
    order_ = order;
    // Should the read fail, no entry is left to be shown or written over.
    reset({});
    read_.clear();
    QSqlQuery query = db::run(entriesQuery(order));
    QList<HorseEntry> entries;
    while (query.next()) {
        HorseEntry entry;
        entry.columns = {{HorseId, query.value(0)}, {HorseName, query.value(1)}, {Creator, query.value(2)}};
        entry.share = HorseShare{query.value(3).toLongLong(), query.value(4).toString(), {}};
        entries.append(entry);
    }
    reset(entries);
}

const HorseEntry* HorseRecordSet::current() const
{
    const HorseEntry* listed = RecordNavigator::current();
    if (!listed || isNewPending())
        return listed;
    auto found = read_.find(listed->share->row);
    if (found == read_.end())
        found = read_.emplace(listed->share->row, readWhole(*listed)).first;
    return &found->second;
}

HorseEntry* HorseRecordSet::current()
{
    return const_cast<HorseEntry*>(std::as_const(*this).current());
}

// A horse or share gone meanwhile leaves the entry as listed.
HorseEntry HorseRecordSet::readWhole(const HorseEntry& listed) const
{
    QSqlQuery query = db::run(WholeEntryQuery, {listed.share->row, listed.share->row, listed.horseId()});
    if (!query.next())
        return listed;
    const QSqlRecord record = query.record();
    const int horseColumns = record.count() - 2;
    HorseEntry entry;
    for (int i = 0; i < horseColumns; ++i)
        entry.columns.insert(record.fieldName(i), record.value(i));
    if (!record.value(horseColumns).isNull())
        entry.share = HorseShare{listed.share->row, record.value(horseColumns).toString(),
                                 record.value(horseColumns + 1)};
    return entry;
}

void HorseRecordSet::rereadShown()
{
    read_.clear();
    const HorseEntry* listed = RecordNavigator::current();
    if (!listed || isNewPending() || listedAlike(*listed, *current()))
        return;
    const int shown = position();
    requery();
    moveTo(shown);
}

void HorseRecordSet::requery()
{
    open(order_);
}

bool HorseRecordSet::findHorse(const QString& name)
{
    const QString wanted = names::folded(name);
    const auto matches = [&wanted](const HorseEntry& entry) {
        const QString horse = entry.horseName();
        return !horse.isEmpty() && names::folded(horse) == wanted;
    };
    return find(matches, WhenMissing::OnLast) == FindResult::Found;
}

bool HorseRecordSet::findShare(const QString& horseName, const QString& ownerName)
{
    return seek(
        [&](const HorseEntry& entry) {
            return names::same(entry.horseName(), horseName) && names::same(entry.ownerName(), ownerName);
        },
        WhenMissing::OnLast);
}
