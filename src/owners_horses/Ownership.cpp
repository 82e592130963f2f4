/*
 * Checks, totals and stores the co-owner shares the shared ownership window edits. Percents stay
 * as text in the desk's locale form until they are parsed into Currency. A stored percent that
 * does not parse is listed as stored and throws only when a total or a save needs its value.
 * replaceShares matches the edited list to the stored rows by owner name, case aside: it updates
 * matched rows in place, deletes leftovers and appends new shares, all in one transaction.
 */
#include "owners_horses/Ownership.h"

#include "books/Shares.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/OwnerRecords.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/NameCompare.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

#include <QSqlQuery>
#include <algorithm>
#include <numeric>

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
    // The message quotes the unreadable text and names the owner, such as the share of "Ann", so
    // the user can find the row to mend.
    throw storedmoney::Unreadable(
        storedmoney::unreadablePercentMessage(share.percent,
                                              QStringLiteral("the percent of the share of \"%1\"").arg(share.owner))
            .toStdString());
}

QList<Currency> percentsOf(const QList<Share>& shares)
{
    QList<Currency> percents;
    for (const Share& share : shares)
        percents << percentOf(share);
    return percents;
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
    // An empty owner, or a percent that does not parse or is zero or below, is Invalid before the
    // list is looked at; for example, Ann with "0" is Invalid even when Ann is not listed.
    if (owner.isEmpty() || !value || *value <= Currency())
        return AddCheck::Invalid;
    for (const Share& share : listed)
        if (names::same(share.owner, owner))
            return AddCheck::AlreadyListed;
    return AddCheck::Accepted;
}

long long roundedTotal(const QList<Share>& shares)
{
    return books::roundedPercentTotal(percentsOf(shares));
}

Total totalOf(const QList<Share>& shares)
{
    const QList<Currency> percents = percentsOf(shares);
    // Over is judged on the unrounded sum, and only then is Under judged on the rounded one: 49.6
    // + 50 = 99.6 rounds to 100 and is Whole, while 49.4 + 50 = 99.4 rounds to 99 and is Under.
    if (std::accumulate(percents.cbegin(), percents.cend(), Currency()) > Currency::fromWhole(100))
        return Total::Over;
    return books::roundedPercentTotal(percents) < 100 ? Total::Under : Total::Whole;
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

namespace {

struct StoredShare {
    qint64 row = 0;
    QString owner;
};

QList<StoredShare> storedShares(int horseId)
{
    QSqlQuery query =
        db::run(QStringLiteral("SELECT rowid, OwnerID FROM tblMultiOwner WHERE HorseID = ? ORDER BY rowid"), {horseId});
    QList<StoredShare> shares;
    while (query.next())
        shares.append({query.value(0).toLongLong(), query.value(1).toString()});
    return shares;
}

// Takes the first stored share of the owner out of the list; its row, or
// nothing when the owner held none.
std::optional<qint64> takeShareOf(QList<StoredShare>& stored, const QString& owner)
{
    // Only the first match is taken out; if an owner has two stored rows but appears once in the
    // list, the second row stays in stored and is deleted later.
    const auto held = std::find_if(stored.begin(), stored.end(),
                                   [&owner](const StoredShare& share) { return names::same(share.owner, owner); });
    if (held == stored.end())
        return std::nullopt;
    const qint64 row = held->row;
    stored.erase(held);
    return row;
}

} // namespace

void replaceShares(int horseId, const QList<Share>& shares, const QStringList& newOwners)
{
    db::Transaction transaction;
    for (const QString& owner : newOwners)
        owners::insertRow({{owners::NameColumn, owner}});
    QList<StoredShare> stored = storedShares(horseId);
    QList<Share> added;
    for (const Share& share : shares) {
        // The update also writes the list's spelling of the owner, so a change only in letter case
        // is stored.
        if (const std::optional<qint64> row = takeShareOf(stored, share.owner))
            sql::update(
                QStringLiteral("tblMultiOwner"),
                {{QStringLiteral("OwnerID"), share.owner}, {QStringLiteral("Percent"), percentOf(share).toDouble()}},
                {QStringLiteral("rowid"), *row});
        else
            added << share;
    }
    // Whatever is still in stored matched no listed owner, so each of those rows is removed.
    for (const StoredShare& gone : std::as_const(stored))
        sql::remove(QStringLiteral("tblMultiOwner"), {QStringLiteral("rowid"), gone.row});
    for (const Share& share : std::as_const(added))
        ownerhorse::addShare(share.owner, horseId, percentOf(share).toDouble());
    transaction.commit();
}

} // namespace ownership
