/*
 * Builds a one-sheet .xlsx through libxlsxwriter, written first to a savefile::Scratch and moved
 * into place by save. The constructor creates the workbook, the sheet and three cell formats.
 * Every writer then checks the sheet and passes the library's result to note, which keeps only the
 * first failure in error_. save closes the workbook once, which writes the file, and puts the
 * scratch in place only when no step failed; otherwise the workbook is freed unwritten, as the
 * destructor also does when save is never called.
 */
#include "platform/Workbook.h"

#include "platform/LocaleFormat.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <xlsxwriter.h>

namespace {

// The locale's currency form as a number format: "$"#,##0.00 in en_US.
QString moneyFormatCode()
{
    const QLocale loc = localeformat::locale();
    const QString symbol = loc.currencySymbol(QLocale::CurrencySymbol);
    const QString quoted = QStringLiteral("\"%1\"").arg(symbol);
    const bool symbolFirst = loc.toCurrencyString(1.0).startsWith(symbol);
    const QString amount = QStringLiteral("#,##0.00");
    const QString positive = symbolFirst ? quoted + amount : amount + QLatin1Char(' ') + quoted;
    // For a locale that writes the symbol first this gives "\"$\"#,##0.00;-\"$\"#,##0.00": the
    // part after ';' is the negative section, the same form behind a minus sign.
    return positive + QLatin1Char(';') + QLatin1Char('-') + positive;
}

// A header section's text with its "&" doubled, so none starts a code.
QString headerSection(const char* code, const QString& text)
{
    if (text.isEmpty())
        return {};
    // For code "&L" and text "Hay & Feed" this gives "&LHay && Feed"; an empty section adds
    // nothing at all.
    return QLatin1String(code) + QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// partial_ is declared before book_, so the scratch file exists, or has failed, before
// workbook_new is given its path.
Workbook::Workbook(const QString& path, const QString& sheetName)
    : partial_(path),
      book_(partial_.failure().isEmpty() ? workbook_new(QFile::encodeName(partial_.path()).constData()) : nullptr)
{
    if (!partial_.failure().isEmpty()) {
        // Said as the library says a file it could not create.
        error_ = QStringLiteral("%1 (%2)").arg(QString::fromUtf8(lxw_strerror(LXW_ERROR_CREATING_XLSX_FILE)),
                                               partial_.failure());
        return;
    }
    if (!book_) {
        error_ = QStringLiteral("The workbook could not be created.");
        return;
    }
    sheet_ = workbook_add_worksheet(book_, sheetName.toUtf8().constData());
    heading_ = workbook_add_format(book_);
    format_set_bold(heading_);
    money_ = workbook_add_format(book_);
    format_set_num_format(money_, moneyFormatCode().toUtf8().constData());
    percent_ = workbook_add_format(book_);
    format_set_num_format(percent_, "0.00%");
    // Any null from the steps above leaves error_ set, which makes save free the workbook without
    // writing it.
    if (!sheet_ || !heading_ || !money_ || !percent_)
        error_ = QStringLiteral("The workbook could not be created.");
}

Workbook::~Workbook()
{
    // Never saved: throw the workbook away without writing the file.
    if (book_ && !closed_)
        lxw_workbook_free(book_);
}

lxw_format* Workbook::format(Style style)
{
    switch (style) {
    case Style::Plain: return nullptr;
    case Style::Heading: return heading_;
    case Style::Money: return money_;
    case Style::Percent: return percent_;
    }
    return nullptr;
}

void Workbook::note(int result)
{
    // Only the first failure is kept, so later ones cannot replace the cause the user most needs
    // to see.
    if (result != LXW_NO_ERROR && error_.isEmpty())
        error_ = QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(result)));
}

void Workbook::text(const QString& cell, const QString& text, Style style)
{
    if (!sheet_)
        return;
    // The CELL macro parses the Latin-1 name, such as "C14", into a row and a column.
    const QByteArray name = cell.toLatin1();
    note(worksheet_write_string(sheet_, CELL(name.constData()), text.toUtf8().constData(), format(style)));
}

void Workbook::number(const QString& cell, double value, Style style)
{
    if (!sheet_)
        return;
    const QByteArray name = cell.toLatin1();
    note(worksheet_write_number(sheet_, CELL(name.constData()), value, format(style)));
}

void Workbook::formula(const QString& cell, const QString& formula, double result, Style style)
{
    if (!sheet_)
        return;
    const QByteArray name = cell.toLatin1();
    note(worksheet_write_formula_num(sheet_, CELL(name.constData()), formula.toUtf8().constData(),
                                     format(style), result));
}

void Workbook::columnWidth(const QString& columns, double width)
{
    if (!sheet_)
        return;
    const QByteArray range = columns.toLatin1();
    note(worksheet_set_column(sheet_, COLS(range.constData()), width, nullptr));
}

void Workbook::text(int row, int column, const QString& text, Style style)
{
    if (!sheet_)
        return;
    note(worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(), format(style)));
}

void Workbook::columnWidth(int column, double width)
{
    if (!sheet_)
        return;
    note(worksheet_set_column(sheet_, lxw_col_t(column), lxw_col_t(column), width, nullptr));
}

void Workbook::pageSetup(const PageSetup& setup)
{
    if (!sheet_)
        return;
    if (setup.landscape)
        worksheet_set_landscape(sheet_);
    if (setup.paperSize > 0)
        worksheet_set_paper(sheet_, uint8_t(setup.paperSize));
    // Either count may be 0 while the other is set; both go to the library as they are.
    if (setup.pagesWide > 0 || setup.pagesTall > 0)
        worksheet_fit_to_pages(sheet_, uint16_t(setup.pagesWide), uint16_t(setup.pagesTall));
    if (setup.printGridlines)
        worksheet_gridlines(sheet_, LXW_SHOW_ALL_GRIDLINES);
    const QString header = headerSection("&L", setup.leftHeader) + headerSection("&R", setup.rightHeader);
    if (!header.isEmpty())
        note(worksheet_set_header(sheet_, header.toUtf8().constData()));
}

bool Workbook::save(QString* error)
{
    if (book_ && !closed_) {
        // Closing writes the file and frees the workbook, also when it fails.
        closed_ = true;
        if (error_.isEmpty()) {
            // errno is cleared so that a value left by an earlier call is not taken for the cause
            // of this close.
            errno = 0;
            const lxw_error result = workbook_close(book_);
            const int cause = errno;
            note(result);
            // The library says only that it could not open the file it
            // writes; the system says why. The file is made already, so that
            // is what the process lacks ("Too many open files"), never what
            // stands at the workbook's name.
            if (result == LXW_ERROR_CREATING_XLSX_FILE && cause != 0)
                error_ += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(cause)));
            // The scratch replaces what stands at the path only once the library has written it
            // whole; putInPlace's text becomes the error.
            if (error_.isEmpty())
                error_ = partial_.putInPlace(savefile::Access::Kept);
        } else
            lxw_workbook_free(book_);
    }
    // A second save does not write again and returns the same outcome, since error_ and closed_
    // persist.
    if (!error_.isEmpty() && error)
        *error = error_;
    return error_.isEmpty();
}
