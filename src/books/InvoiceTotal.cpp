#include "books/InvoiceTotal.h"

#include "platform/Sql.h"

namespace books {

QString invoiceTotalUnits(const QString& invoice)
{
    // The lines carry the invoice's owner, location and ID (as text), in
    // the index's order; the text comparison keeps the index in use.
    return QStringLiteral("(SELECT %1 FROM tblIncomeFee WHERE tblIncomeFee.OwnerID = %2.\"2\" "
                          "AND tblIncomeFee.LocationID = CAST(%2.\"3\" AS INTEGER) "
                          "AND tblIncomeFee.FeeID = CAST(%2.ID AS TEXT))")
        .arg(sql::currencyUnitsSum(QStringLiteral("tblIncomeFee.FeeAmount")), invoice);
}

} // namespace books
