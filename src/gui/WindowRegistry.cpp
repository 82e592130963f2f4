#include "gui/WindowRegistry.h"

#include "common/Services.h"
#include "gui/ErrorBoundary.h"
#include "gui/Form.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>

WindowRegistry::WindowRegistry(QMdiArea& area, Services& services)
    : area_(area), services_(services)
{
    connect(&area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* window) {
        if (window)
            if (auto* form = qobject_cast<Form*>(window->widget()))
                form->guard(form->windowTitle(), [form] { form->activate(); });
    });
}

void WindowRegistry::add(WindowKey key, Factory factory, Placement placement)
{
    factories_.insert(key, {std::move(factory), placement});
}

Form* WindowRegistry::find(WindowKey key) const
{
    return open_.value(key).data();
}

Form* WindowRegistry::load(WindowKey key)
{
    if (Form* existing = find(key))
        return existing;
    const auto entry = factories_.constFind(key);
    if (entry == factories_.constEnd())
        throw std::logic_error("No window is registered as " + windowName(key).toStdString() + ".");

    Form* form = entry->factory(*this);
    open_.insert(key, form);
    connect(form, &Form::unloaded, this, &WindowRegistry::forget);
    place(form, entry->placement);
    // A window whose load fails is still shown, with what it could read.
    form->guard(QStringLiteral("Opening %1").arg(form->windowTitle()), [form] { form->load(); });
    return form;
}

void WindowRegistry::place(Form* form, Placement placement)
{
    if (placement == Placement::Child) {
        QMdiSubWindow* frame = area_.addSubWindow(form);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        if (form->frameHints())
            frame->setWindowFlags(Qt::SubWindow | form->frameHints());
        frame->setWindowIcon(area_.window()->windowIcon());
        frame->hide();
    } else {
        form->setParent(area_.window(), Qt::Window);
        form->setAttribute(Qt::WA_DeleteOnClose);
    }
}

Form* WindowRegistry::show(WindowKey key)
{
    Form* form = load(key);
    QWidget* frame = frameOf(form);
    const bool firstShow = !frame->isVisible();
    // A window that asked for no size of its own is as large as what it holds.
    const QSize wanted = form->testAttribute(Qt::WA_Resized) ? form->size() : form->sizeHint();
    frame->show();
    form->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
        // The frame takes the size the window asked for, plus its title bar and border.
        if (firstShow) {
            // The area shows a new window maximised while the active one
            // is; a window without a maximise button keeps its own size.
            if (form->frameHints() && !(form->frameHints() & Qt::WindowMaximizeButtonHint) && sub->isMaximized())
                sub->showNormal();
            sub->resize(sub->size() - form->size() + wanted.expandedTo(form->minimumSizeHint()));
            centreOverOpener(*form, *sub);
        }
        keepInside(*sub);
        area_.setActiveSubWindow(sub);
    }
    else
        form->activateWindow();
    frame->raise();
    return form;
}

void WindowRegistry::centreOverOpener(const Form& dialog, QWidget& frame) const
{
    // A dialog opens over the window it serves; windows that place
    // themselves do so once shown, after this.
    Form* opener = dialog.opener() ? find(*dialog.opener()) : nullptr;
    if (!opener)
        return;
    const QWidget* openerFrame = frameOf(opener);
    if (openerFrame->parentWidget() != frame.parentWidget())
        return;
    frame.move(openerFrame->geometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

bool WindowRegistry::unload(WindowKey key)
{
    Form* form = find(key);
    if (!form)
        return true;
    if (!frameOf(form)->close())
        return false;
    forget(key);
    return true;
}

bool WindowRegistry::unloadAll()
{
    const QList<WindowKey> keys = open_.keys();
    bool all = true;
    for (WindowKey key : keys)
        all = unload(key) && all;
    return all;
}

Form* WindowRegistry::showAsDialog(WindowKey key, WindowKey opener)
{
    attachOpener(*load(key), opener);
    return show(key);
}

void WindowRegistry::attachOpener(Form& dialog, WindowKey opener)
{
    if (Form* openerWindow = find(opener))
        openerWindow->setEnabled(false);
    dialog.setOpener(opener);
}

void WindowRegistry::enable(WindowKey key)
{
    show(key)->setEnabled(true);
}

void WindowRegistry::keepInside(QWidget& frame)
{
    const QWidget* area = frame.parentWidget();
    if (!area || frame.isWindow())
        return;
    const QSize room = area->size();
    if (frame.width() > room.width() || frame.height() > room.height())
        frame.resize(frame.size().boundedTo(room));
    const int x = qBound(0, frame.x(), qMax(0, room.width() - frame.width()));
    const int y = qBound(0, frame.y(), qMax(0, room.height() - frame.height()));
    frame.move(x, y);
}

void WindowRegistry::announceDataChanged()
{
    for (Form* form : open_)
        if (form)
            form->dataChanged();
}

QStringList WindowRegistry::loadedNames() const
{
    QStringList names;
    for (auto it = open_.cbegin(); it != open_.cend(); ++it)
        if (it.value())
            names << windowName(it.key());
    return names;
}

void WindowRegistry::forget(WindowKey key)
{
    const QPointer<Form> form = open_.take(key);
    if (!form)
        return;
    const std::optional<WindowKey> opener = form->opener();
    if (!opener)
        return;
    if (Form* openerWindow = find(*opener))
        openerWindow->guard(openerWindow->windowTitle(), [&] { openerWindow->dialogClosed(*form); });
    enable(*opener);
}

QWidget* WindowRegistry::frameOf(Form* form) const
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return sub;
    return form;
}
