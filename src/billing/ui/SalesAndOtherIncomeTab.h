#pragma once

#include <QWidget>

class Form;
class MonthBar;
class QPushButton;
class RecordsPanel;

// The income window's "Horse Sales && Other Income" tab: the location's
// other income (lessons, hauling, ...) and horse sales of the tab's month,
// each typed into a grid with its Save, Add New, Delete and Export. Every
// row a grid writes carries the location and the month shown, so it is
// listed again whenever that month is shown. The window wires the month
// bar and the export buttons.
class SalesAndOtherIncomeTab : public QWidget {
    Q_OBJECT
public:
    enum Grid { OtherIncome, HorseSales };

    SalesAndOtherIncomeTab(Form& window, QWidget* parent);

    MonthBar& monthBar() const { return *monthBar_; }
    RecordsPanel& panel(Grid grid) const { return grid == OtherIncome ? *otherIncome_ : *horseSales_; }
    QPushButton* exportButton(Grid grid) const { return grid == OtherIncome ? exportIncome_ : exportSales_; }

    // Writes what a cell still being typed holds, then lists both grids'
    // rows of the location in the tab's month.
    void refresh(qint64 locationId);

private:
    RecordsPanel* addPanel(Form& window, Grid grid, QPushButton*& exportButton);
    void reload(RecordsPanel& panel);

    MonthBar* monthBar_;
    RecordsPanel* otherIncome_;
    RecordsPanel* horseSales_;
    QPushButton* exportIncome_ = nullptr;
    QPushButton* exportSales_ = nullptr;
};
