#pragma once

#include "platform/Currency.h"
#include "reports/ReportCatalogue.h"
#include "reports/StagedColumns.h"

#include <QSet>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

// The shape step: staging rows as the fill wrote them, read back into typed
// values, formatted in the locale's money and date forms, grouped, and
// totalled in Currency. Templates and the table layout print only this.
namespace reports {

// Reads the staging table: only the columns named, in the table's order,
// when given (a report reads what it prints), else every column. Throws
// ReportError when it does not exist.
StagingTable readStagingTable(const QString& name, const std::optional<QSet<QString>>& only = std::nullopt);

// Appends the derived columns to the table, each row's value made from its
// staging values. Throws ReportError when the table lacks a column they are
// made from.
void addDerivedColumns(StagingTable& table, const QList<DerivedColumn>& derived);

// One group: a header value with the groups of the next level beneath it,
// or, at the innermost level, its detail rows. The root of a table is the
// group of all rows, without header, holding the grand totals.
struct ShapedGroup {
    QString caption;                 // "Owner"; empty for the root
    QString value;                   // the formatted group value: "Ann O'Hara"
    int level = 0;                   // 0 the root, 1 the outermost group
    std::vector<ShapedGroup> groups; // the next level, in order of first appearance
    std::vector<int> rows;           // detail rows (row indexes of the ShapedTable), innermost level only
    // A long report has a group for every few rows: a report's one or two
    // summed fields are held in the group itself.
    QVarLengthArray<Currency, 2> totals; // one per summed field, Null and blank cells left out
    QVarLengthArray<int, 2> amounts;     // one per summed field: how many cells its total adds
    int rowCount = 0;
};

// A column's printed texts: each distinct value formatted once.
using ShapedColumn = PooledColumn<QString>;

struct ShapedTable {
    QString name;
    QStringList fields;              // staging column names in stored order
    std::vector<ColumnKind> kinds;   // one per field
    std::vector<ShapedColumn> columns; // one per field, formatted; a Null is empty
    QStringList sums;                // the summed fields, in the order of ShapedGroup::totals
    ShapedGroup all;
    // The grand total left out rows already counted under an earlier
    // outermost group (a co-owned horse's records under its second owner).
    bool countedOnce = false;

    int fieldIndex(const QString& field) const { return fields.indexOf(field); }
    int rowCount() const { return columns.empty() ? 0 : int(columns.front().cells.size()); }
    const QString& text(int row, int field) const { return columns[size_t(field)].at(row); }
    // The row's texts, one per field.
    QStringList rowTexts(int row) const;
    // A group's total of the summed field, formatted as its column; empty
    // when the field is not summed, or when the group has rows and none of
    // them holds an amount there: nothing is added up that is not there.
    QString totalText(const ShapedGroup& group, const QString& field) const;
    // Whether the group prints a total of that summed field (its index in
    // sums), and whether it prints one of any.
    bool printsTotal(const ShapedGroup& group, int sum) const;
    bool hasTotals(const ShapedGroup& group) const;
};

// The text of one staging value in its kind's printed form: money as
// "$1,234.50", dates in the short date, yes/no as "Yes"/"No". A value the
// kind cannot read is printed as it stands; a Null is empty.
QString formatValue(const QVariant& value, ColumnKind kind);
// The staging value as money, for totals; nothing for Null or unreadable text.
std::optional<Currency> moneyValue(const QVariant& value);

// How the rows of a grouped table are ordered and counted (ReportEntry's
// rowOrder and countOnceBy).
struct RowRules {
    QString rowOrder;
    QString countOnceBy;
};

// Throws ReportError for a field the report names (a printed column, a
// group, a row rule) that the table lacks.
void requireFields(const StagingTable& table, const QList<ReportColumn>& columns, const QList<ReportGroup>& groups = {},
                   const RowRules& rules = {});

// A cell of a summed field that holds something that is no amount stops
// the report, for a total never leaves it out: throws ReportError naming
// the first such row by what the report prints of it. The staged rows are
// read in the transaction that staged them, so a fill whose rows name no
// record of their own is refused before anything of it is kept.
void refuseUnreadableSums(const StagingTable& table, const QList<ReportColumn>& columns, const QStringList& sums);

// Shapes the table, letting go of the staged values once formatted: a
// report holds its rows once. Its summed cells are those
// refuseUnreadableSums let pass: one that is no amount adds nothing.
// Groups, sums and row rules apply to the first table of a report; pass
// none for the others. Throws ReportError for a field it names that the
// table lacks (requireFields). The progress callback, when given, is called
// now and then with the rows done and returns false to stop the shaping
// (the result is then incomplete and is to be dropped).
ShapedTable shapeTable(StagingTable staging, const QList<ReportColumn>& columns, const QList<ReportGroup>& groups = {},
                       const QStringList& sums = {}, const RowRules& rules = {},
                       const std::function<bool(int)>& progress = {});

} // namespace reports
