#include "gui/IconCachingStyle.h"

#include <QGuiApplication>
#include <QWidget>

QIcon IconCachingStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // An option may ask for a particular state or size: made afresh.
    if (option)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Arrows point the way the text runs.
    const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    const QPair<int, int> key{int(icon), int(direction)};
    const auto found = icons_.constFind(key);
    if (found != icons_.constEnd())
        return found.value();
    const QIcon made = QProxyStyle::standardIcon(icon, option, widget);
    icons_.insert(key, made);
    return made;
}
