#include "billing/Statement.h"

#include "books/InvoiceNumber.h"
#include "books/InvoiceTotal.h"
#include "books/Ledger.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"
#include "platform/StoredMoneySql.h"

namespace statement {

namespace {

// A stored day as the owner reads it; Null stays Null.
QVariant dayText(const QVariant& stored)
{
    const QDate day = db::fromDbDate(stored);
    if (day.isValid())
        return localeformat::shortDate(day);
    return stored.isNull() ? QVariant() : QVariant(stored.toString());
}

// The location's name and address.
QVariantMap letterHead(qint64 locationId)
{
    const QStringList columns = {QStringLiteral("LocationName"), QStringLiteral("LocationAddress1"),
                                 QStringLiteral("LocationCity"), QStringLiteral("LocationState"),
                                 QStringLiteral("LocationZip")};
    const QVariantMap location = sql::selectRow(QStringLiteral("tblLocation"), {QStringLiteral("LocationID"), locationId});
    QVariantMap values;
    for (const QString& column : columns)
        values.insert(column, location.value(column));
    return values;
}

// The owner's invoice at the location just before the printed one: its
// number and total (money text of this desk), else "NA" and 0.
QVariantMap previousInvoice(const Request& request)
{
    QSqlQuery previous = db::run(QStringLiteral("SELECT ID, %1 FROM ZZZ WHERE \"2\" = ? AND \"3\" = ? AND ID < ? "
                                                "ORDER BY ID DESC LIMIT 1")
                                     .arg(books::invoiceTotalUnits(QStringLiteral("ZZZ"))),
                                 {request.owner, QString::number(request.locationId), request.invoiceId});
    if (!previous.next())
        return {{QStringLiteral("PrevInvoiceNum"), NotAvailable}, {QStringLiteral("PrevInvoiceTotal"), 0}};
    return {{QStringLiteral("PrevInvoiceNum"), QString::number(books::invoiceNumber(previous.value(0).toLongLong()))},
            {QStringLiteral("PrevInvoiceTotal"),
             localeformat::currencyText(books::invoiceTotalOf(previous.value(1), previous.value(0).toLongLong()))}};
}

// The owner's latest payment at the location by the day paid, whenever it
// was made; invoice rows of the ledger are no payments.
QVariantMap lastPayment(const Request& request)
{
    QSqlQuery payment = db::run(lastPaymentSql(), {request.owner, request.locationId});
    if (!payment.next())
        return {{QStringLiteral("LastPaymentDate"), NotAvailable}, {QStringLiteral("LastPaymentAmount"), 0}};
    // Printed as the account lists it: a text that is no amount is named, not printed.
    const std::optional<Currency> amount = books::paidAmount(payment.value(1), payment.value(2).toLongLong());
    return {{QStringLiteral("LastPaymentDate"), dayText(payment.value(0))},
            {QStringLiteral("LastPaymentAmount"), amount ? amount->toDbValue() : QVariant()}};
}

// The printed invoice's date created and payment due.
QVariantMap invoiceDates(qint64 invoiceId)
{
    const QVariantMap invoice = sql::selectRow(QStringLiteral("ZZZ"), {QStringLiteral("ID"), invoiceId});
    return {{QStringLiteral("DateCreated"), dayText(invoice.value(QStringLiteral("6")))},
            {QStringLiteral("PaymentDue"), dayText(invoice.value(QStringLiteral("7")))}};
}

void writeHeader(const Request& request)
{
    QVariantMap values = letterHead(request.locationId);
    values.insert(previousInvoice(request));
    values.insert(lastPayment(request));
    values.insert(invoiceDates(request.invoiceId));
    values.insert(QStringLiteral("AccountBalance"), localeformat::currencyText(request.balance));
    sql::emptyStagingTable(HeaderTable);
    sql::insert(HeaderTable, values);
}

// A line whose amount is no amount stops the statement, named as the
// account names it: the statement would total without it.
void refuseUnreadableLine(qint64 invoiceId)
{
    QSqlQuery line = db::run(QStringLiteral("SELECT FeeAmount, FeeDesc FROM tblIncomeFee WHERE FeeID = ? "
                                            "AND %1(FeeAmount) IS NULL ORDER BY rowid LIMIT 1")
                                 .arg(storedmoney::AmountUnits),
                             {QString::number(invoiceId)});
    if (line.next())
        throw storedmoney::Unreadable(
            storedmoney::unreadableMessage(line.value(0).toString(),
                                           books::lineRecord(line.value(1).toString(), invoiceId))
                .toStdString());
}

void writeLines(qint64 invoiceId)
{
    refuseUnreadableLine(invoiceId);
    sql::emptyStagingTable(LinesTable);
    db::run(QStringLiteral("INSERT INTO %1 (InvoiceNum, LocationID, PaymentID, FeeDesc, FeeAmount, OwnerID, "
                           "BillTotal) %2")
                .arg(sql::quoteIdentifier(LinesTable), linesSql()),
            {books::invoiceNumber(invoiceId), QString::number(invoiceId)});
}

} // namespace

QString lastPaymentSql()
{
    return QStringLiteral("SELECT DatePaid, AmountPaid, PaymentID FROM tblIncomeBoarding "
                          "WHERE OwnerID = ? AND LocationID = ? AND %1 ORDER BY DatePaid DESC, PaymentID DESC LIMIT 1")
        .arg(books::paymentRowsOnly());
}

QString linesSql()
{
    return QStringLiteral("SELECT ?, LocationID, PaymentID, FeeDesc, FeeAmount, OwnerID, BillTotal "
                          "FROM tblIncomeFee WHERE FeeID = ? ORDER BY rowid");
}

void fill(const Request& request)
{
    db::Transaction transaction;
    writeHeader(request);
    writeLines(request.invoiceId);
    transaction.commit();
}

} // namespace statement
