#include "platform/NameCompare.h"

#include "platform/Database.h"
#include "platform/Sql.h"

namespace names {

QString folded(const QString& name)
{
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

bool same(const QString& a, const QString& b)
{
    return folded(a) == folded(b);
}

bool foldedBySqlite(const QString& name)
{
    for (const QChar c : name)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

std::optional<StoredName> find(const QString& table, const QString& column, const QString& name)
{
    // SQLite folds only ASCII letters, so the comparison is made here; one
    // column of one table is read, which stays quick for any farm.
    const QString wanted = folded(name);
    QSqlQuery query = db::run(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %1 IS NOT NULL ORDER BY rowid")
                                  .arg(sql::quoteIdentifier(column), sql::quoteIdentifier(table)));
    while (query.next()) {
        const QString candidate = query.value(1).toString();
        if (folded(candidate) == wanted)
            return StoredName{query.value(0).toLongLong(), candidate};
    }
    return std::nullopt;
}

std::optional<QString> stored(const QString& table, const QString& column, const QString& name)
{
    const std::optional<StoredName> found = find(table, column, name);
    return found ? std::optional<QString>(found->name) : std::nullopt;
}

} // namespace names
