#include "main_window/ui/DatePickerWindow.h"

#include "gui/DateBox.h"
#include "platform/LocaleFormat.h"
#include "common/Services.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Brings the control back to the front and queues Ctrl+V for it, as if the
// user pressed the keys there. Without a control the key goes to whatever
// holds the focus.
void pasteInto(const QPointer<QWidget>& target)
{
    QWidget* widget = target ? target.data() : QApplication::focusWidget();
    if (!widget)
        return;
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            if (sub->mdiArea())
                sub->mdiArea()->setActiveSubWindow(sub);
            break;
        }
    }
    widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier));
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier));
}

} // namespace

DatePickerWindow::DatePickerWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Calendar"))
{
    promptLabel = new QLabel(QStringLiteral("Select the date you wish to enter:"), this);
    promptLabel->setObjectName(QStringLiteral("Label1"));
    dateBox = namedwidgets::dateBox(this, QStringLiteral("DTPicker1"), services());
    doneButton = new QPushButton(QStringLiteral("Done"), this);
    doneButton->setObjectName(QStringLiteral("Command1"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(promptLabel);
    layout->addWidget(dateBox);
    layout->addWidget(doneButton, 0, Qt::AlignRight);
    layout->addStretch();

    onClicked(doneButton, [this] { pasteChosenDate(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { noteFocus(now); });
    resize(260, 100);
}

void DatePickerWindow::load()
{
    noteFocus(QApplication::focusWidget());
    dateBox->setDate(services().clock.today());
    placeWindow();
}

void DatePickerWindow::placeWindow()
{
    QWidget* frame = parentWidget();
    if (!frame)
        return;
    // Centred across the main window, its middle a little above the main
    // window's half height (200 twips).
    const int frameHeight = frame->height() - height() + qMax(height(), minimumSizeHint().height());
    centreAcross(qMax(0, window()->height() / 2 - 13 - frameHeight / 2));
}

bool DatePickerWindow::contains(const QWidget* widget) const
{
    // The calendar pop-up is a window of its own, so walk the parents.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

void DatePickerWindow::noteFocus(QWidget* widget)
{
    if (widget && !contains(widget))
        pasteTarget_ = widget;
}

void DatePickerWindow::pasteChosenDate()
{
    const std::optional<QDate> chosen = dateBox->requiredDate(QStringLiteral("date you wish to enter"));
    if (!chosen)
        return;
    QApplication::clipboard()->setText(localeformat::shortDate(*chosen));
    const QPointer<QWidget> target = pasteTarget_;
    unloadSelf();
    QTimer::singleShot(0, qApp, [target] { pasteInto(target); });
}
