#include "common/SystemInfo.h"

#include "platform/Database.h"

namespace systeminfo {

namespace {

QString column(int position)
{
    Q_ASSERT(position >= 0 && position < Columns);
    return QStringLiteral("Setting%1").arg(position);
}

QVariant rowIdOf(int number)
{
    return db::scalar(QStringLiteral("SELECT rowid FROM tblSystemInfo ORDER BY rowid LIMIT 1 OFFSET ?"),
                      {number - 1});
}

} // namespace

int rowCount()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblSystemInfo")).toInt();
}

QStringList row(int number)
{
    QSqlQuery query = db::run(QStringLiteral("SELECT * FROM tblSystemInfo ORDER BY rowid LIMIT 1 OFFSET ?"),
                              {number - 1});
    QStringList values;
    if (query.next())
        for (int i = 0; i < Columns; ++i)
            values << query.value(i).toString();
    return values;
}

QString value(int number, int position)
{
    return row(number).value(position);
}

void setValue(int number, int position, const QString& text)
{
    const QVariant rowId = rowIdOf(number);
    if (rowId.isNull())
        throw db::DbError("tblSystemInfo has no such row");
    // The column name comes from a position number, never from outside.
    db::run(QStringLiteral("UPDATE tblSystemInfo SET \"%1\" = ? WHERE rowid = ?").arg(column(position)),
            {text, rowId});
}

void addRow()
{
    db::run(QStringLiteral("INSERT INTO tblSystemInfo DEFAULT VALUES"));
}

} // namespace systeminfo
