/*
 * Marks a widget as showing an unreadable stored value, or unmarks it, through red text and a
 * tooltip.
 */
#include "gui/UnreadableBox.h"

#include <QWidget>

namespace unreadablebox {

void mark(QWidget& box, const QString& message)
{
    box.setStyleSheet(message.isEmpty() ? QString() : QStringLiteral("color: red;"));
    box.setToolTip(message);
}

} // namespace unreadablebox
