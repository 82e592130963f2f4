#pragma once

#include "export/ExportFile.h"
#include "export/ExportRows.h"

class QIODevice;

namespace exporting {

// The file formats, in the order the window offers them.
enum class Format { QuickBooks, Quicken, Csv, Text };

// What the save dialog shows for the format.
struct SaveDialogTexts {
    QString title;
    QString filter;
};
SaveDialogTexts saveDialogOf(Format format);

// Writes the rows in the format; returns why writing failed, or empty.
QString write(Format format, QIODevice& device, const Rows& rows, const Context& context);
inline QString write(Format format, QIODevice& device, const QList<Row>& rows, const Context& context)
{
    return write(format, device, rowsOf(rows), context);
}

} // namespace exporting
