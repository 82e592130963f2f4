/*
 * Reads horse shares from tblMultiOwner and splits amounts among them. splitAmong() picks the
 * rule. Shares whose percents round to a whole 100 go through splitCents(), a largest-remainder
 * split in whole cents whose parts add up to the amount. Any other shares each take
 * timesPercent(), rounded to the cent. HorseShares keeps sharesOf() per horse, so partOf() reads a
 * horse once. Products are taken in the 128-bit Wide, where two 64-bit unit values always fit.
 */
#include "books/Shares.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"
#include "platform/StoredMoney.h"

#include <numeric>

namespace books {

namespace {

using Wide = __int128;

// Currency units in one cent: Scale units make one whole, so a hundredth of them is a cent.
constexpr std::int64_t UnitsPerCent = Currency::Scale / 100;
// The percent total that makes a horse whole.
constexpr long long Whole = 100;

// The quotient rounded to the nearest whole number, a half to the even one;
// both numbers at or above zero.
Wide roundedQuotient(Wide numerator, Wide denominator)
{
    // Halves go to the even neighbour: 7/2 gives 3 with twice the remainder equal to 2, and 3 is
    // odd, so 4; 5/2 gives 2, already even, so it stays 2.
    Wide quotient = numerator / denominator;
    const Wide twice = 2 * (numerator % denominator);
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

Currency fromCents(Wide cents)
{
    // The cents are narrowed to 64 bits before they are scaled back to units.
    return Currency::fromUnits(static_cast<std::int64_t>(cents) * UnitsPerCent);
}

// The amount times the percent, rounded to the cent: a percent is a
// hundredth, and both carry Currency's four decimals.
Currency timesPercent(Currency amount, Currency percent)
{
    // Both factors carry Scale, so the product is in Scale² units of percent-amount. Dividing by
    // 100 × Scale × UnitsPerCent gives cents: 250.00 × 33.3333 is 2,500,000 × 333,333 units, and
    // over 100,000,000 that is 8333.325 cents, so 83.33.
    const Wide product = Wide(amount.units()) * percent.units();
    // Rounding is done on the magnitude and the sign put back, because roundedQuotient needs
    // numbers at or above zero; a negative amount therefore mirrors the positive one.
    const Wide size = roundedQuotient(product < 0 ? -product : product, Wide(Whole) * Currency::Scale * UnitsPerCent);
    return fromCents(product < 0 ? -size : size);
}

// True only for a non-empty list with no negative percent whose rounded sum is 100. Anything else,
// such as a negative percent or shares summing to 90, sends splitAmong to the per-share rule.
bool makeTheWhole(const QList<Share>& shares)
{
    QList<Currency> percents;
    for (const Share& share : shares) {
        if (share.percent < Currency())
            return false;
        percents << share.percent;
    }
    return !shares.isEmpty() && roundedPercentTotal(percents) == Whole;
}

// The cents of an amount at or above zero split by largest remainder.
QList<Currency> splitCents(Wide cents, const QList<Share>& shares)
{
    // The divisor is the exact sum of the percent units, not 100. Three shares of 33.333 (sum
    // 99.999) therefore still divide the whole amount among them.
    const Wide percents = std::accumulate(shares.cbegin(), shares.cend(), Wide(0),
                                          [](Wide sum, const Share& share) { return sum + share.percent.units(); });
    QList<Wide> parts;
    QList<Wide> remainders;
    Wide left = cents;
    for (const Share& share : shares) {
        // The exact part is cents × percent / sum; the floor is kept as the part and the remainder
        // ranks it for the leftover cents.
        const Wide exact = cents * share.percent.units();
        parts << exact / percents;
        remainders << exact % percents;
        left -= parts.last();
    }
    QList<qsizetype> order(shares.size());
    std::iota(order.begin(), order.end(), 0);
    // Largest remainder first, then folded owner name, then share ID, so equal shares always get
    // the same order.
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (remainders[a] != remainders[b])
            return remainders[a] > remainders[b];
        const int byName = names::folded(shares[a].owner).compare(names::folded(shares[b].owner));
        return byName != 0 ? byName < 0 : shares[a].id < shares[b].id;
    });
    // Fewer cents are left over than there are shares.
    for (qsizetype i = 0; i < left; ++i)
        ++parts[order[i]];
    QList<Currency> split;
    for (const Wide part : parts)
        split << fromCents(part);
    return split;
}

} // namespace

// rowid is exposed as ShareID, which tells shares apart and orders them by when they were added.
QString ownerHorseShares()
{
    return QStringLiteral("SELECT rowid AS ShareID, OwnerID, HorseID, Percent FROM tblMultiOwner");
}

