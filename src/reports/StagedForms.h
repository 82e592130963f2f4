#pragma once

#include "platform/AnyDeskMoney.h"
#include "platform/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The forms the staging fill writes and the shape step reads back: the
// locale's short date (digits and separators) and plain numbers with the
// locale's decimal separator. A report writes and reads every staged cell,
// so these are written and read by hand; the locale's own writer and
// reader, far slower, take only a short date of a kind with names in it.
// What a fill stored as a number is read as that number, and a staged text
// only in the forms the fill writes: never by the desk's general rules for
// typed text, under which a number written on another desk reads as
// another amount or none.
namespace reports {

// Whether the staged value is a number as stored (SQLite's integer or real).
bool isStagedNumber(const QVariant& value);

// Whether a plain number of so many whole digits (the first of them given)
// and decimals reads as another amount where its decimal point groups
// thousands: "1.125" is 1125 on a German desk, as "1,125" is on a US one,
// and "1234.567" is 1234567 where a desk writes seven digits so. Stored
// money text of that shape is no amount (anydesk::plainAmount); the fill
// writes numbers of it with a fourth decimal ("1.1250"), so that they read
// as themselves.
constexpr bool readsAsGrouped(qsizetype wholeDigits, char firstDigit, qsizetype decimals)
{
    return decimals == 3 && anydesk::opensThousands(wholeDigits, char16_t(firstDigit), 2);
}

class StagedForms {
public:
    // The forms of the locale in use now.
    StagedForms();

    // The locale's short date with a four-digit year: 3/9/2004 in en_US.
    QString shortDate(const QDate& date) const;
    QChar decimalPoint() const { return decimalPoint_; }
    // A number as the fill writes it: plain, with the locale's decimal
    // separator, ten decimals at most and no trailing zeros but the one that
    // keeps it from reading as grouped (readsAsGrouped).
    QString numberText(const QVariant& number) const;

    // The day a staged date falls on (the short date, or ISO, a time of day
    // after a blank left aside); an invalid date for anything else.
    QDate day(const QVariant& value) const;
    // The staged date in the locale's short date, its time of day kept; text
    // that is no date as it stands.
    QString dateText(const QString& text) const;
    // The staged amount: a number as stored; text as the books read stored
    // money (localeformat::parseStoredCurrency), the fill's plain numbers
    // and money text copied as the farm stores it (an equipment's value)
    // alike, so one text is one amount here and in the windows. Nothing for
    // what is no amount or is beyond the largest amount.
    std::optional<Currency> money(const QVariant& value) const;
    std::optional<Currency> money(const QString& text) const;

private:
    // One piece of the short date: a field ('d', 'M' or 'y') of so many
    // digits (1: one or two, unpadded), or literal text.
    struct Piece {
        char field;
        int digits;
        QString literal;
    };
    // The date the text holds in exactly the short date's pieces; asWritten
    // tells whether the locale writes that date letter for letter so.
    QDate readShortDate(QStringView text, bool& asWritten) const;
    QDate dayOf(QStringView datePart, bool& asWritten) const;

    QList<Piece> pieces_;
    bool readable_ = false; // the short date has only digit fields and literals
    QChar decimalPoint_;
    bool plainMinus_ = false; // the locale's minus is the '-' numbers are staged with
};

} // namespace reports
