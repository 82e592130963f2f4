#include "billing/IncomeBreakdown.h"

#include "billing/BillingPeriod.h"
#include "billing/InvoiceLines.h"
#include "billing/LineDays.h"
#include "books/InvoiceNumber.h"
#include "books/InvoiceTotal.h"
#include "platform/Database.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

#include <array>

namespace breakdown {

namespace {

const QString LinesTable = QStringLiteral("rptBilldetails");

// Tested in this order: a leg watch line with a treatment is a treatment.
const std::array<QString, 8> Categories = {
    QStringLiteral("Horse Boarding"), QStringLiteral("Training"),     QStringLiteral("Vaccination"),
    QStringLiteral("Worming"),        QStringLiteral("Treatment"),    QStringLiteral("Coggins Test"),
    QStringLiteral("Leg Watch"),      QStringLiteral("Hoof Care"),
};

QSqlQuery invoiceLines(const Request& request)
{
    QString sql = QStringLiteral("SELECT f.FeeID, f.LocationID, f.FeeDesc, f.FeeAmount, f.OwnerID, z.\"1\", z.\"6\", %1 "
                                 "FROM ZZZ z INNER JOIN tblIncomeFee f ON z.ID = CAST(f.FeeID AS INTEGER) "
                                 "WHERE f.LocationID = ? AND z.\"1\" ")
                      .arg(QStringLiteral("f.") + sql::quoteIdentifier(billing::LineDayColumn));
    QVariantList values{request.locationId};
    if (request.monthOnly) {
        sql += QStringLiteral("= ?");
        values << billing::periodText(request.monthCaption, request.yearCaption);
    } else {
        sql += QStringLiteral("LIKE ?");
        values << QLatin1Char('%') + request.yearCaption + QLatin1Char('%');
    }
    // By invoice: the report orders a service's lines by day, those of one
    // day as staged.
    return db::run(sql + QStringLiteral(" ORDER BY z.ID, f.rowid"), values);
}

// The day of the line: the one it names (a care record's, a service's:
// billing::lineDay), else the invoice's date created; an ISO day, or Null.
QVariant lineDate(const QString& description, const QVariant& kept, const QVariant& invoiceCreated)
{
    QDate day = billing::lineDay(description, kept);
    if (!day.isValid())
        day = db::fromDbDate(invoiceCreated);
    return day.isValid() ? db::toDbDate(day) : QVariant();
}

} // namespace

QString categoryOf(const QString& description)
{
    // The invoice editor writes prorated boarding itself: it is boarding.
    if (description.startsWith(billing::ProratedPrefix))
        return Categories.front();
    for (const QString& category : Categories)
        if (description.contains(category, Qt::CaseSensitive))
            return category;
    return description;
}

QString periodText(const Request& request)
{
    return request.monthOnly ? request.monthCaption + QLatin1Char(' ') + request.yearCaption
                             : QStringLiteral("Year ") + request.yearCaption;
}

int fill(const Request& request)
{
    db::Transaction transaction;
    QSqlQuery lines = invoiceLines(request);
    const QString insert = QStringLiteral("INSERT INTO %1 (InvoiceNum, LocationID, FeeDesc, FeeAmount, OwnerID, "
                                          "LocationName, BillingPeriod, %2) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                               .arg(sql::quoteIdentifier(LinesTable), sql::quoteIdentifier(billing::LineDayColumn));
    int written = 0;
    while (lines.next()) {
        if (written == 0)
            sql::emptyStagingTable(LinesTable);
        const QVariant description = lines.value(2);
        // A line whose amount is no amount stops the breakdown, named as the
        // account names it: the breakdown would total without it.
        storedmoney::read(lines.value(3),
                          [&] { return books::lineRecord(description.toString(), lines.value(0).toLongLong()); });
        db::run(insert, {books::invoiceNumber(lines.value(0).toLongLong()), lines.value(1),
                         description.isNull() ? description : QVariant(categoryOf(description.toString())),
                         lines.value(3), lines.value(4), request.locationName, lines.value(5),
                         lineDate(description.toString(), lines.value(7), lines.value(6))});
        ++written;
    }
    transaction.commit();
    return written;
}

} // namespace breakdown
