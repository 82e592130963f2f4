#pragma once

#include <QString>

class QLineEdit;

// A box that shows a stored value which is no amount, as it is stored.
namespace unreadablebox {

// Marks the box as the lists mark such a record: in red, with the message
// naming it as its tooltip; an empty message takes the mark off.
void mark(QLineEdit& box, const QString& message);

} // namespace unreadablebox
