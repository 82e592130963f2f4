#pragma once

#include "platform/SaveFile.h"

#include <QString>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// A spreadsheet workbook of one sheet, written as .xlsx when saved. Cells are
// named as the spreadsheet names them ("C14"). Formulas carry the result the
// program computed, so a viewer that does not recalculate still shows it.
// The file is written beside its place and put there only when whole, so a
// failed save leaves the workbook that was there before, and what stands at
// its name (a link) is replaced, never written through.
class Workbook {
public:
    enum class Style { Plain, Heading, Money, Percent };

    Workbook(const QString& path, const QString& sheetName);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    void text(const QString& cell, const QString& text, Style style = Style::Plain);
    void number(const QString& cell, double value, Style style = Style::Plain);
    // The formula without its leading '='.
    void formula(const QString& cell, const QString& formula, double result, Style style = Style::Plain);
    // Widths in characters, for the columns of a range such as "B:B".
    void columnWidth(const QString& columns, double width);

    // The same by position, counted from 0: row 0, column 0 is A1.
    void text(int row, int column, const QString& text, Style style = Style::Plain);
    void columnWidth(int column, double width);

    // How the sheet prints. Headers are plain text: an "&" in them prints
    // as it is.
    struct PageSetup {
        bool landscape = false;
        int paperSize = 0;          // the spreadsheet's paper code (9: A4); 0 the printer's own
        int pagesWide = 0;          // scaled to fit so many pages; 0 for no scaling
        int pagesTall = 0;
        bool printGridlines = false;
        QString leftHeader;
        QString rightHeader;
    };
    void pageSetup(const PageSetup& setup);

    // Writes the file. False with the reason in *error when any step failed;
    // the old file, if any, then stays as it was.
    bool save(QString* error = nullptr);

private:
    lxw_format* format(Style style);
    void note(int result);

    // Where it is written before it takes its place.
    savefile::Scratch partial_;
    lxw_workbook* book_;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* heading_ = nullptr;
    lxw_format* money_ = nullptr;
    lxw_format* percent_ = nullptr;
    QString error_;
    bool closed_ = false;
};
