#pragma once

#include <QDate>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPainter;

// One page set-up for the preview, printing and the PDF: the paper, the
// report's orientation, the margins, and on every page the report's title
// (with the period it covers beneath, when it has one) and printing date at
// the head and "Page n of m" at the foot.
//
// Pages are laid out and painted in dots of 1/1200 inch, with the origin at
// the top left of the printable area (inside the margins); whoever paints a
// page scales the painter from dots to its device.
namespace reports {

inline constexpr int DotsPerInch = 1200;

// Letter where the locale measures in inches (en_US), A4 elsewhere.
QPageSize paperForLocale(const QLocale& locale);

// A font of the given size in points, sized in dots so it measures and
// prints alike on every device.
QFont reportFont(double points, bool bold = false);

class PageSetup {
public:
    PageSetup(const QPageSize& paper, QPageLayout::Orientation orientation, const QString& title, const QDate& printed,
              const QString& period = {});

    // For the PDF writer and the printer.
    QPageLayout pageLayout() const { return layout_; }
    // The printable area inside the margins, in dots.
    QSizeF printableSize() const;
    // Where a report's own content goes: between the head and the foot.
    QRectF body() const { return body_; }

    QString title() const { return title_; }
    QDate printed() const { return printed_; }
    QString period() const { return period_; }

    // The head and foot of page `page` (from 1) of `pageCount`.
    void paintHeadAndFoot(QPainter& painter, int page, int pageCount) const;

    static QString pageText(int page, int pageCount);

private:
    QPageLayout layout_;
    double headHeight() const;

    QString title_;
    QDate printed_;
    QString period_;
    QRectF body_;
};

} // namespace reports
