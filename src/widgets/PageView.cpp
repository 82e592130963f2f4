/*
 * Paints one report page scaled to the widget's width, and makes the widget tall enough for the
 * whole sheet through heightForWidth and its minimum height. The report is only pointed to, not
 * owned; setPage must be called again when it changes.
 */
#include "widgets/PageView.h"

#include "reports/BuiltReport.h"

#include <QPainter>
#include <QResizeEvent>

namespace reports {

PageView::PageView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reportPage"));
    setMinimumSize(300, 300);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(back);
}

namespace {

constexpr double Border = 12;

} // namespace

void PageView::setPage(const BuiltReport* report, int index)
{
    report_ = report;
    index_ = index;
    setMinimumHeight(heightForWidth(width()));
    update();
}

double PageView::paperRatio() const
{
    // Without a report a letter-sized sheet is assumed, giving a ratio of 11 / 8.5 ≈ 1.29.
    const QSizeF paper = report_ ? report_->pageSetup().pageLayout().fullRect(QPageLayout::Inch).size() : QSizeF(8.5, 11);
    return paper.height() / paper.width();
}

double PageView::sheetWidth(int width) const
{
    return std::max(width - 2 * Border, 100.0);
}

int PageView::heightForWidth(int width) const
{
    // For a width of 300 with the letter ratio: sheet 276, height 276 × 1.29 + 24 ≈ 381.
    return qRound(sheetWidth(width) * paperRatio() + 2 * Border);
}

void PageView::resizeEvent(QResizeEvent*)
{
    setMinimumHeight(heightForWidth(width()));
}

void PageView::paintEvent(QPaintEvent*)
{
    // An index past the last page leaves only the grey background.
    if (!report_ || index_ >= report_->pageCount())
        return;
    const QPageLayout layout = report_->pageSetup().pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Inch);
    const QRectF printable = layout.paintRect(QPageLayout::Inch);
    const double scale = sheetWidth(width()) / paper.width();
    const QRectF sheet(QPointF(Border, Border), paper.size() * scale);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(sheet.translated(3, 3), QColor(0x40, 0x40, 0x40));
    painter.fillRect(sheet, Qt::white);
    // The origin moves to the printable area's corner; dividing the pixels-per-inch scale by
    // DotsPerInch lets paintPage draw in its own dot units.
    painter.translate(sheet.topLeft() + printable.topLeft() * scale);
    painter.scale(scale / DotsPerInch, scale / DotsPerInch);
    report_->paintPage(painter, index_);
}

} // namespace reports
