#pragma once

#include <QStringList>
#include <optional>

// What the screen saver is started to do. The first two characters of its
// arguments decide, in either case: "/s" shows the pictures, "/p" ends at
// once, anything else opens the settings. A screen saver host of the
// XScreenSaver kind starts it with "-root" and names the window to draw in
// with XSCREENSAVER_WINDOW.
namespace commandline {

enum class Mode { Show, End, Settings, Host };

struct Start {
    Mode mode = Mode::Settings;
    quint64 hostWindow = 0;  // Host only
    bool operator==(const Start&) const = default;
};

// `arguments` without the program; `hostWindow` the value of
// XSCREENSAVER_WINDOW ("0x1e00007" or decimal), empty when not set.
Start startOf(const QStringList& arguments, const QString& hostWindow);

} // namespace commandline
