#include "reports/TableReport.h"

#include "reports/HtmlBlock.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace reports {

namespace {

constexpr double Points = DotsPerInch / 72.0;
const QColor Shade(0xf2, 0xf2, 0xf2);
const QColor HeadingShade(0xdd, 0xdd, 0xdd);

bool rightAligned(ColumnKind kind)
{
    return kind == ColumnKind::Money || kind == ColumnKind::Number;
}

// Calls `visit` on the group and every group beneath it.
template <typename Visit>
void forEachGroup(const ShapedGroup& group, Visit visit)
{
    visit(group);
    for (const ShapedGroup& child : group.groups)
        forEachGroup(child, visit);
}

} // namespace

TableReport::TableReport(const PageSetup& pageSetup, double points)
    : BuiltReport(pageSetup), rowFont_(reportFont(points)), boldFont_(reportFont(points, true)),
      groupFont_(reportFont(10, true)), rowMeasure_(rowFont_), boldMeasure_(boldFont_),
      lineHeight_(rowMeasure_.lineHeight()), padding_(2 * Points)
{
}

TableReport::~TableReport() = default;

std::unique_ptr<TableReport> TableReport::layOut(const PageSetup& pageSetup, ShapedTable table,
                                                 const QList<ReportColumn>& columns, const QString& head,
                                                 double points, const std::function<bool(int)>& progress)
{
    std::unique_ptr<TableReport> report(new TableReport(pageSetup, points));
    report->table_ = std::move(table);
    report->placeColumns(columns);
    if (!head.trimmed().isEmpty())
        report->head_ = std::make_unique<HtmlBlock>(head, pageSetup.body().width());
    report->reserveBands();
    report->startPage();
    if (!report->layOutGroup(report->table_.all, progress))
        return nullptr;
    const ShapedGroup& all = report->table_.all;
    if (report->table_.hasTotals(all))
        report->place(BandKind::GrandTotal, report->bandHeight(BandKind::GrandTotal), -1, &all);
    return report;
}

double TableReport::widestAmount(int field)
{
    double widest = 0;
    for (const QString& text : table_.columns[size_t(field)].values)
        widest = std::max(widest, rowMeasure_.width(text));
    // A long report has a group for every few rows: only the largest and the
    // smallest total are measured, the widest texts where digits are all of
    // one width, as in the report's fonts.
    const QString& name = table_.fields[field];
    const int sum = table_.sums.indexOf(name);
    const ShapedGroup* largest = nullptr;
    const ShapedGroup* smallest = nullptr;
    forEachGroup(table_.all, [&](const ShapedGroup& group) {
        if (!table_.printsTotal(group, sum))
            return;
        if (!largest || group.totals[sum] > largest->totals[sum])
            largest = &group;
        if (!smallest || group.totals[sum] < smallest->totals[sum])
            smallest = &group;
    });
    for (const ShapedGroup* group : {largest, smallest})
        if (group)
            widest = std::max(widest, boldMeasure_.width(table_.totalText(*group, name)));
    return widest + 2 * padding_ + 1;
}

void TableReport::placeColumns(const QList<ReportColumn>& columns)
{
    // Each column takes its share of the width; a column of amounts at
    // least the width of its widest, so that no amount is broken over two
    // lines on a desk whose money text is wider, and the others share what
    // is left.
    std::vector<double> least(size_t(columns.size()), 0);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const int field = table_.fieldIndex(columns[i].field);
        if (rightAligned(table_.kinds[field]))
            least[size_t(i)] = widestAmount(field);
    }
    std::vector<bool> atLeast(least.size(), false);
    std::vector<double> widths(least.size());
    for (bool settled = false; !settled;) {
        settled = true;
        double shares = 0, left = pageSetup().body().width();
        for (size_t i = 0; i < widths.size(); ++i) {
            if (atLeast[i])
                left -= least[i];
            else
                shares += columns[qsizetype(i)].width;
        }
        for (size_t i = 0; i < widths.size(); ++i) {
            widths[i] = atLeast[i] ? least[i] : left * columns[qsizetype(i)].width / shares;
            if (!atLeast[i] && widths[i] < least[i]) {
                atLeast[i] = true;
                settled = false;
            }
        }
    }
    double x = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const int field = table_.fieldIndex(columns[i].field);
        columns_.push_back({field, columns[i].heading, rightAligned(table_.kinds[field]), x, widths[size_t(i)]});
        x += widths[size_t(i)];
    }
    rowLines_.resize(columns_.size());
    // A heading wider than its column wraps, like the column's cells.
    headingsHeight_ = cellsHeight(headingTexts(), true);
}

