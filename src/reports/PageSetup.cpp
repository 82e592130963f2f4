/*
 * Sets the report page geometry: paper chosen by locale, half-inch margins, and head and foot
 * bands around the body where content goes. All sizes are in dots of DotsPerInch within the
 * printable area. paintHeadAndFoot draws the title, printed date, optional period, a rule and the
 * page number.
 */
#include "reports/PageSetup.h"

#include "platform/LocaleFormat.h"

#include <QPainter>

namespace reports {

namespace {

constexpr double MarginMm = 12.7;
constexpr double HeadHeight = 0.45 * DotsPerInch;
constexpr double PeriodPoints = 9;
constexpr double FootHeight = 0.3 * DotsPerInch;
// A 144th of an inch, which is half a point: the thickness of the head's rule.
constexpr double Rule = DotsPerInch / 144.0;

double dotsOfPoints(double points)
{
    return points * DotsPerInch / 72.0;
}

} // namespace

QPageSize paperForLocale(const QLocale& locale)
{
    // Only the US imperial system gets Letter; the UK imperial system and metric locales get A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QFont reportFont(double points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(dotsOfPoints(points)));
    font.setBold(bold);
    return font;
}

PageSetup::PageSetup(const QPageSize& paper, QPageLayout::Orientation orientation, const QString& title,
                     const QDate& printed, const QString& period)
    : layout_(paper, orientation, QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter),
      title_(title),
      printed_(printed),
      period_(period)
{
    const QSizeF size = printableSize();
    // The body starts under the head and stops above the foot.
    body_ = {0, headHeight(), size.width(), size.height() - headHeight() - FootHeight};
}

double PageSetup::headHeight() const
{
    // The period takes a line of its own under the title.
    return period_.isEmpty() ? HeadHeight : HeadHeight + dotsOfPoints(PeriodPoints * 1.5);
}

QSizeF PageSetup::printableSize() const
{
    // The page less its margins. Letter portrait, 8.5 by 11 inches less half an inch a side, gives
    // 7.5 by 10 inches before conversion to dots.
    const QSizeF inches = layout_.paintRect(QPageLayout::Inch).size();
    return inches * DotsPerInch;
}

QString PageSetup::pageText(int page, int pageCount)
{
    return QStringLiteral("Page %1 of %2").arg(page).arg(pageCount);
}

void PageSetup::paintHeadAndFoot(QPainter& painter, int page, int pageCount) const
{
    const QSizeF size = printableSize();
    painter.save();
    painter.setPen(Qt::black);
    // The head box stops two rules and 6 points short, so the bottom-aligned title and date clear
    // the rule.
    const QRectF head(0, 0, size.width(), HeadHeight - 2 * Rule - dotsOfPoints(6));
    painter.setFont(reportFont(13, true));
    painter.drawText(head, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, title_);
    painter.setFont(reportFont(8));
    painter.drawText(head, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine,
                     QStringLiteral("Printed %1").arg(localeformat::shortDate(printed_)));
    double rule = head.bottom() + Rule;
    if (!period_.isEmpty()) {
        const QRectF below(0, head.bottom() + dotsOfPoints(2), size.width(), dotsOfPoints(PeriodPoints * 1.3));
        painter.setFont(reportFont(PeriodPoints));
        painter.drawText(below, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, period_);
        rule = below.bottom() + Rule;
    }
    painter.fillRect(QRectF(0, rule, size.width(), Rule), Qt::black);
    // The foot starts 4 points below the body's end, and the page text sits at its bottom.
    const QRectF foot(0, size.height() - FootHeight + dotsOfPoints(4), size.width(), FootHeight - dotsOfPoints(4));
    painter.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, pageText(page, pageCount));
    painter.restore();
}

} // namespace reports
