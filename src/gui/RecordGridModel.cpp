/*
 * Reads the rows of one table that the filter selects, a page at a time in an order that is always
 * completed by the key, and writes each edited cell back through its column's conversion. reload()
 * and clear() replace rows_ wholesale, while fetchMore() appends the page that follows lastRead_
 * and leaves out the keys in outOfPlace_. setData() turns typed text into a stored value, then
 * either updates an existing row with write() or fills the unstored new row that startNewRow()
 * puts at row 0. Both go through store(), which shows a failure or keeps it for
 * holdingWriteFailure(). beforeReading_ can veto any re-read.
 */
#include "gui/RecordGridModel.h"

#include "gui/ErrorBoundary.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/DialogService.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

#include <QColor>
#include <QScopedValueRollback>
#include <QSqlQuery>
#include <stdexcept>

using sql::quoteIdentifier;

namespace {

// The condition that keeps the rows the order (by the column, then by the
// key, both one way) puts after the row with that value and key. The data
// base sorts Null below every value: first going up, last going down.
template <typename Row>
std::pair<QString, QVariantList> rowsAfter(const QString& column, const QString& key, Qt::SortOrder order,
                                           const Row& last)
{
    const bool up = order == Qt::AscendingOrder;
    const QString beyond = up ? QStringLiteral(">") : QStringLiteral("<");
    // Example, going up: a last row with Null and key 7 gives "(col IS NULL AND key > ?) OR col IS
    // NOT NULL" bound to {7}, since every non-Null value sorts after the Nulls. Going down, the
    // Nulls come last, so only Null ties with a larger key remain.
    if (last.orderValue.isNull()) {
        const QString tie = QStringLiteral("(%1 IS NULL AND %2 %3 ?)").arg(column, key, beyond);
        return {up ? QStringLiteral("%1 OR %2 IS NOT NULL").arg(tie, column) : tie, {last.key}};
    }
    // Example, going up from value 5 and key 12: "col > ? OR (col = ? AND key > ?)" bound to {5,
    // 5, 12}. Going down, the Nulls still lie ahead and are added with OR.
    const QString past = QStringLiteral("%1 %2 ? OR (%1 = ? AND %3 %2 ?)").arg(column, beyond, key);
    return {up ? past : QStringLiteral("%1 OR %2 IS NULL").arg(past, column),
            {last.orderValue, last.orderValue, last.key}};
}

} // namespace

RecordGridModel::RecordGridModel(dialogs::DialogService& dialogs, const Clock& clock, GridSource source,
                                 QObject* parent)
    : QAbstractTableModel(parent), dialogs_(dialogs), clock_(clock), source_(std::move(source))
{
}

int RecordGridModel::columnIndex(const QString& name) const
{
    for (int i = 0; i < source_.columns.size(); ++i)
        if (source_.columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void RecordGridModel::setFilter(const QString& condition, const QVariantList& values)
{
    filter_ = condition;
    filterValues_ = values;
}

void RecordGridModel::setOrder(const QString& column, Qt::SortOrder order)
{
    orderColumn_ = column;
    order_ = order;
}

bool RecordGridModel::reload()
{
    // A false from the check leaves rows_, newRow_ and the paging state exactly as they were.
    if (beforeReading_ && !beforeReading_())
        return false;
    QList<Row> fresh;
    // The read happens before beginResetModel(), so a failed read returns with the view untouched.
    if (!errorboundary::run(dialogs_, QStringLiteral("Reading the records"),
                            [&] { fresh = readRows(filter_, filterValues_, PageSize); }))
        return false;
    beginResetModel();
    // A page shorter than PageSize ends the list. A final page of exactly 256 rows leaves one more
    // fetch, which finds nothing and stops.
    morePages_ = fresh.size() == PageSize;
    lastRead_ = fresh.isEmpty() ? std::nullopt : std::optional<Row>(fresh.last());
    // A fresh read puts every row in its order's place, and any unstored new row is let go.
    outOfPlace_.clear();
    rows_ = std::move(fresh);
    newRow_.reset();
    endResetModel();
    return true;
}

bool RecordGridModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && morePages_;
}

void RecordGridModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    QList<Row> page;
    // A page that cannot be read ends the list where it is.
    morePages_ = false;
    // An empty page also stops here, with morePages_ left false.
    if (!errorboundary::run(dialogs_, QStringLiteral("Reading the records"), [&] { page = readPageAfter(*lastRead_); })
        || page.isEmpty())
        return;
    morePages_ = page.size() == PageSize;
    // Set before filtering, so the next page follows the last row the data base returned even when
    // that row is left out below.
    lastRead_ = page.last();
    // Rows already shown out of place, such as a stored new row at the top, would otherwise appear
    // a second time.
    page.removeIf([this](const Row& row) { return outOfPlace_.contains(row.key); });
    // A page whose rows were all left out adds nothing, but morePages_ may still let the view
    // fetch the page after it.
    if (page.isEmpty())
        return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    rows_.append(std::move(page));
    endInsertRows();
}

