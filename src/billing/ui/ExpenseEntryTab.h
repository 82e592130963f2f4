#pragma once

#include "billing/BillingPeriod.h"
#include "billing/FacilityExpenses.h"

#include <QWidget>
#include <optional>

class Form;
class MonthBar;
class QComboBox;
class DateBox;
class QLineEdit;
class QPushButton;
class QTimer;
class RecordGrid;

// A page of the expense window that lists one kind of expense of the
// location's month in a grid, where a row can be corrected or deleted, and
// takes a new one in its entry boxes: "Miscellaneous Expenses" and "Common
// Monthly Expenses". The window wires its buttons.
class ExpenseEntryTab : public QWidget {
    Q_OBJECT
public:
    enum Kind { Miscellaneous, Monthly };

    ExpenseEntryTab(Form& window, Kind kind, QWidget* parent);

    Kind kind() const { return kind_; }
    MonthBar& monthBar() const { return *monthBar_; }
    RecordGrid& grid() const { return *grid_; }
    QPushButton* addButton() const { return addButton_; }
    QPushButton* deleteButton() const { return deleteButton_; }
    QPushButton* exportButton() const { return exportButton_; }

    // Lists the location's expenses of the month, newest first; without a
    // location, none.
    void showMonth(std::optional<qint64> locationId, const billing::MonthOfYear& month);
    // The expense the entry boxes hold, to be added; nothing when the
    // amount box holds no amount (a blank, or text that is no money), which
    // it says (once, in place of the check of leaving the box), keeping
    // every box as typed.
    std::optional<expenses::Entry> acceptedEntry();
    // Empties the entry boxes; the date stays for the next expense.
    void clearEntry();
    void setDate(const QDate& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildEntryBoxes();
    void checkLeftAmount();
    void checkAmount();
    void refuseAmount();

    Form& window_;
    Kind kind_;
    MonthBar* monthBar_;
    RecordGrid* grid_;
    DateBox* dateBox_ = nullptr;
    // The expense type of a monthly bill, typed or chosen.
    QComboBox* typeBox_ = nullptr;
    QLineEdit* descriptionBox_ = nullptr;
    QLineEdit* amountBox_ = nullptr;
    QLineEdit* noteBox_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    // The check of leaving the amount box, run once the focus has settled.
    QTimer* leaveCheck_;
    // Set while that check runs, so the message box taking the focus does
    // not check it twice.
    bool checking_ = false;
};
