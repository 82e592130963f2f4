/*
 * Turns a new invoice into a row of the owner ledger table and writes it, and reads, inserts,
 * updates or deletes one row by its PaymentID through the generic sql helpers. invoiceRow decides
 * whether an invoice gets a row, and addInvoiceRow writes it only then.
 */
#include "billing/Ledger.h"

#include "platform/Database.h"
#include "platform/Sql.h"

namespace ledger {

QString paymentRowsOnly()
{
    return QStringLiteral("AmountPaid <> 0");
}

std::optional<QVariantMap> invoiceRow(const NewInvoice& invoice)
{
    // A zero total, or one below zero, gives no row, so addInvoiceRow writes nothing and returns
    // false.
    if (invoice.total <= Currency())
        return std::nullopt;
    // For a balance shown of 100 and a total of 40, the row holds AmountDue -40, AmountPaid 0 and
    // NewBalance 60.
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

bool addInvoiceRow(const NewInvoice& invoice)
{
    const std::optional<QVariantMap> row = invoiceRow(invoice);
    if (row)
        insertRow(*row);
    return row.has_value();
}

std::optional<QVariantMap> readRow(qint64 paymentId)
{
    // An empty map from selectRow is taken as no row with that key.
    QVariantMap row = sql::selectRow(Table, {Key, paymentId});
    if (row.isEmpty())
        return std::nullopt;
    return row;
}

qint64 insertRow(const QVariantMap& columns)
{
    return sql::insert(Table, columns);
}

bool updateRow(qint64 paymentId, const QVariantMap& columns)
{
    // SQLite counts a matched row as changed even when its values stay.
    return sql::update(Table, columns, {Key, paymentId}) > 0;
}

bool deleteRow(qint64 paymentId)
{
    // Deleting a key no row holds removes nothing, so the count is 0 and the result false.
    return sql::remove(Table, {Key, paymentId}) > 0;
}

} // namespace ledger
