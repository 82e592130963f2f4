#pragma once

#include "feeding_breeding/ui/ChartDialog.h"

#include <QDate>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Codes one day of the mare's teasing chart, or that day and the days
// after it, from the chart key or with any text typed; a coded day's code
// can be changed or removed. The breeding window reloads its chart when
// the dialog has closed.
class BreedChartDayWindow : public ChartDialog {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::BreedChartAdd;
    explicit BreedChartDayWindow(WindowRegistry& windows);

    void load() override;
    // Whether a code was set or removed.
    bool changedChart() const { return changedChart_; }

    QLabel* dateLabel;
    QComboBox* codeBox;
    QLabel* daysLabel;
    QLineEdit* daysBox;
    QPushButton* saveButton;
    QPushButton* deleteButton;
    QPushButton* cancelButton;

private:
    void showKeyLines();
    void save();
    void removeCode();

    QDate day_;
    qint64 mareId_ = 0;
    bool coded_ = false;
    bool changedChart_ = false;
};
