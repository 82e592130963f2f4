#pragma once

#include "platform/DialogService.h"

#include <QString>

// The folder a file dialog was last accepted in, kept between runs in a
// small file of the program's folder, so that the next run's dialogs start
// there (Qt's own memory of it is switched off: Qt keeps it under a lock it
// waits on for ever). It is a file the program keeps: read only where it is
// the user's own file, and replaced whole.
class FileDialogFolder {
public:
    inline static const QString FileName = QStringLiteral("FileDialogFolder.txt");

    explicit FileDialogFolder(const QString& programFolder);

    // The folder kept; empty where none is, or where what stands at the
    // file's name is not the user's own file.
    QString folder() const;

    // The choice, to start in the folder kept where it names no folder of
    // its own.
    dialogs::FileChoice startingIn(dialogs::FileChoice choice) const;

    // Keeps the folder of the file chosen. A failure is left unsaid: the
    // next run's dialogs only start where Qt starts them.
    void keep(const QString& chosenFile) const;

private:
    QString path_;
};
