/*
 * Links the modes a window is opened in to export kinds, and gives per-kind facts: whether rows
 * belong to a location or to a horse, and the heading the window shows.
 */
#include "export/ExportKind.h"

namespace exporting {

std::optional<Kind> kindFor(OpenMode mode)
{
    switch (mode) {
    case OpenMode::MainIncome: return Kind::MainIncome;
    case OpenMode::HorseSale: return Kind::HorseSale;
    case OpenMode::OtherIncome: return Kind::OtherIncome;
    case OpenMode::Stud: return Kind::Stud;
    case OpenMode::Expenses: return Kind::Expenses;
    case OpenMode::MiscExpenses: return Kind::MiscExpenses;
    case OpenMode::Shows: return Kind::Shows;
    case OpenMode::Racing: return Kind::Racing;
    // Every other mode names no export and gives nothing.
    default: return std::nullopt;
    }
}

bool isOfLocation(Kind kind)
{
    // Stud, Shows and Racing belong to a horse; the other five kinds belong to a location.
    return kind != Kind::Stud && kind != Kind::Shows && kind != Kind::Racing;
}

// Stud uses horseName, Shows and Racing use neither name, and the rest use locationName; for
// example, Expenses with "North Barn" gives "Export Monthly Expenses, for North Barn".
QString headingOf(Kind kind, const QString& locationName, const QString& horseName)
{
    switch (kind) {
    case Kind::MainIncome: return QStringLiteral("Export Invoice Payments, for ") + locationName;
    case Kind::HorseSale: return QStringLiteral("Export Horse Sales, for ") + locationName;
    case Kind::OtherIncome: return QStringLiteral("Export Other Income, for ") + locationName;
    case Kind::Stud: return QStringLiteral("Export Stud Income, for ") + horseName;
    case Kind::Expenses: return QStringLiteral("Export Monthly Expenses, for ") + locationName;
    case Kind::MiscExpenses: return QStringLiteral("Export Misc. Expenses, for ") + locationName;
    case Kind::Shows: return QStringLiteral("Export Expenses/Income For Showing");
    case Kind::Racing: return QStringLiteral("Export Expensses/Income For Racing");
    }
    // A value outside the enum gives an empty heading.
    return {};
}

} // namespace exporting
