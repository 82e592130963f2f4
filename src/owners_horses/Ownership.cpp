#include "owners_horses/Ownership.h"

#include "books/Shares.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/OwnerRecords.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/NameCompare.h"
#include "platform/StoredMoney.h"

namespace ownership {

namespace {

std::optional<Currency> percentValue(const QString& text)
{
    return localeformat::parseDecimal(text);
}

// A listed share's percent. Add lists only percents that read, so one that
// does not came from the share's record.
Currency percentOf(const Share& share)
{
    if (const std::optional<Currency> percent = percentValue(share.percent))
        return *percent;
    throw storedmoney::Unreadable(
        storedmoney::unreadablePercentMessage(share.percent,
                                              QStringLiteral("the percent of the share of \"%1\"").arg(share.owner))
            .toStdString());
}

// A stored percent as the desk writes it; one that is no number as it is
// stored, for the user to see and mend.
QString listedPercent(const QVariant& stored)
{
    const std::optional<Currency> percent = Currency::fromDbValue(stored);
    return percent ? localeformat::numberText(percent->toDouble()) : stored.toString();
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
        percents << percentOf(share);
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
        shares.append({query.value(0).toString(), listedPercent(query.value(1))});
    return shares;
}

void replaceShares(int horseId, const QList<Share>& shares, const QStringList& newOwners)
{
    db::Transaction transaction;
    for (const QString& owner : newOwners)
        owners::insertRow({{owners::NameColumn, owner}});
    db::run(QStringLiteral("DELETE FROM tblMultiOwner WHERE HorseID = ?"), {horseId});
    for (const Share& share : shares)
        ownerhorse::addShare(share.owner, horseId, percentOf(share).toDouble());
    transaction.commit();
}

} // namespace ownership
