#pragma once

#include "screen_saver/CommandLine.h"
#include "screen_saver/PictureShow.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleCopyLock.h"

#include <QObject>
#include <QString>
#include <memory>

class SettingsWindow;
class ShowWindow;
namespace dialogs { class DialogService; }

// The screen saver program: started as its command line says, one copy at
// a time, with its settings in its own folder.
class SaverProgram : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Running, Ended, Failed };

    SaverProgram(dialogs::DialogService& dialogs, QString folder, PictureShow::Random random = clockSeededRandom(),
                 QObject* parent = nullptr);
    ~SaverProgram() override;

    Outcome start(const commandline::Start& how);
    // How its folder is made; a test shortens the wait for another start's
    // fill.
    void setFolderOptions(programfolder::Options options) { folderOptions_ = std::move(options); }

    // The window that runs, or null.
    SettingsWindow* settingsWindow() const { return settings_.get(); }
    ShowWindow* showWindow() const { return show_.get(); }

signals:
    // The window closed: the program is to end.
    void ended();

private:
    // Why the folder cannot be used, in words for the user.
    QString failureText(const programfolder::Made& made) const;
    // Tells why the program cannot start; false where it runs on all the
    // same (under a host).
    bool refuse(const commandline::Start& how, const QString& why);
    void openSettings();
    void runShow(const commandline::Start& how);
    bool drawInto(quint64 hostWindow);

    dialogs::DialogService& dialogs_;
    QString folder_;
    PictureShow::Random random_;
    SingleCopyLock lock_;
    programfolder::Options folderOptions_;
    std::unique_ptr<SettingsWindow> settings_;
    std::unique_ptr<ShowWindow> show_;
};
