/*
 * Keeps a list of widget-to-column bindings, pushes one row of column values into the bound line
 * edits, plain text edits and check boxes, and reads them back. show remembers the row it was
 * given. changes compares each box with that remembered row and returns only the columns whose box
 * now differs. shown returns every bound column.
 */
#include "owners_horses/ui/BoundFields.h"

#include "platform/Database.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

void BoundFields::bind(QLineEdit* box, const QString& column)
{
    bindings_.append({box, column});
}

void BoundFields::bind(QPlainTextEdit* box, const QString& column)
{
    bindings_.append({box, column});
}

void BoundFields::bind(QCheckBox* box, const QString& column)
{
    bindings_.append({box, column});
}

void BoundFields::show(const owners::Values& row)
{
    row_ = row;
    for (const Binding& binding : bindings_) {
        const QVariant value = row.value(binding.column);
        // The box's widget class decides how the value is set, and check boxes read the stored
        // value as Yes/No through db::fromYesNo.
        if (auto* line = qobject_cast<QLineEdit*>(binding.box))
            line->setText(value.toString());
        else if (auto* text = qobject_cast<QPlainTextEdit*>(binding.box))
            text->setPlainText(value.toString());
        else if (auto* check = qobject_cast<QCheckBox*>(binding.box))
            check->setChecked(db::fromYesNo(value));
    }
}

QVariant BoundFields::valueOf(const Binding& binding)
{
    if (auto* line = qobject_cast<QLineEdit*>(binding.box))
        return line->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(binding.box))
        return text->toPlainText();
    if (auto* check = qobject_cast<QCheckBox*>(binding.box))
        return db::toYesNo(check->isChecked());
    return {};
}

bool BoundFields::sameValue(const Binding& binding, const QVariant& stored)
{
    // Check boxes compare as booleans, so two stored forms that fromYesNo reads alike count as
    // unchanged.
    if (qobject_cast<QCheckBox*>(binding.box))
        return db::fromYesNo(valueOf(binding)) == db::fromYesNo(stored);
    // A Null column shows as an empty box.
    return valueOf(binding).toString() == stored.toString();
}

owners::Values BoundFields::shown() const
{
    owners::Values values;
    for (const Binding& binding : bindings_)
        values.insert(binding.column, valueOf(binding));
    return values;
}

owners::Values BoundFields::changes() const
{
    owners::Values values;
    for (const Binding& binding : bindings_)
        if (!sameValue(binding, row_.value(binding.column)))
            values.insert(binding.column, valueOf(binding));
    return values;
}
