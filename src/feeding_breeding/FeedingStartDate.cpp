/*
 * Builds the start-date question and judges each answer. A real date on which the horse has no
 * link is accepted; any other answer brings the question back with a reason and a suggested
 * default.
 */
#include "feeding_breeding/FeedingStartDate.h"

#include "platform/LocaleFormat.h"

namespace feeding {

DateQuestion firstStartDateQuestion(const QDate& today)
{
    return {QStringLiteral("Enter the starting Date for the new schedule"), QStringLiteral("New Schedule"),
            localeformat::shortDate(today)};
}

StartDateVerdict judgeStartDate(const QString& answer, const QList<QDate>& usedDates, const QDate& today)
{
    const QDate date = localeformat::parseShortDate(answer, today);
    if (!date.isValid())
        return {std::nullopt, {answer + QStringLiteral(" is not a real date, Please enter new Date"), {},
                               localeformat::shortDate(today)}};
    // A date already in use suggests the next day as the new default. For example, a used 1 March
    // offers 2 March.
    if (usedDates.contains(date))
        return {std::nullopt, {localeformat::shortDate(date)
                                   + QStringLiteral(" Is already is use, Please enter a new start date"),
                               {}, localeformat::shortDate(date.addDays(1))}};
    return {date, {}};
}

} // namespace feeding
