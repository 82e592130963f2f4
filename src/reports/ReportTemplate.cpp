#include "reports/ReportTemplate.h"

#include "common/TextFiles.h"
#include "platform/LocaleFormat.h"
#include "reports/ReportError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <kainjow/mustache.hpp>

namespace reports {

namespace {

using Data = kainjow::mustache::data;

// A template built into the program.
std::optional<QString> readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

// A value with no text prints nothing and is false, so that a template
// leaves out what a record does not have: {{#City}}{{City}}, {{/City}}.
Data valueData(const QString& text)
{
    if (text.trimmed().isEmpty())
        return Data(false);
    return Data(text.toStdString());
}

Data rowData(const ShapedTable& table, int row)
{
    Data data;
    for (int i = 0; i < table.fields.size(); ++i)
        data.set(table.fields[i].toStdString(), valueData(table.text(row, i)));
    return data;
}

Data rowsData(const ShapedTable& table, const std::vector<int>& rows)
{
    Data list{Data::type::list};
    for (int row : rows)
        list.push_back(rowData(table, row));
    return list;
}

Data allRows(const ShapedTable& table)
{
    Data list{Data::type::list};
    for (int row = 0; row < table.rowCount(); ++row) {
        Data data = rowData(table, row);
        // Lets a template start each row but the first on a new page.
        data.set("afterFirst", row > 0);
        list.push_back(data);
    }
    return list;
}

Data groupsData(const ShapedTable& table, const ShapedGroup& parent);

Data totalsData(const ShapedTable& table, const ShapedGroup& group)
{
    Data totals;
    for (const QString& field : table.sums)
        totals.set(field.toStdString(), table.totalText(group, field).toStdString());
    return totals;
}

// The group's first detail row, found through its first group of each level.
int firstRowOf(const ShapedGroup& group)
{
    const ShapedGroup* inner = &group;
    while (!inner->groups.empty())
        inner = &inner->groups.front();
    return inner->rows.empty() ? -1 : inner->rows.front();
}

Data groupData(const ShapedTable& table, const ShapedGroup& group, bool afterFirst)
{
    Data data;
    data.set("caption", group.caption.toStdString());
    data.set("value", group.value.toStdString());
    data.set("total", totalsData(table, group));
    data.set("count", std::to_string(group.rowCount));
    data.set("afterFirst", afterFirst);
    // The values shared by a group's rows (a card's owner and phones) are
    // printed once, from its first row.
    if (const int first = firstRowOf(group); first >= 0)
        data.set("first", rowData(table, first));
    data.set("groups", groupsData(table, group));
    data.set("rows", rowsData(table, group.rows));
    return data;
}

Data groupsData(const ShapedTable& table, const ShapedGroup& parent)
{
    Data groups{Data::type::list};
    for (size_t i = 0; i < parent.groups.size(); ++i)
        groups.push_back(groupData(table, parent.groups[i], i > 0));
    return groups;
}

Data contextData(const TemplateContext& context)
{
    Data data;
    data.set("title", context.title.toStdString());
    data.set("printed", localeformat::shortDate(context.printed).toStdString());
    const std::vector<ShapedTable>& tables = *context.tables;
    for (size_t i = 0; i < tables.size(); ++i) {
        if (i > 0 || context.withFirstTableRows)
            data.set(tables[i].name.toStdString(), allRows(tables[i]));
    }
    if (tables.empty())
        return data;
    const ShapedTable& first = tables.front();
    data.set("total", totalsData(first, first.all));
    data.set("count", std::to_string(first.all.rowCount));
    if (first.rowCount() > 0)
        data.set("first", rowData(first, 0));
    if (context.withFirstTableRows) {
        data.set("groups", groupsData(first, first.all));
        data.set("rows", rowsData(first, first.all.rows));
    }
    return data;
}

} // namespace

std::optional<Template> loadTemplate(const QString& fileName, const QString& farmFolder)
{
    // A farm's own template, in whatever code page it was saved in, takes
    // the built-in one's place; one that is no text is refused, not skipped.
    std::optional<QString> text;
    const TextFiles::TextRead farmTemplate = TextFiles::readText(QDir(farmFolder).filePath(fileName));
    if (farmTemplate.ok())
        text = farmTemplate.text;
    else if (farmTemplate.status != TextFiles::TextRead::Status::Missing)
        throw ReportError(farmTemplate.refusal.toStdString());
    else
        text = readText(QStringLiteral(":/reports/") + fileName);
    if (!text)
        return std::nullopt;
    return Template{fileName, *text};
}

void checkTemplate(const Template& report)
{
    kainjow::mustache::mustache view(report.text.toStdString());
    if (!view.is_valid())
        throw ReportError(report.name.toStdString() + ": " + view.error_message());
}

std::optional<QSet<QString>> namesUsed(const Template& report)
{
    static const QRegularExpression setDelimiters(QStringLiteral(R"(\{\{\s*=)"));
    if (report.text.contains(setDelimiters))
        return std::nullopt;
    // {{name}}, {{{name}}}, {{& name}}, {{#name}}, {{^name}}, {{/name}}, a
    // name that may hold spaces ("Barrel Racing"); not {{! comments}}.
    static const QRegularExpression tag(QStringLiteral(R"(\{\{\{?([^}]*)\}?\}\})"));
    QSet<QString> names;
    for (const QRegularExpressionMatch& match : tag.globalMatch(report.text)) {
        QString name = match.captured(1).trimmed();
        if (name.isEmpty() || name.front() == QLatin1Char('!'))
            continue;
        if (QStringLiteral("#^/&").contains(name.front()))
            name = name.mid(1).trimmed();
        for (const QString& part : name.split(QLatin1Char('.')))
            names.insert(part);
    }
    return names;
}

QString renderHtml(const Template& report, const TemplateContext& context)
{
    kainjow::mustache::mustache view(report.text.toStdString());
    if (!view.is_valid())
        throw ReportError(report.name.toStdString() + ": " + view.error_message());
    const std::string html = view.render(contextData(context));
    if (!view.is_valid())
        throw ReportError(report.name.toStdString() + ": " + view.error_message());
    return QString::fromStdString(html);
}

} // namespace reports
