#pragma once

#include "export/ExportFile.h"
#include "export/ExportRows.h"

class QIODevice;

namespace exporting {

// A Quicken interchange file (QIF): each movement as a cleared cash
// transaction with its date, amount (negative for money paid out), memo and
// payee, each headed by "!Type:Cash". Windows-1252, CR LF, dates
// month/day/year and amounts with a point whatever the locale. Returns why
// writing failed, or empty.
QString writeQif(QIODevice& device, const Rows& rows, const Context& context);

} // namespace exporting
