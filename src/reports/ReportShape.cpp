#include "reports/ReportShape.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"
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

std::optional<Currency> moneyOf(const QVariant& value, const StagedForms& forms)
{
    if (value.isNull())
        return std::nullopt;
    return forms.money(value.toString());
}

QString formatted(const QVariant& value, ColumnKind kind, const StagedForms& forms)
{
    if (value.isNull())
        return {};
    const QString text = value.toString();
    switch (kind) {
    case ColumnKind::Money: {
        const std::optional<Currency> amount = forms.money(text);
        return amount ? localeformat::currencyText(*amount) : text;
    }
    case ColumnKind::Date: return forms.dateText(text);
    case ColumnKind::YesNo: return yesNoText(text);
    case ColumnKind::Number:
    case ColumnKind::Text: break;
    }
    return text;
}

// Whether a value is the one above it in its column, whose text it then
// takes: the rows of a report repeat their neighbours' values (a location's
// address, a day) far more often than not.
bool sameValue(const QVariant& value, const QVariant& above)
{
    return value.typeId() == above.typeId() && value.isNull() == above.isNull() && value == above;
}

QString numberTotalText(Currency total)
{
    return total.toDecimalText().replace(QLatin1Char('.'), localeformat::locale().decimalPoint());
}

// Orders the rows of each innermost group by day, undated rows first, rows
// of one day as they were stored.
void orderRows(ShapedGroup& group, const std::vector<QDate>& days)
{
    for (ShapedGroup& child : group.groups)
        orderRows(child, days);
    std::stable_sort(group.rows.begin(), group.rows.end(), [&](int a, int b) {
        const QDate& first = days[a];
        const QDate& second = days[b];
        return second.isValid() && (!first.isValid() || first < second);
    });
}

// Builds the group tree of one table: each row joins a group at every level
// (made when its value first appears) and adds to the totals of them all,
// the grand total excepted where the row was counted under another group.
class Grouper {
public:
    Grouper(ShapedTable& table, const QList<ReportGroup>& groups, const QString& countOnceBy, const StagedForms& forms)
        : table_(table), groups_(groups), onceField_(table.fieldIndex(countOnceBy)), forms_(forms)
    {
        for (const ReportGroup& group : groups)
            groupFields_ << table.fieldIndex(group.field);
        for (const QString& field : table.sums)
            sumFields_ << table.fieldIndex(field);
        startTotals(table.all);
        index_.resize(groups.size());
    }

    void add(int row, const QVariantList& values)
    {
        const Amounts amounts = amountsOf(values);
        ShapedGroup* group = &table_.all;
        QString path;
        ++group->rowCount;
        if (countsInGrandTotal(row, values))
            addTo(*group, amounts);
        for (int level = 0; level < groupFields_.size(); ++level) {
            const QString value = table_.rows[row].value(groupFields_[level]);
            path += value + QChar(0x1f);
            group = &childOf(*group, level, path, value);
            ++group->rowCount;
            addTo(*group, amounts);
        }
        group->rows.push_back(row);
    }

private:
    using Amounts = std::vector<std::optional<Currency>>;

    Amounts amountsOf(const QVariantList& values) const
    {
        Amounts amounts;
        amounts.reserve(sumFields_.size());
        for (int field : sumFields_)
            amounts.push_back(moneyOf(values.value(field), forms_));
        return amounts;
    }

    void startTotals(ShapedGroup& group) const
    {
        group.totals.assign(sumFields_.size(), Currency());
        group.amounts.assign(sumFields_.size(), 0);
    }

    static void addTo(ShapedGroup& group, const Amounts& amounts)
    {
        for (size_t i = 0; i < amounts.size(); ++i) {
            if (!amounts[i])
                continue;
            group.totals[i] += *amounts[i];
            ++group.amounts[i];
        }
    }

    // A row whose records were first listed under another outermost group
    // is printed again but not counted again.
    bool countsInGrandTotal(int row, const QVariantList& values)
    {
        if (onceField_ < 0 || groupFields_.isEmpty() || values.value(onceField_).isNull())
            return true;
        const QString outer = table_.rows[row].value(groupFields_.front());
        const QString records = values.value(onceField_).toString();
        const auto first = firstOuter_.constFind(records);
        if (first == firstOuter_.constEnd()) {
            firstOuter_.insert(records, outer);
            return true;
        }
        if (*first == outer)
            return true;
        table_.countedOnce = true;
        return false;
    }