bool RecordGridModel::clear()
{
    if (beforeReading_ && !beforeReading_())
        return false;
    beginResetModel();
    rows_.clear();
    newRow_.reset();
    // With no anchor row and no more pages, fetchMore() reads nothing until the next reload().
    morePages_ = false;
    lastRead_.reset();
    outOfPlace_.clear();
    endResetModel();
    return true;
}

std::optional<qint64> RecordGridModel::insertRecord(QVariantMap initial)
{
    std::optional<qint64> key;
    bool lacksValue = false;
    errorboundary::run(dialogs_, QStringLiteral("Adding a record"), [&] {
        // The stamp runs inside the boundary, so a throwing stamp is shown like a failed insert.
        if (stamp_)
            stamp_(initial);
        lacksValue = missingIn(initial).has_value();
        if (!lacksValue)
            key = sql::insert(source_.table, initial);
    });
    // A stored row is found again by re-reading in order. A row that lacks a value is started only
    // if the re-read succeeded, because reload() drops any earlier new row. In that case the
    // result is empty.
    if (key)
        reload();
    else if (lacksValue && reload())
        startNewRow(initial);
    return key;
}

std::optional<int> RecordGridModel::missingIn(const QVariantMap& values) const
{
    // A name missing from the map yields an invalid QVariant, which counts as Null, so an absent
    // value and a Null value both make the column missing.
    for (int i = 0; i < source_.columns.size(); ++i)
        if (source_.columns.at(i).required() && values.value(source_.columns.at(i).name).isNull())
            return i;
    return std::nullopt;
}

std::optional<int> RecordGridModel::missingInNewRow() const
{
    return newRow_ ? missingIn(*newRow_) : std::nullopt;
}

void RecordGridModel::startNewRow(const QVariantMap& values)
{
    Row row;
    // The unstored row has a Null key and one value per column, in column order, so data() can
    // index it like a read row.
    for (const GridColumn& col : std::as_const(source_.columns))
        row.values << values.value(col.name);
    // isNewRow() relies on the new row always standing at index 0.
    beginInsertRows({}, 0, 0);
    rows_.prepend(row);
    newRow_ = values;
    endInsertRows();
}

void RecordGridModel::dropNewRow()
{
    if (!newRow_)
        return;
    beginRemoveRows({}, 0, 0);
    rows_.removeFirst();
    newRow_.reset();
    endRemoveRows();
}

