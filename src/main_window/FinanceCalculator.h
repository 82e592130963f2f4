#pragma once

#include "platform/Currency.h"

#include <QList>
#include <QString>
#include <optional>

// The finance calculator's arithmetic: the monthly payment of a loan and
// its repayment plan.
namespace financecalc {

inline const QString FieldsMessage = QStringLiteral("Please enter valid data into fields.");
inline const QString FieldMessage = QStringLiteral("Please enter valid data into field.");

// A number as typed in the locale's form; money text counts. Nothing for
// text that is not a number.
std::optional<double> readNumber(const QString& text);

// The rate box's conversion of a percentage to a fraction, as a plain
// number in the locale's form: 7 gives "0.07".
QString rateFraction(double percent);

struct Inputs {
    double amount = 0;
    double yearlyRate = 0; // a fraction: 0.06 for 6 %
    double years = 0;
};
// Nothing when one of the three boxes is not a number.
std::optional<Inputs> readInputs(const QString& amount, const QString& rate, const QString& term);

// The first of the input warnings that applies, with its title.
struct Warning {
    QString text;
    QString title;
};
std::optional<Warning> check(const Inputs& inputs);

// Years to whole months, halves to even, within 16 bits; nothing for zero
// months or a term out of range.
std::optional<int> months(double years);

struct Loan {
    Inputs inputs;
    int months = 0;
    double payment = 0;
};
// The loan with its monthly payment; nothing when the term gives no months
// or the payment is out of range.
std::optional<Loan> loanOf(const Inputs& inputs);

// What Calculate shows: a warning (the calculation goes on after it), then
// the payment, or the fields message when it has none.
struct Calculation {
    std::optional<Warning> warning;
    std::optional<Currency> payment;
};
Calculation calculate(const QString& amount, const QString& rate, const QString& term);

struct ScheduleRow {
    int month = 0;
    double payment = 0;
    double interest = 0;
    double principal = 0;
    double balance = 0;
};
// One row per month of a loan with a positive number of months. The last
// month pays off what is left, so the plan ends at zero rather than at a
// speck of rounding error.
QList<ScheduleRow> schedule(const Loan& loan);

} // namespace financecalc
