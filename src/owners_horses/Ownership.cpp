#include "owners_horses/Ownership.h"

#include "books/Shares.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/OwnerRecords.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/NameCompare.h"

namespace ownership {

namespace {

std::optional<Currency> percentValue(const QString& text)
{
    return Currency::fromDecimalText(text);
}

} // namespace

AddCheck checkAdd(const QString& owner, const QString& percent, const QList<Share>& listed)
{
    const std::optional<Currency> value = percentValue(percent);
    if (owner.isEmpty() || !value || *value <= Currency())
        return AddCheck::Invalid;
    for (const Share& share : listed)
        if (names::same(share.owner, owner))
            return AddCheck::AlreadyListed;
    return AddCheck::Accepted;
}

long long roundedTotal(const QList<Share>& shares)
{
    QList<Currency> percents;
    for (const Share& share : shares)
        percents << percentValue(share.percent).value_or(Currency());
    return books::roundedPercentTotal(percents);
}

std::optional<QString> storedOwnerName(const QString& name)
{
    return names::stored(QStringLiteral("tblHorseOwners"), QStringLiteral("OwnersName"), name);
}

QList<Share> sharesOf(int horseId)
{
    QSqlQuery query = db::run(
        QStringLiteral("SELECT OwnerID, Percent FROM tblMultiOwner WHERE HorseID = ? ORDER BY rowid"), {horseId});
    QList<Share> shares;
    while (query.next())
        shares.append({query.value(0).toString(), Currency::fromDbValue(query.value(1))
                                                       .value_or(Currency()).toDecimalText()});
    return shares;
}

void replaceShares(int horseId, const QList<Share>& shares, const QStringList& newOwners)
{
    db::Transaction transaction;
    for (const QString& owner : newOwners)
        owners::insertRow({{owners::NameColumn, owner}});
    db::run(QStringLiteral("DELETE FROM tblMultiOwner WHERE HorseID = ?"), {horseId});
    for (const Share& share : shares)
        ownerhorse::addShare(share.owner, horseId, percentValue(share.percent).value_or(Currency()).toDouble());
    transaction.commit();
}

} // namespace ownership
