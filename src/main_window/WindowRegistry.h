#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class Form;
class QMdiArea;
class QMdiSubWindow;
class QWidget;
struct Services;

// The main program's windows: one instance each, created on first use by
// its class name. Child windows live in the main window's area; a window of
// its own (the journal) stands beside it.
class WindowRegistry : public QObject {
    Q_OBJECT
public:
    enum class Placement { Child, OwnWindow };
    using Factory = std::function<Form*(WindowRegistry&)>;

    WindowRegistry(QMdiArea& area, Services& services);

    Services& services() const { return services_; }

    void add(const QString& className, Factory factory, Placement placement = Placement::Child);
    template <class W>
    void add(Placement placement = Placement::Child)
    {
        add(QString::fromLatin1(W::staticMetaObject.className()),
            [](WindowRegistry& r) { return new W(r); }, placement);
    }
    bool knows(const QString& className) const { return factories_.contains(className); }

    // The open window, or nullptr.
    Form* find(const QString& className) const;
    bool isLoaded(const QString& className) const { return find(className) != nullptr; }
    // The open window, created and loaded (not shown) when it was not open.
    Form* load(const QString& className);
    // Loads the window when needed, shows it non-modally and activates it.
    Form* show(const QString& className);
    template <class W>
    W* show() { return qobject_cast<W*>(show(QString::fromLatin1(W::staticMetaObject.className()))); }
    // Closes the window; false when it refused to close.
    bool unload(const QString& className);
    // Closes every window; false when one refused.
    bool unloadAll();

    // Shows a window that serves another as a dialog: the opener is disabled
    // and enabled again when the dialog unloads.
    Form* showAsDialog(const QString& className, const QString& openerName);
    // Disables the opener and has the dialog enable it when it unloads.
    void attachOpener(Form& dialog, const QString& openerName);
    // Enables a window, opening it again when it was closed meanwhile.
    void enable(const QString& className);

    QStringList loadedNames() const;

signals:
    void windowLoaded(const QString& className);
    void windowUnloaded(const QString& className);

private:
    struct Entry {
        Factory factory;
        Placement placement;
    };
    void forget(const QString& className);
    QWidget* frameOf(Form* form) const;

    QMdiArea& area_;
    Services& services_;
    QHash<QString, Entry> factories_;
    QHash<QString, QPointer<Form>> open_;
};
