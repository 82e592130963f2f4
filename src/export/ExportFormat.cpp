/*
 * Maps each export Format both to the texts of its save dialog and to the writer for its file. A
 * window that picks one Format therefore gets the matching dialog and file writer from it.
 */
#include "export/ExportFormat.h"

#include "export/IifWriter.h"
#include "export/ListWriters.h"
#include "export/QifWriter.h"

namespace exporting {

SaveDialogTexts saveDialogOf(Format format)
{
    switch (format) {
    case Format::QuickBooks: return {QStringLiteral("Save QuickBooks File"), QStringLiteral("QuickBooks (*.iif)")};
    case Format::Quicken: return {QStringLiteral("Save Quicken File"), QStringLiteral("Quicken (*.qif)")};
    case Format::Csv: return {QStringLiteral("Save CVS File"), QStringLiteral("Comma-Separated Variable (*.CSV)")};
    case Format::Text: return {QStringLiteral("Save Text File"), QStringLiteral("Text (*.txt)")};
    }
    // A value outside the enum gets empty title and filter texts.
    return {};
}

QString write(Format format, QIODevice& device, const Rows& rows, const Context& context)
{
    switch (format) {
    case Format::QuickBooks: return writeIif(device, rows, context);
    case Format::Quicken: return writeQif(device, rows, context);
    case Format::Csv: return writeCsv(device, rows, context);
    case Format::Text: return writeText(device, rows, context);
    }
    // A value outside the enum writes nothing and returns the empty text.
    return {};
}

} // namespace exporting
