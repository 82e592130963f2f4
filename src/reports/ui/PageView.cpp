/*
 * Draws one page of a built report as a white sheet with a dark offset shadow on grey, scaled to
 * fit within a 12 pixel margin. setPage only stores the report pointer and page index and asks for
 * a repaint; the view never deletes the report.
 */
#include "reports/ui/PageView.h"

#include "reports/BuiltReport.h"

#include <QPainter>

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

void PageView::setPage(const BuiltReport* report, int index)
{
    report_ = report;
    index_ = index;
    update();
}

void PageView::paintEvent(QPaintEvent*)
{
    // With no report, or an index past the last page, only the grey ground shows.
    if (!report_ || index_ >= report_->pageCount())
        return;
    const QPageLayout layout = report_->pageSetup().pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Inch);
    const QRectF printable = layout.paintRect(QPageLayout::Inch);
    const double margin = 12;
    // The smaller fit wins, so the whole sheet shows: an 8.5 by 11 inch sheet in a 600 by 800
    // widget gives min(576/8.5, 776/11) ≈ 67.8 pixels per inch.
    const double scale = std::min((width() - 2 * margin) / paper.width(), (height() - 2 * margin) / paper.height());
    const QRectF sheet(QPointF((width() - paper.width() * scale) / 2, margin), paper.size() * scale);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(sheet.translated(3, 3), QColor(0x40, 0x40, 0x40));
    painter.fillRect(sheet, Qt::white);
    painter.translate(sheet.topLeft() + printable.topLeft() * scale);
    // The page paints in report dots, from the printable area's corner rather than the paper's.
    painter.scale(scale / DotsPerInch, scale / DotsPerInch);
    report_->paintPage(painter, index_);
}

} // namespace reports
