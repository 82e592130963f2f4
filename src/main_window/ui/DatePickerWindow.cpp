#include "main_window/ui/DatePickerWindow.h"

#include "platform/LocaleFormat.h"
#include "common/Services.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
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
    Label1 = new QLabel(QStringLiteral("Select the date you wish to enter:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    DTPicker1 = new QDateEdit(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(localeformat::shortDateFormat());
    Command1 = new QPushButton(QStringLiteral("Done"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(DTPicker1);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    layout->addStretch();

    connect(Command1, &QPushButton::clicked, this, &DatePickerWindow::Command1_Click);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { noteFocus(now); });
    resize(260, 100);
}

void DatePickerWindow::load()
{
    noteFocus(QApplication::focusWidget());
    DTPicker1->setDate(services().clock.today());
    place();
}

void DatePickerWindow::place()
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

void DatePickerWindow::Command1_Click()
{
    QApplication::clipboard()->setText(localeformat::shortDate(DTPicker1->date()));
    const QPointer<QWidget> target = pasteTarget_;
    unloadSelf();
    QTimer::singleShot(0, qApp, [target] { pasteInto(target); });
}
