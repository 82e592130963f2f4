#include "books/Balance.h"

#include "books/InvoiceTotal.h"
#include "books/Ledger.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

namespace books {

namespace {

const QString Paid = QStringLiteral("AmountPaid");
const QString Charged = QStringLiteral("FeeAmount");

// Invoice rows of the ledger pay nothing, so every row may be summed.
const QString PaidRows = QStringLiteral("FROM tblIncomeBoarding WHERE OwnerID = ? AND LocationID = ?");
// A line belongs to the owner's account when its invoice names the owner too.
const QString ChargedRows = QStringLiteral("FROM tblIncomeFee WHERE OwnerID = ? AND LocationID = ? "
                                           "AND CAST(FeeID AS INTEGER) IN (SELECT ID FROM ZZZ WHERE \"2\" = ?)");

QString sumOf(const QString& column, const QString& rows)
{
    return QStringLiteral("SELECT %1, %2 %3").arg(sql::currencyUnitsSum(column), sql::anyMoneyText(column), rows);
}

} // namespace

QString paidSql()
{
    return sumOf(Paid, PaidRows);
}

QString chargedSql()
{
    return sumOf(Charged, ChargedRows);
}

namespace {

// The owner's payments less the owner's lines that `lines` keeps, its
// values bound after those of ChargedRows.
Currency paidLessCharged(const QString& owner, qint64 locationId, const QString& lines, const QVariantList& values)
{
    const storedmoney::Sum paid{paidSql(),
                                QStringLiteral("SELECT AmountPaid, PaymentID %1 AND %2 ORDER BY PaymentID")
                                    .arg(PaidRows, sql::holdsMoneyText(Paid)),
                                [](const QSqlQuery& row) { return paymentRecord(row.value(1).toLongLong()); }};
    const storedmoney::Sum charged{
        chargedSql() + lines,
        QStringLiteral("SELECT FeeAmount, FeeDesc, FeeID %1%2 AND %3 ORDER BY rowid")
            .arg(ChargedRows, lines, sql::holdsMoneyText(Charged)),
        [](const QSqlQuery& row) { return lineRecord(row.value(1).toString(), row.value(2).toLongLong()); }};
    return storedmoney::sum(paid, {owner, locationId})
           - storedmoney::sum(charged, QVariantList{owner, locationId, owner} + values);
}

} // namespace

Currency balance(const QString& owner, qint64 locationId)
{
    return paidLessCharged(owner, locationId, {}, {});
}

Currency balanceLeavingOut(const QString& owner, qint64 locationId, qint64 invoiceId)
{
    // Lines carry their invoice's ID as text.
    return paidLessCharged(owner, locationId, QStringLiteral(" AND FeeID <> ?"), {QString::number(invoiceId)});
}

} // namespace books
