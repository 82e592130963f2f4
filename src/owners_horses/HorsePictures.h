#pragma once

#include "platform/DialogService.h"

#include <QImage>
#include <QString>
#include <QVariant>
#include <optional>

// A horse's picture: an image file that stays where the user keeps it,
// named by its full path in tblHorseInfo.Picture, with a description in
// PicDesc. A horse without a picture that can be shown gets the farm's
// DefaultPicture.JPG.
namespace horsepictures {

inline const QString DefaultPictureFile = QStringLiteral("DefaultPicture.JPG");
inline const QString MissingTitle = QStringLiteral("Picture Missing");
inline const QString MissingText = QStringLiteral(
    "The picture for this horse is missing.\r"
    "Either move the picture back to it's original Location OR \r"
    "Click on \"Enter Picture\" and redefine it's location for this horse.");
inline const QString DescriptionPrompt = QStringLiteral("Discription");

QString defaultPicturePath(const QString& folder);
QImage defaultPicture(const QString& folder);

// A Picture column of at most one character, or Null, is no picture.
bool hasPicture(const QVariant& picture);

// What the picture routine puts into an image box.
struct Shown {
    QImage image;          // null: the box keeps what it shows
    bool missing = false;  // the "Picture Missing" message is due
};

// The picture of a horse row: `picture` is the row's Picture column, or
// nothing when the row source has no row. `boxHoldsPicture` tells whether
// the box shows a picture already.
Shown pictureFor(const std::optional<QVariant>& picture, bool boxHoldsPicture, const QString& folder);

// The picture file dialog: JPG, BMP and GIF pictures, starting in the
// user's home folder.
dialogs::FileChoice fileChoice();

// Stores a chosen picture and its description on the horse's row.
void storePicture(int horseId, const QString& path, const QString& description);

} // namespace horsepictures
