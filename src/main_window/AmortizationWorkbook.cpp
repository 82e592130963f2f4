/*
 * Writes a loan amortization schedule into an .xlsx workbook. The loan's inputs go into B14:C16,
 * and C17 and C18 derive the payment count and monthly payment by formula. Month rows begin below
 * a heading row at 20, each row's formulas referring to the inputs and to the balance of the row
 * above, and each formula cell is also given the value financecalc computed for it.
 * newWorkbookPath picks a file name not yet taken in a folder, and write() lays out and saves the
 * book, reporting failure through its error text.
 */
#include "main_window/AmortizationWorkbook.h"

#include "platform/Workbook.h"

#include <QDir>
#include <QFileInfo>

namespace amortization {

namespace {

using Style = Workbook::Style;

constexpr int HeaderRow = 20;
// Month m goes in row HeaderRow + m, so month 1 is row 21.
constexpr int FirstMonthRow = HeaderRow + 1;

QString cell(char column, int row)
{
    // One letter per column, so this reaches columns A to Z only.
    return QLatin1Char(column) + QString::number(row);
}

void writeInputs(Workbook& book, const financecalc::Loan& loan)
{
    book.text(QStringLiteral("A1"), QStringLiteral("Loan Amortization Schedule"), Style::Heading);
    book.text(QStringLiteral("B14"), QStringLiteral("Loan amount:"));
    book.number(QStringLiteral("C14"), loan.inputs.amount, Style::Money);
    book.text(QStringLiteral("B15"), QStringLiteral("Yearly interest rate:"));
    book.number(QStringLiteral("C15"), loan.inputs.yearlyRate, Style::Percent);
    book.text(QStringLiteral("B16"), QStringLiteral("Term in years:"));
    book.number(QStringLiteral("C16"), loan.inputs.years);
    book.text(QStringLiteral("B17"), QStringLiteral("Number of payments:"));
    // A 30-year term gives 360 payments.
    book.formula(QStringLiteral("C17"), QStringLiteral("ROUND(C16*12,0)"), loan.months);
    book.text(QStringLiteral("B18"), QStringLiteral("Monthly payment:"));
    // The monthly rate and the negated amount make PMT return a positive payment.
    book.formula(QStringLiteral("C18"), QStringLiteral("PMT(C15/12,C17,-C14)"), loan.payment, Style::Money);
}

void writeSchedule(Workbook& book, const financecalc::Loan& loan)
{
    const char* headings[] = {"Month", "Payment", "Interest", "Principal", "Balance"};
    for (char column = 'A'; column <= 'E'; ++column)
        book.text(cell(column, HeaderRow), QString::fromLatin1(headings[column - 'A']), Style::Heading);

    const QList<financecalc::ScheduleRow> rows = financecalc::schedule(loan);
    for (const financecalc::ScheduleRow& row : rows) {
        const int r = HeaderRow + row.month;
        // The first month starts from the loan amount, every later one from
        // the balance above it; the last pays off what is left.
        const QString before = row.month == 1 ? QStringLiteral("$C$14") : cell('E', r - 1);
        const bool last = row.month == loan.months;
        // The last payment is its interest plus a principal equal to the whole balance before it,
        // so its balance formula gives zero.
        const QString payment = last ? QStringLiteral("%1+%2").arg(cell('C', r), cell('D', r)) : QStringLiteral("$C$18");
        const QString principal = last ? before : QStringLiteral("%1-%2").arg(cell('B', r), cell('C', r));
        // ROW()-20 makes the cell show its own month number.
        book.formula(cell('A', r), QStringLiteral("ROW()-%1").arg(HeaderRow), row.month);
        book.formula(cell('B', r), payment, row.payment, Style::Money);
        // Interest is the balance before times the yearly rate over 12.
        book.formula(cell('C', r), QStringLiteral("%1*$C$15/12").arg(before), row.interest, Style::Money);
        book.formula(cell('D', r), principal, row.principal, Style::Money);
        book.formula(cell('E', r), QStringLiteral("%1-%2").arg(before, cell('D', r)), row.balance, Style::Money);
    }
}

} // namespace

QString newWorkbookPath(const QString& folder)
{
    const QDir dir(folder);
    QString path = dir.filePath(BaseName + QStringLiteral(".xlsx"));
    // Tries "BaseName.xlsx", then "BaseName (2).xlsx", "(3)" and so on, until the name is not
    // taken.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).xlsx").arg(BaseName).arg(n));
    return path;
}

bool write(const QString& path, const financecalc::Loan& loan, QString* error)
{
    Workbook book(path, QStringLiteral("Amortization"));
    // Column A holds the month number, so it is narrower than the money columns B to E.
    book.columnWidth(QStringLiteral("A:A"), 10);
    book.columnWidth(QStringLiteral("B:E"), 22);
    writeInputs(book, loan);
    writeSchedule(book, loan);
    // Nothing reaches the file until save(), whose failure is reported through error.
    return book.save(error);
}

} // namespace amortization
