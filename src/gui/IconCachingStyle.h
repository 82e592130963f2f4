#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The platform's style, keeping each standard icon it has made. The frame
// of every window asks for the same title-bar icons, which the style
// otherwise reads and decodes from their image files each time.
class IconCachingStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<QPair<int, int>, QIcon> icons_;   // by icon and layout direction
};
