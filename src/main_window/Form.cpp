#include "main_window/Form.h"

#include "main_window/WindowRegistry.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTimer>

Form::Form(WindowRegistry& windows, const QString& className, const QString& caption)
    : windows_(windows)
{
    setObjectName(className);
    setWindowTitle(caption);
}

Services& Form::services() const
{
    return windows_.services();
}

void Form::unloadSelf()
{
    windows_.unload(className());
}

void Form::closeEvent(QCloseEvent* event)
{
    if (unloaded_) {
        event->accept();
        return;
    }
    if (!queryUnload()) {
        event->ignore();
        return;
    }
    unloaded_ = true;
    unload();
    event->accept();
    emit unloaded(className());
}

void Form::changeEvent(QEvent* event)
{
    // Windows of their own (not in the main window) activate here; child
    // windows through the main window's area.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        activate();
    QWidget::changeEvent(event);
}

void Form::useCloseOnlyFrame()
{
    setFrameHints(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint);
}

void Form::centreAcross(int top)
{
    // Windows place themselves as they load, before their frame has its
    // size: the move waits until the window is shown.
    QTimer::singleShot(0, this, [this, top] {
        QWidget* frame = parentWidget() ? static_cast<QWidget*>(parentWidget()) : this;
        QWidget* area = frame->parentWidget();
        if (area)
            frame->move(qMax(0, (area->width() - frame->width()) / 2), top);
    });
}
