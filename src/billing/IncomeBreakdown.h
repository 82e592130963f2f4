#pragma once

#include <QString>

// The income breakdown: the invoice lines of a location for a billing
// period or a whole year, each put in its service category and dated by
// the day it names (a care record's, a service's: the one kept beside the
// line, else its description's read as this desk writes days) or else its
// invoice's date created, staged in rptBilldetails for Incomebreakdown.rpt.
namespace breakdown {

inline const QString Template = QStringLiteral("Incomebreakdown.rpt");

// The first category word found in the description, letter case as
// written, else the description itself. A prorated boarding line counts as
// "Horse Boarding".
QString categoryOf(const QString& description);

struct Request {
    qint64 locationId = 0;
    QString locationName;     // as the income window shows it
    QString monthCaption;     // "March"
    QString yearCaption;      // "2026"
    bool monthOnly = true;    // else every period that holds the year
};

// The period the request covers, printed under the report's title: "March
// 2026" for the month, "Year 2026" for the whole year.
QString periodText(const Request& request);

// Refills rptBilldetails in one transaction and returns the lines written;
// with none found the table is left as it was. Throws db::DbError, or
// storedmoney::Unreadable naming a line whose amount is no amount, and then
// nothing is changed.
int fill(const Request& request);

} // namespace breakdown
