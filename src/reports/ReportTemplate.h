#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Report templates: Mustache over HTML. A template names the staging tables
// it prints in a comment at its top, {{! tables: rptPedigree }}, and gets
// each as a list of rows whose values are named after the table's columns.
// A farm can adapt a template: a file of the same name in the farm folder
// takes the built-in one's place.
class QPagedPaintDevice;
class QTextDocument;

namespace reports {

struct Template {
    QString name;
    QString text;
    QStringList tables;
};

// The template by file name ("pedigree.rpt"): the farm folder's file, else
// the built-in one. Nothing when neither exists.
std::optional<Template> loadTemplate(const QString& fileName, const QString& farmFolder);

QStringList tablesNamedIn(const QString& templateText);

// The template filled with its staging tables' rows. Throws ReportError
// when the template is broken.
QString renderHtml(const Template& report);

// Lays the HTML out on pages and writes them as a PDF file.
bool writePdf(const QString& html, const QString& path);

// Prints the document on the device's pages, laid out on the printable area
// of its page, so that widths in percent span the page.
void printOnPages(QTextDocument& document, QPagedPaintDevice& device);

class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace reports
