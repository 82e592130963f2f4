/*
 * Holds the fixed table of the six lookup lists and reads, rewrites and orders their names in the
 * data base. A list is found by toolbar key or by its column and table pair, and only a found list
 * supplies the identifiers put into SQL text. readEntries and sortedPosition share sortsBefore, so
 * names read from a table and names added later follow one case-blind order.
 */
#include "main_window/LookupLists.h"

#include "platform/Database.h"
#include "platform/Sql.h"

#include <algorithm>

namespace lookup {

namespace {

bool sortsBefore(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

const QList<LookupList>& lists()
{
    // Built on the first call and kept for the program's run, so the pointers byKey and find
    // return stay valid.
    static const QList<LookupList> all = {
        {QStringLiteral("breed"), QStringLiteral("Breed Options"), QStringLiteral("BreedType"),
         QStringLiteral("tblBreedType")},
        {QStringLiteral("color"), QStringLiteral("Horse Color Options"), QStringLiteral("ColorName"),
         QStringLiteral("tblColorType")},
        {QStringLiteral("med"), QStringLiteral("Vaccinations Available"), QStringLiteral("MedType"),
         QStringLiteral("tblMedType")},
        {QStringLiteral("hay"), QStringLiteral("Types of Hay Available"), QStringLiteral("HayType"),
         QStringLiteral("tblHayType")},
        {QStringLiteral("grain"), QStringLiteral("Types of Grain Available"), QStringLiteral("GrainType"),
         QStringLiteral("tblGrainTypes")},
        {QStringLiteral("sup"), QStringLiteral("Types of Supplements Available"), QStringLiteral("SupType"),
         QStringLiteral("tblSupType")},
    };
    return all;
}

const LookupList* byKey(const QString& key)
{
    const auto& all = lists();
    const auto it = std::find_if(all.begin(), all.end(), [&](const LookupList& l) { return l.key == key; });
    return it == all.end() ? nullptr : &*it;
}

const LookupList* find(const QString& field, const QString& table)
{
    const auto& all = lists();
    const auto it = std::find_if(all.begin(), all.end(), [&](const LookupList& l) {
        return l.field == field && l.table == table;
    });
    return it == all.end() ? nullptr : &*it;
}

QStringList readEntries(const LookupList& list)
{
    // RowID breaks ties in the query, and the stable sort below keeps the query's order for names
    // that are equal without regard to case.
    QSqlQuery query = db::run(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 ASC, RowID ASC")
                                  .arg(sql::quoteIdentifier(list.field), sql::quoteIdentifier(list.table)));
    QStringList entries;
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (!name.isEmpty())
            entries << name;
    }
    return sorted(entries);
}

void rewrite(const LookupList& list, const QStringList& entries)
{
    // Deleting every row and inserting afresh leaves the table in the entries' order; commit comes
    // only after the last insert, so a throwing statement leaves before it.
    db::Transaction transaction;
    db::run(QStringLiteral("DELETE FROM %1").arg(sql::quoteIdentifier(list.table)));
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(sql::quoteIdentifier(list.table), sql::quoteIdentifier(list.field));
    for (const QString& entry : entries)
        db::run(insert, {entry});
    transaction.commit();
}

qsizetype sortedPosition(const QStringList& sorted, const QString& entry)
{
    // upper_bound puts the entry after its case-blind equals: in {"apple", "Bay", "cherry"}, "bay"
    // gets position 2.
    return std::upper_bound(sorted.begin(), sorted.end(), entry, sortsBefore) - sorted.begin();
}

QStringList sorted(QStringList entries)
{
    std::stable_sort(entries.begin(), entries.end(), sortsBefore);
    return entries;
}

} // namespace lookup
