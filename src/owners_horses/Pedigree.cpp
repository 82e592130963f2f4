/*
 * Lists the pedigree columns of tblPedigree by ancestor, and reads, saves and stages for print a
 * horse's pedigree row. The ancestor list is built once from two paths, Sir and Dame, and each
 * generation doubles them, so three generations give 2 + 4 + 8 = 14 ancestors. openRow inserts a
 * row when the horse has none, and save and stagePrint find the row through the same first-RowID
 * query.
 */
#include "owners_horses/Pedigree.h"

#include "platform/Database.h"
#include "platform/Sql.h"
#include "reports/ReportFill.h"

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
            // First-generation parents have no name column of their own, and the third generation
            // has no Color column; Sir gives SirReg#, SirOwnerBreeder, SirColor and SirNote, while
            // SirDameSir gives SirDameSir, SirDameSirReg#, SirDameSirOwnerBreeder and
            // SirDameSirNote.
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

const QString Table = QStringLiteral("tblPedigree");

// The horse's pedigree row: its first, should there be more.
QVariant rowIdOf(int horseId)
{
    return db::scalar(rowIdSql(), {horseId});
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

QString rowIdSql()
{
    return QStringLiteral("SELECT RowID FROM tblPedigree WHERE HorseID = ? ORDER BY RowID LIMIT 1");
}

QString rowSql()
{
    return QStringLiteral("SELECT * FROM tblPedigree WHERE RowID = ?");
}

QString printRowSql()
{
    return QStringLiteral("SELECT *, ? || ' ', ? || ' ', ? || ' ' FROM tblPedigree WHERE RowID = ?");
}

QVariantMap openRow(int horseId)
{
    QVariant rowId = rowIdOf(horseId);
    if (rowId.isNull())
        rowId = sql::insert(Table, {{QStringLiteral("HorseID"), horseId}});
    QSqlQuery row = db::run(rowSql(), {rowId});
    QVariantMap texts;
    // A row that still cannot be read gives an empty map instead of an error.
    if (!row.next())
        return texts;
    for (const QString& column : textColumns())
        texts.insert(column, row.value(column));
    return texts;
}

void save(int horseId, const QVariantMap& texts)
{
    QVariantMap values;
    // Only the text columns present in the map are written; any other key in it, such as HorseID,
    // is ignored.
    for (const QString& column : textColumns())
        if (texts.contains(column))
            values.insert(column, texts.value(column));
    sql::update(Table, values, {QStringLiteral("RowID"), rowIdOf(horseId)});
}

void stagePrint(int horseId, const Names& names)
{
    // The row copied by position, the three names after its sixty-two columns.
    const reports::ReportQuery row{printRowSql(), {names.horse, names.sire, names.dam, rowIdOf(horseId)}, {}};
    reports::FillReportTable(row, QStringLiteral("rptPedigree"), true);
}

} // namespace pedigree
