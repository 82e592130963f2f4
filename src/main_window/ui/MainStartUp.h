#pragma once

#include <QString>
#include <optional>

class MainWindow;
namespace db { class DbError; }

// The main program's start-up, run once as the main window loads: one
// running copy, the data base and its upgrade, the switches, the tray
// program, then the first-run set-up or the start page and the reminders.
class MainStartUp {
public:
    enum class Outcome { Started, FirstRun, SecondCopy, FolderNotWritable, Failed };

    explicit MainStartUp(MainWindow& mainWindow) : main_(mainWindow) {}
    Outcome run();

    // A data base file that is missing or cannot be read, and any other
    // failure of the start-up.
    static const char* const FailureText;
    // %1 is the data base file. The program runs on after this warning.
    static const char* const ReadOnlyText;
    // %1 is the data base file; an old data base that cannot be upgraded.
    static const char* const ReadOnlyUpgradeText;
    // %1 is the farm folder that did not exist, %2 why it could not be made.
    static const char* const FolderNotMadeText;
    // %1 is the data base file, on a disk that is full or failing.
    static const char* const DiskFullText;
    static const char* const DiskErrorText;

private:
    Outcome steps();
    // How the start-up ends when this copy may not run; nothing when it may.
    std::optional<Outcome> makeFarmFolder();
    std::optional<Outcome> takeSingleCopyLock();
    void openDatabase();
    void startTray();
    void showFailure();
    void showFailure(const db::DbError& error);
    QString withDatabasePath(const char* text) const;

    MainWindow& main_;
};
