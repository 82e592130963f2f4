#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;
class QTextDocument;
class QThread;

namespace reports {

// HTML laid out by QTextDocument as a screen of 96 dots per inch would show
// it (so px sizes in templates mean what they mean in a browser), and
// painted on report pages scaled to dots.
class HtmlBlock {
public:
    // Laid out `width` dots wide; split into pages `pageHeight` dots high,
    // or kept whole when `pageHeight` is 0.
    HtmlBlock(const QString& html, double width, double pageHeight = 0);
    ~HtmlBlock();

    int pageCount() const;
    // The height the content takes, in dots.
    double height() const;
    // Paints page `index` with its top left at `topLeft` (dots).
    void paint(QPainter& painter, QPointF topLeft, int index = 0) const;

private:
    std::unique_ptr<QTextDocument> layOut() const;

    QString html_;
    double scale_;        // dots to a document unit
    QSizeF page_;         // in the document's units; a height of -1 keeps it whole
    mutable QImage device_; // the 96-dpi screen the text is measured on
    int pageCount_ = 1;
    double height_ = 0;
    // Laid-out text keeps the font engines of the thread that laid it out,
    // so each painting thread lays the document out again for itself.
    mutable std::unique_ptr<QTextDocument> painted_;
    mutable const QThread* paintingThread_ = nullptr;
};

} // namespace reports
