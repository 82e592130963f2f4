#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Invoices, ledger rows, other income and horse sales of a month carry the
// billing period as text: the English month name, a slash and the year
// ("March/2026"), whatever the user's locale.
namespace billing {

struct MonthOfYear {
    int month = 1;   // 1..12
    int year = 2000;

    static MonthOfYear of(const QDate& day) { return {day.month(), day.year()}; }
    // December turns into January of the next year, and back.
    MonthOfYear next() const;
    MonthOfYear previous() const;
    QString monthName() const;
    QString yearText() const { return QString::number(year); }
    // "March/2026".
    QString periodText() const;

    friend bool operator==(const MonthOfYear&, const MonthOfYear&) = default;
};

// The period text of a month caption and a year caption as a window shows
// them: "March" and "2026" give "March/2026".
QString periodText(const QString& monthCaption, const QString& yearCaption);

// A stored period text split at its slash; nothing when it has none.
struct PeriodCaptions {
    QString month;
    QString year;
};
std::optional<PeriodCaptions> splitPeriod(const QString& periodText);

} // namespace billing
