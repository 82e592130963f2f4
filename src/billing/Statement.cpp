#include "billing/Statement.h"

#include "billing/BillingPeriod.h"
#include "billing/Ledger.h"
#include "platform/Database.h"
#include "platform/Sql.h"
#include "reports/ReportFill.h"

namespace statement {

namespace {

// The location's name and address, as the header's first five columns.
QVariantList letterHead(qint64 locationId)
{
    QSqlQuery location = db::run(QStringLiteral("SELECT LocationName, LocationAddress1, LocationCity, LocationState, "
                                                "LocationZip FROM tblLocation WHERE LocationID = ?"),
                                 {locationId});
    QVariantList values;
    const bool found = location.next();
    for (int i = 0; i < 5; ++i)
        values << (found ? location.value(i) : QVariant());
    return values;
}

// The owner's invoice at the location just before the printed one: its
// number and total, else "NA" and 0.
QVariantList previousInvoice(const Request& request)
{
    QSqlQuery previous = db::run(QStringLiteral("SELECT ID, \"4\" FROM ZZZ WHERE \"2\" = ? AND \"3\" = ? AND ID < ? "
                                                "ORDER BY ID DESC LIMIT 1"),
                                 {request.owner, QString::number(request.locationId), request.invoiceId});
    if (!previous.next())
        return {NotAvailable, 0};
    return {QString::number(billing::invoiceNumber(previous.value(0).toLongLong())), previous.value(1)};
}

// The owner's latest payment at the location by the day paid, whenever it
// was made; invoice rows of the ledger are no payments.
QVariantList lastPayment(const Request& request)
{
    QSqlQuery payment = db::run(QStringLiteral("SELECT DatePaid, AmountPaid FROM tblIncomeBoarding "
                                               "WHERE OwnerID = ? AND LocationID = ? AND %1 "
                                               "ORDER BY DatePaid DESC, PaymentID DESC LIMIT 1")
                                    .arg(ledger::paymentRowsOnly()),
                                {request.owner, request.locationId});
    if (!payment.next())
        return {NotAvailable, 0};
    return {reports::textForm(payment.value(0)), payment.value(1)};
}

// The printed invoice's date created and payment due, in the short date.
QVariantList invoiceDates(qint64 invoiceId)
{
    QSqlQuery invoice = db::run(QStringLiteral("SELECT \"6\", \"7\" FROM ZZZ WHERE ID = ?"), {invoiceId});
    if (!invoice.next())
        return {QVariant(), QVariant()};
    return {reports::textForm(invoice.value(0)), reports::textForm(invoice.value(1))};
}

void writeHeader(const Request& request)
{
    QVariantList values = letterHead(request.locationId);
    values << previousInvoice(request) << lastPayment(request) << invoiceDates(request.invoiceId)
           << request.balanceText;
    db::run(QStringLiteral("DELETE FROM %1").arg(sql::quoteIdentifier(HeaderTable)));
    db::run(reports::stagingInsert(HeaderTable, int(values.size())), values);
}

void writeLines(qint64 invoiceId)
{
    db::run(QStringLiteral("DELETE FROM %1").arg(sql::quoteIdentifier(LinesTable)));
    QSqlQuery lines = db::run(QStringLiteral("SELECT LocationID, PaymentID, FeeDesc, FeeAmount, OwnerID, BillTotal "
                                             "FROM tblIncomeFee WHERE FeeID = ? ORDER BY rowid"),
                              {QString::number(invoiceId)});
    const QString insert = reports::stagingInsert(LinesTable, 7);
    while (lines.next()) {
        QVariantList values{billing::invoiceNumber(invoiceId)};
        for (int i = 0; i < 6; ++i)
            values << lines.value(i);
        db::run(insert, values);
    }
}

} // namespace

void fill(const Request& request)
{
    db::Transaction transaction;
    writeHeader(request);
    writeLines(request.invoiceId);
    transaction.commit();
}

} // namespace statement
