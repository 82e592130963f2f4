#include "gui/Form.h"

#include "common/Services.h"
#include "gui/ErrorBoundary.h"
#include "gui/RecordGrid.h"
#include "gui/WindowRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

bool settleGrids(const QWidget& window, RecordGrid::WriteFailure failure)
{
    bool settled = true;
    for (RecordGrid* grid : window.findChildren<RecordGrid*>())
        settled = grid->commitPendingEdit(failure) && settled;
    return settled;
}

} // namespace

Form::Form(WindowRegistry& windows, WindowKey key, const QString& caption)
    : windows_(windows), key_(key)
{
    setObjectName(windowName(key));
    setWindowTitle(caption);
}

Services& Form::services() const
{
    return windows_.services();
}

AppState& Form::state() const
{
    return windows_.services().state;
}

void Form::unloadSelf()
{
    windows_.unload(key_);
}

bool Form::guard(const QString& what, const std::function<void()>& action)
{
    return errorboundary::run(services().dialogs, what, action, windowTitle());
}

void Form::onClicked(QAbstractButton* button, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this, [this, button, handler = std::move(handler)] {
        guard(errorboundary::actionName(button->text()), handler);
    });
}

void Form::onTriggered(QAction* action, std::function<void()> handler)
{
    connect(action, &QAction::triggered, this, [this, action, handler = std::move(handler)] {
        guard(errorboundary::actionName(action->text()), handler);
    });
}

void Form::closeEvent(QCloseEvent* event)
{
    if (unloaded_) {
        event->accept();
        return;
    }
    const QString what = QStringLiteral("Closing %1").arg(windowTitle());
    bool closes = false;
    // The steps are one action: a message tells what all of them stored.
    guard(what, [&] { closes = runClosingSteps(what); });
    if (!closes) {
        event->ignore();
        return;
    }
    unloaded_ = true;
    event->accept();
    emit unloaded(key_);
}

bool Form::runClosingSteps(const QString& what)
{
    using errorboundary::Closing;
    bool mayClose = false;
    // A cell still being typed in is stored as leaving it would store it; one
    // whose text is refused keeps the window open for the user to correct.
    // One the data base refuses is a failure of the closing.
    Closing ended = closingStep(
        what, [&] { mayClose = settleGrids(*this, RecordGrid::WriteFailure::Thrown) && queryUnload(); });
    if (ended == Closing::Done && !mayClose)
        return false;
    if (ended == Closing::Done)
        ended = closingStep(what, [this] { saveOnClosing(); });
    switch (ended) {
    case Closing::KeptOpen:
        return false;
    case Closing::Closed:
        // The message said that the window closes without what it held: its
        // open cells are let go, and its clean-up runs without a second one.
        for (RecordGrid* grid : findChildren<RecordGrid*>())
            grid->dropPendingEdit();
        errorboundary::runQuietly(what, [this] { unload(); });
        return true;
    case Closing::Done:
        break;
    }
    errorboundary::runCleanUp(services().dialogs, what, [this] { unload(); }, windowTitle());
    return true;
}

errorboundary::Closing Form::closingStep(const QString& what, const std::function<void()>& step)
{
    return errorboundary::runClosing(services().dialogs, what, step, windowTitle(), closingTries_);
}

void Form::discard()
{
    unloaded_ = true;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

bool Form::settleGridEdits()
{
    return settleGrids(*this, RecordGrid::WriteFailure::Shown);
}

void Form::changeEvent(QEvent* event)
{
    // Windows of their own (not in the main window) activate here; child
    // windows through the main window's area.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        guard(windowTitle(), [this] { activate(); });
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
        if (area) {
            frame->move(qMax(0, (area->width() - frame->width()) / 2), top);
            WindowRegistry::keepInside(*frame);
        }
    });
}
