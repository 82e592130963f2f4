#pragma once

#include "feeding_breeding/ui/BreedingTab.h"
#include "gui/FieldBinder.h"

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
    // Shows the fees typed as currency text, where they are amounts.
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
    QCheckBox* addCheck(int index, const QString& caption, const QString& column, QWidget* parent);
    void showFees(std::optional<qint64> horseId);
    void saveFees();
    void exportIncome();

    RecordsPanel* bookings_;
    RecordsPanel* fertility_;
    // The fee row's boxes, each fee shown and kept as stored until typed over.
    FieldBinder fees_;
    // The stallion whose fees the boxes show.
    std::optional<qint64> feesOf_;
};
