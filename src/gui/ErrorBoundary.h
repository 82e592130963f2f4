#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace db {
class DbError;
}
namespace dialogs {
class DialogService;
}

// The one place where a failure inside a window's action becomes a message.
// Whatever an action throws (a data base error, a broken file, a bug) is
// shown as a plain message naming what could not be done, with the reason
// behind the box's details button (a stored amount that reads as none is
// named in the message itself); the window stays as it was, with what the
// user typed, and the program goes on. The message tells the truth about the
// data base: when the action stored rows before it failed (outside a
// transaction, or in one that was committed), it says so and names where to
// look, so that the user does not do it again and store it twice.
namespace errorboundary {

// Runs the action; false when it failed and the failure was shown. `where`
// names the window whose records the action changes. Run inside another
// action of the same event loop (the close of a window by its own button,
// the opening of a window by a menu item), it is a step of that action, the
// one the user took: its failure is named by that action and tells what
// that action stored, and a message the action already showed is not shown
// again. Run in the event loop of a modal box or dialog, it is an action of
// its own.
bool run(dialogs::DialogService& dialogs, const QString& what, const std::function<void()>& action,
         const QString& where = {});

// How a step of closing a window ended.
enum class Closing { Done, KeptOpen, Closed };

// A window's failed tries at closing. A failure that may pass keeps the
// window open once; the next one closes it, unless something was stored in
// between (a save that worked, in this window or another): the farm took
// writes again, so that failure is a new one and keeps it open once more.
class ClosingTries {
public:
    bool mayKeepOpen() const;
    void note(Closing ended);

private:
    // What the farm had stored when a failure last kept the window open.
    std::optional<qint64> keptOpenAt_;
};

// Runs a step of closing the window `where` that keeps what it holds (asks,
// stores). A failure, thrown or reported by the step itself (report()), is
// shown once. The window is kept open, as it was, for another try only when
// its `tries` allow it and the failure may pass (another program's hold, a
// disk without room, a refused row); otherwise the message says that it was
// closed and that what it held that was not saved is lost.
Closing runClosing(dialogs::DialogService& dialogs, const QString& what, const std::function<void()>& action,
                   const QString& where, ClosingTries& tries);

// Runs the clean-up of a window that closes whatever it meets (the window it
// served enabled again, shared flags), once what it keeps was stored: a
// failure is shown once, saying that the window was closed, and claims
// nothing lost.
void runCleanUp(dialogs::DialogService& dialogs, const QString& what, const std::function<void()>& action,
                const QString& where);

// Runs a step after a failure that was already shown: its own failure is
// only logged.
void runQuietly(const QString& what, const std::function<void()>& action);

// The name a control's caption gives its action in a message: without the
// & that marks a mnemonic (&& is one &), without blanks around it.
QString actionName(const QString& caption);

// A data base failure that a handler answers itself: the busy message, or
// the words for the failure's kind (a data base that can only be read, is
// gone or damaged, a full or failing disk, ...) around the handler's text,
// else the handler's text; the data base's own words (and the statement
// refused) go behind the details button. The box has the program's title
// unless `title` names another. Met in a step of closing a window, the
// failure is not shown here: it fails that step, which says so once.
void report(dialogs::DialogService& dialogs, const QString& text, const db::DbError& error, const QString& title = {});

// What became of the data base, in a message's first words ("The farm data
// base ... can only be read"), for a failure of a kind of its own.
QString stateOf(const db::DbError& error);

// The data base's own words about the failure, for a box's details.
QString reasonOf(const db::DbError& error);

// The message for a failure of `what` (a button's caption, "Opening Owner
// Information", ...) that stored nothing.
QString messageFor(const QString& what);
// The message for `what` refused by the data base with `error`, nothing of
// it stored: for a failure of a kind of its own, what became of the data
// base (its file named), that nothing was saved, and what to do.
QString messageFor(const QString& what, const db::DbError& error);
// The message for a failure of `what` after part of it was stored.
QString partlyStoredMessageFor(const QString& what, const QString& where);

// The message when another program holds the data base too long.
extern const QString BusyText;

// Damage SQLite met in the farm's file that no message has told yet (a read
// that ends its rows early at a damaged page says nothing itself), as the
// failure to tell; taken once. Every boundary takes it as its action ends.
std::optional<db::DbError> untoldDamage();
// Called after each event the program handles: damage met outside any
// action (a grid reading rows as it scrolls) is told once the event loop is
// back. Events of other threads leave it to the windows' thread.
void tellDamageBetweenActions();

// The last resort for a failure that leaves an event handler outside any
// window's boundary: the application reports it through these dialogs.
void setFallbackDialogs(dialogs::DialogService* dialogs);
void reportUnhandled(const char* reason);

} // namespace errorboundary
