#pragma once

#include "facilities/Events.h"
#include "platform/DialogService.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The month calendar: a month laid out over 37 day cells, seven a row from
// Sunday, each listing its day's events, and the questions that record an
// event on a day.
namespace calendar {

inline constexpr int CellCount = 37;
inline constexpr int DaysPerWeek = 7;
// Five full weeks; cells 36 and 37 make a short sixth row under Sunday and
// Monday for the months that reach it.
inline constexpr int FullWeeksCells = 35;

// Cells are numbered from 1.
inline int rowOf(int cell) { return (cell - 1) / DaysPerWeek; }
inline int columnOf(int cell) { return (cell - 1) % DaysPerWeek; }
// The Sunday and Saturday columns.
bool isWeekend(int cell);

// The month's English name, whatever the locale.
QString monthName(int month);

struct DayCell {
    QDate date;          // invalid where no day of the month falls
    QStringList lines;   // "(day)", then one event text a line

    QString text() const { return lines.join(QLatin1Char('\n')); }
};

class MonthPage {
public:
    // The month the day falls in, its days without events.
    explicit MonthPage(const QDate& dayInMonth);
    // The month with the farm's events of it. Throws db::DbError.
    static MonthPage read(const QDate& dayInMonth);

    QDate monthStart() const { return monthStart_; }
    // The cell of day 1: the weekday of the month's first day, Sunday 1.
    int firstCell() const { return monthStart_.dayOfWeek() % DaysPerWeek + 1; }
    // The cell of the month's last day.
    int lastCell() const { return firstCell() + monthStart_.daysInMonth() - 1; }
    // Cells 1 to 35 always show; 36 and 37 only when a day falls in them.
    bool isShown(int cell) const { return cell <= FullWeeksCells || cell <= lastCell(); }

    const DayCell& cell(int number) const { return cells_.at(number - 1); }
    // Lists the event's text in the cell of its day, under the others; an
    // event whose day cannot be read, or of another month, is in no cell.
    void place(const events::Event& event);

private:
    QDate monthStart_;
    std::array<DayCell, CellCount> cells_;
};

// The prompt of the first question on a day.
QString descriptionPrompt(const QDate& day);
// The prompt that asks how many days before the event to remind.
QString daysBeforePrompt(const QString& eventText);

// Asks for an event on the day: its description, whether a reminder is
// wanted and, if so, how many days before. Nothing when the description is
// empty or only blanks (Cancel included): then nothing else is asked. An
// answer of days that is not a number gives the event without a reminder.
std::optional<events::NewEvent> askForEvent(dialogs::DialogService& dialogs, const QDate& day);

} // namespace calendar
