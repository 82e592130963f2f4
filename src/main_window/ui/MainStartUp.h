#pragma once

#include <QString>
#include <optional>

class MainWindow;
namespace db { class DbError; }
namespace programfolder { struct Made; }

// The main program's start-up, run once as the main window loads: one
// running copy, the data base and its upgrade, the switches, the tray
// program, then the first-run set-up or the start page and the reminders.
class MainStartUp {
public:
    // NotOpened: the farm could not be opened (its folder, its lock, its
    // data base or the upgrade), or another copy holds it and did not come
    // forward. Failed: a later step failed (the tray program, the login
    // entry, the reminders) on a farm that opened; the window stays.
    enum class Outcome { Started, FirstRun, SecondCopy, NotOpened, Failed };

    explicit MainStartUp(MainWindow& mainWindow) : main_(mainWindow) {}
    Outcome run();

    // The status the program ends with at once after that start-up, or
    // nothing when it runs on.
    static std::optional<int> endingStatus(Outcome outcome);

    // A data base file that is missing, a missing SQLite or driver, and
    // any other failure of the start-up.
    static const char* const FailureText;
    // %1 is appfolder::databaseNotOpenedText: a data base file that is there
    // and cannot be opened.
    static const char* const NotOpenedText;
    // %1 is the data base file. The program runs on after this warning.
    static const char* const ReadOnlyText;
    // %1 is the data base file; an old data base that cannot be upgraded.
    static const char* const ReadOnlyUpgradeText;
    // %1 is the farm folder another start was still making as the wait for
    // it ended.
    static const char* const FolderBeingMadeText;
    // %1 is the data base file, on a disk that is full or failing.
    static const char* const DiskFullText;
    static const char* const DiskErrorText;
    // %1 is the data base file: not a data base, a broken one, or another
    // program's.
    static const char* const DamagedText;
    // %1 is what became of the farm data base ("The disk is full"). The
    // program runs on after it.
    static const char* const RemindersNotShownText;
    // Another copy holds the farm, listens, and gave no answer (it hangs).
    // %1 is the farm folder, %2 the copy's process number, %3 this computer.
    static const char* const CopyNotAnsweringText;
    // The same, where the copy's lock file names no process: %1 is the farm
    // folder.
    static const char* const CopyUnnamedText;
    // Another copy holds the farm and cannot be reached, said at once: the
    // folder of channels cannot be used. %1 is the farm folder, %2 the copy's
    // process (" (process 4242)", or nothing where its lock file names
    // none), %3 why (RunningCopy::ask).
    static const char* const CopyUnreachableText;
    // The same, where nothing listened on its channel for the whole wait.
    static const char* const CopyNotListeningText;
    // Another user's copy holds the farm: %1 is that user, with the copy's
    // process where it is known ("ann (process 4242)"), %2 the farm folder.
    static const char* const AnotherUsersCopyText;

private:
    Outcome steps();
    // Claims the farm folder for this copy, or brings forward the copy that
    // holds it: how the start-up ends when this copy may not run, nothing
    // when it may.
    std::optional<Outcome> claimFarm();
    // What stands where the start writes a file by its name (the data
    // base's journal), in words for the user; empty where nothing does.
    QString fileInTheWay() const;
    Outcome refuse(const QString& text);
    QString folderFailureText(const programfolder::Made& made) const;
    QString unansweredCopyText() const;
    // `text` (CopyUnreachableText, CopyNotListeningText) for the copy that
    // holds the farm, with `why`.
    QString unreachableCopyText(const char* text, const QString& why) const;
    void openDatabase();
    // Opens the farm and brings it up to date; true when a new catalogue
    // was seeded, here or as the farm was made.
    bool openFarm();
    void startTray();
    void addLoginEntry();
    void showFailure();
    void showFailure(const db::DbError& error);
    // A failure once the farm opened and its first window showed: of the
    // reminders, the one step that reads the farm from then on.
    void showLaterFailure(const db::DbError& error);
    QString withDatabasePath(const char* text) const;

    MainWindow& main_;
    // The farm folder made by this start, with its catalogue seeded.
    bool seededAsMade_ = false;
    // Past the farm's opening: a failure from here on leaves the window open.
    bool opened_ = false;
};
