#include "billing/IncomeMonth.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"
#include "platform/Sql.h"

#include <QSet>

namespace income {

namespace {

// Adds the first column of every row whose name is not listed yet.
void addNewNames(QSqlQuery query, QStringList& names, QSet<QString>& seen)
{
    while (query.next()) {
        const QString name = query.value(0).toString();
        const qsizetype before = seen.size();
        seen.insert(names::folded(name));
        if (seen.size() > before)
            names.append(name);
    }
}

Currency sumOf(const QString& table, const QString& amount, const QString& periodColumn, qint64 locationId,
               const QString& period)
{
    return Currency::fromUnits(
        db::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE LocationID = ? AND %3 = ?")
                       .arg(sql::currencyUnitsSum(sql::quoteIdentifier(amount)), sql::quoteIdentifier(table),
                            sql::quoteIdentifier(periodColumn)),
                   {locationId, period})
            .toLongLong());
}

} // namespace

QStringList ownerAccounts(qint64 locationId, const QString& period)
{
    QStringList owners;
    QSet<QString> seen;
    // A horse names its location by the location's name. The rows come
    // ungrouped, so that of two spellings of a name the first one added is
    // the one listed.
    addNewNames(db::run(QStringLiteral(
                    "SELECT tblMultiOwner.OwnerID FROM tblLocation "
                    "JOIN tblHorseInfo ON tblHorseInfo.LocationID = tblLocation.LocationName "
                    "JOIN tblMultiOwner ON tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                    "WHERE tblLocation.LocationID = ? ORDER BY tblMultiOwner.OwnerID, tblMultiOwner.rowid"),
                                {locationId}),
                owners, seen);
    addNewNames(db::run(QStringLiteral("SELECT \"2\" FROM ZZZ WHERE \"1\" = ? AND \"3\" = ? ORDER BY ID"),
                        {period, QString::number(locationId)}),
                owners, seen);
    return owners;
}

MonthTotals monthTotals(qint64 locationId, const QString& period)
{
    return {sumOf(QStringLiteral("tblIncomeBoarding"), QStringLiteral("AmountPaid"), QStringLiteral("FeeID"),
                  locationId, period),
            sumOf(QStringLiteral("tblBreedingSales"), QStringLiteral("SoldFor"), QStringLiteral("IncomeID"),
                  locationId, period),
            sumOf(QStringLiteral("tblBreedingIncome"), QStringLiteral("AmountRecieved"),
                  QStringLiteral("BreedingIncomeID"), locationId, period)};
}

std::optional<FoundInvoice> findInvoice(qint64 invoiceId, qint64 locationId)
{
    QSqlQuery query = db::run(QStringLiteral("SELECT \"1\", \"2\" FROM ZZZ WHERE ID = ? AND \"3\" = ?"),
                              {invoiceId, QString::number(locationId)});
    if (!query.next())
        return std::nullopt;
    return FoundInvoice{query.value(0).toString(), query.value(1).toString()};
}

} // namespace income
