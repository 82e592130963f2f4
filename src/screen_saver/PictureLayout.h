#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// Where the show places a picture and its caption. The caption runs across
// the screen near its bottom edge; the picture takes three quarters of the
// screen's width when wider than 1.33 to 1, three quarters of its height when
// narrower, and is brought down, keeping its shape, to fit the space above
// the caption, centred there, so the caption never covers it.
namespace picturelayout {

// The caption's place on a screen of that size (pixels).
QRect captionArea(QSize screen);

// The picture's place on a screen of that size (pixels); an empty rectangle
// for a picture of no size or a screen with no room above the caption.
QRect pictureArea(QSize picture, QSize screen);

struct ShownPicture {
    QImage image;  // null when the file could not be read
    QRect area;
};

// The picture file read at the size it is shown on the screen, so a large
// photograph never sits in memory whole.
ShownPicture load(const QString& path, QSize screen);

} // namespace picturelayout
