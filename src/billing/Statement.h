#pragma once

#include "platform/Currency.h"

#include <QString>

// The account statement of one invoice: the location's letter head, the
// invoice's lines, the owner's previous invoice there, last payment and
// balance, staged in rptBillHeader (one row) and rptBilldetails.
namespace statement {

inline const QString HeaderTable = QStringLiteral("rptBillHeader");
inline const QString LinesTable = QStringLiteral("rptBilldetails");
inline const QString Template = QStringLiteral("statement.rpt");
// Where the statement has no previous invoice or no payment to name.
inline const QString NotAvailable = QStringLiteral("NA");

struct Request {
    QString owner;
    qint64 invoiceId = 0;     // the printed invoice's ZZZ ID
    qint64 locationId = 0;
    Currency balance;         // the account balance shown
};

// Writes the header row and the invoice's lines in one transaction; the
// header table is left with exactly one row. Dates the invoice lacks (an
// invoice made by the upgrade has none) stay empty. Throws db::DbError, or
// storedmoney::Unreadable naming an amount that is none (a line's, the last
// payment's), and then nothing is changed.
void fill(const Request& request);
// What the fill reads of the owner's last payment at the location: the
// owner and the location bound.
QString lastPaymentSql();
// What the fill reads of the invoice's lines: the invoice number, then the
// invoice's ID as text bound.
QString linesSql();

} // namespace statement
