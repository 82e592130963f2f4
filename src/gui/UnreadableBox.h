#pragma once

#include <QString>

class QWidget;

// A box or label that shows a stored value which is no amount, as it is
// stored.
namespace unreadablebox {

// Marks the box as the lists mark such a record: in red, with the message
// naming it as its tooltip; an empty message takes the mark off.
void mark(QWidget& box, const QString& message);

} // namespace unreadablebox
