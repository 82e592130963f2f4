/*
 * Makes sure the tables holding invoice lines have the LineDate column, adding it where it is
 * missing. It also finds the day a stored line names, preferring the kept column over the day
 * written in the description.
 */
#include "billing/LineDays.h"

#include "billing/BillableCare.h"
#include "billing/InvoiceLines.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QStringList>
#include <algorithm>

namespace billing {

namespace {

const QStringList DatedTables = {QStringLiteral("tblIncomeFee"), QStringLiteral("rptBilldetails")};

bool hasLineDays(const QSqlDatabase& connection, const QString& table)
{
    return db::scalar(connection, QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?"),
                      {table, LineDayColumn})
               .toInt()
        > 0;
}

} // namespace

bool lineDaysKept(const QSqlDatabase& connection)
{
    return std::ranges::all_of(DatedTables, [&](const QString& table) { return hasLineDays(connection, table); });
}

void keepLineDays(const QSqlDatabase& connection)
{
    // A table that already has the column is skipped, so a second call adds nothing; names are
    // quoted, not bound, because SQL binds no identifiers.
    for (const QString& table : DatedTables)
        if (!hasLineDays(connection, table))
            db::run(connection, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT COLLATE NOCASE")
                                    .arg(sql::quoteIdentifier(table), sql::quoteIdentifier(LineDayColumn)));
}

QDate lineDay(const QString& description, const QVariant& kept)
{
    // The kept day is tried first, then a care record's day read from the description, then a
    // service line's day after its separator.
    QDate day = db::fromDbDate(kept);
    if (!day.isValid())
        day = careLineDay(description);
    if (!day.isValid())
        day = serviceAndDay(description).day;
    return day;
}

} // namespace billing
