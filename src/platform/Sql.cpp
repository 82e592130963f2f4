/*
 * Writes SQL for one-row reads, inserts, updates and deletes keyed on one column, quoting names
 * and binding values, and runs it through db::run. The money helpers return expression text only.
 * emptyStagingTable turns secure delete off around one DELETE, then restores the mode it read.
 */
#include "platform/Sql.h"

#include "platform/Currency.h"
#include "platform/Database.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>

namespace sql {

namespace {

// The statement that sets SQLite's secure delete as `PRAGMA secure_delete`
// reported it: 0 off, 1 on, 2 fast.
QString secureDeleteSetting(int mode)
{
    // Any mode other than 0 or 2 gives ON, so an unexpected reading never turns it off.
    switch (mode) {
    case 0: return QStringLiteral("PRAGMA secure_delete = OFF");
    case 2: return QStringLiteral("PRAGMA secure_delete = FAST");
    default: return QStringLiteral("PRAGMA secure_delete = ON");
    }
}

QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << quoteIdentifier(name);
    return quoted.join(QStringLiteral(", "));
}

} // namespace

QString quoteIdentifier(const QString& name)
{
    QString inner = name;
    // Doubling is SQLite's escape inside a quoted name: a"b becomes "a""b", so a name cannot end
    // its quotes early.
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString currencyUnits(const QString& expression)
{
    // With a Scale of 10000, 1.23456 becomes ROUND(12345.6) = 12346 units.
    return QStringLiteral("CAST(ROUND((%1) * %2) AS INTEGER)").arg(expression).arg(Currency::Scale);
}

QString currencyUnitsSum(const QString& column)
{
    // The CASE gives Null for text, blob and Null cells, which SUM skips; a sum of no numbers is
    // Null, turned into 0 by COALESCE.
    return QStringLiteral("COALESCE(SUM(CASE WHEN typeof(%1) IN ('integer', 'real') THEN %2 END), 0)")
        .arg(column, currencyUnits(column));
}

QString holdsMoneyText(const QString& column)
{
    return QStringLiteral("(typeof(%1) = 'blob' OR (typeof(%1) = 'text' AND trim(%1) <> ''))").arg(column);
}

QString anyMoneyText(const QString& column)
{
    // MAX of the 0-or-1 condition is 1 once any row holds text; over no rows it is Null, hence
    // COALESCE.
    return QStringLiteral("COALESCE(MAX(%1), 0)").arg(holdsMoneyText(column));
}

QString selectRowSql(const QString& table, const QString& column)
{
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = ? LIMIT 1").arg(quoteIdentifier(table), quoteIdentifier(column));
}

QVariantMap selectRow(const QString& table, const Where& where)
{
    QSqlQuery query = db::run(selectRowSql(table, where.column), {where.value});
    QVariantMap row;
    if (!query.next())
        return row;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), query.value(i));
    return row;
}

qint64 insert(const QSqlDatabase& connection, const QString& table, const QVariantMap& values)
{
    // A column list of none would be invalid SQL, so the DEFAULT VALUES form is used.
    if (values.isEmpty())
        return db::run(connection, QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table)))
            .lastInsertId().toLongLong();
    // keys() and values() of one map come out in the same key order, pairing each placeholder with
    // its column.
    const QString marks = QStringList(values.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    return db::run(connection,
                   QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(quoteIdentifier(table), quotedList(values.keys()), marks),
                   values.values())
        .lastInsertId().toLongLong();
}

qint64 insert(const QString& table, const QVariantMap& values)
{
    return insert(QSqlDatabase::database(), table, values);
}

QString updateSql(const QString& table, const QStringList& columns, const QString& whereColumn)
{
    QStringList assignments;
    for (const QString& column : columns)
        assignments << quoteIdentifier(column) + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
        .arg(quoteIdentifier(table), assignments.join(QStringLiteral(", ")), quoteIdentifier(whereColumn));
}

int update(const QString& table, const QVariantMap& values, const Where& where)
{
    if (values.isEmpty())
        return 0;
    // The row's value is bound last because updateSql puts the WHERE placeholder after every SET
    // one.
    QVariantList bound = values.values();
    bound << where.value;
    return db::run(updateSql(table, values.keys(), where.column), bound).numRowsAffected();
}

int remove(const QString& table, const Where& where)
{
    return db::run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoteIdentifier(table), quoteIdentifier(where.column)),
                   {where.value})
        .numRowsAffected();
}

QByteArray nocaseKey(QByteArrayView utf8)
{
    QByteArray key = utf8.toByteArray();
    // Only bytes A to Z change: bytes of multi-byte UTF-8 characters are 128 or above and stay as
    // they are.
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    return key;
}

void emptyStagingTable(const QString& table)
{
    // Read first so the guard restores exactly this mode: 2 gives FAST back, not ON.
    const int secure = db::scalar(QStringLiteral("PRAGMA secure_delete")).toInt();
    db::run(secureDeleteSetting(0));
    // Set back whatever happens: the farm's own records keep SQLite's setting.
    const auto restore = qScopeGuard([secure] { QSqlQuery(QSqlDatabase::database()).exec(secureDeleteSetting(secure)); });
    db::run(QStringLiteral("DELETE FROM %1").arg(quoteIdentifier(table)));
}

} // namespace sql
