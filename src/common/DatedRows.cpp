#include "common/DatedRows.h"

#include "platform/Database.h"
#include "platform/Sql.h"

namespace datedrows {

Selection select(const QString& keyColumn, qint64 key, const QString& dateColumn, View view, const QDate& today)
{
    Selection selection{QStringLiteral("%1 = ?").arg(sql::quoteIdentifier(keyColumn)), {key}, dateColumn,
                        view.ascending};
    if (view.thisYearOnly) {
        // Dates are ISO text: the year is a range of text, which the index serves.
        const QString date = sql::quoteIdentifier(dateColumn);
        selection.condition += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(date);
        selection.values << db::toDbDate(QDate(today.year(), 1, 1)) << db::toDbDate(QDate(today.year() + 1, 1, 1));
    }
    return selection;
}

} // namespace datedrows
