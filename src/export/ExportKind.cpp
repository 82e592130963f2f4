#include "export/ExportKind.h"

#include <array>
#include <utility>

namespace exporting {

namespace {

const std::array<std::pair<Kind, const char*>, 8> ModeNames = {{
    {Kind::MainIncome, "Main Income"},
    {Kind::HorseSale, "Horse Sale"},
    {Kind::OtherIncome, "Other Income"},
    {Kind::Stud, "Stud"},
    {Kind::Expenses, "Expenses"},
    {Kind::MiscExpenses, "Misc Expenses"},
    {Kind::Shows, "Shows"},
    {Kind::Racing, "Racing"},
}};

} // namespace

std::optional<Kind> kindNamed(const QString& mode)
{
    for (const auto& [kind, name] : ModeNames)
        if (mode == QLatin1String(name))
            return kind;
    return std::nullopt;
}

bool isOfLocation(Kind kind)
{
    return kind != Kind::Stud && kind != Kind::Shows && kind != Kind::Racing;
}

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
    return {};
}

} // namespace exporting
