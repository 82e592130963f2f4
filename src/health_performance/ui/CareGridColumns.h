#pragma once

#include "gui/GridColumn.h"

// The columns the care grids are made of: a caption where it differs from
// the column's name, keys kept but not shown, costs as money and notes
// that remind the user of the billing marker.
namespace carecolumns {

inline GridColumn text(const char* name, const char* caption = nullptr)
{
    const QString column = QString::fromLatin1(name);
    return GridColumn::text(column, caption ? QString::fromLatin1(caption) : column);
}

inline GridColumn date(const char* name, const char* caption = nullptr)
{
    const QString column = QString::fromLatin1(name);
    return GridColumn::date(column, caption ? QString::fromLatin1(caption) : column);
}

inline GridColumn money(const char* name, const char* caption = nullptr)
{
    const QString column = QString::fromLatin1(name);
    return GridColumn::money(column, caption ? QString::fromLatin1(caption) : column);
}

// Identifiers stay with the rows but are not shown.
inline GridColumn id(const char* name)
{
    return GridColumn::key(QString::fromLatin1(name));
}

inline GridColumn cost(const char* name = "Cost")
{
    return money(name, "Cost to Owner(s)");
}

inline GridColumn billableNotes()
{
    return GridColumn::text(QStringLiteral("Notes"), QStringLiteral("Notes   etc. \"(Billable) \""));
}

} // namespace carecolumns
