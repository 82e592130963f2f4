#pragma once

#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>

// Money as a fixed-point number with four decimal places in 64 bits, so sums
// of fees and payments never pick up binary rounding errors.
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t units) { Currency c; c.units_ = units; return c; }
    static constexpr Currency fromWhole(std::int64_t amount) { return fromUnits(amount * Scale); }
    // Rounds to the nearest ten-thousandth, halves to even.
    static Currency fromDouble(double amount);
    // Plain decimal text: "350", "-12.5", "0.125". Nothing else.
    static std::optional<Currency> fromDecimalText(const QString& text);
    // A number or decimal text from a data base column; Null and text that is
    // not a number give nothing.
    static std::optional<Currency> fromDbValue(const QVariant& value);

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / Scale; }
    // Plain decimal text with the decimals that are needed ("350", "12.5").
    QString toDecimalText() const;
    // The value a NUMERIC column is written with.
    QVariant toDbValue() const;

    // Rounded to cents, halves to even, as the money is shown.
    Currency roundedToCents() const;
    // This amount times numerator / denominator, exactly, rounded to the
    // nearest ten-thousandth, halves to even: a month's fee for so many days
    // of thirty. The denominator is above zero.
    Currency timesRatio(std::int64_t numerator, std::int64_t denominator) const;

    constexpr Currency operator-() const { return fromUnits(-units_); }
    constexpr Currency operator+(Currency other) const { return fromUnits(units_ + other.units_); }
    constexpr Currency operator-(Currency other) const { return fromUnits(units_ - other.units_); }
    constexpr Currency& operator+=(Currency other) { units_ += other.units_; return *this; }
    constexpr Currency& operator-=(Currency other) { units_ -= other.units_; return *this; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    std::int64_t units_ = 0;
};