QStringList TableReport::headingTexts() const
{
    QStringList headings;
    for (int i = 0; i < table_.fields.size(); ++i)
        headings << QString();
    for (const Column& column : columns_)
        headings[column.field] = column.heading;
    return headings;
}

double TableReport::bandHeight(BandKind kind) const
{
    switch (kind) {
    case BandKind::Headings:
        return headingsHeight_;
    case BandKind::GroupHead:
        return QFontMetricsF(groupFont_).lineSpacing() + 3 * padding_;
    case BandKind::GrandTotal:
        return lineHeight_ + 4 * padding_;
    default:
        return lineHeight_ + 2 * padding_;
    }
}

double TableReport::rowHeight(int row)
{
    double lines = 1;
    for (size_t i = 0; i < columns_.size(); ++i) {
        const ShapedColumn& cells = table_.columns[size_t(columns_[i].field)];
        // A long report repeats its texts: each is measured once a column.
        std::vector<int>& known = rowLines_[i];
        if (known.empty())
            known.assign(cells.values.size(), 0);
        const quint32 cell = cells.cells[size_t(row)];
        if (known[cell] == 0)
            known[cell] = rowMeasure_.lines(cells.values[cell], room(columns_[i]));
        lines = std::max(lines, double(known[cell]));
    }
    return lines * lineHeight_ + 2 * padding_;
}

double TableReport::room(const Column& column) const
{
    return column.width - 2 * padding_;
}

double TableReport::cellsHeight(const QStringList& texts, bool bold)
{
    CellMeasure& measure = bold ? boldMeasure_ : rowMeasure_;
    int lines = 1;
    for (const Column& column : columns_)
        lines = std::max(lines, measure.lines(texts.at(column.field), room(column)));
    return lines * lineHeight_ + 2 * padding_;
}

namespace {

// The groups beneath the group, itself included.
size_t groupCount(const ShapedGroup& group)
{
    size_t count = 1;
    for (const ShapedGroup& child : group.groups)
        count += groupCount(child);
    return count;
}

} // namespace

void TableReport::reserveBands()
{
    // A band for each row, a head and a foot for each group, and the
    // headings of pages of some ten rows or more.
    const size_t rows = size_t(table_.rowCount());
    bands_.reserve(rows + 2 * groupCount(table_.all) + rows / 8 + 8);
}

void TableReport::startPage()
{
    const bool first = pageStarts_.empty();
    pageStarts_.push_back(bands_.size());
    y_ = pageSetup().body().top();
    if (first && head_) {
        // The head is a letter head: it never takes more than half the page.
        const double height = std::min(head_->height(), pageSetup().body().height() / 2);
        bands_.push_back({BandKind::Head, float(y_), float(height)});
        y_ += height + padding_;
    }
    const double headings = bandHeight(BandKind::Headings);
    bands_.push_back({BandKind::Headings, float(y_), float(headings)});
    y_ += headings;
}

void TableReport::place(BandKind kind, double height, int row, const ShapedGroup* group, double keepWithNext)
{
    const double bottom = pageSetup().body().bottom();
    // A band starts a new page when it does not fit, unless the page has
    // nothing but its headings (a row taller than a page is cut, not lost).
    if (y_ + height + keepWithNext > bottom && bands_.back().kind != BandKind::Headings)
        startPage();
    bands_.push_back({kind, float(y_), float(height), row, group});
    y_ += height;
}

