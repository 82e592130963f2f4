#include "owners_horses/HorseRecordSet.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/NameCompare.h"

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

// Names compare as one whatever their letter case.
QString upper(const QString& text)
{
    return names::folded(text);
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
    QSqlQuery query = db::run(entriesQuery(order));
    const int shareColumns = 3;
    QList<HorseEntry> entries;
    while (query.next()) {
        const QSqlRecord record = query.record();
        const int horseColumns = record.count() - shareColumns;
        HorseEntry entry;
        for (int i = 0; i < horseColumns; ++i)
            entry.columns.insert(record.fieldName(i), record.value(i));
        entry.share = HorseShare{record.value(horseColumns).toLongLong(), record.value(horseColumns + 1).toString(),
                                 record.value(horseColumns + 2)};
        entries.append(entry);
    }
    reset(entries);
}

void HorseRecordSet::requery()
{
    open(order_);
}

bool HorseRecordSet::findHorse(const QString& name)
{
    const QString wanted = upper(name);
    const auto matches = [&wanted](const HorseEntry& entry) {
        const QString horse = entry.horseName();
        return !horse.isEmpty() && upper(horse) == wanted;
    };
    return find(matches, WhenMissing::OnLast) == FindResult::Found;
}

bool HorseRecordSet::findShare(const QString& horseName, const QString& ownerName)
{
    const QString horse = upper(horseName);
    const QString owner = upper(ownerName);
    return seek(
        [&](const HorseEntry& entry) {
            return upper(entry.horseName()) == horse && upper(entry.ownerName()) == owner;
        },
        WhenMissing::OnLast);
}
