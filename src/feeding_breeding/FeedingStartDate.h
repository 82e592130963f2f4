#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The question for a new schedule's start date, asked again until the
// answer is a date on which the horse has no schedule yet.
namespace feeding {

struct DateQuestion {
    QString prompt;
    QString title;         // empty: the program's title
    QString defaultText;
    bool operator==(const DateQuestion&) const = default;
};

DateQuestion firstStartDateQuestion(const QDate& today);

// The answer to a first question that was cancelled: nothing happens.
inline bool cancelsStartDate(const QString& firstAnswer) { return firstAnswer.isEmpty(); }

struct StartDateVerdict {
    std::optional<QDate> accepted;
    DateQuestion askAgain;   // when not accepted
};

// An answer that is not a date (the empty one too) or a date one of the
// horse's links starts on is asked again.
StartDateVerdict judgeStartDate(const QString& answer, const QList<QDate>& usedDates, const QDate& today);

} // namespace feeding
