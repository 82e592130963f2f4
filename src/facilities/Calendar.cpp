/*
 * Lays out a month over the numbered day cells and asks the questions that record an event on a
 * day. A MonthPage is built empty for the month, and read() then passes each stored event of that
 * month to place(), which appends the event's text under the cell's "(day)" line.
 */
#include "facilities/Calendar.h"

#include "platform/LocaleFormat.h"

namespace calendar {

bool isWeekend(int cell)
{
    // Column 0 is Sunday and column 6 Saturday: cell 8 falls in column 0 and cell 14 in column 6,
    // so both are weekend cells.
    const int column = columnOf(cell);
    return column == 0 || column == DaysPerWeek - 1;
}

QString monthName(int month)
{
    static const QStringList names{
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
        QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    // value() gives an empty string for a month outside 1 to 12.
    return names.value(month - 1);
}

MonthPage::MonthPage(const QDate& dayInMonth)
    : monthStart_(dayInMonth.year(), dayInMonth.month(), 1)
{
    // A month that starts on a Saturday begins at cell 7, so a 31-day month ends at cell 37, the
    // last cell there is.
    int number = firstCell();
    for (int day = 1; day <= monthStart_.daysInMonth(); ++day, ++number) {
        DayCell& cell = cells_.at(number - 1);
        cell.date = monthStart_.addDays(day - 1);
        cell.lines = {QStringLiteral("(%1)").arg(day)};
    }
}

MonthPage MonthPage::read(const QDate& dayInMonth)
{
    MonthPage page(dayInMonth);
    events::readMonth(dayInMonth, [&page](const events::Event& event) { page.place(event); });
    return page;
}

void MonthPage::place(const events::Event& event)
{
    if (event.date.year() != monthStart_.year() || event.date.month() != monthStart_.month())
        return;
    // The cell number is firstCell() + day - 1, one less as an index: with firstCell 3, day 1 goes
    // to index 2, which is cell 3.
    cells_.at(firstCell() + event.date.day() - 2).lines.append(event.text);
}

QString descriptionPrompt(const QDate& day)
{
    return QStringLiteral("Event Description for: ") + localeformat::shortDate(day);
}

QString daysBeforePrompt(const QString& eventText)
{
    return QStringLiteral("How man days before: ") + eventText
        + QStringLiteral("\rwould you like to be reminded? (whole numbers only)");
}

std::optional<events::NewEvent> askForEvent(dialogs::DialogService& dialogs, const QDate& day)
{
    const QString text = dialogs.input(descriptionPrompt(day), QStringLiteral("Event"));
    if (text.trimmed().isEmpty())
        return std::nullopt;
    events::NewEvent event{text, day, std::nullopt};
    const QString reminder = QStringLiteral("Reminder");
    if (dialogs.message(QStringLiteral("Would you like a reminder?"), dialogs::Buttons::YesNo,
                        dialogs::Icon::None, reminder) == dialogs::Answer::Yes) {
        // When the reminder days are parsed, an answer of 2.6 rounds to 3, so an event on the 10th
        // is reminded on the 7th.
        if (const std::optional<qint64> days = events::daysBefore(dialogs.input(daysBeforePrompt(text), reminder)))
            event.remindOn = events::reminderDay(day, *days);
    }
    return event;
}

} // namespace calendar
