#pragma once

#include "billing/BillingPeriod.h"

#include <QWidget>

class QLabel;
class QPushButton;

// "< Previous Month", the month's name, its year, "Next Month >": the month
// bar of a money window's tab. Element `index` of the window's bars names
// its controls (cmdPreviousMonth(0), lblMonth(0), ...). The window connects
// the two buttons and decides what a step does.
class MonthBar : public QWidget {
    Q_OBJECT
public:
    MonthBar(int index, QWidget* parent);

    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }

    void showMonth(const billing::MonthOfYear& month);
    // Captions as a stored period gives them, which need not be a month.
    void showCaptions(const QString& month, const QString& year);
    // The month caption, "/" and the year caption: "March/2026".
    QString periodText() const;

private:
    QPushButton* previous_;
    QLabel* month_;
    QLabel* year_;
    QPushButton* next_;
};
