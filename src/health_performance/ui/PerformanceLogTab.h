#pragma once

#include "common/OpenMode.h"
#include "health_performance/PerformanceLogs.h"

#include <QWidget>
#include <optional>

class Form;
class PerformanceTotalsBoxes;
class QPushButton;
class RecordGrid;
class RecordsPanel;

// One performance log of the current horse: its records panel (Save, Add
// New, Delete, "This Year Only" and "Sort Assending"), the schedule button
// and, for shows and races, Export, with the log's totals at the foot. The
// boxes choose the grid's rows only: the totals cover every year.
class PerformanceLogTab : public QWidget {
    Q_OBJECT
public:
    PerformanceLogTab(Form& window, performance::Log log, PerformanceTotalsBoxes& totals, QWidget* parent);

    performance::Log log() const { return log_; }
    RecordGrid* grid() const;
    QPushButton* scheduleButton() const { return scheduleButton_; }
    // None on the training tab.
    QPushButton* exportButton() const { return exportButton_; }
    // What the schedule button hands the reminder dialog, and Export the
    // export window.
    OpenMode mode() const;

    // The horse whose rows the tab shows from the next reload(); none shows
    // no rows. The previous horse's rows go at once.
    void setHorse(std::optional<qint64> horseId);
    // Reads the rows and the totals again.
    void reload();
    // Sums the log again.
    void refreshTotals();
    // Writes the cell being edited and unticks the boxes, as leaving the tab does.
    void leave();
    // Unticks the boxes: newest first, every year.
    void clearView();

private:
    void addOwnButtons();
    std::optional<QVariantMap> newEntry();

    Form& window_;
    performance::Log log_;
    PerformanceTotalsBoxes& totals_;
    RecordsPanel* panel_;
    QPushButton* scheduleButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
};
