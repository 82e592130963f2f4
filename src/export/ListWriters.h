#pragma once

#include "export/ExportFile.h"
#include "export/ExportRows.h"

class QIODevice;

// Simple lists, one line per movement: date, name, amount and, but for the
// expenses, a description. UTF-8, CR LF.
namespace exporting {

// Comma-separated values that spreadsheets and ledger programs read back:
// dates in the locale's short form (DateTexts), amounts as plain numbers; a
// value with a comma, quote or blank at its ends is quoted; a text that a
// spreadsheet would run as a formula gets a leading apostrophe. Returns why
// writing failed, or empty.
QString writeCsv(QIODevice& device, const Rows& rows, const Context& context);

// For people to read: the values joined by ", ", amounts as the locale
// writes money (listAmount). Returns why writing failed, or empty.
QString writeText(QIODevice& device, const Rows& rows, const Context& context);

} // namespace exporting
