#include "books/Ledger.h"

#include "platform/Database.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"
#include "platform/StoredMoneyReading.h"
#include "platform/StoredMoneySql.h"

#include <QSqlQuery>

namespace books {

QString paymentRowsOnly()
{
    // Read as stored money: SQL itself takes "$0.00" for an amount, and
    // "abc", kept here, is named by the reader of the row.
    return QStringLiteral("%1(AmountPaid) IS NOT 0").arg(storedmoney::AmountUnits);
}

QString paymentRecord(qint64 paymentId)
{
    return QStringLiteral("the amount of payment %1 (tblIncomeBoarding)").arg(paymentId);
}

std::optional<Currency> paidAmount(const QVariant& stored, qint64 paymentId)
{
    return storedmoney::read(stored, [paymentId] { return paymentRecord(paymentId); });
}

std::optional<QVariantMap> newInvoiceRow(const NewInvoice& invoice)
{
    if (invoice.total <= Currency())
        return std::nullopt;
    QVariantMap row{
        {QStringLiteral("FeeID"), invoice.period},
        {QStringLiteral("LocationID"), invoice.locationId},
        {QStringLiteral("OwnerID"), invoice.owner},
        {QStringLiteral("DatePaid"), db::toDbDate(invoice.created)},
        {QStringLiteral("AmountDue"), (-invoice.total).toDbValue()},
        {QStringLiteral("AmountPaid"), Currency().toDbValue()},
    };
    if (invoice.balanceShown) {
        row.insert(QStringLiteral("PreviousBalance"), invoice.balanceShown->toDbValue());
        row.insert(QStringLiteral("NewBalance"), (*invoice.balanceShown - invoice.total).toDbValue());
    }
    return row;
}

bool addNewInvoiceRow(const NewInvoice& invoice)
{
    const std::optional<QVariantMap> row = newInvoiceRow(invoice);
    if (row)
        insertLedgerRow(*row);
    return row.has_value();
}

namespace {

// Names one amount of a ledger row in a message.
storedmoney::Record ledgerAmount(const char* amount, qint64 row)
{
    return [amount, row] {
        return QStringLiteral("the %1 of the row %2 of tblIncomeBoarding").arg(QLatin1String(amount)).arg(row);
    };
}

// Whether the row of a query of the ledger (its key and AmountPaid) is the
// row of an invoice of that total: nothing paid, the total due.
bool isRowOfInvoice(const QSqlQuery& row, Currency total)
{
    const qint64 id = row.value(0).toLongLong();
    // Text that is no amount was a payment's: an invoice's row pays nothing.
    const storedmoney::Reading paid =
        storedmoney::reading([&] { return storedmoney::read(row.value(1), ledgerAmount("amount paid", id)); });
    if (!paid.readable() || paid.amount.value_or(Currency()) != Currency())
        return false;
    const QVariant due =
        db::scalar(QStringLiteral("SELECT AmountDue FROM tblIncomeBoarding WHERE PaymentID = ?"), {id});
    return storedmoney::read(due, ledgerAmount("amount due", id)) == -total;
}

} // namespace

QString invoiceRowsSql()
{
    // From the owner's index, named: without it the location's whole
    // ledger may be read.
    return QStringLiteral("SELECT PaymentID, AmountPaid FROM tblIncomeBoarding "
                          "INDEXED BY idx_tblIncomeBoarding_OwnerID_LocationID_DatePaid_PaymentID_AmountPaid_FeeID "
                          "WHERE OwnerID = ? AND LocationID = ? AND FeeID = ? ORDER BY PaymentID DESC");
}

std::optional<qint64> findInvoiceRow(const StoredInvoice& invoice)
{
    if (invoice.total <= Currency())
        return std::nullopt;
    // The owner's few rows at the location in the period; their amounts are
    // read as stored money here, for SQL takes a row kept as money text
    // ("-$300.00", "-300,00 €") for 0.
    QSqlQuery rows = db::run(invoiceRowsSql(), {invoice.owner, invoice.locationId, invoice.period});
    while (rows.next())
        if (isRowOfInvoice(rows, invoice.total))
            return rows.value(0).toLongLong();
    return std::nullopt;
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
    // The balance after is made from the balance before the invoice as its
    // row keeps it. A row that keeps none (none could be made as the invoice
    // was first saved), or keeps one that is no amount, gets none after it
    // either: an empty balance is no balance of 0.
    const std::optional<QVariantMap> ledgerRow = readLedgerRow(*row);
    if (!ledgerRow)
        return;
    const std::optional<Currency> before = storedmoney::amountIn(ledgerRow->value(QStringLiteral("PreviousBalance")));
    updateLedgerRow(*row, {{QStringLiteral("AmountDue"), (-newTotal).toDbValue()},
                           {QStringLiteral("NewBalance"), before ? (*before - newTotal).toDbValue() : QVariant()}});
}

void storeInvoiceRow(const StoredInvoice& stored, const NewInvoice& saved)
{
    if (findInvoiceRow(stored)) {
        followInvoiceTotal(stored, saved.total);
        return;
    }
    NewInvoice before = saved;
    if (saved.balanceShown)
        before.balanceShown = *saved.balanceShown + stored.total;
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
