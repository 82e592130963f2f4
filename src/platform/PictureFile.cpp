#include "platform/PictureFile.h"

#include "platform/FileKind.h"

#include <QFile>
#include <QImageReader>

namespace picturefile {

QImage read(const QString& path)
{
    QFile file;
    if (filekind::openToRead(path, file) != filekind::Found::File)
        return {};
    return QImageReader(&file).read();
}

} // namespace picturefile
