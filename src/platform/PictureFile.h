#pragma once

#include <QImage>
#include <QString>

namespace picturefile {

// The picture at `path` (a file, or one of the program's own resources),
// read without waiting on what is no file (a pipe); null where there is no
// picture to read there.
QImage read(const QString& path);

} // namespace picturefile
