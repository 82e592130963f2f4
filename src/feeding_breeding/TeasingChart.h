#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// A mare's teasing chart: one short code per day of a year, each the whole
// chart key line chosen for the day ("H = In Heat"), shown by its first
// character. The rows live in tblMareTeasingChart, one per coded day.
namespace teasingchart {

// The day, when that year, month and day make one. Leap years follow the
// Gregorian rule: 1900 has no 29 February, 2000 has.
std::optional<QDate> dayOf(int year, int month, int day);

// The chart as a grid of 13 rows and 32 columns: row 0 holds the column
// headers, column 0 the month names, and row m, column d day d of month m.
class ChartGrid {
public:
    static constexpr int Rows = 13;
    static constexpr int Columns = 32;

    // The empty chart of the year: headers, months and the days that do
    // not exist marked.
    explicit ChartGrid(int year);

    int year() const { return year_; }
    QString text(int row, int column) const { return texts_.at(row).at(column); }
    // Header and month cells, which stand still and cannot be picked.
    static bool isFixed(int row, int column) { return row == 0 || column == 0; }
    // A day cell whose day does not exist in the year (30 February).
    bool isMissingDay(int row, int column) const;
    // A column's header text and its width in twips, after that text.
    static QString headerText(int column);
    static int columnWidthTwips(int column);

    // Shows the code's first character in the day's cell.
    void setCode(int month, int day, const QString& code);

private:
    int year_;
    std::array<std::array<QString, Columns>, Rows> texts_;
};

// One coded day as stored.
struct CodedDay {
    int month = 0;
    int day = 0;
    QString code;
};

// The mare's coded days of the year, in the order they were stored.
// Throws db::DbError.
QList<CodedDay> codedDays(qint64 horseId, int year);
// What it runs, the HorseID and year bound.
QString codedDaysSql();
// The year's grid with the mare's codes; a later row of a day wins.
ChartGrid chartOf(qint64 horseId, int year);

// The code stored for the day, if the day is coded. Throws db::DbError.
std::optional<QString> codeOf(qint64 horseId, const QDate& day);

// How many days a typed count asks for: its leading number, a fraction
// cut off, anything else none ("3" 3, "2.5" 2, "4 days" 4, "x" 0).
int daysAsked(const QString& typed);

// Codes `days` days in a row from `first`, running on over month and year
// ends. A day already coded gets the new code in its row; an empty code
// removes the days' codes. True when a row changed. Throws db::DbError.
bool setCode(qint64 horseId, const QDate& first, int days, const QString& code);
// Removes the day's code. True when it had one. Throws db::DbError.
bool removeCode(qint64 horseId, const QDate& day);

} // namespace teasingchart
