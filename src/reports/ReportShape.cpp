#include "reports/ReportShape.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"
#include "reports/ReportError.h"
#include "reports/StagedForms.h"
#include "reports/StagingCopy.h"

#include <QHash>
#include <algorithm>

namespace reports {

namespace {

QString yesNoText(const QString& text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || text == QLatin1String("-1"))
        return QStringLiteral("Yes");
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
        return QStringLiteral("No");
    return text;
}

// A value as it was staged: a number stored as one in the fill's number
// form, so that it reads alike on every desk.
QString stagedText(const QVariant& value, const StagedForms& forms)
{
    return isStagedNumber(value) ? forms.numberText(value) : value.toString();
}

QString formatted(const QVariant& value, ColumnKind kind, const StagedForms& forms)
{
    if (value.isNull())
        return {};
    switch (kind) {
    case ColumnKind::Money: {
        const std::optional<Currency> amount = forms.money(value);
        return amount ? localeformat::currencyText(*amount) : stagedText(value, forms);
    }
    case ColumnKind::Date:
        return isStagedNumber(value) ? stagedText(value, forms) : forms.dateText(value.toString());
    case ColumnKind::YesNo: return yesNoText(value.toString());
    case ColumnKind::Number:
    case ColumnKind::Text: break;
    }
    return stagedText(value, forms);
}

QString numberTotalText(Currency total)
{
    return total.toDecimalText().replace(QLatin1Char('.'), localeformat::locale().decimalPoint());
}

// Orders the rows of each innermost group by day, undated rows first, rows
// of one day as they were stored: `days` holds the day of each distinct
// value of the day column, `cells` each row's value there.
void orderRows(ShapedGroup& group, const std::vector<QDate>& days, const std::vector<quint32>& cells)
{
    for (ShapedGroup& child : group.groups)
        orderRows(child, days, cells);
    std::stable_sort(group.rows.begin(), group.rows.end(), [&](int a, int b) {
        const QDate& first = days[cells[size_t(a)]];
        const QDate& second = days[cells[size_t(b)]];
        return second.isValid() && (!first.isValid() || first < second);
    });
}

// For each distinct value of a column, the index of the first one that
// shares its key: values that print alike are one group.
template <typename Value, typename KeyOf>
std::vector<quint32> sameKeys(const std::vector<Value>& values, KeyOf keyOf)
{
    std::vector<quint32> keys(values.size());
    QHash<QString, quint32> first;
    for (size_t i = 0; i < values.size(); ++i) {
        const QString key = keyOf(values[i]);
        auto found = first.constFind(key);
        if (found == first.constEnd())
            found = first.insert(key, quint32(i));
        keys[i] = *found;
    }
    return keys;
}

const ReportColumn* columnOf(const QList<ReportColumn>& columns, const QString& field)
{
    for (const ReportColumn& column : columns)
        if (column.field == field)
            return &column;
    return nullptr;
}

// A staged value that is neither an amount nor nothing.
bool isNoAmount(const QVariant& value, const StagedForms& forms)
{
    return !forms.money(value) && !value.isNull() && !value.toString().trimmed().isEmpty();
}

// The row's cell of a summed field that is no amount, named by what else
// the report prints of the row.
[[noreturn]] void refuseRow(const StagingTable& table, const QList<ReportColumn>& columns, int field, int row,
                            const StagedForms& forms)
{
    QStringList shown;
    for (int other = 0; other < int(table.columns.size()); ++other) {
        const ReportColumn* column = columnOf(columns, table.fields[other]);
        const QString text = formatted(table.value(row, other), column ? column->kind : ColumnKind::Text, forms);
        if (other != field && !text.isEmpty())
            shown << text;
    }
    const ReportColumn* summed = columnOf(columns, table.fields[field]);
    const QString heading = summed && !summed->heading.isEmpty() ? summed->heading : table.fields[field];
    const QString record =
        QStringLiteral("the %1 of the report's row \"%2\"").arg(heading, shown.join(QStringLiteral(", ")));
    throw ReportError(
        unreadableMessage(summed ? summed->kind : ColumnKind::Money, table.value(row, field).toString(), record)
            .toStdString());
}

// Builds the group tree of one table: each row joins a group at every level
// (made when its value first appears) and adds to the totals of them all,
// the grand total excepted where the row was counted under another group.
// Everything a row needs is worked out once for each distinct value of its
// columns before the rows are gone through. The rows are gone through
// twice: first to find each row's groups and count what each holds, then
// to fill the tree, each list made at its size.
class Grouper {
public:
    Grouper(ShapedTable& table, const StagingTable& staging, const QList<ReportGroup>& groups,
            const QString& countOnceBy, const StagedForms& forms)
        : table_(table), groups_(groups)
    {
        for (const ReportGroup& group : groups) {
            const int field = table.fieldIndex(group.field);
            groupFields_ << field;
            groupKeys_.push_back(sameKeys(table.columns[size_t(field)].values, [](const QString& text) { return text; }));
        }
        for (const QString& field : table.sums) {
            const int index = table.fieldIndex(field);
            sumFields_ << index;
            std::vector<std::optional<Currency>> amounts;
            for (const QVariant& value : staging.columns[size_t(index)].values)
                amounts.push_back(forms.money(value));
            amounts_.push_back(std::move(amounts));
        }
        const int once = table.fieldIndex(countOnceBy);
        if (once >= 0 && !groupFields_.isEmpty()) {
            onceField_ = once;
            const std::vector<QVariant>& values = staging.columns[size_t(once)].values;
            onceKeys_ = sameKeys(values, [](const QVariant& value) { return value.toString(); });
            for (size_t i = 0; i < values.size(); ++i)
                if (values[i].isNull())
                    onceKeys_[i] = NoKey;
            firstOuter_.assign(values.size(), NoKey);
        }
        nodes_.push_back({});
        leaves_.reserve(size_t(table.rowCount()));
    }

