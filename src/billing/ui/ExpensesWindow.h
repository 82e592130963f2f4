#pragma once

#include "billing/BillingPeriod.h"
#include "export/ExportSource.h"
#include "gui/Form.h"

#include <optional>

class ExpenseEntryTab;
class LocationBar;
class MonthBar;
class QLabel;
class QTabWidget;

// "Facility Expenses": what one location spends in a calendar month. Tab 0
// sums the month, tab 1 lists and takes the miscellaneous purchases, tab 2
// the common monthly bills; each kind goes to the accounting export.
class ExpensesWindow : public Form, public exporting::Source {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Expenses;
    enum Tab { SummaryTab = 0, MiscellaneousTab = 1, MonthlyTab = 2 };

    explicit ExpensesWindow(WindowRegistry& windows);

    void load() override;
    // The location's name, for the export's heading and files.
    exporting::SourceTexts exportTexts() const override;

private:
    QWidget* buildSummaryTab();
    void connectControls(ExpenseEntryTab& tab);
    void tabChanged(int tab);
    void moveMonth(bool forward);
    void moveLocation(bool forward);
    void takeLocation();
    // Lists the month's expenses of the location and shows its totals.
    void refresh();
    void showTotals();
    void addExpense(ExpenseEntryTab& tab);
    void deleteExpense(const ExpenseEntryTab& tab);
    void openExport(const ExpenseEntryTab& tab);

    LocationBar* locationBar_;
    QTabWidget* tabs_;
    ExpenseEntryTab* miscellaneous_;
    ExpenseEntryTab* monthly_;
    MonthBar* summaryBar_ = nullptr;
    QLabel* miscTotal_ = nullptr;
    QLabel* monthlyTotal_ = nullptr;
    QLabel* grandTotal_ = nullptr;
    billing::MonthOfYear month_;
    // The location shown; none when the farm has no location.
    std::optional<qint64> locationId_;
    int shownTab_ = SummaryTab;
};
