// The horse window's picture. A horse without one that can be shown gets
// the default picture of the farm folder.
#include "owners_horses/ui/HorseWindow.h"

#include "common/Services.h"
#include "owners_horses/HorsePictures.h"
#include "widgets/PictureBoxes.h"

#include <QDir>
#include <QLabel>

void HorseWindow::updatePicture()
{
    // Hands the current entry's stored picture, or nothing when no entry is current, to the shared
    // picture box routine.
    const HorseEntry* entry = records_.current();
    pictureboxes::showHorsePicture(*pictureBox, entry ? std::optional<QVariant>(entry->picture()) : std::nullopt,
                                   services());
}

void HorseWindow::showPictureQuietly()
{
    const HorseEntry* entry = records_.current();
    const QString path = entry ? entry->picture() : QString();
    // A path of zero or one character counts as none, and so does a file that cannot be shown;
    // both get the default picture.
    if (path.size() > 1 && showPicture(path))
        return;
    showDefaultPicture();
}

bool HorseWindow::showPicture(const QString& path)
{
    return pictureboxes::showFile(*pictureBox, path);
}

void HorseWindow::showDefaultPicture()
{
    pictureboxes::showDefaultPicture(*pictureBox, services());
}

// The chosen path goes with the entry's next save.
void HorseWindow::enterPicture()
{
    dialogs::DialogService& dialogs = services().dialogs;
    const QString path = dialogs.openFile(horsepictures::fileChoice());
    if (path.isEmpty())
        return;
    // The description is asked for before the entry is checked, so with no current entry both
    // answers are dropped after both prompts.
    const QString description = dialogs.input(horsepictures::DescriptionPrompt);
    HorseEntry* entry = records_.current();
    if (!entry)
        return;
    entry->pendingPicture = path;
    entry->pendingPictureDescription = description;
    showPicture(path);
}

void HorseWindow::deletePicture()
{
    HorseEntry* entry = records_.current();
    // A new horse not yet saved has no stored picture to clear.
    if (!entry || records_.isNewPending())
        return;
    horserecord::clearPicture(entry->horseId());
    // The entry's own columns are blanked too, so it no longer carries the old picture without
    // being read again.
    entry->columns.insert(QStringLiteral("Picture"), QString());
    entry->columns.insert(QStringLiteral("PicDesc"), QString());
    entry->pendingPicture.reset();
    entry->pendingPictureDescription.reset();
    showDefaultPicture();
}
