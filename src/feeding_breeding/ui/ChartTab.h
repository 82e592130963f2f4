#pragma once

#include "feeding_breeding/TeasingChart.h"
#include "feeding_breeding/ui/BreedingTab.h"

#include <functional>
#include <optional>

class ChartGridView;
class QLabel;
class QListWidget;
class QPushButton;

// The "&Mare Breeding Chart" tab: the mare's teasing chart for one year,
// the year's buttons and the chart key. A press on a day opens the day
// dialog; the key editor and the printable workbook are a button away.
class ChartTab : public BreedingTab {
    Q_OBJECT
public:
    ChartTab(Form& form, QWidget* parent);

    // Writes the default key file when it is missing and lists its lines.
    void showKey();

    int shownYear() const { return grid_.year(); }
    void setShownYear(int year);
    // The mare's chart of the shown year; no mare: the empty chart.
    void showChart(std::optional<qint64> mareId);
    // Shows the chart again after the year changed: the window reloads
    // what it shows of the selected horse.
    void setShowAgain(std::function<void()> showAgain) { showAgain_ = std::move(showAgain); }

    ChartGridView* chartGrid;
    QLabel* yearLabel;
    QPushButton* previousYearButton;
    QPushButton* nextYearButton;
    QListWidget* keyList;
    QPushButton* editKeyButton;
    QPushButton* printButton;

private:
    QWidget* buildKeyFrame();
    void showGrid(const teasingchart::ChartGrid& grid);
    void stepYear(int step);
    void pickDay(int month, int day);
    void printChart();

    teasingchart::ChartGrid grid_;
    std::optional<qint64> mareId_;
    std::function<void()> showAgain_;
    bool keyRefused_ = false;
};