bool TableReport::layOutGroup(const ShapedGroup& group, const std::function<bool(int)>& progress)
{
    if (group.level > 0)
        place(BandKind::GroupHead, bandHeight(BandKind::GroupHead), -1, &group, lineHeight_ + 2 * padding_);
    for (const ShapedGroup& child : group.groups)
        if (!layOutGroup(child, progress))
            return false;
    for (int row : group.rows) {
        place(BandKind::Row, rowHeight(row), row);
        if (progress && ++rowsDone_ % 512 == 0 && !progress(rowsDone_))
            return false;
    }
    if (group.level > 0 && table_.hasTotals(group))
        place(BandKind::GroupFoot, bandHeight(BandKind::GroupFoot), -1, &group);
    return true;
}

void TableReport::paintBody(QPainter& painter, int index) const
{
    painter.setPen(Qt::black);
    const size_t first = pageStarts_.at(size_t(index));
    const size_t end = size_t(index) + 1 < pageStarts_.size() ? pageStarts_[size_t(index) + 1] : bands_.size();
    for (size_t i = first; i < end; ++i)
        paintBand(painter, bands_[i]);
}

void TableReport::paintBand(QPainter& painter, const Band& band) const
{
    const double width = pageSetup().body().width();
    switch (band.kind) {
    case BandKind::Head: head_->paint(painter, QPointF(0, band.y)); break;
    case BandKind::Headings: {
        painter.fillRect(QRectF(0, band.y, width, band.height), HeadingShade);
        painter.setFont(boldFont_);
        paintCells(painter, band.y, band.height, headingTexts());
        break;
    }
    case BandKind::GroupHead: {
        painter.setFont(groupFont_);
        const double indent = (band.group->level - 1) * 8 * Points;
        const QRectF text(indent + padding_, band.y + 2 * padding_, width - indent, band.height - 2 * padding_);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         band.group->caption + QStringLiteral(": ") + band.group->value);
        break;
    }
    case BandKind::Row:
        if (band.row % 2 == 1)
            painter.fillRect(QRectF(0, band.y, width, band.height), Shade);
        painter.setFont(rowFont_);
        paintCells(painter, band.y, band.height, table_.rowTexts(band.row));
        break;
    case BandKind::GroupFoot: paintTotals(painter, band, QStringLiteral("Total for ") + band.group->value); break;
    case BandKind::GrandTotal:
        painter.fillRect(QRectF(0, band.y + padding_, width, Points / 2), Qt::black);
        // A co-owned horse printed under each owner is counted once.
        paintTotals(painter, band,
                    table_.countedOnce ? QStringLiteral("Grand Total (each record once)")
                                       : QStringLiteral("Grand Total"));
        break;
    }
}

void TableReport::paintCells(QPainter& painter, double y, double height, const QStringList& texts, int lines) const
{
    for (const Column& column : columns_) {
        const QRectF cell(column.x + padding_, y + padding_, column.width - 2 * padding_, height - 2 * padding_);
        const int align = (column.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | lines;
        painter.drawText(cell, align, texts.at(column.field));
    }
}

void TableReport::paintTotals(QPainter& painter, const Band& band, const QString& label) const
{
    painter.setFont(boldFont_);
    QStringList texts;
    for (int i = 0; i < table_.fields.size(); ++i)
        texts << table_.totalText(*band.group, table_.fields[i]);
    const double top = band.y + band.height - lineHeight_ - 2 * padding_;
    // The label takes the room left of the first total.
    double labelWidth = pageSetup().body().width();
    for (const Column& column : columns_)
        if (!texts[column.field].isEmpty()) {
            labelWidth = column.x;
            break;
        }
    painter.fillRect(QRectF(0, top, pageSetup().body().width(), Points / 2), Qt::black);
    painter.drawText(QRectF(padding_, top + padding_, std::max(labelWidth, 0.0) - padding_, lineHeight_),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, label);
    // A total wider than its column is printed whole, on one line, reaching
    // into the room left of it, rather than cut at its column's edge.
    paintCells(painter, top, lineHeight_ + 2 * padding_, texts, Qt::TextSingleLine | Qt::TextDontClip);
}

} // namespace reports
