#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The day a care or service line names, kept beside the line in
// tblIncomeFee.LineDate (an ISO day, Null for a line that names none). The
// description writes the day in the short date of the desk that made the
// line, which a desk of another locale may read as another day ("05/12/2026"
// is 5 December in France, 12 May in the US); the kept day is the one meant
// on every desk. A farm's lines stored before any day was kept have no such
// column: the first invoice saved adds it.
namespace billing {

inline const QString LineDayColumn = QStringLiteral("LineDate");

// What a query of the invoice lines selects for the kept day, the lines'
// table named `table` in it: its column, or Null on a farm whose lines have
// none yet (a farm that can only be read among them).
QString keptDaySql(const QString& table);

// Adds the column on a farm whose lines have none. Throws db::DbError.
void keepLineDays();

// The day a stored line names: the one kept beside it, else the one its
// description names (a care record's, a service's), read as this desk
// writes days first. Invalid for a line that names no day.
QDate lineDay(const QString& description, const QVariant& kept);

} // namespace billing
