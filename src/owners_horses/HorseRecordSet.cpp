#include "owners_horses/HorseRecordSet.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"

#include <QSqlRecord>

namespace {

// Ties keep the order in which horses and shares were added.
QString entriesQuery(HorseRecordSet::Order order)
{
    const QString key = order == HorseRecordSet::Order::HorseName ? QStringLiteral("tblHorseInfo.HorseName")
                                                                  : QStringLiteral("tblHorseInfo.OwnerName");
    return QStringLiteral("SELECT tblHorseInfo.*, tblMultiOwner.rowid, tblMultiOwner.OwnerID, "
                          "tblMultiOwner.Percent FROM tblHorseInfo, tblMultiOwner "
                          "WHERE tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                          "ORDER BY %1 ASC, tblHorseInfo.HorseID, tblMultiOwner.rowid").arg(key);
}

QString upper(const QString& text)
{
    return localeformat::locale().toUpper(text);
}

} // namespace

QString HorseEntry::picture() const
{
    return pendingPicture ? *pendingPicture : columns.value(QStringLiteral("Picture")).toString();
}

void HorseRecordSet::open(Order order)
{
    order_ = order;
    newPending_ = false;
    entries_.clear();
    position_ = -1;
    QSqlQuery query = db::run(entriesQuery(order));
    const int shareColumns = 3;
    while (query.next()) {
        const QSqlRecord record = query.record();
        const int horseColumns = record.count() - shareColumns;
        HorseEntry entry;
        for (int i = 0; i < horseColumns; ++i)
            entry.columns.insert(record.fieldName(i), record.value(i));
        entry.share = HorseShare{record.value(horseColumns).toLongLong(), record.value(horseColumns + 1).toString(),
                                 record.value(horseColumns + 2)};
        entries_.append(entry);
    }
    moveFirst();
}

void HorseRecordSet::requery()
{
    open(order_);
}

const HorseEntry* HorseRecordSet::current() const
{
    if (newPending_)
        return &newEntry_;
    return position_ >= 0 && position_ < count() ? &entries_[position_] : nullptr;
}

HorseEntry* HorseRecordSet::current()
{
    return const_cast<HorseEntry*>(std::as_const(*this).current());
}

void HorseRecordSet::moveFirst()
{
    position_ = isEmpty() ? -1 : 0;
}

void HorseRecordSet::moveLast()
{
    position_ = count() - 1;
}

void HorseRecordSet::moveNext()
{
    if (!isEmpty())
        position_ = qMin(position_ + 1, count() - 1);
}

void HorseRecordSet::movePrevious()
{
    if (!isEmpty())
        position_ = qMax(position_ - 1, 0);
}

void HorseRecordSet::moveTo(int position)
{
    position_ = isEmpty() ? -1 : qBound(0, position, count() - 1);
}

bool HorseRecordSet::seek(const std::function<bool(const HorseEntry&)>& matches)
{
    for (int i = 0; i < count(); ++i) {
        if (matches(entries_[i])) {
            position_ = i;
            return true;
        }
    }
    return false;
}

bool HorseRecordSet::findHorse(const QString& name)
{
    const QString wanted = upper(name);
    const bool found = seek([&](const HorseEntry& entry) {
        const QString horse = entry.horseName();
        return !horse.isEmpty() && upper(horse) == wanted;
    });
    if (!found)
        moveLast();
    return found;
}

bool HorseRecordSet::findShare(const QString& horseName, const QString& ownerName)
{
    const QString horse = upper(horseName);
    const QString owner = upper(ownerName);
    const bool found = seek([&](const HorseEntry& entry) {
        return upper(entry.horseName()) == horse && upper(entry.ownerName()) == owner;
    });
    if (!found)
        moveLast();
    return found;
}

void HorseRecordSet::beginNew()
{
    newEntry_ = HorseEntry{};
    newPending_ = true;
}

void HorseRecordSet::dropNew()
{
    newPending_ = false;
    newEntry_ = HorseEntry{};
}
