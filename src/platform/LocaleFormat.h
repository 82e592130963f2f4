#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QTime>
#include <QLocale>
#include <QString>
#include <optional>

// The short date and currency forms of the user's locale, in one place.
// A C or POSIX locale counts as en_US.
namespace localeformat {

QLocale locale();

// The locale's short date with a four-digit year: 3/9/2004 in en_US.
QString shortDate(const QDate& date);
// Its format, for date boxes: M/d/yyyy in en_US.
QString shortDateFormat();
// A date typed in the short form, its day and month with or without a
// leading zero ("1.3.2026" and "01.03.2026" in de_DE, "3/1/2026" and
// "03/01/2026" in en_US), or as an ISO day; an invalid date for text that
// is none. A four-digit year is the year typed. A two-digit year ("1.3.26",
// "3/1/26") is the year nearest `today` (the desk's today) that ends in
// those digits, among the 80 years before today's year and the 19 after it:
// in 2026, "46" is 1946 and "45" is 2045. Without a valid today, a
// two-digit year reads as no date.
QDate parseShortDate(const QString& text, const QDate& today);

// A day the program wrote into a text (the day of a care or service line's
// description), read as this desk writes days first: its own short date
// decides, whatever another form makes of the text ("05/12/2026" is 5
// December on a French desk, 12 May on a US one). Text that is none in the
// desk's form is read in the short dates of other desks, in this order:
// month first (12/16/2026), day first (16/12/2026, 16.12.2026), year first
// (2026/12/16, 2026-12-16); each with a four-digit year. Where the day was
// kept beside the text, the kept day is the one meant. Never for what the
// user types: that is parseShortDate's.
QDate parseStoredDate(const QString& text);

// The locale's time of day with seconds: 10:15:30 AM in en_US.
QString timeText(const QTime& time);

// Currency text as the locale writes it: $1,234.50 and -$25.00 in en_US.
QString currencyText(Currency amount);

// The largest amount the money columns hold to the cent: 999,999,999.99.
inline constexpr Currency LargestAmount = Currency::fromUnits(99'999'999'999 * (Currency::Scale / 100));

// Reads money as a user types it: "350", "350.5", "$1,234.50", "-$25.00",
// "($25.00)". The one reader of typed money, strict so that no typing slip
// turns into another amount: the locale's group separator only between
// thousands of the whole part and never after a leading 0 ("12,34", "1,2,3"
// and "0,125" are no amounts), digits beyond the fourth decimal rounded
// half to even. Any blank or apostrophe may group in place of the desk's
// own separator, which no desk takes for a decimal sign ("1 234,56" typed
// with a plain blank on a French desk, which shows U+202F; "1'234.50" on a
// Swiss one, which shows U+2019 or a blank; "1 234.56" on a US one). Typed as the desk's keyboard types: Latin digits or the desk's
// own, full-width forms ("１，２３４"); the desk's decimal sign, or a point
// where the desk never groups with one ("1234.56" on an Egyptian desk); the
// desk's currency sign or code before or after the number, or a usual form
// of it ("¥" and "円" for "￥", "Rs." for "₹", "Fr." for "CHF"). Nothing
// for text that is not an amount, or for an amount beyond LargestAmount.
std::optional<Currency> parseCurrency(const QString& text);

// What a refused amount is told after the box's own words: the form the
// desk reads, by example ("Enter an amount such as 1,234.56." in en_US).
QString expectedAmountHint();

// Whether the text is money as parseCurrency reads it but beyond
// LargestAmount, either way: too large to keep rather than no amount.
bool beyondLargest(const QString& text);

// Digits as the desk's keyboard types them (Latin, the desk's own, or
// full-width), with blanks around them: the same digits in Latin, leading
// zeros kept ("٠١٢" on an Egyptian desk is "012"); nothing for text that is
// anything but digits, a sign or a group separator too, or no digit at all.
std::optional<QString> typedDigits(const QString& text);
// The whole number such digits make; nothing for other text, or for one
// too long to count.
std::optional<qint64> parseWholeNumber(const QString& text);

// A number typed in the desk's form ("1.234,5" or "-0,125" on a German desk,
// "1,234.5" on a US one), grouped as strictly as typed money: its plain
// decimal text ("1234.5", "-0.125"), or nothing for text that is no number.
// Its groups are typed as parseCurrency takes them.
std::optional<QString> plainNumber(const QString& text);
// The same number as a double, for counts and measures.
std::optional<double> parseNumber(const QString& text);
// The same number to the ten-thousandth, halves to even, for percents.
std::optional<Currency> parseDecimal(const QString& text);
// A number as the desk writes it, without group separators: "33,333" on a
// German desk; with that many decimals, else as few as it needs.
QString numberText(double value, int decimals = -1);

// Reads money the program stored as text, which a desk of any locale may
// have written: plain decimal ("1234.56", "-25", "0") and currency text as
// any desk writes it (anydesk::plainAmount): "$1,234.56", "($25.00)",
// "1.234,56 €", "123 456,78 €" (U+202F), "123’456.78 CHF", "₹1,23,456.78",
// "R$ -1.234,56", in the digits of any script. A text reads as the same
// amount on every desk or as none: one that two desks read as two amounts
// ("1.500", "1,234") is none. Nothing for text no desk writes, or for an
// amount beyond LargestAmount. Never for what the user types: that is
// parseCurrency's, in the desk's form alone.
std::optional<Currency> parseStoredCurrency(const QString& text);

// Whether the text reads as a number, as a typed quantity is checked: money
// text counts.
inline bool isNumeric(const QString& text) { return parseCurrency(text).has_value(); }

} // namespace localeformat
