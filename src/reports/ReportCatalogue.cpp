/*
 * Builds the program's report catalogue once, from the pedigree entry and the horse, stable and
 * money entry lists, and answers questions about it. Every lookup scans the entries in the order
 * they were added, so the first matching entry wins. kindOf and summedFields look only at entries
 * whose first table is the given staging table; summedFields joins the amount fields of all of
 * them.
 */
#include "reports/ReportCatalogue.h"

#include "reports/HorseReportEntries.h"
#include "reports/StableReportEntries.h"
#include "reports/MoneyReportEntries.h"

#include "platform/StoredMoney.h"

namespace reports {

namespace {

ReportEntry pedigree()
{
    // Free layout with no columns: nothing is checked or summed, and the table is read only for
    // the template.
    return {.file = QStringLiteral("pedigree.rpt"),
            .title = QStringLiteral("4 - Generation Pedigree and Performance Chart"),
            .layout = ReportLayout::Free,
            .tables = {{QStringLiteral("rptPedigree"), {}}}};
}

ReportCatalogue programReports()
{
    ReportCatalogue catalogue;
    catalogue.add(pedigree());
    for (ReportEntry& entry : horseReportEntries())
        catalogue.add(std::move(entry));
    // The stable hands' and the breeding reports.
    for (ReportEntry& entry : stableReportEntries())
        catalogue.add(std::move(entry));
    // The money reports of the income window and the facility manager.
    for (ReportEntry& entry : moneyReportEntries())
        catalogue.add(std::move(entry));
    return catalogue;
}

} // namespace

const ReportCatalogue& ReportCatalogue::program()
{
    // A function-local static is built on the first call only, and C++ makes that first build
    // thread-safe.
    static const ReportCatalogue catalogue = programReports();
    return catalogue;
}

const ReportEntry* ReportCatalogue::find(const QString& file) const
{
    // Entries with the same file name are never merged; the earlier one shadows the later.
    for (const ReportEntry& entry : entries_)
        if (entry.file == file)
            return &entry;
    return nullptr;
}

ColumnKind ReportCatalogue::kindOf(const QString& stagingTable, const QString& field) const
{
    // The first entry whose first table lists the field decides; other tables of an entry are
    // never consulted.
    for (const ReportEntry& entry : entries_)
        if (!entry.tables.isEmpty() && entry.tables.front().name == stagingTable)
            for (const ReportColumn& column : entry.tables.front().columns)
                if (column.field == field)
                    return column.kind;
    return ColumnKind::Text;
}

QString unreadableMessage(ColumnKind kind, const QString& stored, const QString& record)
{
    return kind == ColumnKind::Number ? storedmoney::unreadableQuantityMessage(stored, record)
                                      : storedmoney::unreadableMessage(stored, record);
}

QStringList ReportEntry::amountFields() const
{
    // For sums {"Total"} and a derived Total made from {"Quantity", "Unit"}, this gives {"Total",
    // "Quantity", "Unit"}. A derived column that is not summed adds nothing.
    QStringList fields = sums;
    if (tables.isEmpty())
        return fields;
    for (const DerivedColumn& derived : tables.front().derived)
        if (sums.contains(derived.field))
            fields << derived.from;
    return fields;
}

QSet<QString> ReportCatalogue::summedFields(const QString& stagingTable) const
{
    QSet<QString> fields;
    for (const ReportEntry& entry : entries_)
        if (!entry.tables.isEmpty() && entry.tables.front().name == stagingTable)
            for (const QString& field : entry.amountFields())
                fields.insert(field);
    return fields;
}

} // namespace reports
