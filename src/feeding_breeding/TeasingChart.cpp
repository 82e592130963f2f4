/*
 * Builds a mare's teasing chart for a year as a text grid and stores her day codes in
 * tblMareTeasingChart. chartOf fills a ChartGrid from codedDays, and each stored row overwrites
 * its cell in rowid order. setCode and removeCode both go through codeDay. codeDay updates a day's
 * rows, inserts one when none matched, or deletes them for an empty code. setCode wraps a run of
 * days in one transaction.
 */
#include "feeding_breeding/TeasingChart.h"

#include "platform/Database.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace teasingchart {

namespace {

// Each text between bars heads one column and, blanks included, sets its width.
const QString HeaderFormat = QStringLiteral("Month       | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 |10|11|12|13|14|15|16|17|18|19|"
                                            "20|21|22|23|24|25|26|27|28|29|30|31");

// Split once on first use into 32 texts, one per grid column in order: the month header, then " 1
// " up to "31".
const QStringList& headers()
{
    static const QStringList texts = HeaderFormat.split(QLatin1Char('|'));
    return texts;
}

// Grid row m takes entry m - 1.
const QStringList MonthNames = {
    QStringLiteral("January"), QStringLiteral("Febuary"),  QStringLiteral("March"),     QStringLiteral("April"),
    QStringLiteral("May"),     QStringLiteral("June"),     QStringLiteral("July"),      QStringLiteral("August"),
    QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December"),
};

// A grid character is about six pixels (90 twips) wide, with a margin of as
// much again around the text.
constexpr int TwipsPerCharacter = 90;
constexpr int MarginTwips = 90;

// The values of a day's condition, "HorseID = ? AND Year = ? AND Month = ?
// AND Day = ?", in that order.
QVariantList dayValues(qint64 horseId, const QDate& day)
{
    // The order matches the placeholders of the WHERE conditions; the INSERT lists its own order.
    return {horseId, day.year(), day.month(), day.day()};
}

// One day: its row takes the code, or a new row does; an empty code
// leaves the day without a row.
bool codeDay(qint64 horseId, const QDate& day, const QString& code)
{
    // An empty code deletes every row of the day, and is true only when there was one.
    if (code.isEmpty())
        return db::run(QStringLiteral("DELETE FROM tblMareTeasingChart "
                                      "WHERE HorseID = ? AND Year = ? AND Month = ? AND Day = ?"),
                       dayValues(horseId, day))
                   .numRowsAffected() > 0;
    // Every row of the day takes the code, duplicates included.
    const int changed = db::run(QStringLiteral("UPDATE tblMareTeasingChart SET Code = ? "
                                               "WHERE HorseID = ? AND Year = ? AND Month = ? AND Day = ?"),
                                QVariantList{code} + dayValues(horseId, day))
                            .numRowsAffected();
    // No row matched, so the day gets a new one. A non-empty code therefore always reports a
    // change.
    if (changed == 0)
        db::run(QStringLiteral("INSERT INTO tblMareTeasingChart (Year, Month, Day, HorseID, Code) VALUES (?, ?, ?, ?, ?)"),
                {day.year(), day.month(), day.day(), horseId, code});
    return true;
}

} // namespace

std::optional<QDate> dayOf(int year, int month, int day)
{
    // QDate checks month lengths and leap years. For example, 2023, 2, 29 gives none.
    if (!QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

ChartGrid::ChartGrid(int year) : year_(year)
{
    for (int column = 0; column < Columns; ++column)
        texts_[0][column] = headerText(column);
    for (int month = 1; month < Rows; ++month)
        texts_[month][0] = MonthNames.at(month - 1);
}

bool ChartGrid::isMissingDay(int row, int column) const
{
    // For a day cell, the row is the month and the column is the day. For example, row 2, column
    // 30 is missing in every year.
    return !isFixed(row, column) && !dayOf(year_, row, column);
}

QString ChartGrid::headerText(int column)
{
    return headers().at(column);
}

int ChartGrid::columnWidthTwips(int column)
{
    // The width follows the header's length. For example, "10" is 2 characters, so 2 × 90 + 90 =
    // 270 twips.
    return int(headerText(column).size()) * TwipsPerCharacter + MarginTwips;
}

void ChartGrid::setCode(int month, int day, const QString& code)
{
    // A stored month or day outside the grid is ignored instead of indexing past the arrays.
    if (month < 1 || month >= Rows || day < 1 || day >= Columns)
        return;
    // Only the first character shows. For example, "H = In Heat" shows "H".
    texts_[month][day] = code.left(1);
}

QString codedDaysSql()
{
    return QStringLiteral("SELECT Month, Day, Code FROM tblMareTeasingChart "
                          "WHERE HorseID = ? AND Year = ? ORDER BY rowid");
}

QList<CodedDay> codedDays(qint64 horseId, int year)
{
    QSqlQuery query = db::run(codedDaysSql(), {horseId, year});
    QList<CodedDay> days;
    while (query.next())
        days.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString()});
    return days;
}

ChartGrid chartOf(qint64 horseId, int year)
{
    ChartGrid grid(year);
    for (const CodedDay& day : codedDays(horseId, year))
        grid.setCode(day.month, day.day, day.code);
    return grid;
}

std::optional<QString> codeOf(qint64 horseId, const QDate& day)
{
    QSqlQuery query = db::run(QStringLiteral("SELECT Code FROM tblMareTeasingChart "
                                             "WHERE HorseID = ? AND Year = ? AND Month = ? AND Day = ? "
                                             "ORDER BY rowid LIMIT 1"),
                              dayValues(horseId, day));
    if (!query.next())
        return std::nullopt;
    return query.value(0).toString();
}

int daysAsked(const QString& typed)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*([+-]?\\d*(?:\\.\\d*)?)"));
    const QString number = leadingNumber.match(typed).captured(1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    // A count below 1 asks for nothing. For example, "0.5" or "-3" gives 0.
    if (!ok || value < 1)
        return 0;
    // A day's code for every day of a few years at most: a slip of the
    // finger must not write millions of rows.
    constexpr double MostDays = 3660;
    // int() cuts off the fraction, so 2.5 gives 2, and 10000 is held to 3660.
    return int(qMin(value, MostDays));
}

bool setCode(qint64 horseId, const QDate& first, int days, const QString& code)
{
    // An invalid first day or no days writes nothing and opens no transaction.
    if (!first.isValid() || days < 1)
        return false;
    db::Transaction transaction;
    bool changed = false;
    for (int i = 0; i < days; ++i)
        changed = codeDay(horseId, first.addDays(i), code) || changed;
    transaction.commit();
    return changed;
}

bool removeCode(qint64 horseId, const QDate& day)
{
    // The empty code takes codeDay's delete path.
    return codeDay(horseId, day, QString());
}

} // namespace teasingchart
