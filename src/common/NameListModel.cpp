/*
 * Serves one column's names to a list view a page at a time. PagedRows keeps the count and calls
 * readRows for each page it needs, holding each name with its rowid. Lookups (rowOf, match,
 * firstStartingWith) do not walk the pages. They ask the data base for a matching rowid, then turn
 * it into a row number with rowOfRowid, which counts the rows that come before it in the same
 * order pageSql sorts by.
 */
#include "common/NameListModel.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"
#include "platform/Sql.h"

NameListModel::NameListModel(QString table, QString column, Order order, QObject* parent)
    : QAbstractListModel(parent), table_(std::move(table)), column_(std::move(column)),
      quotedTable_(sql::quoteIdentifier(table_)), quotedColumn_(sql::quoteIdentifier(column_)), order_(order),
      rows_([this](int first, int count) { return readRows(first, count); })
{
    reload();
}

void NameListModel::reload()
{
    beginResetModel();
    rows_.reset(0);   // none, should the count fail
    rows_.reset(db::scalar(QStringLiteral("SELECT count(*) FROM %1").arg(quotedTable_)).toInt());
    endResetModel();
}

int NameListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.count();
}

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return nameAt(index.row());
}

QString NameListModel::pageSql(const QString& table, const QString& column, Order order)
{
    const QString quotedColumn = sql::quoteIdentifier(column);
    // Ties broken by rowid make the order total, so LIMIT/OFFSET pages neither repeat nor skip
    // equal names, and rowOfRowid can count positions in exactly this order.
    const QString orderBy = order == Order::ByName ? QStringLiteral(" ORDER BY %1, rowid").arg(quotedColumn)
                                                   : QStringLiteral(" ORDER BY rowid");
    return QStringLiteral("SELECT rowid, %1 FROM %2%3 LIMIT ? OFFSET ?")
        .arg(quotedColumn, sql::quoteIdentifier(table), orderBy);
}

QList<NameListModel::Row> NameListModel::readRows(int first, int count) const
{
    // Bound in placeholder order: the page size for LIMIT, then the first row for OFFSET.
    QSqlQuery query = db::run(pageSql(table_, column_, order_), {count, first});
    QList<Row> rows;
    while (query.next())
        rows.append({query.value(0).toLongLong(), query.value(1).toString()});
    return rows;
}

QString NameListModel::nameAt(int row) const
{
    // A row that PagedRows does not give reads as an empty name.
    const Row* found = rows_.at(row);
    return found ? found->name : QString();
}

// How many rows come before the stored row in the list's order.
int NameListModel::rowOfRowid(qint64 rowid, const QString& name) const
{
    // In the added order, the rows before it are those with a smaller rowid.
    if (order_ == Order::AsAdded)
        return db::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE rowid < ?").arg(quotedTable_), {rowid}).toInt();
    // SQLite sorts Null first, so every Null precedes the name, then the names below it, then
    // equal names added earlier. For example, with Null, "Ash", "Bay" (rowid 5) and "Bay" (rowid
    // 9), rowid 9 gives 1 + 1 + 1 = 3.
    return db::scalar(QStringLiteral("SELECT (SELECT count(*) FROM %1 WHERE %2 < ?) "
                                     "+ (SELECT count(*) FROM %1 WHERE %2 IS NULL) "
                                     "+ (SELECT count(*) FROM %1 WHERE %2 = ? AND rowid < ?)")
                          .arg(quotedTable_, quotedColumn_),
                      {name, name, rowid})
        .toInt();
}

std::optional<int> NameListModel::rowOf(const QString& name) const
{
    // Names equal but for their letter case are neighbours in either order,
    // the first added first; SQLite finds those spelled in ASCII itself.
    if (names::foldedBySqlite(name)) {
        QSqlQuery query = db::run(
            QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %1 = ? ORDER BY rowid").arg(quotedColumn_, quotedTable_), {name});
        while (query.next())
            if (names::same(query.value(1).toString(), name))
                return rowOfRowid(query.value(0).toLongLong(), query.value(1).toString());
        return std::nullopt;
    }
    // Other names are looked up by names::find, which gives the stored spelling and its rowid.
    const std::optional<names::StoredName> found = names::find(table_, column_, name);
    return found ? std::optional<int>(rowOfRowid(found->row, found->name)) : std::nullopt;
}

QModelIndexList NameListModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                     Qt::MatchFlags flags) const
{
    const Qt::MatchFlags how = flags & Qt::MatchTypeMask;
    // Only a single-hit text search takes the fast paths below.
    const bool byText = (role == Qt::DisplayRole || role == Qt::EditRole) && hits == 1;
    // A box finding its text: the row of that name, when it is spelled so.
    if (byText && (how == Qt::MatchExactly || how == Qt::MatchFixedString) && start.row() <= 0) {
        const std::optional<int> row = rowOf(value.toString());
        if (!row || !(flags & Qt::MatchCaseSensitive) || nameAt(*row) == value.toString())
            return row ? QModelIndexList{index(*row)} : QModelIndexList{};
    }
    // Every other search goes to the base scan, which reads each row through data().
    if (!byText || how != Qt::MatchStartsWith || (flags & Qt::MatchCaseSensitive))
        return QAbstractListModel::match(start, role, value, hits, flags);
    const QString prefix = value.toString();
    std::optional<int> row = firstStartingWith(prefix, qMax(0, start.row()));
    // With wrap, the search runs again from the top.
    if (!row && (flags & Qt::MatchWrap))
        row = firstStartingWith(prefix, 0);
    return row ? QModelIndexList{index(*row)} : QModelIndexList{};
}

// The first row from the given one on whose name begins with the text.
std::optional<int> NameListModel::firstStartingWith(const QString& prefix, int from) const
{
    const auto begins = [&prefix](const QString& name) { return name.startsWith(prefix, Qt::CaseInsensitive); };
    // An empty prefix, or a start past the last row, finds nothing.
    if (prefix.isEmpty() || from >= rows_.count())
        return std::nullopt;
    if (order_ == Order::ByName) {
        // The names that begin with the text stand together, from the
        // first name not below it.
        if (begins(nameAt(from)))
            return from;
        // A rowid of -1 counts only the Nulls and the names below the prefix, which gives the row
        // of the first name not below it. That row is accepted when it is at or after from and
        // begins with the prefix.
        const int first = rowOfRowid(-1, prefix);
        return first >= from && begins(nameAt(first)) ? std::optional<int>(first) : std::nullopt;
    }
    const Row* fromRow = rows_.at(from);
    // Every name from the text up to the text followed by the last
    // character there is.
    QSqlQuery query = db::run(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %1 >= ? AND %1 < ? AND rowid >= ? "
                                             "ORDER BY rowid").arg(quotedColumn_, quotedTable_),
                              {prefix, prefix + QString::fromUcs4(U"\U0010FFFF"), fromRow ? fromRow->rowid : 0});
    // The range narrows by the column's comparison, and begins checks each candidate. The first
    // hit in rowid order is the earliest row from the start on.
    while (query.next())
        if (begins(query.value(1).toString()))
            return rowOfRowid(query.value(0).toLongLong(), query.value(1).toString());
    return std::nullopt;
}
