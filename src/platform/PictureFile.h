#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

namespace picturefile {

// The picture at `path` (a file, or one of the program's own resources),
// read without waiting on what is no file (a pipe); null where there is no
// picture to read there.
QImage read(const QString& path);

// The size to read a picture at, chosen from its own size; an empty size
// where it is not to be read at all.
using SizeFor = std::function<QSize(QSize own)>;

// The picture at `path`, opened as read() opens it, at the size `sizeFor`
// chooses from the picture's own: where the format tells its size before
// its pixels, the reader brings it to that size as it reads, so a large
// photograph never sits in memory whole. Null where there is no picture,
// or `sizeFor` chose an empty size.
QImage read(const QString& path, const SizeFor& sizeFor);

} // namespace picturefile
