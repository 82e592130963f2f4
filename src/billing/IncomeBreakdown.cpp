#include "billing/IncomeBreakdown.h"

#include "billing/BillingPeriod.h"
#include "billing/InvoiceLines.h"
#include "books/InvoiceNumber.h"
#include "platform/Database.h"
#include "platform/Sql.h"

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
    QString sql = QStringLiteral("SELECT f.FeeID, f.LocationID, f.FeeDesc, f.FeeAmount, f.OwnerID, z.\"1\" "
                                 "FROM ZZZ z INNER JOIN tblIncomeFee f ON z.ID = CAST(f.FeeID AS INTEGER) "
                                 "WHERE f.LocationID = ? AND z.\"1\" ");
    QVariantList values{request.locationId};
    if (request.monthOnly) {
        sql += QStringLiteral("= ?");
        values << billing::periodText(request.monthCaption, request.yearCaption);
    } else {
        sql += QStringLiteral("LIKE ?");
        values << QLatin1Char('%') + request.yearCaption + QLatin1Char('%');
    }
    return db::run(sql + QStringLiteral(" ORDER BY f.rowid"), values);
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
                                          "LocationName, BillingPeriod) VALUES (?, ?, ?, ?, ?, ?, ?)")
                               .arg(sql::quoteIdentifier(LinesTable));
    int written = 0;
    while (lines.next()) {
        if (written == 0)
            sql::emptyStagingTable(LinesTable);
        const QVariant description = lines.value(2);
        db::run(insert, {books::invoiceNumber(lines.value(0).toLongLong()), lines.value(1),
                         description.isNull() ? description : QVariant(categoryOf(description.toString())),
                         lines.value(3), lines.value(4), request.locationName, lines.value(5)});
        ++written;
    }
    transaction.commit();
    return written;
}

} // namespace breakdown
