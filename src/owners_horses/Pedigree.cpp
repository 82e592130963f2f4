#include "owners_horses/Pedigree.h"

#include "platform/Database.h"


namespace pedigree {

namespace {

QList<Ancestor> buildAncestors()
{
    QList<Ancestor> all;
    QStringList paths{QStringLiteral("Sir"), QStringLiteral("Dame")};
    for (int generation = 1; generation <= 3; ++generation) {
        QStringList next;
        for (const QString& path : paths) {
            QStringList columns;
            if (generation > 1)
                columns << path;
            columns << path + QStringLiteral("Reg#") << path + QStringLiteral("OwnerBreeder");
            if (generation < 3)
                columns << path + QStringLiteral("Color");
            columns << path + QStringLiteral("Note");
            all.append({path, generation, columns});
            next << path + QStringLiteral("Sir") << path + QStringLiteral("Dame");
        }
        paths = next;
    }
    return all;
}

QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

const QList<Ancestor>& ancestors()
{
    static const QList<Ancestor> all = buildAncestors();
    return all;
}

QStringList textColumns()
{
    QStringList columns;
    for (const Ancestor& ancestor : ancestors())
        columns << ancestor.columns;
    return columns;
}

QVariantMap openRow(int horseId)
{
    QSqlQuery row = db::run(QStringLiteral("SELECT * FROM tblPedigree WHERE HorseID = ? ORDER BY RowID LIMIT 1"),
                            {horseId});
    if (!row.next()) {
        db::run(QStringLiteral("INSERT INTO tblPedigree (HorseID) VALUES (?)"), {horseId});
        return openRow(horseId);
    }
    QVariantMap texts;
    for (const QString& column : textColumns())
        texts.insert(column, row.value(column));
    return texts;
}

void save(int horseId, const QVariantMap& texts)
{
    QStringList assignments;
    QVariantList values;
    for (const QString& column : textColumns()) {
        if (!texts.contains(column))
            continue;
        assignments << quoted(column) + QStringLiteral(" = ?");
        values << texts.value(column);
    }
    values << horseId;
    // Column names come from the fixed list above, never from outside.
    db::run(QStringLiteral("UPDATE tblPedigree SET %1 WHERE RowID = "
                           "(SELECT RowID FROM tblPedigree WHERE HorseID = ? ORDER BY RowID LIMIT 1)")
                .arg(assignments.join(QStringLiteral(", "))),
            values);
}

void stagePrint(int horseId, const QVariantMap& texts, const Names& names)
{
    db::Transaction transaction;
    const QVariant rowId = db::scalar(
        QStringLiteral("SELECT RowID FROM tblPedigree WHERE HorseID = ? ORDER BY RowID LIMIT 1"), {horseId});
    if (rowId.isNull())
        throw db::DbError("the horse has no pedigree row");
    QVariantList values{rowId, horseId};
    for (const QString& column : textColumns()) {
        const QString text = texts.value(column).toString();
        values << (text.isEmpty() ? QVariant() : QVariant(text));
    }
    values << names.horse + QLatin1Char(' ') << names.sire + QLatin1Char(' ') << names.dam + QLatin1Char(' ');
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    db::run(QStringLiteral("DELETE FROM rptPedigree"));
    db::run(QStringLiteral("INSERT INTO rptPedigree VALUES (%1)").arg(marks.join(QStringLiteral(", "))), values);
    transaction.commit();
}

} // namespace pedigree