    ShapedGroup& childOf(ShapedGroup& parent, int level, const QString& path, const QString& value)
    {
        // Children are found by index, not pointer: adding one moves its siblings.
        auto found = index_[level].constFind(path);
        if (found != index_[level].constEnd())
            return parent.groups[*found];
        index_[level].insert(path, int(parent.groups.size()));
        ShapedGroup child;
        child.caption = groups_[level].caption;
        child.value = value;
        child.level = level + 1;
        startTotals(child);
        parent.groups.push_back(std::move(child));
        return parent.groups.back();
    }

    ShapedTable& table_;
    const QList<ReportGroup>& groups_;
    const int onceField_;
    const StagedForms& forms_;
    QList<int> groupFields_;
    QList<int> sumFields_;
    std::vector<QHash<QString, int>> index_;
    QHash<QString, QString> firstOuter_;
};

} // namespace

StagingTable readStagingTable(const QString& name)
{
    if (!db::tableExists(name))
        throw ReportError("the report's table " + name.toStdString() + " does not exist");
    StagingTable table{name, {}, {}};
    table.rows = readStagedRows(name, table.fields);
    return table;
}

void addDerivedColumns(StagingTable& table, const QList<DerivedColumn>& derived)
{
    for (const DerivedColumn& column : derived) {
        const int from = table.fields.indexOf(column.from);
        if (from < 0)
            throw ReportError("the report's table " + table.name.toStdString() + " has no column "
                              + column.from.toStdString());
        table.fields << column.field;
        for (QVariantList& row : table.rows)
            row << column.value(row.value(from));
    }
}

std::optional<Currency> moneyValue(const QVariant& value)
{
    return moneyOf(value, StagedForms());
}

QString formatValue(const QVariant& value, ColumnKind kind)
{
    return formatted(value, kind, StagedForms());
}

QString ShapedTable::totalText(const ShapedGroup& group, const QString& field) const
{
    const int sum = sums.indexOf(field);
    if (sum < 0 || sum >= int(group.totals.size()))
        return {};
    if (group.rowCount > 0 && group.amounts[sum] == 0)
        return {};
    const Currency total = group.totals[sum];
    return kinds[fieldIndex(field)] == ColumnKind::Money ? localeformat::currencyText(total) : numberTotalText(total);
}

bool ShapedTable::hasTotals(const ShapedGroup& group) const
{
    for (const QString& field : sums)
        if (!totalText(group, field).isEmpty())
            return true;
    return false;
}

ShapedTable shapeTable(StagingTable staging, const QList<ReportColumn>& columns, const QList<ReportGroup>& groups,
                       const QStringList& sums, const RowRules& rules, const std::function<bool(int)>& progress)
{
    ShapedTable table;
    table.name = staging.name;
    table.fields = staging.fields;
    table.kinds.assign(staging.fields.size(), ColumnKind::Text);
    for (const ReportColumn& column : columns) {
        const int field = table.fieldIndex(column.field);
        if (field < 0)
            throw ReportError("the report's table " + staging.name.toStdString() + " has no column "
                              + column.field.toStdString());
        table.kinds[field] = column.kind;
    }
    for (const QString& field : sums)
        if (table.fieldIndex(field) >= 0)
            table.sums << field;
    QStringList named;
    for (const ReportGroup& group : groups)
        named << group.field;
    for (const QString& field : {rules.rowOrder, rules.countOnceBy})
        if (!field.isEmpty())
            named << field;
    for (const QString& field : named)
        if (table.fieldIndex(field) < 0)
            throw ReportError("the report's table " + staging.name.toStdString() + " has no column "
                              + field.toStdString());

    const StagedForms forms;
    Grouper grouper(table, groups, rules.countOnceBy, forms);
    const int orderField = rules.rowOrder.isEmpty() ? -1 : table.fieldIndex(rules.rowOrder);
    std::vector<QDate> days;
    table.rows.reserve(staging.rows.size());
    QStringList above;
    QVariantList valuesAbove;
    for (QVariantList& values : staging.rows) {
        QStringList texts;
        texts.reserve(values.size());
        for (int i = 0; i < values.size(); ++i) {
            const bool repeated = i < valuesAbove.size() && sameValue(values[i], valuesAbove[i]);
            texts << (repeated ? above[i] : formatted(values[i], table.kinds[i], forms));
        }
        above = texts;
        valuesAbove = values;
        table.rows.push_back(std::move(texts));
        grouper.add(int(table.rows.size()) - 1, values);
        if (orderField >= 0)
            days.push_back(forms.day(values.value(orderField).toString()));
        // The staged row is done with: the report holds its rows once.
        QVariantList().swap(values);
        if (progress && table.rows.size() % 512 == 0 && !progress(int(table.rows.size())))
            return table;
    }
    staging.rows = {};
    if (orderField >= 0)
        orderRows(table.all, days);
    return table;
}

} // namespace reports
