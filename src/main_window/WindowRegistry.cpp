/*
 * Keeps one instance per registered class name: factories_ maps each name to a creator and a
 * placement, and open_ holds guarded pointers to the forms now loaded. load creates and places a
 * form on first request, and show loads it and then makes it visible and active. unload, or the
 * form's unloaded signal, removes the entry through forget. A dialog opened through showAsDialog
 * disables its opener, and forget enables the opener again, showing it anew if it was closed
 * meanwhile.
 */
#include "main_window/WindowRegistry.h"

#include "main_window/Form.h"

#include <QMdiArea>
#include <QMdiSubWindow>

WindowRegistry::WindowRegistry(QMdiArea& area, Services& services)
    : area_(area), services_(services)
{
    // Each time the area activates a child, the form inside it gets activate(). A null window
    // arrives when no child is active and is ignored.
    connect(&area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* window) {
        if (window)
            if (auto* form = qobject_cast<Form*>(window->widget()))
                form->activate();
    });
}

void WindowRegistry::add(const QString& className, Factory factory, Placement placement)
{
    factories_.insert(className, {std::move(factory), placement});
}

Form* WindowRegistry::find(const QString& className) const
{
    // The QPointer turns null once the form is deleted, so a deleted form reads as not open. An
    // unknown name also gives nullptr.
    return open_.value(className).data();
}

Form* WindowRegistry::load(const QString& className)
{
    if (Form* existing = find(className))
        return existing;
    const auto entry = factories_.constFind(className);
    // An unregistered name asserts in debug builds and returns nullptr otherwise.
    Q_ASSERT_X(entry != factories_.constEnd(), "WindowRegistry::load", qPrintable(className));
    if (entry == factories_.constEnd())
        return nullptr;

    Form* form = entry->factory(*this);
    open_.insert(className, form);
    // The form is recorded before its load() runs, so a lookup of the same name during load finds
    // this instance rather than creating a second one.
    connect(form, &Form::unloaded, this, &WindowRegistry::forget);
    if (entry->placement == Placement::Child) {
        QMdiSubWindow* frame = area_.addSubWindow(form);
        // The frame deletes itself, and the form inside it, on close. The QPointer in open_ then
        // reads null.
        frame->setAttribute(Qt::WA_DeleteOnClose);
        if (form->frameHints())
            frame->setWindowFlags(Qt::SubWindow | form->frameHints());
        frame->setWindowIcon(area_.window()->windowIcon());
        // The frame is hidden here, so loading alone does not put the window on screen.
        frame->hide();
    } else {
        form->setParent(area_.window(), Qt::Window);
        form->setAttribute(Qt::WA_DeleteOnClose);
    }
    form->load();
    emit windowLoaded(className);
    return form;
}

Form* WindowRegistry::show(const QString& className)
{
    Form* form = load(className);
    if (!form)
        return nullptr;
    QWidget* frame = frameOf(form);
    // Read before showing, so only the first show sizes the frame and a size the user gives it
    // later is kept.
    const bool firstShow = !frame->isVisible();
    const QSize wanted = form->size();
    frame->show();
    form->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
        // The frame takes the size the window asked for, plus its title bar and border.
        if (firstShow)
            sub->resize(sub->size() - form->size() + wanted.expandedTo(form->minimumSizeHint()));
        area_.setActiveSubWindow(sub);
    }
    else
        form->activateWindow();
    frame->raise();
    return form;
}

bool WindowRegistry::unload(const QString& className)
{
    Form* form = find(className);
    if (!form)
        return true;
    // The form can refuse the close; it then stays registered and false goes back.
    if (!frameOf(form)->close())
        return false;
    // If forget already ran for this name, take finds nothing and this call does nothing.
    forget(className);
    return true;
}

bool WindowRegistry::unloadAll()
{
    const QStringList names = loadedNames();
    bool all = true;
    for (const QString& name : names)
        all = unload(name) && all;
    return all;
}

Form* WindowRegistry::showAsDialog(const QString& className, const QString& openerName)
{
    Form* dialog = load(className);
    if (!dialog)
        return nullptr;
    // The opener is disabled before the dialog is shown.
    attachOpener(*dialog, openerName);
    return show(className);
}

void WindowRegistry::attachOpener(Form& dialog, const QString& openerName)
{
    if (Form* opener = find(openerName))
        opener->setEnabled(false);
    dialog.setOpener(openerName);
}

void WindowRegistry::enable(const QString& className)
{
    Form* form = find(className);
    // An opener closed while its dialog was up is shown again rather than left closed.
    if (!form)
        form = show(className);
    if (form)
        form->setEnabled(true);
}

QStringList WindowRegistry::loadedNames() const
{
    QStringList names;
    for (auto it = open_.cbegin(); it != open_.cend(); ++it)
        if (it.value())
            names << it.key();
    return names;
}

void WindowRegistry::forget(const QString& className)
{
    const QPointer<Form> form = open_.take(className);
    if (!form)
        return;
    const QString opener = form->opener();
    emit windowUnloaded(className);
    // Enabling the opener comes after the signal and may reopen the opener through show.
    if (!opener.isEmpty())
        enable(opener);
}

QWidget* WindowRegistry::frameOf(Form* form) const
{
    // A child form's parent is its QMdiSubWindow frame; a form placed as its own window serves as
    // its own frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return sub;
    return form;
}
