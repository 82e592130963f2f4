/*
 * Describes one grid column: its name, caption, kind and options. Columns are built by static
 * factories, and locked() and requiring() return modified copies, so calls chain. Values move
 * between the stored form, the cell's text and the editor's value. Each kind is mapped to a
 * fieldform form, and date and Yes/No cells are handled directly.
 */
#include "gui/GridColumn.h"

#include "platform/Database.h"

#include <QDate>

namespace {

GridColumn make(const QString& name, const QString& caption, GridColumn::Kind kind)
{
    GridColumn column;
    column.name = name;
    column.caption = caption;
    column.kind = kind;
    return column;
}

// Any kind not listed, List and YesNo among them, reads and shows as text.
fieldform::Form formOf(GridColumn::Kind kind)
{
    switch (kind) {
    case GridColumn::Kind::Money:
        return fieldform::Form::Money;
    case GridColumn::Kind::Date:
        return fieldform::Form::Date;
    case GridColumn::Kind::Number:
        return fieldform::Form::Number;
    default:
        return fieldform::Form::Text;
    }
}

} // namespace

GridColumn GridColumn::text(const QString& name, const QString& caption) { return make(name, caption, Kind::Text); }
GridColumn GridColumn::number(const QString& name, const QString& caption) { return make(name, caption, Kind::Number); }
GridColumn GridColumn::money(const QString& name, const QString& caption) { return make(name, caption, Kind::Money); }
GridColumn GridColumn::date(const QString& name, const QString& caption) { return make(name, caption, Kind::Date); }
GridColumn GridColumn::yesNo(const QString& name, const QString& caption) { return make(name, caption, Kind::YesNo); }

GridColumn GridColumn::list(const QString& name, const QString& caption, const QStringList& items)
{
    GridColumn column = make(name, caption, Kind::List);
    column.items = items;
    return column;
}

GridColumn GridColumn::listFrom(const QString& name, const QString& caption, const QString& query,
                                const QVariantList& values)
{
    GridColumn column = make(name, caption, Kind::List);
    column.itemsQuery = query;
    column.itemsValues = values;
    return column;
}

GridColumn GridColumn::key(const QString& name)
{
    // A key column is a locked number column hidden from view, captioned with its own name.
    GridColumn column = number(name, name).locked();
    column.hidden = true;
    return column;
}

GridColumn GridColumn::locked() const
{
    // A copy is returned rather than changing this one, so a factory result can be chained, as in
    // key().
    GridColumn column = *this;
    column.readOnly = true;
    return column;
}

GridColumn GridColumn::requiring(const QString& message) const
{
    GridColumn column = *this;
    column.requiredMessage = message;
    return column;
}

QString GridColumn::shownText(const QVariant& stored) const
{
    // A Yes/No value shows as its check box alone.
    return kind == Kind::YesNo ? QString() : fieldform::displayText(formOf(kind), stored);
}

QVariant GridColumn::editValue(const QVariant& stored) const
{
    // Date and Yes/No cells edit a date and a bool; every other kind edits its display text.
    if (kind == Kind::Date)
        return db::fromDbDate(stored);
    if (kind == Kind::YesNo)
        return db::fromYesNo(stored);
    return shownText(stored);
}

std::optional<QVariant> GridColumn::storedValue(const QVariant& edited, const QDate& today) const
{
    if (kind == Kind::YesNo)
        return QVariant(db::toYesNo(edited.toBool()));
    // An editor that hands back a QDate skips text parsing; any other value is read as text, with
    // today passed on for two-digit years.
    if (kind == Kind::Date && edited.typeId() == QMetaType::QDate)
        return db::toDbDate(edited.toDate());
    const std::optional<QVariant> stored = fieldform::storedValue(formOf(kind), edited.toString(), today, emptyText);
    // A required column whose text reads as null is refused as unreadable rather than stored
    // empty.
    if (required() && stored && stored->isNull())
        return std::nullopt;
    return stored;
}

QString GridColumn::refusal(const QString& typed) const
{
    // A blank required cell is refused with the column's own message; for money the message is
    // passed through moneyRefusal with no typed text.
    if (required() && typed.trimmed().isEmpty())
        return kind == Kind::Money ? fieldform::moneyRefusal({}, requiredMessage) : requiredMessage;
    return fieldform::refusal(formOf(kind), typed);
}
