/*
 * A line edit for one date in the locale's short form, with a trailing calendar button, keys that
 * open the calendar or move a day, and checking of typed text. A box made with the services also
 * gets the dialog service, and only such a box settles its text on Enter or on losing focus. A box
 * made with only a clock leaves its text as typed. shown_ remembers the last date set, so refused
 * text can be replaced by it.
 */
#include "gui/DateBox.h"

#include "common/FieldForm.h"
#include "common/Services.h"
#include "platform/LocaleFormat.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <stdexcept>

namespace {

// One icon for every box, read from its image file once.
const QIcon& calendarIcon()
{
    // A function-local static, so the image is loaded on the first call only.
    static const QIcon icon(QStringLiteral(":/toolbar/cal.png"));
    return icon;
}

} // namespace

DateBox::DateBox(const Services& services, QWidget* parent) : DateBox(services.clock, parent)
{
    // Only this constructor sets dialogs_, and settle() and refuse() depend on it.
    dialogs_ = &services.dialogs;
}

DateBox::DateBox(const Clock& clock, QWidget* parent) : QLineEdit(parent), clock_(clock)
{
    // The trailing action is the calendar button; triggering it opens the pop-up.
    QAction* button = addAction(calendarIcon(), QLineEdit::TrailingPosition);
    button->setObjectName(QStringLiteral("calendarButton"));
    button->setToolTip(QStringLiteral("Calendar"));
    connect(button, &QAction::triggered, this, &DateBox::showCalendar);
}

QDate DateBox::today() const
{
    return clock_.today();
}

QDate DateBox::date() const
{
    // The clock's today is passed so a two-digit year is read near it.
    return localeformat::parseShortDate(text(), today());
}

std::optional<QDate> DateBox::requiredDate(const QString& caption) const
{
    if (const QDate read = date(); read.isValid())
        return read;
    // On a clock-only box, refuse throws logic_error instead of showing the message.
    refuse(fieldform::dateMessage(caption));
    return std::nullopt;
}

void DateBox::refuse(const QString& message) const
{
    if (!dialogs_)
        throw std::logic_error("Only a window's date box tells the user what it holds.");
    dialogs_->message(message, dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
}

void DateBox::setDate(const QDate& date)
{
    // Also records an invalid date, which empties the box and is what a later refusal restores.
    shown_ = date;
    setText(localeformat::shortDate(date));
}

QSize DateBox::minimumSizeHint() const
{
    QSize hint = QLineEdit::minimumSizeHint();
    // The width is the larger of the line edit's own hint and a sample two-digit-day date plus the
    // button room, both frame sides and 8 pixels.
    const int widestDate = fontMetrics().horizontalAdvance(localeformat::shortDate(QDate(2000, 12, 28)));
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    hint.setWidth(std::max(hint.width(), widestDate + buttonRoom(this) + frame + 8));
    return hint;
}

int DateBox::buttonRoom(const QWidget* widget)
{
    // The icon and the margins a line edit leaves around its buttons.
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The small icon size plus 12 pixels of margin.
    return style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, widget) + 12;
}

void DateBox::showCalendar()
{
    if (!calendar_) {
        // A pop-up child of the box: a grid does not take the focus it gets
        // for the editor being left.
        calendar_ = new QCalendarWidget(this);
        // Made once on first use as a Qt::Popup and reused by later openings.
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setObjectName(QStringLiteral("calendar"));
        connect(calendar_, &QCalendarWidget::clicked, this, &DateBox::pick);
        connect(calendar_, &QCalendarWidget::activated, this, &DateBox::pick);
    }
    calendar_->setSelectedDate(date().isValid() ? date() : clock_.today());
    calendar_->adjustSize();
    QPoint place = mapToGlobal(rect().bottomLeft());
    if (const QScreen* shownOn = screen()) {
        const QRect room = shownOn->availableGeometry();
        // Clamped to the screen's available area; with room.right() 1919 and a 300-pixel calendar,
        // an x of 1800 becomes 1619, and a calendar that would pass the bottom opens above the
        // box.
        place.setX(qBound(room.left(), place.x(), room.right() - calendar_->width()));
        if (place.y() + calendar_->height() > room.bottom())
            place.setY(mapToGlobal(rect().topLeft()).y() - calendar_->height());
    }
    calendar_->move(place);
    calendar_->show();
    // With the pop-up focus reason, the box's own focusOutEvent does not settle.
    calendar_->setFocus(Qt::PopupFocusReason);
}

void DateBox::pick(const QDate& date)
{
    calendar_->hide();
    setDate(date);
    // Focus returns with the pop-up reason and the text is selected, so typing replaces the picked
    // date.
    setFocus(Qt::PopupFocusReason);
    selectAll();
}

void DateBox::step(int days)
{
    // An empty or unreadable box steps from today, so Up on an empty box shows tomorrow.
    setDate((date().isValid() ? date() : clock_.today()).addDays(days));
    selectAll();
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool alt = event->modifiers() & Qt::AltModifier;
    // The calendar keys are consumed and never reach the line edit.
    if (key == Qt::Key_F4 || (alt && key == Qt::Key_Down)) {
        showCalendar();
        return;
    }
    // Alt+Up matches neither test and falls through to the line edit.
    if (!alt && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        step(key == Qt::Key_Up ? 1 : -1);
        return;
    }
    // After settling, Enter is still passed on, so the line edit's own handling of Return still
    // runs.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        settle();
    QLineEdit::keyPressEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    // The focus a pop-up, a menu, a message or another program takes comes
    // back: the user has not left the box.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        settle();
    QLineEdit::focusOutEvent(event);
}

void DateBox::settle()
{
    // The flag, rolled back on every return, stops a nested settle while this one runs.
    if (!dialogs_ || settling_)
        return;
    const QScopedValueRollback busy(settling_, true);
    const QString typed = text();
    if (typed.trimmed().isEmpty()) {
        // An emptied box stays empty, and shown_ becomes invalid.
        setDate(QDate());
        return;
    }
    if (const QDate read = date(); read.isValid()) {
        // Rewrites readable text in the short form, e.g. a two-digit year shown in full.
        setDate(read);
        return;
    }
    refuse(fieldform::refusal(fieldform::Form::Date, typed));
    // After the message, the box shows the last date set again.
    setDate(shown_);
}

namespace namedwidgets {

DateBox* dateBox(QWidget* parent, const QString& name, const Services& services)
{
    // The services constructor, so the box settles and refuses like any window's box.
    auto* box = new DateBox(services, parent);
    box->setObjectName(name);
    return box;
}

} // namespace namedwidgets