bool RecordGridModel::fillNewRow(int column, const QVariant& stored)
{
    // Called only for row 0 while newRow_ holds a value. The value goes into both the map to
    // insert and the row shown.
    newRow_->insert(source_.columns.at(column).name, stored);
    rows_[0].values[column] = stored;
    emit dataChanged(index(0, column), index(0, column));
    if (missingIn(*newRow_))
        return true;
    std::optional<qint64> key;
    store(QStringLiteral("Adding a record"), [&] { key = sql::insert(source_.table, *newRow_); });
    // On failure newRow_ is kept, so the user can correct a cell and the insert is tried again.
    if (!key)
        return false;
    newRow_.reset();
    rows_[0].key = *key;
    // Shown first, wherever the order puts it: a page read later skips it.
    outOfPlace_ << *key;
    // Shown as the data base keeps it.
    errorboundary::run(dialogs_, QStringLiteral("Reading the records"), [&] {
        const QList<Row> fresh = readRows(QStringLiteral("%1 = ?").arg(quoteIdentifier(source_.key)), {*key});
        if (!fresh.isEmpty())
            rows_[0] = fresh.first();
    });
    // The whole row is refreshed because the re-read may change columns other than the one typed
    // into.
    emit dataChanged(index(0, 0), index(0, columnCount() - 1));
    emit newRowStored(*key);
    return true;
}

bool RecordGridModel::removeRecord(int row, const QString& failureText)
{
    if (row < 0 || row >= rows_.size())
        return false;
    // The unstored row exists only in the grid, so dropping it needs no delete.
    if (isNewRow(row)) {
        dropNewRow();
        return true;
    }
    const auto remove = [&] { sql::remove(source_.table, {source_.key, rows_.at(row).key}); };
    // Without a text, the generic boundary reports any failure. With one, only a db::DbError is
    // caught and reported with that text, and other exceptions propagate.
    if (failureText.isEmpty()) {
        if (!errorboundary::run(dialogs_, QStringLiteral("Deleting a record"), remove))
            return false;
    } else {
        try {
            remove();
        } catch (const db::DbError& e) {
            errorboundary::report(dialogs_, failureText, e);
            return false;
        }
    }
    // The row leaves the grid only after the delete succeeded.
    beginRemoveRows({}, row, row);
    rows_.removeAt(row);
    endRemoveRows();
    return true;
}

int RecordGridModel::rowOfKey(const QVariant& key)
{
    // The index carries over between pages, so rows already searched are not scanned again. The
    // loop can read every remaining page before it returns -1.
    int row = 0;
    for (;;) {
        for (; row < rows_.size(); ++row)
            if (rows_.at(row).key == key)
                return row;
        if (!canFetchMore())
            return -1;
        fetchMore();
    }
}

int RecordGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(source_.columns.size());
}

QVariant RecordGridModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const GridColumn& col = column(index.column());
    const QVariant& stored = rows_.at(index.row()).values.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // A Yes/No cell shows no text, only the check state given below.
        return col.kind == GridColumn::Kind::YesNo ? QVariant() : QVariant(col.shownText(stored));
    case Qt::EditRole:
        return col.editValue(stored);
    case Qt::CheckStateRole:
        if (col.kind == GridColumn::Kind::YesNo)
            return db::fromYesNo(stored) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        // Money and numbers sit at the right edge.
        if (col.kind == GridColumn::Kind::Money || col.kind == GridColumn::Kind::Number)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case ChoicesRole:
        // A list built from a query is read again on each request for this role.
        return col.kind == GridColumn::Kind::List ? QVariant(choices(col)) : QVariant();
    case StoredRole:
        return stored;
    // Marked as the lists mark a record that cannot be read.
    case Qt::ForegroundRole:
        return unreadable(index).isEmpty() ? QVariant() : QVariant(QColor(Qt::red));
    case Qt::ToolTipRole:
        return unreadable(index).isEmpty() ? QVariant() : QVariant(unreadable(index));
    default:
        return {};
    }
}

QString RecordGridModel::unreadable(const QModelIndex& index) const
{
    const Row& row = rows_.at(index.row());
    const QVariant& stored = row.values.at(index.column());
    const GridColumn& col = column(index.column());
    // Only a Money cell whose stored text is not blank and gives no amount is unreadable. Empty
    // cells and other kinds give an empty message.
    if (col.kind != GridColumn::Kind::Money || storedmoney::amountIn(stored) || stored.toString().trimmed().isEmpty())
        return {};
    return storedmoney::unreadableMessage(stored.toString(),
                                          storedmoney::datedRecord(source_.table, col.name, row.key, {}));
}

