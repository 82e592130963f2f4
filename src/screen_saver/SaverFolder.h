#pragma once

#include <QString>

// The screen saver's own folder: its settings file, its delivered picture
// and its lock. $BRINDLEWICK_SCREENSAVER_HOME when set, else
// ~/.local/share/BrindlewickScreenSaver.
namespace saverfolder {

QString defaultPath();

// The picture delivered with the screen saver, built into the program.
inline const QString DeliveredPictureResource = QStringLiteral(":/pictures/first_run.png");
inline const QString DeliveredPictureName = QStringLiteral("Brindlewick.png");
inline const QString DeliveredDescription = QStringLiteral("Brindlewick");

QString deliveredPicturePath(const QString& folder);

// Creates the folder with the delivered settings file and picture when it
// does not exist yet or holds nothing; a folder that holds anything is left
// as it is. False with the reason in *error on failure, leaving no
// half-filled folder behind.
bool ensure(const QString& folder, QString* error = nullptr);

} // namespace saverfolder