    // Finds the row's groups, the new ones numbered as they appear.
    void find(int row)
    {
        quint32 node = 0;
        for (int level = 0; level < groupFields_.size(); ++level) {
            const quint32 cell = cellOf(groupFields_[level], row);
            const quint64 key = (quint64(node) << 32) | groupKeys_[size_t(level)][cell];
            auto found = children_.constFind(key);
            if (found == children_.constEnd()) {
                found = children_.insert(key, quint32(nodes_.size()));
                ++nodes_[node].children;
                nodes_.push_back({node, cell, level});
            }
            node = *found;
        }
        ++nodes_[node].rows;
        leaves_.push_back(node);
    }

    // Makes the groups found and adds every row to them, in the rows' order.
    void fill()
    {
        std::vector<ShapedGroup*> made(nodes_.size());
        made[0] = &table_.all;
        startGroup(table_.all, nodes_[0]);
        for (size_t id = 1; id < nodes_.size(); ++id) {
            const Node& node = nodes_[id];
            ShapedGroup& parent = *made[node.parent];
            // Made at its size: no sibling moves, and `made` stays true.
            parent.groups.reserve(nodes_[node.parent].children);
            ShapedGroup& child = parent.groups.emplace_back();
            child.caption = groups_[node.level].caption;
            child.value = table_.columns[size_t(groupFields_[node.level])].values[node.cell];
            child.level = node.level + 1;
            startGroup(child, node);
            made[id] = &child;
        }
        for (size_t row = 0; row < leaves_.size(); ++row)
            add(int(row), made);
    }

private:
    static constexpr quint32 NoKey = ~quint32(0);
    // A group as the first pass finds it: numbered in the order it first
    // appears, so that its parent comes before it.
    struct Node {
        quint32 parent = 0;
        quint32 cell = 0;      // its value's cell in its level's column
        int level = 0;         // from 0 for the outermost groups
        quint32 children = 0;
        quint32 rows = 0;      // its own detail rows
    };

    quint32 cellOf(int field, int row) const { return table_.columns[size_t(field)].cells[size_t(row)]; }

    void startGroup(ShapedGroup& group, const Node& node) const
    {
        group.totals.resize(sumFields_.size(), Currency());
        group.amounts.resize(sumFields_.size(), 0);
        group.rows.reserve(node.rows);
    }

    void add(int row, const std::vector<ShapedGroup*>& made)
    {
        ++table_.all.rowCount;
        if (countsInGrandTotal(row))
            addTo(table_.all, row);
        const quint32 leaf = leaves_[size_t(row)];
        for (quint32 node = leaf; node != 0; node = nodes_[node].parent) {
            ++made[node]->rowCount;
            addTo(*made[node], row);
        }
        made[leaf]->rows.push_back(row);
    }

