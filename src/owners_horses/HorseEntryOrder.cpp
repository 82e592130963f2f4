#include "owners_horses/HorseEntryOrder.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"

namespace horseorder {

namespace {

// The horses are read first, along the index of the sort column, each with
// its shares by the horse's index: a CROSS JOIN keeps SQLite to that order
// on any farm, where left to itself it may sort every share for one row.
const QString Columns = QStringLiteral(
    "h.HorseID, h.HorseName, h.OwnerName, m.rowid, m.OwnerID "
    "FROM tblHorseInfo h CROSS JOIN tblMultiOwner m ON m.HorseID = h.HorseID");

// The entries with what follows the join: a condition, an order, a limit,
// all of them text of this file, every value a bound parameter.
QString selectEntries(const QString& rest)
{
    return QStringLiteral("SELECT %1%2").arg(Columns, rest);
}

QString sortColumn(Order order)
{
    return order == Order::HorseName ? QStringLiteral("h.HorseName") : QStringLiteral("h.OwnerName");
}

// Ties keep the order in which horses and shares were added.
QString forwardsOrder(Order order)
{
    return QStringLiteral(" ORDER BY %1, h.HorseID, m.rowid").arg(sortColumn(order));
}

QString backwardsOrder(Order order)
{
    return QStringLiteral(" ORDER BY %1 DESC, h.HorseID DESC, m.rowid DESC").arg(sortColumn(order));
}

QVariant sortValue(Order order, const Listed& entry)
{
    return order == Order::HorseName ? entry.horseName : entry.creator;
}

Listed listedFrom(const QSqlQuery& query, int from = 0)
{
    return {query.value(from).toLongLong(), query.value(from + 1), query.value(from + 2),
            query.value(from + 3).toLongLong(), query.value(from + 4).toString()};
}

std::optional<Listed> one(const QString& sql, const QVariantList& values = {}, int from = 0)
{
    QSqlQuery query = db::run(sql, values);
    if (!query.next())
        return std::nullopt;
    return listedFrom(query, from);
}

// One statement of ranked arms, each the nearest entry of its kind; the
// lowest rank that has an entry is the neighbour.
struct Arms {
    QStringList sql;
    QVariantList values;

    void add(const QString& where, const QString& order, const QVariantList& bound)
    {
        sql << QStringLiteral("SELECT * FROM (SELECT %1, %2 WHERE %3%4 LIMIT 1)")
                   .arg(QString::number(sql.size() + 1), Columns, where, order);
        values << bound;
    }
    std::optional<Listed> nearest() const
    {
        return one(QStringLiteral("%1 ORDER BY 1 LIMIT 1").arg(sql.join(QStringLiteral(" UNION ALL "))), values, 1);
    }
};

// The nearest entry past the given one, forwards or backwards: a later
// share of the same horse, a later horse of the same sort value, or the
// nearest sort value beyond. A horse without a sort value sorts first:
// every stored text comes after it, from the empty text on.
std::optional<Listed> neighbour(Order order, const Listed& entry, bool forwards)
{
    const QString column = sortColumn(order);
    const QVariant value = sortValue(order, entry);
    const QString beyond = forwards ? QStringLiteral(" > ?") : QStringLiteral(" < ?");
    const QString descending = forwards ? QString() : QStringLiteral(" DESC");
    const QString byHorse = QStringLiteral(" ORDER BY h.HorseID%1, m.rowid%1").arg(descending);
    Arms arms;
    arms.add(QStringLiteral("h.HorseID = ? AND m.rowid%1").arg(beyond), QStringLiteral(" ORDER BY m.rowid%1").arg(descending),
             {entry.horseId, entry.shareRow});
    arms.add(QStringLiteral("%1 IS ? AND h.HorseID%2").arg(column, beyond), byHorse, {value, entry.horseId});
    const QString whole = forwards ? forwardsOrder(order) : backwardsOrder(order);
    if (!value.isNull())
        arms.add(QStringLiteral("%1%2").arg(column, beyond), whole, {value});
    if (forwards && value.isNull())
        arms.add(QStringLiteral("%1 >= ''").arg(column), whole, {});
    if (!forwards && !value.isNull())
        arms.add(QStringLiteral("%1 IS NULL").arg(column), byHorse, {});
    return arms.nearest();
}

} // namespace

QString firstSql(Order order)
{
    return selectEntries(QStringLiteral("%1 LIMIT 1").arg(forwardsOrder(order)));
}

std::optional<Listed> first(Order order)
{
    return one(firstSql(order));
}

std::optional<Listed> last(Order order)
{
    return one(selectEntries(QStringLiteral("%1 LIMIT 1").arg(backwardsOrder(order))));
}

std::optional<Listed> after(Order order, const Listed& entry)
{
    return neighbour(order, entry, true);
}

std::optional<Listed> before(Order order, const Listed& entry)
{
    return neighbour(order, entry, false);
}

std::optional<Listed> at(Order order, int position)
{
    return one(selectEntries(QStringLiteral("%1 LIMIT 1 OFFSET ?").arg(forwardsOrder(order))),
               {qMax(0, position)});
}

int positionOf(Order order, const Listed& entry)
{
    const QString column = sortColumn(order);
    const QVariant value = sortValue(order, entry);
    const QString entries = QStringLiteral("(SELECT count(*) FROM tblHorseInfo h CROSS JOIN tblMultiOwner m "
                                           "ON m.HorseID = h.HorseID WHERE %1)");
    QStringList terms{QStringLiteral("(SELECT count(*) FROM tblMultiOwner WHERE HorseID = ? AND rowid < ?)"),
                      entries.arg(QStringLiteral("%1 IS ? AND h.HorseID < ?").arg(column))};
    QVariantList values{entry.horseId, entry.shareRow, value, entry.horseId};
    if (!value.isNull()) {
        terms << entries.arg(QStringLiteral("%1 < ?").arg(column)) << entries.arg(QStringLiteral("%1 IS NULL").arg(column));
        values << value;
    }
    return db::scalar(QStringLiteral("SELECT %1").arg(terms.join(QStringLiteral(" + "))), values).toInt();
}

std::optional<Listed> firstShareOf(qint64 horseId)
{
    return one(selectEntries(QStringLiteral(" WHERE h.HorseID = ? ORDER BY m.rowid LIMIT 1")),
               {horseId});
}

std::optional<Listed> firstNamed(Order order, const QString& horseName,
                                 const std::function<bool(const Listed&)>& accepts)
{
    const auto firstAccepted = [&](QSqlQuery query) -> std::optional<Listed> {
        while (query.next()) {
            const Listed entry = listedFrom(query);
            if (accepts(entry))
                return entry;
        }
        return std::nullopt;
    };
    if (names::foldedBySqlite(horseName))
        return firstAccepted(db::run(namedSql(order), {horseName}));
    return firstAccepted(db::run(selectEntries(forwardsOrder(order))));
}

QString namedSql(Order order)
{
    return selectEntries(QStringLiteral(" WHERE h.HorseName = ?%1").arg(forwardsOrder(order)));
}

} // namespace horseorder
