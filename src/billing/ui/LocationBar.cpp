/*
 * Keeps a location record set and shows its current location's name in a read-only box. open, step
 * and moveTo each move the record set first and then call showCurrent, so the box always follows
 * the set. The buttons are only created here; the owning window connects them.
 */
#include "billing/ui/LocationBar.h"

#include "gui/NamedWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namedwidgets::button;

LocationBar::LocationBar(QWidget* parent)
    : QWidget(parent),
      name_(namedwidgets::named<QLineEdit>(this, QStringLiteral("Text28"))),
      previous_(button(this, QStringLiteral("cmdPrevious1"), QStringLiteral("Previous"))),
      next_(button(this, QStringLiteral("cmdNext1"), QStringLiteral("Next"))),
      close_(button(this, QStringLiteral("cmdClose"), QStringLiteral("Close")))
{
    name_->setReadOnly(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Location"), this));
    row->addWidget(name_, 1);
    row->addWidget(previous_);
    row->addWidget(next_);
    row->addSpacing(24);
    row->addWidget(close_);
}

void LocationBar::open()
{
    locations_.open();
    showCurrent();
}

bool LocationBar::step(bool forward)
{
    // With no locations there is nothing to move to, so the name is left as it is and false tells
    // the caller nothing changed.
    if (locations_.isEmpty())
        return false;
    if (forward)
        locations_.next();
    else
        locations_.previous();
    showCurrent();
    return true;
}

void LocationBar::moveTo(int position)
{
    locations_.moveTo(position);
    showCurrent();
}

QString LocationBar::locationName() const
{
    return name_->text();
}

void LocationBar::showCurrent()
{
    const qint64 id = locations_.currentId();
    // An id of 0 means no current location, so the box is cleared and no row is read.
    name_->setText(id ? locations::readRow(id).value(locations::NameColumn).toString() : QString());
    // A name longer than the box shows from its start.
    name_->setCursorPosition(0);
}
