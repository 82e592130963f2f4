#pragma once

#include "main_window/DatabaseBackup.h"

#include "gui/WindowKeys.h"

#include <QString>

class MainWindow;
namespace dialogs {
class DialogService;
}

// What the main window's menu items and toolbar buttons do.
class MainActions {
public:
    enum class EditKey { Copy, Cut, Paste, Undo };

    explicit MainActions(MainWindow& mainWindow);

    // Where the menus report a failed action.
    dialogs::DialogService& dialogs() const;

    // Shows the single instance of a window and brings it to the front.
    void showWindow(WindowKey key);
    // Opens the lookup-list editor on the list of a toolbar key, unless one is open.
    void lookupList(const QString& key);
    // Sends the key stroke to the control that has the focus in the active window.
    void editKey(EditKey key);
    void maximise();
    void minimise();
    // Closes every window, so each stores what it keeps, and ends the program.
    void exitProgram();
    void openDocument(const QString& item);
    void openWebLink(int position);
    void changeLink();
    void configureScreenSaver();
    void setScreenSaver();
    void onlineHelp();
    void help();
    void backup();
    // A restored data base ends the program at once: no window stores anything into it.
    void restore();

    // The toolbar's buttons by key; a key that matches none does nothing.
    void pressToolbarButton(const QString& key);

private:
    MainWindow& main_;
    DatabaseBackup backup_;
};
