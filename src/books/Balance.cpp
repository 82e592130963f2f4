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

QString paidSql()
{
    // Invoice rows of the ledger pay nothing, so every row may be summed.
    return QStringLiteral("SELECT %1 FROM tblIncomeBoarding WHERE OwnerID = ? AND LocationID = ?")
        .arg(sql::currencyUnitsSum(QStringLiteral("AmountPaid")));
}

QString chargedSql()
{
    // A line belongs to the owner's account when its invoice names the owner too.
    return QStringLiteral("SELECT %1 FROM tblIncomeFee WHERE OwnerID = ? AND LocationID = ? "
                          "AND CAST(FeeID AS INTEGER) IN (SELECT ID FROM ZZZ WHERE \"2\" = ?)")
        .arg(sql::currencyUnitsSum(QStringLiteral("FeeAmount")));
}

Currency balance(const QString& owner, qint64 locationId)
{
    const Currency paid = unitsOf(db::scalar(paidSql(), {owner, locationId}));
    const Currency charged = unitsOf(db::scalar(chargedSql(), {owner, locationId, owner}));
    return paid - charged;
}

} // namespace books
