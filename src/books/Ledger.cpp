#include "books/Ledger.h"

#include "platform/Database.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

namespace books {

QString paymentRowsOnly()
{
    return QStringLiteral("AmountPaid <> 0");
}

QString paymentRecord(qint64 paymentId)
{
    return QStringLiteral("the amount of payment %1 (tblIncomeBoarding)").arg(paymentId);
}

std::optional<QVariantMap> newInvoiceRow(const NewInvoice& invoice)
{
    if (invoice.total <= Currency())
        return std::nullopt;
    return QVariantMap{
        {QStringLiteral("FeeID"), invoice.period},
        {QStringLiteral("LocationID"), invoice.locationId},
        {QStringLiteral("OwnerID"), invoice.owner},
        {QStringLiteral("DatePaid"), db::toDbDate(invoice.created)},
        {QStringLiteral("PreviousBalance"), invoice.balanceShown.toDbValue()},
        {QStringLiteral("AmountDue"), (-invoice.total).toDbValue()},
        {QStringLiteral("AmountPaid"), Currency().toDbValue()},
        {QStringLiteral("NewBalance"), (invoice.balanceShown - invoice.total).toDbValue()},
    };
}

bool addNewInvoiceRow(const NewInvoice& invoice)
{
    const std::optional<QVariantMap> row = newInvoiceRow(invoice);
    if (row)
        insertLedgerRow(*row);
    return row.has_value();
}

std::optional<qint64> findInvoiceRow(const StoredInvoice& invoice)
{
    if (invoice.total <= Currency())
        return std::nullopt;
    // Amounts are compared in Currency units, as they are summed.
    const QVariant found = db::scalar(
        QStringLiteral("SELECT PaymentID FROM tblIncomeBoarding WHERE OwnerID = ? AND LocationID = ? AND FeeID = ? "
                       "AND NOT (%1) AND %2 = ? ORDER BY PaymentID DESC LIMIT 1")
            .arg(paymentRowsOnly(), sql::currencyUnits(QStringLiteral("AmountDue"))),
        {invoice.owner, invoice.locationId, invoice.period, qint64((-invoice.total).units())});
    if (found.isNull())
        return std::nullopt;
    return found.toLongLong();
}

void followInvoiceTotal(const StoredInvoice& invoice, Currency newTotal)
{
    const std::optional<qint64> row = findInvoiceRow(invoice);
    if (!row)
        return;
    if (newTotal <= Currency()) {
        deleteLedgerRow(*row);
        return;
    }
    // A balance before that was never stored counts as none.
    const std::optional<QVariantMap> ledgerRow = readLedgerRow(*row);
    if (!ledgerRow)
        return;
    const QVariant stored = ledgerRow->value(QStringLiteral("PreviousBalance"));
    const Currency before = storedmoney::read(stored, [&row] {
        return QStringLiteral("the balance before the invoice row %1 of tblIncomeBoarding").arg(*row);
    }).value_or(Currency());
    updateLedgerRow(*row, {{QStringLiteral("AmountDue"), (-newTotal).toDbValue()},
                           {QStringLiteral("NewBalance"), (before - newTotal).toDbValue()}});
}

void storeInvoiceRow(const StoredInvoice& stored, const NewInvoice& saved)
{
    if (findInvoiceRow(stored)) {
        followInvoiceTotal(stored, saved.total);
        return;
    }
    NewInvoice before = saved;
    before.balanceShown = saved.balanceShown + stored.total;
    addNewInvoiceRow(before);
}

std::optional<QVariantMap> readLedgerRow(qint64 paymentId)
{
    QVariantMap row = sql::selectRow(LedgerTable, {LedgerKey, paymentId});
    if (row.isEmpty())
        return std::nullopt;
    return row;
}

qint64 insertLedgerRow(const QVariantMap& columns)
{
    return sql::insert(LedgerTable, columns);
}

bool updateLedgerRow(qint64 paymentId, const QVariantMap& columns)
{
    // SQLite counts a matched row as changed even when its values stay.
    return sql::update(LedgerTable, columns, {LedgerKey, paymentId}) > 0;
}

bool deleteLedgerRow(qint64 paymentId)
{
    return sql::remove(LedgerTable, {LedgerKey, paymentId}) > 0;
}

} // namespace books
