#pragma once

#include "export/ExportFile.h"
#include "export/ExportRows.h"

class QIODevice;

namespace exporting {

// A Quicken interchange file (QIF): each movement as a cleared cash
// transaction with its date, amount (negative for money paid out), memo and
// payee, each headed by "!Type:Cash". Latin-1, CR LF. Returns why writing
// failed, or empty.
QString writeQif(QIODevice& device, const Rows& rows, const Context& context);

} // namespace exporting
