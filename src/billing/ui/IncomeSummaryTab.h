#pragma once

#include "billing/IncomeMonth.h"

#include <QWidget>

class MonthBar;
class QLabel;

// The income window's "Income Summary" tab: the month's services, horse
// sales, other income and their grand total.
class IncomeSummaryTab : public QWidget {
    Q_OBJECT
public:
    explicit IncomeSummaryTab(QWidget* parent);

    MonthBar& monthBar() const { return *monthBar_; }
    void showTotals(const income::MonthTotals& totals);
    // Shows no totals: the month's could not be read.
    void clearTotals();

private:
    MonthBar* monthBar_;
    QLabel* services_;
    QLabel* sales_;
    QLabel* other_;
    QLabel* grand_;
};
