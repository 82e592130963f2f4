#include "books/Balance.h"

#include "platform/Database.h"
#include "platform/Sql.h"

namespace books {

namespace {

Currency unitsOf(const QVariant& sum)
{
    return Currency::fromUnits(sum.toLongLong());
}

} // namespace

Currency balance(const QString& owner, qint64 locationId)
{
    // Invoice rows of the ledger pay nothing, so every row may be summed.
    const Currency paid = unitsOf(db::scalar(
        QStringLiteral("SELECT %1 FROM tblIncomeBoarding WHERE OwnerID = ? AND LocationID = ?")
            .arg(sql::currencyUnitsSum(QStringLiteral("AmountPaid"))),
        {owner, locationId}));
    // A line belongs to the owner's account when its invoice names the owner too.
    const Currency charged = unitsOf(db::scalar(
        QStringLiteral("SELECT %1 FROM tblIncomeFee WHERE OwnerID = ? AND LocationID = ? "
                       "AND CAST(FeeID AS INTEGER) IN (SELECT ID FROM ZZZ WHERE \"2\" = ?)")
            .arg(sql::currencyUnitsSum(QStringLiteral("FeeAmount"))),
        {owner, locationId, owner}));
    return paid - charged;
}

} // namespace books
