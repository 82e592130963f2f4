#pragma once

class MainWindow;

// The main program's start-up, run once as the main window loads: the
// data base and its upgrade, the switches, one running copy, the tray
// program, then the first-run set-up or the start page and the reminders.
class MainStartUp {
public:
    enum class Outcome { Started, FirstRun, SecondCopy, Failed };

    explicit MainStartUp(MainWindow& mainWindow) : main_(mainWindow) {}
    Outcome run();

    static const char* const FailureText;

private:
    Outcome steps();
    void startTray();
    void showFailure();

    MainWindow& main_;
};
