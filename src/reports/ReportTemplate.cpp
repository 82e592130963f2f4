#include "reports/ReportTemplate.h"

#include "common/TextFiles.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlRecord>
#include <QTextDocument>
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

Data rowsOf(const QString& table)
{
    if (!db::tableExists(table))
        throw ReportError("the report's table " + table.toStdString() + " does not exist");
    QSqlQuery query = db::run(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(sql::quoteIdentifier(table)));
    const QSqlRecord record = query.record();
    Data rows{Data::type::list};
    while (query.next()) {
        Data row;
        for (int i = 0; i < record.count(); ++i)
            row.set(record.fieldName(i).toStdString(), query.value(i).toString().toStdString());
        rows.push_back(row);
    }
    return rows;
}

} // namespace

QStringList tablesNamedIn(const QString& templateText)
{
    static const QRegularExpression comment(QStringLiteral(R"(\{\{!\s*tables:\s*([^}]*)\}\})"));
    const QRegularExpressionMatch match = comment.match(templateText);
    if (!match.hasMatch())
        return {};
    return match.captured(1).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
}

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
    return Template{fileName, *text, tablesNamedIn(*text)};
}

QString renderHtml(const Template& report)
{
    kainjow::mustache::mustache view(report.text.toStdString());
    if (!view.is_valid())
        throw ReportError(report.name.toStdString() + ": " + view.error_message());
    Data context;
    for (const QString& table : report.tables)
        context.set(table.toStdString(), rowsOf(table));
    const std::string html = view.render(context);
    if (!view.is_valid())
        throw ReportError(report.name.toStdString() + ": " + view.error_message());
    return QString::fromStdString(html);
}

bool writePdf(const QString& html, const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setCreator(QStringLiteral("Brindlewick"));
    QTextDocument document;
    document.setHtml(html);
    printOnPages(document, writer);
    return QFile(path).size() > 0;
}

void printOnPages(QTextDocument& document, QPagedPaintDevice& device)
{
    // Left without a page size, print() lays the document out on a page too
    // narrow for it. Given the printable area in the screen's units, which
    // print() takes the document's to be in, it is laid out on the page as
    // it will be printed and only scaled to the device.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? qRound(screen->logicalDotsPerInchX()) : 96;
    document.setPageSize(device.pageLayout().paintRectPixels(dpi).size());
    document.print(&device);
}

} // namespace reports
