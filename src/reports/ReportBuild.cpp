/*
 * Builds a report in two steps that can run on different threads. readReport runs on the data
 * base's thread: it finds the catalogue entry, loads and checks the template, and reads each
 * staging table, limited to the fields the report uses. It then adds derived columns and refuses
 * missing fields or unreadable sums while the fill can still be taken back. layOutReport touches
 * no data base: it shapes each table, renders the template and returns a FreeReport or a
 * TableReport. Steps maps the first table's rows onto 0–50 of the progress bar for shaping and
 * 50–100 for laying out.
 */
#include "reports/ReportBuild.h"

#include "reports/FreeReport.h"
#include "reports/ReportError.h"
#include "reports/TableReport.h"

namespace reports {

namespace {

// Shaping and laying out each take half of the progress bar.
class Steps {
public:
    // rows_ is at least 1 so an empty table divides by one, not zero.
    Steps(const Progress& progress, int rows) : progress_(progress), rows_(std::max(rows, 1)) {}

    std::function<bool(int)> step(int first)
    {
        // An empty function tells shapeTable and TableReport to report nothing.
        if (!progress_)
            return {};
        // The lambda refers to this Steps and its caller's Progress, so both must outlive it. With
        // 200 rows, first 50 and done 100, this reports 50 + 50*100/200 = 75; min keeps a done
        // past rows_ from reporting above first + 50.
        return [this, first](int done) { return progress_(first + 50 * std::min(done, rows_) / rows_); };
    }

private:
    const Progress& progress_;
    int rows_;
};

// The fields of the report's table it prints or works from, and any the
// template names; nothing when every field is to be read.
std::optional<QSet<QString>> fieldsUsed(const ReportEntry& entry, qsizetype table,
                                        const std::optional<QSet<QString>>& templateNames)
{
    // No template names means every field is read, so no set is built.
    if (!templateNames)
        return std::nullopt;
    QSet<QString> fields = *templateNames;
    for (const ReportColumn& column : entry.tables[table].columns)
        fields.insert(column.field);
    for (const DerivedColumn& derived : entry.tables[table].derived)
        for (const QString& from : derived.from)
            fields.insert(from);
    // Only the first table is grouped, summed, ordered and counted once, so only its fields for
    // those rules are added.
    if (table == 0) {
        for (const ReportGroup& group : entry.groups)
            fields.insert(group.field);
        for (const QString& field : entry.sums + QStringList{entry.rowOrder, entry.countOnceBy})
            fields.insert(field);
    }
    return fields;
}

} // namespace

int ReportSource::rowCount() const
{
    // Progress follows the first table alone, the one that is grouped and printed.
    return tables.empty() ? 0 : tables.front().rowCount();
}

const ReportEntry& reportEntry(const QString& name, const ReportParameters& parameters)
{
    // catalogue must not be null; it defaults to the program's catalogue.
    const ReportEntry* entry = parameters.catalogue->find(name);
    if (!entry)
        throw ReportError("there is no report " + name.toStdString());
    return *entry;
}

ReportSource readReport(const QString& name, const ReportParameters& parameters)
{
    const ReportEntry& entry = reportEntry(name, parameters);
    std::optional<Template> view = loadTemplate(name, parameters.farmFolder);
    if (!view)
        throw ReportError("the report template " + name.toStdString() + " is missing");
    checkTemplate(*view);
    // A report reads the columns it prints, not the whole staging table.
    const std::optional<QSet<QString>> names = namesUsed(*view);
    ReportSource source{entry, std::move(*view), {}};
    for (qsizetype i = 0; i < entry.tables.size(); ++i) {
        const ReportTable& table = entry.tables[i];
        source.tables.push_back(readStagingTable(table.name, fieldsUsed(entry, i, names)));
        // Derived columns go in before requireFields, so a column can name a derived field.
        addDerivedColumns(source.tables.back(), table.derived);
        // What would stop the report is found here, on the data base's
        // thread, while what staged the rows can still take them back.
        const bool first = i == 0;
        // Tables after the first need only their own columns to exist.
        requireFields(source.tables.back(), table.columns, first ? entry.groups : QList<ReportGroup>{},
                      first ? RowRules{entry.rowOrder, entry.countOnceBy} : RowRules{});
        if (first)
            refuseUnreadableSums(source.tables.back(), table.columns, entry.amountFields());
    }
    return source;
}

std::unique_ptr<BuiltReport> layOutReport(ReportSource source, const ReportParameters& parameters,
                                          const Progress& progress)
{
    const ReportEntry& entry = source.entry;
    Steps steps(progress, source.rowCount());
    std::vector<ShapedTable> tables;
    for (size_t i = 0; i < source.tables.size(); ++i) {
        const bool first = i == 0;
        // Moving the staging table in lets shapeTable release its rows as it shapes them; only the
        // first table's shaping reports progress.
        tables.push_back(shapeTable(std::move(source.tables[i]), entry.tables[i].columns,
                                    first ? entry.groups : QList<ReportGroup>{}, first ? entry.sums : QStringList{},
                                    first ? RowRules{entry.rowOrder, entry.countOnceBy} : RowRules{},
                                    first ? steps.step(0) : nullptr));
        // Reaching here reports 50 after each table; a false answer stops the build and returns
        // null.
        if (progress && !progress(50))
            return nullptr;
    }
    const PageSetup pageSetup(parameters.paper, entry.orientation, entry.title, parameters.printed, parameters.period);
    // A Table layout with no staging table falls back to the free layout.
    const bool table = entry.layout == ReportLayout::Table && !tables.empty();
    const QString html = renderHtml(source.view, {entry.title, parameters.printed, &tables, !table});
    if (!table)
        return std::make_unique<FreeReport>(pageSetup, html);
    const QList<ReportColumn> columns = entry.tables.front().columns;
    // Only the first shaped table is printed as the table, with its catalogue columns; laying out
    // reports 50 to 100.
    return TableReport::layOut(pageSetup, std::move(tables.front()), columns, html, entry.tablePoints, steps.step(50));
}

std::unique_ptr<BuiltReport> buildReport(const QString& name, const ReportParameters& parameters,
                                         const Progress& progress)
{
    return layOutReport(readReport(name, parameters), parameters, progress);
}

} // namespace reports
