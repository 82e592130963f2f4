#include "books/Shares.h"

#include "platform/Database.h"

namespace books {

QString ownerHorseShares()
{
    return QStringLiteral("SELECT OwnerID, HorseID, Percent FROM tblMultiOwner");
}

Currency shareOf(Currency amount, double percent)
{
    return amount.times(percent / 100).roundedToCents();
}

QStringList ownersOf(qint64 horseId)
{
    QSqlQuery shares = db::run(QStringLiteral("SELECT s.OwnerID FROM (%1) AS s WHERE s.HorseID = ? ORDER BY s.OwnerID")
                                   .arg(ownerHorseShares()),
                               {horseId});
    QStringList owners;
    while (shares.next())
        owners << shares.value(0).toString();
    return owners;
}

} // namespace books
