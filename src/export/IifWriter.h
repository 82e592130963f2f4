#pragma once

#include "export/ExportFile.h"
#include "export/ExportRows.h"

class QIODevice;

namespace exporting {

// A QuickBooks transaction file (IIF): after the three header lines, each
// movement as a TRNS line on the bank account, its SPL lines on the income
// and expense accounts, and ENDTRNS; the amounts of each balance to zero.
// Tab-separated, Windows-1252, CR LF, dates month/day/year and amounts
// with a point whatever the locale. Returns why writing failed, or empty.
QString writeIif(QIODevice& device, const Rows& rows, const Context& context);

} // namespace exporting