QVariant RecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A caption that is a stored column's name reads as words:
    // "Date_Administered" heads its column as "Date Administered".
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return QString(column(section).caption).replace(QLatin1Char('_'), QLatin1Char(' '));
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RecordGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn& col = column(index.column());
    // A read-only cell stays selectable but can be neither typed into nor checked.
    if (col.readOnly)
        return flags;
    return flags | (col.kind == GridColumn::Kind::YesNo ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool RecordGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // writing_ refuses a second hand-over while a write or its message box is under way.
    if (writing_ || !checkIndex(index, CheckIndexOption::IndexIsValid)
        || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const GridColumn& col = column(index.column());
    const bool isCheck = col.kind == GridColumn::Kind::YesNo;
    // A check column takes only the check state, and every other column takes only the edit value.
    if (role != (isCheck ? Qt::CheckStateRole : Qt::EditRole))
        return false;
    // A cell of a stored row edited and left as it was shown keeps its value
    // as stored: shown to the cent, money of four decimals is not rounded.
    if (!isCheck && !isNewRow(index.row()) && value == col.editValue(rows_.at(index.row()).values.at(index.column())))
        return true;
    // writing_ is restored on every return path, including the early ones below.
    const QScopedValueRollback busy(writing_, true);
    const std::optional<QVariant> stored =
        col.storedValue(isCheck ? QVariant(value.toInt() == Qt::Checked) : value, clock_.today());
    // A refusal counts in both counters, while a failed write below counts only as unstored. The
    // grid compares the counters to tell the two apart.
    if (!stored) {
        ++unstoredEdits_;
        ++refusedEdits_;
        dialogs_.message(col.refusal(value.toString()), dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
        return false;
    }
    if (isNewRow(index.row()) ? fillNewRow(index.column(), *stored) : write(index.row(), index.column(), *stored))
        return true;
    ++unstoredEdits_;
    return false;
}

void RecordGridModel::sort(int column, Qt::SortOrder order)
{
    const QString previousColumn = orderColumn_;
    const Qt::SortOrder previousOrder = order_;
    // A column outside the range, such as -1, clears the order, and rows then go by the key alone.
    setOrder(column >= 0 && column < columnCount() ? source_.columns.at(column).name : QString(), order);
    // Rows that could not be read again keep the order they are shown in.
    if (!reload())
        setOrder(previousColumn, previousOrder);
}

std::pair<QString, QVariantList> RecordGridModel::firstPageSql() const
{
    return rowsSql(filter_, filterValues_, PageSize);
}

std::pair<QString, QVariantList> RecordGridModel::rowsSql(const QString& condition, QVariantList values,
                                                          int limit) const
{
    // The columns read are the key at 0, the shown columns at 1 to n, and the order value at n+1.
    QStringList names{quoteIdentifier(source_.key)};
    for (const GridColumn& col : source_.columns)
        names << quoteIdentifier(col.name);
    // The order's value of each row, where the next page begins after the last.
    names << (orderColumn_.isEmpty() ? QStringLiteral("NULL") : quoteIdentifier(orderColumn_));
    QString statement = QStringLiteral("SELECT %1 FROM %2")
                            .arg(names.join(QStringLiteral(", ")), quoteIdentifier(source_.table));
    if (!condition.isEmpty())
        statement += QStringLiteral(" WHERE (%1)").arg(condition);
    statement += orderClause();
    // The limit is bound last, after the condition's values, matching the placeholder order.
    if (limit >= 0) {
        statement += QStringLiteral(" LIMIT ?");
        values << limit;
    }
    return {statement, values};
}

QList<RecordGridModel::Row> RecordGridModel::readRows(const QString& condition, QVariantList values, int limit) const
{
    const auto [statement, bound] = rowsSql(condition, std::move(values), limit);
    QSqlQuery query = db::run(statement, bound);
    QList<Row> rows;
    // Example: with three shown columns the order value is at 4, and values come from indexes 1 to
    // 3.
    const int orderValue = static_cast<int>(source_.columns.size()) + 1;
    while (query.next()) {
        Row row{query.value(0), {}, query.value(orderValue)};
        for (int i = 1; i < orderValue; ++i)
            row.values << query.value(i);
        rows << row;
    }
    return rows;
}

QList<RecordGridModel::Row> RecordGridModel::readPageAfter(const Row& last) const
{
    const auto [after, values] =
        orderColumn_.isEmpty()
            ? std::pair{QStringLiteral("%1 > ?").arg(quoteIdentifier(source_.key)), QVariantList{last.key}}
            : rowsAfter(quoteIdentifier(orderColumn_), quoteIdentifier(source_.key), order_, last);
    if (filter_.isEmpty())
        return readRows(after, values, PageSize);
    // The filter's values come first because its placeholders precede those of the page condition.
    return readRows(QStringLiteral("(%1) AND (%2)").arg(filter_, after), filterValues_ + values, PageSize);
}

QString RecordGridModel::orderClause() const
{
    const QString key = quoteIdentifier(source_.key);
    if (orderColumn_.isEmpty())
        return QStringLiteral(" ORDER BY %1").arg(key);
    const QString direction = order_ == Qt::AscendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC");
    // Ordering ties by the key in the same direction makes the order total, so rowsAfter() can
    // resume exactly after one row.
    return QStringLiteral(" ORDER BY %1 %2, %3 %2").arg(quoteIdentifier(orderColumn_), direction, key);
}

bool RecordGridModel::write(int row, int column, const QVariant& stored)
{
    const GridColumn& col = source_.columns.at(column);
    const QVariant key = rows_.at(row).key;
    const bool written = store(QStringLiteral("Changing %1").arg(col.caption), [&] {
        // Zero rows updated means the key is gone. The exception is caught by store() like any
        // other failure.
        if (sql::update(source_.table, {{col.name, stored}}, {source_.key, key}) == 0)
            throw std::runtime_error("The record is no longer in the data base.");
        // Shown as the data base keeps it.
        const QList<Row> fresh = readRows(QStringLiteral("%1 = ?").arg(quoteIdentifier(source_.key)), {key});
        if (!fresh.isEmpty())
            rows_[row] = fresh.first();
    });
    if (!written)
        return false;
    // Kept where it is shown, though the order may now put it further on.
    if (col.name.compare(orderColumn_, Qt::CaseInsensitive) == 0)
        outOfPlace_ << key;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return true;
}

bool RecordGridModel::store(const QString& what, const std::function<void()>& step)
{
    // Without a hold, the boundary shows the failure and returns false.
    if (!holdFailure_)
        return errorboundary::run(dialogs_, what, step);
    try {
        step();
    } catch (...) {
        heldFailure_ = std::current_exception();
        return false;
    }
    return true;
}

std::exception_ptr RecordGridModel::holdingWriteFailure(const std::function<void()>& step)
{
    // holdFailure_ is restored even if the step throws. heldFailure_ is cleared first, so only
    // failures from this step are returned.
    const QScopedValueRollback holding(holdFailure_, true);
    heldFailure_ = nullptr;
    step();
    return std::exchange(heldFailure_, nullptr);
}

QStringList RecordGridModel::choices(const GridColumn& col) const
{
    if (col.itemsQuery.isEmpty())
        return col.items;
    QStringList items;
    // A failed query yields whatever items were read before it failed, possibly none.
    errorboundary::run(dialogs_, QStringLiteral("Reading the choices of %1").arg(col.caption), [&] {
        QSqlQuery query = db::run(col.itemsQuery, col.itemsValues);
        while (query.next())
            items << query.value(0).toString();
    });
    return items;
}
