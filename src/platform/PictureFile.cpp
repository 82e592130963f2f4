/*
 * Opens the path through filekind::openToRead and reads only when that reports a plain file. The
 * sized read asks sizeFor for a size: it scales while decoding when the header gives the size,
 * else after a full decode.
 */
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

QImage read(const QString& path, const SizeFor& sizeFor)
{
    QFile file;
    if (filekind::openToRead(path, file) != filekind::Found::File)
        return {};
    QImageReader reader(&file);
    const QSize own = reader.size();
    if (own.isValid()) {
        const QSize size = sizeFor(own);
        if (size.isEmpty())
            return {};
        reader.setScaledSize(size);
        return reader.read();
    }
    // A format that tells its size only once read.
    const QImage whole = reader.read();
    if (whole.isNull())
        return {};
    const QSize size = sizeFor(whole.size());
    if (size.isEmpty())
        return {};
    // The size sizeFor chose is used exactly as it is, so keeping the proportions is left to
    // sizeFor.
    return whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace picturefile
