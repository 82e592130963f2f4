/*
 * Steps a MonthOfYear across year ends and turns months into period text and back.
 */
#include "billing/BillingPeriod.h"

#include "facilities/Calendar.h"

namespace billing {

MonthOfYear MonthOfYear::next() const
{
    // December rolls over to January of the next year, so {12, 2025} gives {1, 2026}.
    return month == 12 ? MonthOfYear{1, year + 1} : MonthOfYear{month + 1, year};
}

MonthOfYear MonthOfYear::previous() const
{
    return month == 1 ? MonthOfYear{12, year - 1} : MonthOfYear{month - 1, year};
}

QString MonthOfYear::monthName() const
{
    return calendar::monthName(month);
}

QString MonthOfYear::periodText() const
{
    return billing::periodText(monthName(), yearText());
}

QString periodText(const QString& monthCaption, const QString& yearCaption)
{
    return monthCaption + QLatin1Char('/') + yearCaption;
}

std::optional<PeriodCaptions> splitPeriod(const QString& periodText)
{
    const qsizetype slash = periodText.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::nullopt;
    // Splits at the first slash, so "March/2026" gives "March" and "2026", and any later slash
    // stays in the year part.
    return PeriodCaptions{periodText.left(slash), periodText.mid(slash + 1)};
}

} // namespace billing
