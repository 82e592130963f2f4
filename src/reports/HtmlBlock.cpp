/*
 * Lays HTML out on a 96-dpi image device to learn its page count and height, then lays it out
 * again when painting and draws one page scaled to the report's dots.
 */
#include "reports/HtmlBlock.h"

#include "reports/PageSetup.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QThread>

namespace reports {

namespace {

constexpr int ScreenDpi = 96;

} // namespace

HtmlBlock::HtmlBlock(const QString& html, double width, double pageHeight)
    : html_(html), scale_(double(DotsPerInch) / ScreenDpi), device_(1, 1, QImage::Format_RGB32)
{
    // 96 / 0.0254 is about 3779.5, stored as 3780; the image only gives the layout its metrics.
    const int dotsPerMetre = qRound(ScreenDpi / 0.0254);
    device_.setDotsPerMeterX(dotsPerMetre);
    device_.setDotsPerMeterY(dotsPerMetre);
    // Dots become 96-dpi units. A non-positive height becomes -1, which keeps the document
    // unpaged.
    page_ = QSizeF(width / scale_, pageHeight > 0 ? pageHeight / scale_ : -1);
    const std::unique_ptr<QTextDocument> document = layOut();
    pageCount_ = document->pageCount();
    height_ = document->size().height() * scale_;
}

HtmlBlock::~HtmlBlock() = default;

std::unique_ptr<QTextDocument> HtmlBlock::layOut() const
{
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device_);
    document->setHtml(html_);
    document->setPageSize(page_);
    return document;
}

int HtmlBlock::pageCount() const
{
    return pageCount_;
}

double HtmlBlock::height() const
{
    return height_;
}

void HtmlBlock::paint(QPainter& painter, QPointF topLeft, int index) const
{
    if (!painted_ || paintingThread_ != QThread::currentThread()) {
        painted_ = layOut();
        paintingThread_ = QThread::currentThread();
    }
    // Unpaged content takes its whole height as its single page.
    const double pageHeight = page_.height() > 0 ? page_.height() : height_ / scale_;
    painter.save();
    painter.translate(topLeft);
    painter.scale(scale_, scale_);
    // The clip is one page-sized box at topLeft. The document is then shifted up by index pages so
    // that page lands in the box.
    const QRectF visible(0, index * pageHeight, page_.width(), pageHeight);
    painter.setClipRect(QRectF(0, 0, page_.width(), pageHeight));
    painter.translate(0, -visible.top());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = visible;
    // Text prints black whatever the application palette.
    context.palette.setColor(QPalette::Text, Qt::black);
    painted_->documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace reports
