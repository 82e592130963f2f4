#include "gui/WindowRegistry.h"

#include "common/Services.h"
#include "gui/ErrorBoundary.h"
#include "gui/Form.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <stdexcept>

namespace {

// How wide a child window's frame is when its title bar shows the whole
// title beside its buttons.
int wholeTitleWidth(const QMdiSubWindow& frame)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(&frame);
    bar.titleBarFlags = frame.windowFlags();
    bar.titleBarState = int(frame.windowState());
    bar.text = frame.windowTitle();
    bar.rect = QRect(0, 0, frame.width(), frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &frame));
    const QRect label = frame.style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, &frame);
    // Title bars may draw their text bold.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int margin = 2 * frame.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &frame);
    return QFontMetrics(font).horizontalAdvance(frame.windowTitle()) + frame.width() - label.width() + margin;
}

// The size a window opens at: the size it asked for, but no smaller than its
// controls need, nor than the lines of its wrapping labels take at that width.
QSize openingSize(const Form& form, const QSize& wanted)
{
    QSize size = wanted.expandedTo(form.minimumSizeHint());
    if (form.hasHeightForWidth())
        size.setHeight(qMax(size.height(), form.heightForWidth(size.width())));
    return size;
}

} // namespace

WindowRegistry::WindowRegistry(QMdiArea& area, Services& services)
    : area_(area), services_(services)
{
    // Windows are kept in view as the main window shrinks; one that cannot
    // shrink so far is reached by scrolling.
    area_.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_.installEventFilter(this);
    // When the window in front closes, or one that never came forward (its
    // opening failed) goes, the area brings forward the window the user was
    // in before it, not the one made first (the start page).
    area_.setActivationOrder(QMdiArea::ActivationHistoryOrder);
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
    // A window whose load fails is still shown, with what it could read,
    // unless it is of no use without it.
    if (!form->guard(QStringLiteral("Opening %1").arg(form->windowTitle()), [form] { form->load(); })
        && form->opensOnlyWhenLoaded()) {
        open_.remove(key);
        form->discard();
        return nullptr;
    }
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
    if (!form)
        return nullptr;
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
            sub->resize(sub->size() - form->size() + openingSize(*form, wanted));
            if (sub->width() < wholeTitleWidth(*sub))
                sub->resize(wholeTitleWidth(*sub), sub->height());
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
    const QScopedValueRollback<bool> closing(closingAll_, true);
    bool all = true;
    for (WindowKey key : keys)
        all = unload(key) && all;
    return all;
}

Form* WindowRegistry::showAsDialog(WindowKey key, WindowKey opener)
{
    Form* dialog = load(key);
    if (!dialog)
        return nullptr;
    attachOpener(*dialog, opener);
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
    // Enabled before it comes forward, so that it takes the keys: a window
    // that closes after a message does so while the box still holds the
    // activation, and the window system hands the main window back later to
    // the control that last had the keys there. Left without one, the main
    // window gives them to its first control, on the start page.
    Form* form = closingAll_ ? find(key) : load(key);
    if (!form)
        return;
    form->setEnabled(true);
    show(key);
}

void WindowRegistry::keepInside(QWidget& frame)
{
    const QWidget* area = frame.parentWidget();
    if (!area || frame.isWindow())
        return;
    // A frame is not shrunk below what its window needs to show its controls.
    const QSize smallest = frame.minimumSize().expandedTo(frame.minimumSizeHint());
    const QRect placed = placeInside(frame.geometry(), area->size(), smallest);
    if (placed != frame.geometry())
        frame.setGeometry(placed);
}

QRect WindowRegistry::placeInside(const QRect& frame, const QSize& room, const QSize& smallest)
{
    const QSize size = frame.size().boundedTo(room).expandedTo(smallest);
    const int x = qBound(0, frame.x(), qMax(0, room.width() - size.width()));
    const int y = qBound(0, frame.y(), qMax(0, room.height() - size.height()));
    return {QPoint(x, y), size};
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event)
{
    // Only the main window shrinking moves windows: a window the user made
    // larger than the area stays so, and the area scrolls to it.
    if (watched == &area_ && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() < resize->oldSize().width() || resize->size().height() < resize->oldSize().height())
            // Once the area has laid out its new size.
            QTimer::singleShot(0, this, &WindowRegistry::keepWindowsInside);
    }
    return QObject::eventFilter(watched, event);
}

void WindowRegistry::keepWindowsInside()
{
    for (QMdiSubWindow* frame : area_.subWindowList())
        if (frame->isVisible() && !frame->isMaximized() && !frame->isMinimized())
            keepInside(*frame);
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
