/*
 * Sets a line edit's style sheet and tooltip from one message, clearing both when the message is
 * empty.
 */
#include "widgets/UnreadableBox.h"

#include <QLineEdit>

namespace unreadablebox {

void mark(QLineEdit& box, const QString& message)
{
    box.setStyleSheet(message.isEmpty() ? QString() : QStringLiteral("color: red;"));
    box.setToolTip(message);
}

} // namespace unreadablebox
