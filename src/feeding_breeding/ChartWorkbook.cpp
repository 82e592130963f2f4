/*
 * Builds the xlsx workbook of a mare's teasing chart. It writes each non-empty grid cell, sets
 * each column's width from the grid's twips, applies a landscape A4 page setup with gridlines and
 * headers, and then saves.
 */
#include "feeding_breeding/ChartWorkbook.h"

#include "platform/LocaleFormat.h"
#include "platform/Workbook.h"

#include <QDir>
#include <cmath>

namespace chartworkbook {

namespace {

using teasingchart::ChartGrid;

constexpr double TwipsPerWidthUnit = 100;
constexpr int PaperA4 = 9;
constexpr int RowsPerPage = 25;

QString safeFileName(const QString& name)
{
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    // For example, ../x\y becomes .._x_y and then _x_y, so the name cannot point outside the
    // folder.
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    return safe;
}

Workbook::PageSetup pageSetupFor(const QString& horseName, const QDate& printDate)
{
    Workbook::PageSetup setup;
    setup.landscape = true;
    setup.paperSize = PaperA4;
    setup.pagesWide = 1;
    // The rows are rounded to whole pages and one page is added. With 60 rows, 60 / 25 = 2.4
    // rounds to 2, giving 3 pages tall.
    setup.pagesTall = int(std::lround(double(ChartGrid::Rows) / RowsPerPage)) + 1;
    setup.printGridlines = true;
    setup.leftHeader = QStringLiteral("Breeding Chart For ") + horseName + QLatin1Char('\n');
    setup.rightHeader = QStringLiteral("Print date: ") + localeformat::shortDate(printDate) + QLatin1Char('\n');
    return setup;
}

} // namespace

QString pathFor(const QString& folder, const QString& horseName)
{
    return QDir(folder).filePath(safeFileName(horseName) + QStringLiteral("_BreedingChart.xlsx"));
}

bool write(const QString& path, const ChartGrid& grid, const QString& horseName, const QDate& printDate,
           QString* error)
{
    Workbook book(path, QStringLiteral("Sheet1"));
    for (int row = 0; row < ChartGrid::Rows; ++row)
        for (int column = 0; column < ChartGrid::Columns; ++column)
            if (!grid.text(row, column).isEmpty())
                book.text(row, column, grid.text(row, column));
    for (int column = 0; column < ChartGrid::Columns; ++column)
        book.columnWidth(column, ChartGrid::columnWidthTwips(column) / TwipsPerWidthUnit);
    book.pageSetup(pageSetupFor(horseName, printDate));
    return book.save(error);
}

} // namespace chartworkbook
