#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The day a care or service line names, kept beside the line in
// tblIncomeFee.LineDate (an ISO day, Null for a line that names none). The
// description writes the day in the short date of the desk that made the
// line, which a desk of another locale may read as another day ("05/12/2026"
// is 5 December in France, 12 May in the US); the kept day is the one meant
// on every desk. The income breakdown stages it in rptBilldetails.LineDate.
// A farm made before the days were kept has neither column: the upgrade
// adds them as the farm is opened (keepLineDays), so every query may name them.
namespace billing {

inline const QString LineDayColumn = QStringLiteral("LineDate");

// Whether the farm's invoice lines and the breakdown's staging table both
// have the column.
bool lineDaysKept(const QSqlDatabase& connection);

// Adds the column where it is missing, at the end of each table, so that
// the tables' own columns keep their places. Throws db::DbError.
void keepLineDays(const QSqlDatabase& connection);

// The day a stored line names: the one kept beside it, else the one its
// description names (a care record's, a service's), read as this desk
// writes days first. Invalid for a line that names no day.
QDate lineDay(const QString& description, const QVariant& kept);

} // namespace billing
