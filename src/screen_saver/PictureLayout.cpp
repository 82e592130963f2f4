#include "screen_saver/PictureLayout.h"

#include "platform/PictureFile.h"

#include <algorithm>
#include <cmath>

namespace picturelayout {

namespace {

// Shapes are compared in single precision, so that a picture of exactly 1.33
// (133 by 100) is of this shape: beside a double, 1.33f is 1.33000004...
constexpr float WideRatio = 1.33f;
constexpr double Share = 0.75;

// The caption stands 60 pixels above the screen's bottom edge, 49 high.
constexpr int CaptionRise = 60;
constexpr int CaptionHeight = 49;

int rounded(double value)
{
    return static_cast<int>(std::nearbyint(value));  // halves to even
}

// The rule above makes a picture wider than the screen's own shape as tall
// as the screen or taller (a 4:3 picture on a 16:9 screen); such a size is
// brought down to fit the space, keeping its shape.
QSize within(QSize size, QSize space)
{
    if (size.width() <= space.width() && size.height() <= space.height())
        return size;
    const double factor = std::min(double(space.width()) / size.width(), double(space.height()) / size.height());
    return {rounded(size.width() * factor), rounded(size.height() * factor)};
}

} // namespace

QRect captionArea(QSize screen)
{
    return {0, screen.height() - CaptionRise, screen.width(), CaptionHeight};
}

QRect pictureArea(QSize picture, QSize screen)
{
    const QSize aboveCaption(screen.width(), captionArea(screen).top());
    if (picture.width() <= 0 || picture.height() <= 0 || aboveCaption.isEmpty())
        return {};
    const float ratio = float(picture.width()) / float(picture.height());
    const double width = screen.width();
    const double height = screen.height();
    QSize size;
    if (ratio > WideRatio)
        size = {rounded(width * Share), rounded(width / ratio * Share)};
    else if (ratio < WideRatio)
        size = {rounded(height * ratio * Share), rounded(height * Share)};
    else
        size = {rounded(width * Share), rounded(height * Share)};
    size = within(size, aboveCaption);
    return {QPoint((aboveCaption.width() - size.width()) / 2, (aboveCaption.height() - size.height()) / 2), size};
}

ShownPicture load(const QString& path, QSize screen)
{
    QRect area;
    QImage image = picturefile::read(path, [&](QSize own) {
        area = pictureArea(own, screen);
        return area.size();
    });
    if (image.isNull())
        return {};
    return {std::move(image), area};
}

} // namespace picturelayout
