#pragma once

#include "facilities/Calendar.h"
#include "gui/Form.h"

#include <array>
#include <optional>

class QLabel;
class QPushButton;

// The month calendar of the farm's events: a click on a day records an
// event there, with a reminder if wanted.
class EventCalendarWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::EventCalendar;
    explicit EventCalendarWindow(WindowRegistry& windows);
    void load() override;
    // However it closes, the facility window comes back on its tasks and
    // events, opened again when it was closed.
    void unload() override;

    // The first day of the month shown.
    QDate shownMonth() const { return monthStart_; }

private:
    void buildCells();
    void buildButtons();
    void layOutWindow();
    QDate currentMonth() const;
    void showMonth(const QDate& monthStart);
    void recordEventOn(int cell);
    void showCellText(int number);

    std::array<QLabel*, calendar::CellCount> cells{};
    QLabel* monthLabel;
    QLabel* yearLabel;
    QPushButton* previousButton;
    QPushButton* nextButton;
    QPushButton* returnButton;
    QPushButton* closeButton;
    QDate monthStart_;
    std::optional<calendar::MonthPage> page_;
};
