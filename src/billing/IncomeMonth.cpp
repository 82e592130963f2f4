#include "billing/IncomeMonth.h"

#include "books/Ledger.h"
#include "platform/Database.h"
#include "platform/NameCompare.h"
#include "platform/RawRows.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace income {

namespace {

// The owners listed so far, each once whatever the letter case of its name.
class OwnerList {
public:
    // Lists the name unless it is one listed already.
    void add(const QString& name)
    {
        const qsizetype before = folded_.size();
        folded_.insert(names::folded(name));
        if (folded_.size() > before)
            names_.append(name);
    }
    QStringList names() const { return names_; }

private:
    QStringList names_;
    QSet<QString> folded_;
};

struct Spelling {
    QByteArray utf8;
    qint64 firstRow;   // the share's rowid
    QByteArray orderKey;
};

// Each spelling of a co-owner of the location's horses once, at its first
// share, in the order of the owners' names (SQLite's NOCASE, as the shares'
// column is declared) and then of the shares. The few spellings are sorted
// here rather than the location's many shares by SQLite.
std::vector<Spelling> coOwnerSpellings(qint64 locationId)
{
    db::RawRows rows(coOwnersSql(), {locationId});
    QHash<QByteArray, qint64> firstRows;
    while (rows.next()) {
        const qint64 row = rows.integer(1);
        const QByteArrayView name = rows.utf8(0);
        // Looked up in place; copied only when new.
        const auto at = firstRows.find(QByteArray::fromRawData(name.data(), name.size()));
        if (at == firstRows.end())
            firstRows.insert(name.toByteArray(), row);
        else if (row < at.value())
            at.value() = row;
    }
    std::vector<Spelling> spellings;
    spellings.reserve(firstRows.size());
    for (auto at = firstRows.cbegin(); at != firstRows.cend(); ++at)
        spellings.push_back({at.key(), at.value(), sql::nocaseKey(at.key())});
    std::sort(spellings.begin(), spellings.end(), [](const Spelling& a, const Spelling& b) {
        const int order = a.orderKey.compare(b.orderKey);
        return order != 0 ? order < 0 : a.firstRow < b.firstRow;
    });
    return spellings;
}

// A table of the month's income: its amount and what names a row of it.
struct IncomeTable {
    QString table;
    QString amount;
    QString period;
    QString key;
    QString day;
};

const QList<IncomeTable>& incomeTables()
{
    static const QList<IncomeTable> tables{
        {books::LedgerTable, QStringLiteral("AmountPaid"), QStringLiteral("FeeID"), books::LedgerKey,
         QStringLiteral("DatePaid")},
        {QStringLiteral("tblBreedingSales"), QStringLiteral("SoldFor"), QStringLiteral("IncomeID"),
         QStringLiteral("PriKey"), QStringLiteral("SaleDate")},
        {QStringLiteral("tblBreedingIncome"), QStringLiteral("AmountRecieved"), QStringLiteral("BreedingIncomeID"),
         QStringLiteral("PriKey"), QStringLiteral("PaidDate")}};
    return tables;
}

// A payment is named as the account names it.
QString recordOf(const IncomeTable& table, const QSqlQuery& row)
{
    if (table.table == books::LedgerTable)
        return books::paymentRecord(row.value(1).toLongLong());
    return storedmoney::datedRecord(table.table, table.amount, row);
}

QString monthRows(const IncomeTable& table)
{
    return QStringLiteral("FROM %1 WHERE LocationID = ? AND %2 = ?")
        .arg(sql::quoteIdentifier(table.table), sql::quoteIdentifier(table.period));
}

QString sumSql(const IncomeTable& table)
{
    const QString amount = sql::quoteIdentifier(table.amount);
    return QStringLiteral("SELECT %1, %2 %3")
        .arg(sql::currencyUnitsSum(amount), sql::anyMoneyText(amount), monthRows(table));
}

Currency sumOf(const IncomeTable& table, qint64 locationId, const QString& period)
{
    const QString amount = sql::quoteIdentifier(table.amount);
    const QString key = sql::quoteIdentifier(table.key);
    const storedmoney::Sum sum{
        sumSql(table),
        QStringLiteral("SELECT %1, %2, %3 %4 AND %5 ORDER BY %2")
            .arg(amount, key, sql::quoteIdentifier(table.day), monthRows(table), sql::holdsMoneyText(amount)),
        [&table](const QSqlQuery& row) { return recordOf(table, row); }};
    return storedmoney::sum(sum, {locationId, period});
}

} // namespace

QString coOwnersSql()
{
    // A horse names its location by the location's name.
    return QStringLiteral("SELECT tblMultiOwner.OwnerID, tblMultiOwner.rowid FROM tblLocation "
                          "JOIN tblHorseInfo ON tblHorseInfo.LocationID = tblLocation.LocationName "
                          "JOIN tblMultiOwner ON tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                          "WHERE tblLocation.LocationID = ?");
}

QString invoicedOwnersSql()
{
    return QStringLiteral("SELECT \"2\" FROM ZZZ WHERE \"1\" = ? AND \"3\" = ? ORDER BY ID");
}

QStringList ownerAccounts(qint64 locationId, const QString& period)
{
    // Of two spellings of a name, the first one added is the one listed.
    OwnerList owners;
    for (const Spelling& spelling : coOwnerSpellings(locationId))
        owners.add(QString::fromUtf8(spelling.utf8));
    // An owner comes again with each invoice: each spelling is taken once,
    // before a text is made of it.
    db::RawRows invoiced(invoicedOwnersSql(), {period, QString::number(locationId)});
    QSet<QByteArray> spellings;
    while (invoiced.next()) {
        const QByteArrayView name = invoiced.utf8(0);
        if (spellings.contains(QByteArray::fromRawData(name.data(), name.size())))
            continue;
        spellings.insert(name.toByteArray());
        owners.add(QString::fromUtf8(name));
    }
    return owners.names();
}

QStringList monthTotalsSql()
{
    QStringList sums;
    for (const IncomeTable& table : incomeTables())
        sums << sumSql(table);
    return sums;
}

MonthTotals monthTotals(qint64 locationId, const QString& period)
{
    const QList<IncomeTable>& tables = incomeTables();
    const auto total = [&](int table) {
        return storedmoney::reading([&] { return sumOf(tables.at(table), locationId, period); });
    };
    return {total(0), total(1), total(2)};
}

storedmoney::Reading MonthTotals::grandTotal() const
{
    return storedmoney::added({services, horseSales, otherIncome});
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