    void addTo(ShapedGroup& group, int row) const
    {
        for (int i = 0; i < sumFields_.size(); ++i) {
            const std::optional<Currency>& amount = amounts_[size_t(i)][cellOf(sumFields_[i], row)];
            if (!amount)
                continue;
            group.totals[i] += *amount;
            ++group.amounts[i];
        }
    }

    // A row whose records were first listed under another outermost group
    // is printed again but not counted again.
    bool countsInGrandTotal(int row)
    {
        if (onceField_ < 0)
            return true;
        const quint32 records = onceKeys_[cellOf(onceField_, row)];
        if (records == NoKey)
            return true;
        const quint32 outer = groupKeys_.front()[cellOf(groupFields_.front(), row)];
        if (firstOuter_[records] == NoKey)
            firstOuter_[records] = outer;
        if (firstOuter_[records] == outer)
            return true;
        table_.countedOnce = true;
        return false;
    }

    ShapedTable& table_;
    const QList<ReportGroup>& groups_;
    QList<int> groupFields_;
    std::vector<std::vector<quint32>> groupKeys_;   // a level's distinct values, by their printed text
    QList<int> sumFields_;
    std::vector<std::vector<std::optional<Currency>>> amounts_; // a summed field's distinct values as money
    int onceField_ = -1;
    std::vector<quint32> onceKeys_;                 // the records' distinct values, NoKey for Null
    std::vector<quint32> firstOuter_;               // by records: the outermost group they were counted under
    QHash<quint64, quint32> children_;              // a group's number by its parent's and its value
    std::vector<Node> nodes_;                       // by number; 0 the root
    std::vector<quint32> leaves_;                   // by row: the innermost group it joins
};

// Each distinct combination of the sources' values makes its value once;
// the rows keep their cells. One source's combinations are its values.
StagedColumn derivedColumn(const std::vector<const StagedColumn*>& sources,
                           const std::function<QVariant(const QVariantList&)>& value)
{
    StagedColumn made;
    if (sources.empty())
        return made;
    made.cells = sources.front()->cells;
    size_t combinations = sources.front()->values.size();
    for (size_t source = 1; source < sources.size(); ++source) {
        QHash<quint64, quint32> numbered;
        const std::vector<quint32>& cells = sources[source]->cells;
        for (size_t row = 0; row < made.cells.size(); ++row) {
            const quint64 key = (quint64(made.cells[row]) << 32) | cells[row];
            auto found = numbered.constFind(key);
            if (found == numbered.constEnd())
                found = numbered.insert(key, quint32(numbered.size()));
            made.cells[row] = *found;
        }
        combinations = size_t(numbered.size());
    }
    made.values.resize(combinations);
    std::vector<bool> done(combinations, false);
    for (size_t row = 0; row < made.cells.size(); ++row) {
        const quint32 combination = made.cells[row];
        if (done[combination])
            continue;
        QVariantList values;
        for (const StagedColumn* source : sources)
            values << source->at(int(row));
        made.values[combination] = value(values);
        done[combination] = true;
    }
    return made;
}

} // namespace

StagingTable readStagingTable(const QString& name, const std::optional<QSet<QString>>& only)
{
    if (!db::tableExists(name))
        throw ReportError("the report's table " + name.toStdString() + " does not exist");
    const QStringList columns = db::columnNames(name);
    QStringList fields;
    for (const QString& column : columns)
        if (!only || only->contains(column))
            fields << column;
    // A table none of whose values is printed still tells its rows.
    if (fields.isEmpty() && !columns.isEmpty())
        fields << columns.front();
    StagingTable table;
    table.name = name;
    readStagedRows(table, fields);
    return table;
}

void addDerivedColumns(StagingTable& table, const QList<DerivedColumn>& derived)
{
    for (const DerivedColumn& column : derived) {
        std::vector<const StagedColumn*> sources;
        for (const QString& from : column.from) {
            const int index = table.fields.indexOf(from);
            if (index < 0)
                throw ReportError("the report's table " + table.name.toStdString() + " has no column "
                                  + from.toStdString());
            sources.push_back(&table.columns[size_t(index)]);
        }
        table.columns.push_back(derivedColumn(sources, column.value));
        table.fields << column.field;
    }
}

