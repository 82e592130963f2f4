/*
 * Builds the SQL that totals an invoice's lines in Currency units, and turns what that SQL returns
 * into a Currency. invoiceTotalUnits() yields either a sum or the marker 'text'. invoiceTotalOf()
 * takes that value with the invoice ID and, on the marker, queries the lines itself and reads each
 * stored amount through storedmoney::withTexts. lineRecord() names a line in any message about its
 * amount.
 */
#include "books/InvoiceTotal.h"

#include "books/InvoiceNumber.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

namespace books {

namespace {

const QString LineAmount = QStringLiteral("tblIncomeFee.FeeAmount");

// The lines carry the invoice's owner, location and ID (as text), in the
// index's order; the text comparison keeps the index in use.
QString linesOf(const QString& invoice)
{
    return QStringLiteral("tblIncomeFee.OwnerID = %1.\"2\" AND tblIncomeFee.LocationID = CAST(%1.\"3\" AS INTEGER) "
                          "AND tblIncomeFee.FeeID = CAST(%1.ID AS TEXT)")
        .arg(invoice);
}

} // namespace

QString invoiceTotalUnits(const QString& invoice)
{
    // Where sql::anyMoneyText holds for the lines, the marker stands in place of the sum, so a sum
    // taken over lines that keep money text is never handed on as a figure.
    return QStringLiteral("(SELECT CASE WHEN %1 THEN 'text' ELSE %2 END FROM tblIncomeFee WHERE %3)")
        .arg(sql::anyMoneyText(LineAmount), sql::currencyUnitsSum(LineAmount), linesOf(invoice));
}

Currency invoiceTotalOf(const QVariant& units, qint64 invoiceId)
{
    // Any value that is not a string, the marker aside, is taken as the units.
    if (units.typeId() != QMetaType::QString)
        return Currency::fromUnits(units.toLongLong());
    // Lines are read in PaymentID then rowid order, so the same lines are always read, and named
    // on failure, in the same order.
    return storedmoney::withTexts(
        Currency(),
        QStringLiteral("SELECT %1, tblIncomeFee.FeeDesc FROM ZZZ JOIN tblIncomeFee ON %2 WHERE ZZZ.ID = ? "
                       "ORDER BY tblIncomeFee.PaymentID, tblIncomeFee.rowid")
            .arg(LineAmount, linesOf(QStringLiteral("ZZZ"))),
        {invoiceId}, [invoiceId](const QSqlQuery& line) { return lineRecord(line.value(1).toString(), invoiceId); });
}

QString lineRecord(const QString& description, qint64 invoiceId)
{
    return QStringLiteral("the amount of the line \"%1\" of invoice %2").arg(description).arg(invoiceNumber(invoiceId));
}

} // namespace books
