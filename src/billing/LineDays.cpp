#include "billing/LineDays.h"

#include "billing/BillableCare.h"
#include "billing/InvoiceLines.h"
#include "platform/Database.h"
#include "platform/Sql.h"

namespace billing {

namespace {

const QString LinesTable = QStringLiteral("tblIncomeFee");

} // namespace

QString keptDaySql(const QString& table)
{
    if (!db::columnNames(LinesTable).contains(LineDayColumn))
        return QStringLiteral("NULL");
    return table + QLatin1Char('.') + sql::quoteIdentifier(LineDayColumn);
}

void keepLineDays()
{
    sql::addMissingColumn(LinesTable, LineDayColumn, QStringLiteral("TEXT COLLATE NOCASE"));
}

QDate lineDay(const QString& description, const QVariant& kept)
{
    QDate day = db::fromDbDate(kept);
    if (!day.isValid())
        day = careLineDay(description);
    if (!day.isValid())
        day = serviceAndDay(description).day;
    return day;
}

} // namespace billing
