#include "owners_horses/ui/TypeAhead.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

TypeAhead* TypeAhead::attach(QComboBox& box, typeahead::Style style)
{
    return new TypeAhead(box, style);
}

TypeAhead::TypeAhead(QComboBox& box, typeahead::Style style)
    : QObject(&box), box_(box), style_(style)
{
    box_.setEditable(true);
    box_.setCompleter(nullptr);
    box_.setInsertPolicy(QComboBox::NoInsert);
    box_.installEventFilter(this);
    // Keys reach the edit line directly when it has the focus itself.
    box_.lineEdit()->installEventFilter(this);
}

bool TypeAhead::eventFilter(QObject*, QEvent* event)
{
    // The box hands its key events straight on to its edit line, past this
    // filter, so each release is seen once.
    if (event->type() == QEvent::KeyRelease)
        keyReleased(static_cast<QKeyEvent*>(event)->key());
    return false;
}

void TypeAhead::keyReleased(int key)
{
    if (typeahead::isPassKey(key))
        return;
    QStringList rows;
    for (int i = 0; i < box_.count(); ++i)
        rows << box_.itemText(i);
    const QString before = box_.currentText();
    const std::optional<typeahead::Completion> completion = typeahead::complete(style_, before, rows);
    if (!completion)
        return;
    if (completion->text == before && completion->selectionLength == 0)
        return;
    if (completion->typedPart)
        box_.setEditText(*completion->typedPart);
    box_.setEditText(completion->text);
    box_.lineEdit()->setSelection(completion->selectionStart, completion->selectionLength);
}
