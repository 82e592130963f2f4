#pragma once

#include "gui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The finance calculator: the monthly payment of a loan, and its
// amortisation workbook.
class FinanceCalculatorWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::FinanceCalculator;
    explicit FinanceCalculatorWindow(WindowRegistry& windows);
    void load() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void calculate();
    void writeAmortization();
    void left(QWidget* box);
    void convertRate();
    // The check of a box the user has left, run once the focus has moved.
    void checkLeft(QLineEdit* box);
    void formatPayment();
    // Empties the rate, term and payment; the amount stays.
    void clearResults();
    QLabel* label(const QString& name, const QString& text);
    QLineEdit* box(const QString& name);

    QLabel* picture;
    QLineEdit* amountBox;
    QLineEdit* rateBox;
    QLineEdit* termBox;
    QLineEdit* paymentBox;
    QPushButton* calculateButton;
    QPushButton* amortizationButton;
    // The rate box holds text the user typed, not yet turned into a fraction.
    bool rateToConvert_ = false;
    bool convertingRate_ = false;
    // A check is waiting to run or is putting the focus back: focus moves
    // meanwhile start no check of their own, so checks never chase each other.
    bool checking_ = false;
};
