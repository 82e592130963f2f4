#pragma once

#include "feeding_breeding/StudRecords.h"
#include "feeding_breeding/ui/BreedingTab.h"

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class RecordsPanel;

// The "Stud Record" tab: the stallion's services and fees, his bookings
// and his fertility tests.
class StudRecordTab : public BreedingTab {
    Q_OBJECT
public:
    StudRecordTab(Form& form, QWidget* parent);

    // Shows the stallion's fees, bookings and tests, adding his fee row the
    // first time; none empties the tab.
    void showStallion(std::optional<qint64> horseId);
    // Unticks the view boxes of both grids, as choosing stallions does.
    void clearViews();
    // Shows the fees as currency text, where they are amounts.
    void showFeesAsCurrency();

    RecordsPanel& bookings() const { return *bookings_; }
    RecordsPanel& fertility() const { return *fertility_; }

    QLineEdit* breedingsBox;
    QLineEdit* studFeeBox;
    QLineEdit* bookingFeeBox;
    QCheckBox* liveBox;
    QCheckBox* frozenBox;
    QCheckBox* cooledBox;
    QPushButton* saveFeesButton;
    QPushButton* exportButton;

private:
    QWidget* buildServices();
    QLineEdit* addBox(const QString& name, QWidget* parent);
    QCheckBox* addCheck(int index, const QString& caption, QWidget* parent);
    void showFees(std::optional<qint64> horseId);
    void saveFees();
    void exportIncome();

    RecordsPanel* bookings_;
    RecordsPanel* fertility_;
    std::optional<qint64> horseId_;
    // The fees the boxes were filled with.
    stud::Fees shownFees_;
};
