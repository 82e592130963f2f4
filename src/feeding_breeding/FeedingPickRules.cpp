/*
 * Reads an owner's horses by share and finds, among them, the horse that an opener handed over.
 */
#include "feeding_breeding/FeedingPickRules.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"

namespace feeding {

QList<OwnedHorse> horsesOfOwner(const QString& ownerName)
{
    // The owner name must match exactly. A horse the owner holds two shares of is listed twice.
    QSqlQuery query = db::run(QStringLiteral(
        "SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName FROM tblHorseInfo, tblMultiOwner "
        "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
        "ORDER BY tblMultiOwner.rowid"), {ownerName});
    QList<OwnedHorse> horses;
    while (query.next())
        horses << OwnedHorse{query.value(0).toLongLong(), query.value(1).toString()};
    return horses;
}

std::optional<qsizetype> handedOverHorse(const QList<OwnedHorse>& horses, const QString& name, qint64 horseId)
{
    std::optional<qsizetype> firstOfName;
    // An exact identifier match wins even after an earlier horse of the same name. For ids 4 and 7
    // both named Star, asking for 7 gives position 1.
    for (qsizetype i = 0; i < horses.size(); ++i) {
        if (!names::same(horses[i].name, name))
            continue;
        if (horses[i].horseId == horseId)
            return i;
        if (!firstOfName)
            firstOfName = i;
    }
    return firstOfName;
}

} // namespace feeding
