/*
 * Lists an owner's horses through the ownership shares and decides which of them an owner pick
 * shows. horsesOf runs horsesOfSql with the owner's name bound and yields one Horse per share, in
 * share order. PickRules maps that list to an index. Only the first pick that finds horses looks
 * for the handed horse, and every later pick shows index 0.
 */
#include "health_performance/CarePicker.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"

namespace carepicker {

QString horsesOfSql()
{
    return QStringLiteral("SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName FROM tblHorseInfo, tblMultiOwner "
                          "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                          "ORDER BY tblMultiOwner.rowid");
}

QList<Horse> horsesOf(const QString& ownerName)
{
    QSqlQuery query = db::run(horsesOfSql(), {ownerName});
    QList<Horse> horses;
    while (query.next())
        horses << Horse{query.value(0).toLongLong(), query.value(1).toString()};
    return horses;
}

PickRules::PickRules(QString handedName, qint64 handedId)
    : handedName_(std::move(handedName)), handedId_(handedId)
{
}

PickRules::Pick PickRules::ownerPicked(const QList<Horse>& horses)
{
    if (horses.isEmpty())
        return {Outcome::NoHorses};
    // An empty list returns before the flag is cleared, so the handed horse is still sought on the
    // next pick that finds horses.
    if (!firstPick_)
        return {Outcome::Horse, 0};
    firstPick_ = false;
    const int index = handedIndex(horses);
    return index < 0 ? Pick{Outcome::UnknownHorse} : Pick{Outcome::Horse, index};
}

// The horse of that identifier when the opener named it, else the first of
// that name.
int PickRules::handedIndex(const QList<Horse>& horses) const
{
    int byName = -1;
    for (int i = 0; i < horses.size(); ++i) {
        if (!names::same(horses.at(i).name, handedName_))
            continue;
        // With horses (5, "Star") and (9, "Star") and "Star" handed with id 9, this returns 1.
        // With id 7, no id matches, so the first "Star", index 0, is returned.
        if (horses.at(i).id == handedId_)
            return i;
        if (byName < 0)
            byName = i;
    }
    return byName;
}

} // namespace carepicker
