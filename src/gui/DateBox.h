#pragma once

#include <QDate>
#include <QLineEdit>
#include <optional>

class Clock;
class QCalendarWidget;
struct Services;

namespace dialogs {
class DialogService;
}

// The box every date is typed into: the whole date as the user writes it in
// the locale's short form ("11/30/2026"), over a selected date or into an
// empty box, or picked from a calendar (its button, Alt+Down or F4). Up and
// Down move a day.
//
// A two-digit year is read near the clock's today (localeformat::
// parseShortDate).
//
// A window's box holds a date or nothing: leaving it (or Enter) shows what
// was typed in the short form; text that reads as no date is refused with a
// message, and the box shows its date again; an emptied box stays empty. A
// box whose owner judges the text (a grid cell's editor, a box that may
// stay empty) leaves what was typed as it is.
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    // A window's box.
    DateBox(const Services& services, QWidget* parent = nullptr);
    // A box whose text its owner judges.
    DateBox(const Clock& clock, QWidget* parent = nullptr);

    // The date the text reads as; none while the box shows nothing or text
    // that reads as no date.
    QDate date() const;
    // A window's box, for a date the window cannot do without: its date;
    // nothing, after the message that the `caption` must be a date, while
    // it holds none.
    std::optional<QDate> requiredDate(const QString& caption) const;
    // The day a two-digit year is read near: the clock's today.
    QDate today() const;
    // Shows the date in the short form; an invalid date empties the box.
    void setDate(const QDate& date);

    // Opens the calendar under the box, on its date or today.
    void showCalendar();
    QCalendarWidget* calendar() const { return calendar_; }

    // Never narrower than a whole date beside the calendar button.
    QSize minimumSizeHint() const override;
    // The width the calendar button takes beside the text.
    static int buttonRoom(const QWidget* widget);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void pick(const QDate& date);
    void step(int days);
    // A window's box settles what was typed as the user leaves it.
    void settle();
    // A window's box tells the user why it holds no date.
    void refuse(const QString& message) const;

    const Clock& clock_;
    dialogs::DialogService* dialogs_ = nullptr;
    QDate shown_;
    QCalendarWidget* calendar_ = nullptr;
    bool settling_ = false;
};

namespace namedwidgets {

// A window's date box, made with its object name.
DateBox* dateBox(QWidget* parent, const QString& name, const Services& services);

} // namespace namedwidgets
