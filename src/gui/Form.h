#pragma once

#include "common/AppState.h"
#include "gui/ErrorBoundary.h"
#include "gui/WindowKeys.h"

#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QAction;
class WindowRegistry;
struct Services;

// A window of the main program. The registry creates it on first use and
// calls load() once before it is first shown; activate() runs each time it
// becomes the active window; as it closes, queryUnload() may keep it open,
// saveOnClosing() stores what it keeps, and unload() cleans up. Each of
// these, and every handler connected through onClicked() / onTriggered() /
// guard(), runs inside the error boundary.
// A window can always be closed: a failure while closing, thrown or told by
// the window itself, keeps it open once, for another try; the next one
// closes it after saying so, unless something was stored in between. One no
// try gets past (a farm data base gone, damaged or that can only be read)
// closes it at once. A window that a failure closed stores nothing after.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(WindowRegistry& windows, WindowKey key, const QString& caption);

    WindowKey key() const { return key_; }
    WindowRegistry& windows() const { return windows_; }
    Services& services() const;
    AppState& state() const;

    virtual void load() {}
    virtual void activate() {}
    virtual bool queryUnload() { return true; }
    // Stores what the window keeps when it closes, once queryUnload() let
    // it close; skipped when a failure closed the window before it.
    virtual void saveOnClosing() {}
    // The clean-up that runs however the window closes: the window it
    // served enabled again, shared flags.
    virtual void unload() {}
    // A dialog this window opened with showAsDialog() has unloaded: the
    // window takes what the dialog made through the dialog's own typed
    // accessors, stores and shows it. The one way a window learns that
    // another closed; it runs inside this window's boundary, before the
    // window is enabled again.
    virtual void dialogClosed(Form& dialog) { Q_UNUSED(dialog); }
    // Another window changed the owners, horses or shares this window lists
    // (WindowRegistry::announceDataChanged). The window notes it and reads
    // them again when it next comes forward.
    virtual void dataChanged() {}

    // Closes this window as its own Close button does.
    void unloadSelf();

    // Stores what the cells of the window's grids are being typed with, as
    // leaving them does; false when a grid keeps a text it refused (or could
    // not write), open for the user to correct. Nothing that reads the grids
    // again goes ahead then. Closing the window settles them too; a write
    // the data base refuses then is a failure of the closing.
    bool settleGridEdits();

    // Runs the action inside the error boundary; false when it failed.
    bool guard(const QString& what, const std::function<void()>& action);

    // Connects a button or menu item of this window, or of a panel on it, to
    // a handler that runs inside the boundary, named by the control's caption.
    void onClicked(QAbstractButton* button, std::function<void()> handler);
    void onTriggered(QAction* action, std::function<void()> handler);

    // Title-bar buttons of the window's frame in the main window; empty for
    // the usual minimise, maximise and close.
    Qt::WindowFlags frameHints() const { return frameHints_; }

    // Whether the window is of no use without what its load reads: when its
    // load fails, the registry shows the failure and does not open it.
    bool opensOnlyWhenLoaded() const { return opensOnlyWhenLoaded_; }
    // Closes a window whose load failed, unseen and without its unload
    // steps: it holds nothing to keep.
    void discard();

    // The window a dialog re-enables when it unloads.
    void setOpener(std::optional<WindowKey> opener) { opener_ = opener; }
    std::optional<WindowKey> opener() const { return opener_; }

signals:
    void unloaded(WindowKey key);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    void setFrameHints(Qt::WindowFlags hints) { frameHints_ = hints; }
    // A fixed frame with only a close button.
    void useCloseOnlyFrame();
    // The window is not opened when its load fails (opensOnlyWhenLoaded()).
    void openOnlyWhenLoaded() { opensOnlyWhenLoaded_ = true; }

    // Places the window centred across the main window at the given height,
    // once it is shown.
    void centreAcross(int top);

private:
    // The steps of closing, each named `what`; false when the window stays
    // open.
    bool runClosingSteps(const QString& what);
    // Runs a step of closing inside the boundary's closing rules.
    errorboundary::Closing closingStep(const QString& what, const std::function<void()>& step);

    WindowRegistry& windows_;
    WindowKey key_;
    std::optional<WindowKey> opener_;
    Qt::WindowFlags frameHints_;
    bool unloaded_ = false;
    errorboundary::ClosingTries closingTries_;
    bool opensOnlyWhenLoaded_ = false;
};
