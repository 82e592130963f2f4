/*
 * Parses the calculator's three boxes, checks them, and turns them into a monthly payment and a
 * month-by-month repayment plan. calculate() runs readInputs, check and loanOf in that order.
 * schedule() works from the Loan that loanOf produced, so the plan uses the same payment that is
 * shown.
 */
#include "main_window/FinanceCalculator.h"

#include "platform/LocaleFormat.h"

#include <cmath>
#include <limits>

namespace financecalc {

namespace {

// Beyond this a payment does not fit the currency type.
constexpr double LargestPayment = 9.0e14;

double monthlyRate(const Inputs& inputs)
{
    return inputs.yearlyRate / 12.0;
}

} // namespace

std::optional<double> readNumber(const QString& text)
{
    // A plain number is tried first, and only text that it rejects is tried again as money text.
    if (const std::optional<double> number = localeformat::parseNumber(text))
        return number;
    if (const std::optional<Currency> money = localeformat::parseCurrency(text))
        return money->toDouble();
    return std::nullopt;
}

QString rateFraction(double percent)
{
    return localeformat::numberText(percent / 100.0);
}

std::optional<Inputs> readInputs(const QString& amount, const QString& rate, const QString& term)
{
    const std::optional<double> a = readNumber(amount);
    const std::optional<double> r = readNumber(rate);
    const std::optional<double> t = readNumber(term);
    if (!a || !r || !t)
        return std::nullopt;
    return Inputs{*a, *r, *t};
}

std::optional<Warning> check(const Inputs& inputs)
{
    // Amount, rate and term are tested in that order; only the first failure is returned, and a
    // zero or negative value fails.
    if (inputs.amount <= 0)
        return Warning{QStringLiteral("The loan amoung is empty!"), QStringLiteral("Amount")};
    if (inputs.yearlyRate <= 0)
        return Warning{QStringLiteral("The interest rate is not filled in."), QStringLiteral("Interest Rate")};
    if (inputs.years <= 0)
        return Warning{QStringLiteral("The Term is not filled in!"), QStringLiteral("Term")};
    return std::nullopt;
}

std::optional<int> months(double years)
{
    // nearbyint rounds halves to the even neighbour.
    const double count = std::nearbyint(years * 12.0);
    // For example, 2.5 years gives 30 months, while 0.02 years gives 0.24, which rounds to 0 and
    // is refused.
    if (count == 0 || count < std::numeric_limits<qint16>::min() || count > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(count);
}

std::optional<Loan> loanOf(const Inputs& inputs)
{
    const std::optional<int> n = months(inputs.years);
    if (!n)
        return std::nullopt;
    const double r = monthlyRate(inputs);
    double payment = inputs.amount / *n;
    // With a zero rate the amount is simply split evenly. Otherwise, 10000 at 0.12 a year over 12
    // months gives r = 0.01, growth ≈ 1.1268 and a payment ≈ 888.49.
    if (r != 0) {
        const double growth = std::pow(1.0 + r, *n);
        payment = inputs.amount * r * growth / (growth - 1.0);
    }
    // An infinite, NaN or oversized payment gives nothing, so calculate() calls
    // Currency::fromDouble only with a value that fits.
    if (!std::isfinite(payment) || std::fabs(payment) > LargestPayment)
        return std::nullopt;
    return Loan{inputs, *n, payment};
}

Calculation calculate(const QString& amount, const QString& rate, const QString& term)
{
    const std::optional<Inputs> inputs = readInputs(amount, rate, term);
    if (!inputs)
        return {};
    Calculation calculation;
    calculation.warning = check(*inputs);
    if (const std::optional<Loan> loan = loanOf(*inputs))
        calculation.payment = Currency::fromDouble(loan->payment);
    return calculation;
}

QList<ScheduleRow> schedule(const Loan& loan)
{
    QList<ScheduleRow> rows;
    const double r = monthlyRate(loan.inputs);
    double balance = loan.inputs.amount;
    for (int month = 1; month <= loan.months; ++month) {
        ScheduleRow row;
        row.month = month;
        row.interest = balance * r;
        const bool last = month == loan.months;
        // In the example above, month 1 has interest 100, principal 788.49 and a balance of
        // 9211.51.
        row.principal = last ? balance : loan.payment - row.interest;
        row.payment = last ? row.interest + row.principal : loan.payment;
        balance -= row.principal;
        row.balance = balance;
        rows.append(row);
    }
    return rows;
}

} // namespace financecalc
