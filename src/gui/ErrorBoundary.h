#pragma once

#include <QString>
#include <functional>

namespace db {
class DbError;
}
namespace dialogs {
class DialogService;
}

// The one place where a failure inside a window's action becomes a message.
// Whatever an action throws (a data base error, a broken file, a bug) is
// shown as a plain message naming what could not be done, with the reason
// behind the box's details button; the window stays as it was, with what the
// user typed, and the program goes on.
namespace errorboundary {

// Runs the action; false when it failed and the failure was shown.
bool run(dialogs::DialogService& dialogs, const QString& what, const std::function<void()>& action);

// A data base failure that a handler answers itself: the busy or read-only
// message when that was the cause, else the handler's text; the data base's
// own words go behind the details button.
void report(dialogs::DialogService& dialogs, const QString& text, const db::DbError& error);

// The message for a failure of `what` (a button's caption, "Opening Owner
// Information", ...).
QString messageFor(const QString& what);

// The message when another program holds the data base too long.
extern const QString BusyText;
// The message when the data base can only be read.
extern const QString ReadOnlyText;

// The last resort for a failure that leaves an event handler outside any
// window's boundary: the application reports it through these dialogs.
void setFallbackDialogs(dialogs::DialogService* dialogs);
void reportUnhandled(const char* reason);

} // namespace errorboundary
