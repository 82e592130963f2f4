/*
 * Paints a laid-out report's pages onto a painter, a paged device or a PDF file. writePdf opens a
 * PDF writer on the file being saved and passes it to printOn. printOn scales the painter and
 * calls paintPage for each page. paintPage paints the head and foot, then the body that the
 * subclass supplies through paintBody.
 */
#include "reports/BuiltReport.h"

#include "platform/SaveFile.h"

#include <QPainter>
#include <QPdfWriter>

namespace reports {

void BuiltReport::paintPage(QPainter& painter, int index) const
{
    // The head and foot get page numbers counted from 1, plus the total: index 0 of a three-page
    // report is passed as 1 and 3.
    pageSetup_.paintHeadAndFoot(painter, index + 1, pageCount());
    // Saving and restoring keeps any pen, font or transform change made by paintBody from reaching
    // the next page.
    painter.save();
    paintBody(painter, index);
    painter.restore();
}

void BuiltReport::printOn(QPagedPaintDevice& device) const
{
    device.setPageLayout(pageSetup_.pageLayout());
    QPainter painter(&device);
    // An inactive painter means the device could not begin, so nothing is printed.
    if (!painter.isActive())
        return;
    // A printer may keep a paper of its own: the pages shrink to fit it.
    const QSizeF size = pageSetup_.printableSize();
    const QRectF target = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // The smaller ratio keeps the whole page on the paper. For example, 800x1000 dots on a 400x600
    // area gives min(0.5, 0.6) = 0.5.
    const double scale = std::min(target.width() / size.width(), target.height() / size.height());
    for (int page = 0; page < pageCount(); ++page) {
        if (page > 0)
            device.newPage();
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, page);
        painter.restore();
    }
}

bool BuiltReport::writePdf(const QString& path) const
{
    return savefile::write(path, [this](QIODevice& file) {
               // The writer ends the document as it goes.
               QPdfWriter writer(&file);
               writer.setCreator(QStringLiteral("Brindlewick"));
               writer.setTitle(pageSetup_.title());
               writer.setResolution(DotsPerInch);
               printOn(writer);
               return QString();
           })
        .isEmpty();
}

} // namespace reports
