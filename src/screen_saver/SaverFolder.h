#pragma once

#include "platform/ProgramFolder.h"

#include <QString>

// The screen saver's own folder: its settings file, its delivered picture
// and its lock. $BRINDLEWICK_SCREENSAVER_HOME when set, else
// ~/.local/share/BrindlewickScreenSaver.
namespace saverfolder {

// The folder, as the system reads its path.
QString defaultPath();

// The picture delivered with the screen saver, built into the program.
inline const QString DeliveredPictureResource = QStringLiteral(":/pictures/first_run.png");
inline const QString DeliveredPictureName = QStringLiteral("Brindlewick.png");
inline const QString DeliveredDescription = QStringLiteral("Brindlewick");

QString deliveredPicturePath(const QString& folder);

// Makes the folder with the delivered settings file and picture when it
// does not exist yet or holds nothing, as every program's folder is made
// (programfolder::ensure, whose outcome it returns); a folder that holds
// anything else is left as it is.
programfolder::Made ensure(const QString& folder, const programfolder::Options& options = {});
// The same for a copy that holds the screen saver's `lock` there from
// before the folder is made to its end (programfolder::claim).
programfolder::Made claim(const QString& folder, SingleCopyLock& lock, const programfolder::Options& options = {});

} // namespace saverfolder
