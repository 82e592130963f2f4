/*
 * Loads a report template, renders it to HTML and opens a print preview that does not block, over
 * a text document holding that HTML. A missing or unreadable template gives a critical message box
 * titled "Report" and false; the preview, once shown, gives true.
 */
#include "reports/ui/ReportRunner.h"

#include "common/Services.h"
#include "reports/ReportTemplate.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace reports {

namespace {

void reportFailure(Services& services, const QString& text)
{
    services.dialogs.message(text, dialogs::Buttons::Ok, dialogs::Icon::Critical, QStringLiteral("Report"));
}

} // namespace

bool RunReport(const QString& templateFile, Services& services, QWidget* parent)
{
    const std::optional<Template> report = loadTemplate(templateFile, services.appFolder);
    if (!report) {
        reportFailure(services, QStringLiteral("The report template \"%1\" is missing.").arg(templateFile));
        return false;
    }
    QString html;
    // renderHtml reports a broken template by throwing; its message is appended after a line
    // break.
    try {
        html = renderHtml(*report);
    } catch (const std::exception& e) {
        reportFailure(services, QStringLiteral("The report template \"%1\" could not be read:\r\n%2")
                                    .arg(templateFile, QString::fromUtf8(e.what())));
        return false;
    }

    auto* preview = new QPrintPreviewDialog(parent);
    preview->setObjectName(QStringLiteral("reportPreview"));
    // Closing the preview deletes it, and the document with it, as its child.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(templateFile);
    auto* document = new QTextDocument(preview);
    document->setHtml(html);
    // The preview asks for pages each time it lays out or prints; each request prints the whole
    // document afresh onto that printer's pages.
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, document,
                     [document](QPrinter* printer) { printOnPages(*document, *printer); });
    preview->resize(900, 700);
    preview->show();
    return true;
}

} // namespace reports
