#include "screen_saver/ui/KeepAbove.h"

#include <QWidget>

void keepAbove(QWidget& window, bool above)
{
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == above)
        return;
    const bool visible = window.isVisible();
    // Changing a window's flags takes it off the screen.
    window.setWindowFlag(Qt::WindowStaysOnTopHint, above);
    if (visible)
        window.show();
}
