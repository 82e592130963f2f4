#pragma once

#include "platform/DialogService.h"
#include "platform/FileDialogFolder.h"

#include <optional>

namespace dialogs {

// What a box that no one can see (on the offscreen platform) writes to the
// error output: its title and text, then its details, each line ending as a
// terminal's do, whether the box broke it with "\r\n" or a bare "\r".
QString unseenText(const QString& title, const QString& text, const QString& details = {});

// A box's text, broken with "\r\n" or a bare "\r", with its lines ending as
// a terminal's do.
QString terminalText(QString text);

} // namespace dialogs

// The dialog service on screen: Qt's message, input and file dialogs.
class QtDialogService : public dialogs::DialogService {
public:
    // Whether a failure's box is also written to the error output while it
    // shows, for a program that starts at login, with no one there yet to
    // read it. A box no one can see is written there in any case, once.
    enum class Failures { Shown, AlsoPrinted };
    explicit QtDialogService(Failures failures = Failures::Shown) : failures_(failures) {}
    // File dialogs that start where one was last accepted, as kept in the
    // program's folder.
    explicit QtDialogService(const QString& programFolder) : failures_(Failures::Shown), lastFolder_(programFolder) {}

    QString openFile(const dialogs::FileChoice& choice) override;
    QString saveFile(const dialogs::FileChoice& choice) override;

protected:
    dialogs::Answer showMessage(const dialogs::Message& message) override;
    QString showInput(const dialogs::Input& input) override;

private:
    dialogs::FileChoice startingIn(const dialogs::FileChoice& choice) const;
    void keepFolderOf(const QString& chosen) const;

    Failures failures_;
    std::optional<FileDialogFolder> lastFolder_;
};
