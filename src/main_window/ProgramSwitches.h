#pragma once

struct Services;

// The two switches of the File menu: start the tray program at login, and
// start it with the main program. Each choice turns its switch over; the
// menu ticks are the switches' state from the time start-up set them.
struct SwitchTicks {
    bool startAtLogin = false;   // "Start Program on Startup"
    bool trayOn = false;         // "System Tray On"
};

class ProgramSwitches {
public:
    explicit ProgramSwitches(Services& services) : services_(services) {}

    // Each takes the ticks as the menu shows them and returns them as the
    // menu must show them afterwards. A switch the data base does not take
    // throws db::DbError: nothing was stored and the ticks stay as they were.
    SwitchTicks toggleStartAtLogin(SwitchTicks ticks);
    SwitchTicks toggleTray(SwitchTicks ticks);

private:
    void startTray();
    Services& services_;
};
