#pragma once

#include <QList>
#include <QPageLayout>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// The printed reports the program knows, one entry per template. Adding a
// report is one entry here (ReportCatalogue::program() in the .cpp), one
// template in resources/reports/ and the fill of its staging table.
namespace reports {

// How a staging column is read back and printed. Staging tables hold text
// ("25.5" for $25.50, "12/13/2026" for a date); the kind turns it back.
enum class ColumnKind {
    Text,    // printed as it stands
    Money,   // "25.5" -> "$25.50", summed as Currency
    Date,    // the locale's short date
    Number,  // plain number, right-aligned, summable
    YesNo,   // "True"/"False" -> "Yes"/"No"
};

// One staging column the report reads in more than its text form, or prints
// in a table. Columns not listed are Text and, in a table, not printed.
struct ReportColumn {
    QString field;             // the staging column's name
    QString heading{};         // printed above the column in a table
    ColumnKind kind = ColumnKind::Text;
    double width = 1;          // share of the page's width among the printed columns
};

// Shorthands for the printed columns of a catalogue entry.
inline ReportColumn textColumn(const char* field, const char* heading, double width = 1)
{
    return {QString::fromLatin1(field), QString::fromLatin1(heading), ColumnKind::Text, width};
}
inline ReportColumn dateColumn(const char* field, const char* heading)
{
    return {QString::fromLatin1(field), QString::fromLatin1(heading), ColumnKind::Date, 1};
}
inline ReportColumn moneyColumn(const char* field, const char* heading = "")
{
    return {QString::fromLatin1(field), QString::fromLatin1(heading), ColumnKind::Money, 0.9};
}

// A column made from staging columns as the table is read, for a value
// the staging text holds inside another ("Riding Lesson: 12/15/2026" holds
// a service and a date) or one worked out from several (a line's total
// from its quantity and unit value). It follows the staging columns and is
// printed, grouped, summed and read by templates like them.
struct DerivedColumn {
    QString field;             // the new column's name
    QStringList from;          // the staging columns it is made from
    // A row's value, from its values of `from`, in that order.
    std::function<QVariant(const QVariantList&)> value;
};

struct ReportTable {
    QString name;              // the staging table, its rows read in stored order
    QList<ReportColumn> columns{};
    QList<DerivedColumn> derived{};
};

// A group break: rows with the same value of the field go together, in the
// order their values first appear; the field's caption heads the group.
struct ReportGroup {
    QString field;
    QString caption{};         // "Owner" prints "Owner: Ann O'Hara"
};

enum class ReportLayout {
    // Rows drawn as a table from the columns: fast for thousands of rows.
    // The template, when it holds more than its comment, is printed once
    // above the table (a letter head, an address).
    Table,
    // The whole template laid out as a free-form HTML page (charts, cards).
    Free,
};

struct ReportEntry {
    QString file{};            // the template's file name, letter for letter: "pedigree.rpt"
    QString title{};           // at the head of every page
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    ReportLayout layout = ReportLayout::Table;
    QList<ReportTable> tables{}; // the first is the one grouped, summed and printed as the table
    QList<ReportGroup> groups{}; // outermost first
    QStringList sums{};        // Money or Number fields of the first table totalled per group and overall
    // A Date field of the first table that orders the rows of each innermost
    // group, undated rows first and rows of one date as stored; empty keeps
    // the stored order.
    QString rowOrder{};
    // The field naming whose records a row holds (a horse) where those rows
    // may be printed under several outermost groups (each of its owners):
    // the grand total counts them once, under the first. Empty: every row
    // counts.
    QString countOnceBy{};
    // The size in points of a table's rows and headings: smaller where a
    // table has many columns to fit across the page.
    double tablePoints = 8.5;

    // The fields of the first table whose amounts its totals add: the
    // summed fields, and the staging columns a summed derived column is
    // made from, so that an amount there that is no amount stops the
    // report as one in a summed column does.
    QStringList amountFields() const;
};

// The message for a staged value that a report totals and that is none:
// a quantity (Number) is no number, anything else no amount of money.
QString unreadableMessage(ColumnKind kind, const QString& stored, const QString& record);

class ReportCatalogue {
public:
    // The reports of the program.
    static const ReportCatalogue& program();

    void add(ReportEntry entry) { entries_.append(std::move(entry)); }
    // The entry of the template file, matched letter for letter; null when none.
    const ReportEntry* find(const QString& file) const;
    // The fields of the staging table that a report totals, of every report
    // printed from it.
    QSet<QString> summedFields(const QString& stagingTable) const;
    // How the first report printed from the staging table reads the field:
    // Text when none lists it.
    ColumnKind kindOf(const QString& stagingTable, const QString& field) const;
    const QList<ReportEntry>& entries() const { return entries_; }

private:
    QList<ReportEntry> entries_;
};

} // namespace reports
