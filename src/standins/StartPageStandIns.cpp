#include "standins/StartPageStandIns.h"

#include "owners_horses/HorsePictures.h"
#include "owners_horses/PictureBoxes.h"
#include "platform/Database.h"
#include "platform/Services.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frmAddHorse::frmAddHorse(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmAddHorse"), QStringLiteral("Horse Information"))
{
    txtHorseName = addNamed<QLineEdit>(QStringLiteral("txtHorseName"), tr("Horse Name"));
    txtOwner = addNamed<QLineEdit>(QStringLiteral("txtOwner"), tr("Current Owner"));
    txtPercent = addNamed<QLineEdit>(QStringLiteral("txtPercent"), tr("Percent"));
    txtPercent->setReadOnly(true);
    txtPercent->setAlignment(Qt::AlignRight);
    Image1 = pictureboxes::makeBox(this, QStringLiteral("Image1"), QSize(207, 185));
    body().addWidget(Image1);
    body().addStretch();
}

void frmAddHorse::load()
{
    try {
        // A database error leaves the list empty, so no entry is shown and currentPicture finds
        // nothing.
        entries_ = ownerhorse::horseEntries();
    } catch (const db::DbError&) {
        entries_.clear();   // a farm not yet upgraded has no shares
    }
    if (!entries_.isEmpty())
        showEntry(0);
    // No message here: a missing picture is reported when a horse is shown.
    if (const auto picture = currentPicture(); picture && horsepictures::hasPicture(*picture))
        pictureboxes::showFile(*Image1, picture->toString());
    // Whether no picture was named or the file did not load, an empty box falls back to the
    // default picture.
    if (!pictureboxes::holdsPicture(*Image1))
        pictureboxes::showDefaultPicture(*Image1, services());
}

void frmAddHorse::showEntry(int index)
{
    // An out-of-range index is ignored and keeps the shown entry.
    if (index < 0 || index >= entries_.size())
        return;
    current_ = index;
    const ownerhorse::HorseEntry& entry = entries_.at(index);
    txtHorseName->setText(entry.horseName);
    txtOwner->setText(entry.ownerId);
    txtPercent->setText(entry.percent.toString());
}

std::optional<QVariant> frmAddHorse::currentPicture() const
{
    if (current_ < 0 || current_ >= entries_.size())
        return std::nullopt;
    return entries_.at(current_).picture;
}