// Two paths. A name names::foldedBySqlite accepts is compared by the data base. Any other name is
// checked against every distinct stored OwnerID with names::same, and the matching spellings are
// bound into an IN list.
HeldBy heldBy(const QString& alias, const QString& owner)
{
    // An ASCII name is found by the data base's own comparison, through the
    // index on the owner; any other is matched here against every spelling.
    if (names::foldedBySqlite(owner))
        return {QStringLiteral("%1.OwnerID = ?").arg(alias), {owner}};
    QSqlQuery spellings = db::run(QStringLiteral("SELECT DISTINCT OwnerID FROM tblMultiOwner WHERE OwnerID IS NOT NULL"));
    HeldBy held;
    QStringList marks;
    while (spellings.next()) {
        const QString spelling = spellings.value(0).toString();
        if (names::same(spelling, owner)) {
            marks << QStringLiteral("?");
            held.values << spelling;
        }
    }
    // "0" is a condition that holds for no row, so an owner with no matching spelling gets no
    // shares.
    held.condition = marks.isEmpty() ? QStringLiteral("0")
                                     : QStringLiteral("%1.OwnerID IN (%2)").arg(alias, marks.join(QStringLiteral(", ")));
    return held;
}

long long roundedPercentTotal(const QList<Currency>& percents)
{
    const Currency sum = std::accumulate(percents.cbegin(), percents.cend(), Currency());
    const Wide units = sum.units();
    // With 100.5 the units are 1,005,000; over Scale that is 100 with half left over, and 100 is
    // even, so it stays 100.
    const Wide whole = roundedQuotient(units < 0 ? -units : units, Currency::Scale);
    return static_cast<long long>(units < 0 ? -whole : whole);
}

QList<Currency> splitAmong(Currency amount, const QList<Share>& shares)
{
    QList<Currency> split;
    // Shares that do not make the whole are not forced to add up to the amount.
    if (!makeTheWhole(shares)) {
        for (const Share& share : shares)
            split << timesPercent(amount, share.percent);
        return split;
    }
    // The amount is rounded to cents first and split on its magnitude. Each part of a negative
    // amount is then negated, so a credit splits exactly as the matching charge does.
    const std::int64_t cents = amount.roundedToCents().units() / UnitsPerCent;
    split = splitCents(cents < 0 ? -cents : cents, shares);
    if (cents < 0)
        for (Currency& part : split)
            part = -part;
    return split;
}

Share shareInRow(const QSqlQuery& row, int first)
{
    const qint64 id = row.value(first).toLongLong();
    const QString owner = row.value(first + 1).toString();
    // The message names the share's owner and the horse's name, which it looks up through the
    // share's rowid.
    return {id, owner, storedmoney::readPercent(row.value(first + 2), [id, &owner] {
                return QStringLiteral("the percent of the share of \"%1\" in the horse \"%2\"")
                    .arg(owner, db::scalar(QStringLiteral("SELECT h.HorseName FROM tblMultiOwner AS s "
                                                          "JOIN tblHorseInfo AS h ON h.HorseID = s.HorseID "
                                                          "WHERE s.rowid = ?"),
                                           {id})
                                    .toString());
            })};
}

QList<Share> sharesOf(qint64 horseId)
{
    // Ordered by ShareID, which fixes the positions that splitAmong's parts are matched to.
    QSqlQuery rows = db::run(QStringLiteral("SELECT s.ShareID, s.OwnerID, s.Percent FROM (%1) AS s "
                                            "WHERE s.HorseID = ? ORDER BY s.ShareID")
                                 .arg(ownerHorseShares()),
                             {horseId});
    QList<Share> shares;
    while (rows.next())
        shares << shareInRow(rows, 0);
    return shares;
}

Currency partOf(Currency amount, const QList<Share>& shares, const Share& share)
{
    // The share is found by ID and the whole list is split, so its part is the one it takes in the
    // full split, leftover cents included.
    for (qsizetype i = 0; i < shares.size(); ++i)
        if (shares[i].id == share.id)
            return splitAmong(amount, shares).at(i);
    // A share not in the list is priced on its own percent.
    return timesPercent(amount, share.percent);
}

const QList<Share>& HorseShares::of(qint64 horseId)
{
    // The first request for a horse reads its shares; later requests return the stored list
    // without a query.
    auto known = read_.constFind(horseId);
    if (known == read_.cend())
        known = read_.insert(horseId, sharesOf(horseId));
    return *known;
}

Currency HorseShares::partOf(Currency amount, qint64 horseId, const Share& share)
{
    return books::partOf(amount, of(horseId), share);
}

QStringList ownersOf(qint64 horseId)
{
    // Owners come back in stored-name order, one per share row.
    QSqlQuery shares = db::run(QStringLiteral("SELECT s.OwnerID FROM (%1) AS s WHERE s.HorseID = ? ORDER BY s.OwnerID")
                                   .arg(ownerHorseShares()),
                               {horseId});
    QStringList owners;
    while (shares.next())
        owners << shares.value(0).toString();
    return owners;
}

} // namespace books