void requireFields(const StagingTable& table, const QList<ReportColumn>& columns, const QList<ReportGroup>& groups,
                   const RowRules& rules)
{
    QStringList named;
    for (const ReportColumn& column : columns)
        named << column.field;
    for (const ReportGroup& group : groups)
        named << group.field;
    for (const QString& field : {rules.rowOrder, rules.countOnceBy})
        if (!field.isEmpty())
            named << field;
    for (const QString& field : named)
        if (!table.fields.contains(field))
            throw ReportError("the report's table " + table.name.toStdString() + " has no column "
                              + field.toStdString());
}

void refuseUnreadableSums(const StagingTable& table, const QList<ReportColumn>& columns, const QStringList& sums)
{
    const StagedForms forms;
    for (const QString& sum : sums) {
        const int field = int(table.fields.indexOf(sum));
        if (field < 0)
            continue;
        // The distinct values come in the order they first appear, so the
        // first that is no amount is met on the first row that holds one.
        const StagedColumn& column = table.columns[size_t(field)];
        for (size_t value = 0; value < column.values.size(); ++value) {
            if (!isNoAmount(column.values[value], forms))
                continue;
            const auto row = std::find(column.cells.begin(), column.cells.end(), quint32(value));
            refuseRow(table, columns, field, int(row - column.cells.begin()), forms);
        }
    }
}

std::optional<Currency> moneyValue(const QVariant& value)
{
    return StagedForms().money(value);
}

QString formatValue(const QVariant& value, ColumnKind kind)
{
    return formatted(value, kind, StagedForms());
}

QString ShapedTable::totalText(const ShapedGroup& group, const QString& field) const
{
    const int sum = sums.indexOf(field);
    if (!printsTotal(group, sum))
        return {};
    const Currency total = group.totals[sum];
    return kinds[fieldIndex(field)] == ColumnKind::Money ? localeformat::currencyText(total) : numberTotalText(total);
}

QStringList ShapedTable::rowTexts(int row) const
{
    return rowOf(columns, row);
}

bool ShapedTable::printsTotal(const ShapedGroup& group, int sum) const
{
    // A group of rows whose cells held no amount prints no total.
    if (sum < 0 || sum >= int(group.totals.size()) || sum >= int(sums.size()))
        return false;
    return group.rowCount == 0 || group.amounts[sum] > 0;
}

bool ShapedTable::hasTotals(const ShapedGroup& group) const
{
    for (int sum = 0; sum < int(sums.size()); ++sum)
        if (printsTotal(group, sum))
            return true;
    return false;
}

ShapedTable shapeTable(StagingTable staging, const QList<ReportColumn>& columns, const QList<ReportGroup>& groups,
                       const QStringList& sums, const RowRules& rules, const std::function<bool(int)>& progress)
{
    ShapedTable table;
    table.name = staging.name;
    table.fields = staging.fields;
    requireFields(staging, columns, groups, rules);
    table.kinds.assign(staging.fields.size(), ColumnKind::Text);
    for (const ReportColumn& column : columns)
        table.kinds[table.fieldIndex(column.field)] = column.kind;
    for (const QString& field : sums)
        if (table.fieldIndex(field) >= 0)
            table.sums << field;

    const StagedForms forms;
    // Each distinct value is formatted once; the rows keep their cells.
    for (size_t i = 0; i < staging.columns.size(); ++i) {
        ShapedColumn column;
        column.values.reserve(staging.columns[i].values.size());
        for (const QVariant& value : staging.columns[i].values)
            column.values.push_back(formatted(value, table.kinds[i], forms));
        column.cells = std::move(staging.columns[i].cells);
        table.columns.push_back(std::move(column));
        if (progress && !progress(0))
            return table;
    }
    Grouper grouper(table, staging, groups, rules.countOnceBy, forms);
    const int orderField = rules.rowOrder.isEmpty() ? -1 : table.fieldIndex(rules.rowOrder);
    std::vector<QDate> days;
    if (orderField >= 0)
        for (const QVariant& value : staging.columns[size_t(orderField)].values)
            days.push_back(forms.day(value));
    // The staged values are done with: the report holds its rows once.
    staging.columns = {};
    const int rows = table.rowCount();
    for (int row = 0; row < rows; ++row) {
        grouper.find(row);
        if (progress && (row + 1) % 512 == 0 && !progress(row + 1))
            return table;
    }
    grouper.fill();
    if (orderField >= 0)
        orderRows(table.all, days, table.columns[size_t(orderField)].cells);
    return table;
}

} // namespace reports
