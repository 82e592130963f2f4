#include "feeding_breeding/ui/ChartGridView.h"

#include <QHeaderView>

using teasingchart::ChartGrid;

namespace {

constexpr int TwipsPerPixel = 15;
constexpr int RowHeight = 20;
constexpr int TextMargin = 8;

} // namespace

ChartGridView::ChartGridView(QWidget* parent) : QTableWidget(ChartGrid::Rows, ChartGrid::Columns, parent)
{
    setObjectName(QStringLiteral("BreedingChart"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // The day columns are narrower than the style's least section width.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    // As wide as the twips ask, and never narrower than the header's text.
    for (int column = 0; column < ChartGrid::Columns; ++column)
        setColumnWidth(column, qMax(ChartGrid::columnWidthTwips(column) / TwipsPerPixel,
                                    fontMetrics().horizontalAdvance(ChartGrid::headerText(column)) + TextMargin));
    for (int row = 0; row < ChartGrid::Rows; ++row)
        setRowHeight(row, RowHeight);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QTableWidget::cellPressed, this, [this](int row, int column) {
        if (!ChartGrid::isFixed(row, column))
            emit dayPressed(row, column);
    });
}

void ChartGridView::showChart(const ChartGrid& grid)
{
    for (int row = 0; row < ChartGrid::Rows; ++row)
        for (int column = 0; column < ChartGrid::Columns; ++column)
            setItem(row, column, ChartGrid::isFixed(row, column)
                                     ? fixedItem(grid.text(row, column))
                                     : dayItem(grid.text(row, column), grid.isMissingDay(row, column)));
}

QTableWidgetItem* ChartGridView::fixedItem(const QString& text) const
{
    auto* item = new QTableWidgetItem(text);
    // Enabled, so its text is not greyed, but never current.
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(palette().button());
    return item;
}

QTableWidgetItem* ChartGridView::dayItem(const QString& text, bool missing) const
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignCenter);
    if (missing)
        item->setBackground(palette().button());
    return item;
}
