#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// Where the show places a picture: three quarters of the screen's width
// for a picture wider than 1.33 to 1, three quarters of its height for a
// narrower one, centred.
namespace picturelayout {

// The picture's place on a screen of that size (pixels); an empty rectangle
// for a picture of no size.
QRect pictureArea(QSize picture, QSize screen);

struct ShownPicture {
    QImage image;  // null when the file could not be read
    QRect area;
};

// The picture file read at the size it is shown on the screen, so a large
// photograph never sits in memory whole.
ShownPicture load(const QString& path, QSize screen);

} // namespace picturelayout
