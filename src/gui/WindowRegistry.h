#pragma once

#include "gui/WindowKeys.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

class Form;
class QMdiArea;
class QMdiSubWindow;
class QWidget;
struct Services;

// The main program's windows: one instance each, created on first use by
// its key. Child windows live in the main window's area; a window of its own
// (the journal) stands beside it. Asking for a window no one registered
// throws std::logic_error, in every build.
class WindowRegistry : public QObject {
    Q_OBJECT
public:
    enum class Placement { Child, OwnWindow };
    using Factory = std::function<Form*(WindowRegistry&)>;

    WindowRegistry(QMdiArea& area, Services& services);

    Services& services() const { return services_; }

    void add(WindowKey key, Factory factory, Placement placement = Placement::Child);
    // A window class names its key as W::Key.
    template <class W>
    void add(Placement placement = Placement::Child)
    {
        add(W::Key, [](WindowRegistry& r) { return new W(r); }, placement);
    }
    bool knows(WindowKey key) const { return factories_.contains(key); }

    // The open window, or nullptr.
    Form* find(WindowKey key) const;
    template <class W>
    W* find() const { return qobject_cast<W*>(find(W::Key)); }
    bool isLoaded(WindowKey key) const { return find(key) != nullptr; }
    // The open window, created and loaded (not shown) when it was not open;
    // nullptr when its load failed and it opens only when loaded.
    Form* load(WindowKey key);
    // Loads the window when needed, shows it non-modally and activates it;
    // nullptr when it could not be loaded (load()).
    Form* show(WindowKey key);
    template <class W>
    W* show() { return qobject_cast<W*>(show(W::Key)); }
    // Closes the window; false when it refused to close.
    bool unload(WindowKey key);
    // Closes every window; false when one refused. A window closed on the
    // way is not opened again by a dialog of its that closes after it.
    bool unloadAll();

    // Shows a window that serves another as a dialog: the opener is disabled
    // and enabled again when the dialog unloads.
    Form* showAsDialog(WindowKey key, WindowKey opener);
    // Disables the opener and has the dialog enable it when it unloads.
    void attachOpener(Form& dialog, WindowKey opener);
    // Enables a window and brings it to the front, opening it again when it
    // was closed meanwhile (not while every window is being closed).
    void enable(WindowKey key);

    // Moves and, where it must, shrinks a child window's frame so that it
    // lies wholly inside the main window's area.
    static void keepInside(QWidget& frame);
    // Where a frame goes to lie inside an area of the given size: moved in,
    // and shrunk where it is larger, but not below its smallest size (the
    // area then scrolls to the rest).
    static QRect placeInside(const QRect& frame, const QSize& room, const QSize& smallest);

    // Tells every open window that the owners, horses or shares changed, so
    // that each shows them again as it next comes forward.
    void announceDataChanged();

    // The object names of the open windows.
    QStringList loadedNames() const;

protected:
    // The area shrank: its windows come back into view.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        Factory factory;
        Placement placement;
    };
    void keepWindowsInside();
    void forget(WindowKey key);
    void place(Form* form, Placement placement);
    QWidget* frameOf(Form* form) const;
    void centreOverOpener(const Form& dialog, QWidget& frame) const;

    QMdiArea& area_;
    Services& services_;
    QHash<WindowKey, Entry> factories_;
    QHash<WindowKey, QPointer<Form>> open_;
    bool closingAll_ = false;
};
