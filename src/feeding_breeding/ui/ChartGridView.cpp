/*
 * Draws the teasing chart as a table of ChartGrid::Rows by ChartGrid::Columns, with a second table
 * view laid over the first column. The second view shares the table's model, so the month names
 * stay put while the days scroll by the pixel beneath them. The overlay follows the table's
 * vertical scroll bar and is placed again on each resize. Pressing a cell that is not fixed emits
 * dayPressed with its row and column.
 */
#include "feeding_breeding/ui/ChartGridView.h"

#include "gui/Twips.h"

#include <QHeaderView>
#include <QScrollBar>

using teasingchart::ChartGrid;

namespace {

// Rows are the same height in the table and in the month overlay, so their lines match.
constexpr int RowHeight = 20;
// Pixels added to a header's text width when a column is sized.
constexpr int TextMargin = 8;

} // namespace

// Each column gets its twips width divided by TwipsPerPixel, or its header text plus 8 when that
// is wider: a header text measuring 30 pixels gives at least 38.
ChartGridView::ChartGridView(QWidget* parent)
    : QTableWidget(ChartGrid::Rows, ChartGrid::Columns, parent), monthColumn_(new QTableView(this))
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
    // cellPressed fires for any mouse button; presses on fixed cells are dropped here.
    connect(this, &QTableWidget::cellPressed, this, [this](int row, int column) {
        if (!ChartGrid::isFixed(row, column))
            emit dayPressed(row, column);
    });
    buildMonthColumn();
}

void ChartGridView::buildMonthColumn()
{
    // Scrolled by the pixel, the days slide under the month names smoothly.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    monthColumn_->setObjectName(QStringLiteral("BreedingChartMonths"));
    // Sharing the model means showChart's setItem calls fill the overlay too.
    monthColumn_->setModel(model());
    monthColumn_->setFocusPolicy(Qt::NoFocus);
    monthColumn_->setSelectionMode(QAbstractItemView::NoSelection);
    monthColumn_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    monthColumn_->horizontalHeader()->hide();
    monthColumn_->verticalHeader()->hide();
    monthColumn_->verticalHeader()->setMinimumSectionSize(1);
    monthColumn_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    monthColumn_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    monthColumn_->setFrameShape(QFrame::NoFrame);
    monthColumn_->setWordWrap(false);
    // Only column 0 is shown in the overlay.
    for (int column = 1; column < ChartGrid::Columns; ++column)
        monthColumn_->setColumnHidden(column, true);
    monthColumn_->setColumnWidth(0, columnWidth(0));
    for (int row = 0; row < ChartGrid::Rows; ++row)
        monthColumn_->setRowHeight(row, RowHeight);
    // The table's viewport goes below the overlay, so the overlay is drawn over column 0.
    viewport()->stackUnder(monthColumn_);
    // Only vertical scrolling is passed on; horizontally the overlay stays still while the days
    // pass under it.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, monthColumn_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    placeMonthColumn();
}

void ChartGridView::placeMonthColumn()
{
    // Placed inside the frame, as wide as column 0 and as tall as the viewport, so it stays clear
    // of the horizontal scroll bar.
    monthColumn_->setGeometry(frameWidth(), frameWidth(), columnWidth(0), viewport()->height());
}

void ChartGridView::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    placeMonthColumn();
}

// Indexes in column 0 are ignored, so making a month name current does not scroll the days.
void ChartGridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // A day hidden under the month names is brought out from under them.
    if (index.column() > 0)
        QTableWidget::scrollTo(index, hint);
}

void ChartGridView::showChart(const ChartGrid& grid)
{
    // Every cell is replaced on each call; the table takes the new items and deletes the ones they
    // replace.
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
    // Missing days stay enabled and selectable, so a press on one still emits dayPressed; only
    // their colour marks them.
    if (missing)
        item->setBackground(palette().button());
    return item;
}
