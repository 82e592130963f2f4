/*
 * Decides which image a horse's image box shows, falling back to the default picture file in the
 * farm folder, and writes a chosen picture's path and description onto the horse row.
 */
#include "owners_horses/HorsePictures.h"

#include "platform/PictureFile.h"
#include "platform/Sql.h"

#include <QDir>

namespace horsepictures {

QString defaultPicturePath(const QString& folder)
{
    return QDir(folder).filePath(DefaultPictureFile);
}

QImage defaultPicture(const QString& folder)
{
    return picturefile::read(defaultPicturePath(folder));
}

bool hasPicture(const QVariant& picture)
{
    // For example, Null, "" and "x" are no picture, while any text of two or more characters is
    // taken as a path to read.
    return !picture.isNull() && picture.toString().size() > 1;
}

Shown pictureFor(const std::optional<QVariant>& picture, bool boxHoldsPicture, const QString& folder)
{
    Shown shown;
    bool ok = true;
    // Traced: a row with no picture path shows the default; a path whose file does not read sets
    // missing and shows the default; with no row, the box keeps what it shows unless it holds
    // nothing, and then it gets the default.
    if (picture) {
        ok = false;
        if (hasPicture(*picture)) {
            shown.image = picturefile::read(picture->toString());
            ok = !shown.image.isNull();
            shown.missing = !ok;
        }
    }
    if (!boxHoldsPicture && shown.image.isNull())
        ok = false;
    if (!ok)
        shown.image = defaultPicture(folder);
    return shown;
}

dialogs::FileChoice fileChoice()
{
    // Picture names often end in capitals on cameras' cards.
    return {QStringLiteral("Image File"),
            QStringLiteral("JPG (*.jpg *.jpeg *.JPG *.JPEG);;BMP (*.bmp *.BMP);;GIFF (*.gif *.GIF)"),
            QDir::homePath(), {}};
}

void storePicture(int horseId, const QString& path, const QString& description)
{
    sql::update(QStringLiteral("tblHorseInfo"),
                {{QStringLiteral("PicDesc"), description}, {QStringLiteral("Picture"), path}},
                {QStringLiteral("HorseID"), horseId});
}

} // namespace horsepictures
