#pragma once

#include "common/OpenMode.h"

#include <QString>
#include <optional>

// What an export writes: the money movements of one kind, of a location
// (income and expenses) or of a horse (stud fees, shows, races).
namespace exporting {

enum class Kind { MainIncome, HorseSale, OtherIncome, Stud, Expenses, MiscExpenses, Shows, Racing };

// The kind an opener asks for in ModeStr; nothing for a mode that names
// no export.
std::optional<Kind> kindFor(OpenMode mode);

// Whether the kind's rows belong to a location (else to a horse).
bool isOfLocation(Kind kind);

// The window's heading for the kind: the location's name for income and
// expenses, the stallion's for stud fees.
QString headingOf(Kind kind, const QString& locationName, const QString& horseName);

} // namespace exporting
