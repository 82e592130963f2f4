#pragma once

#include "reports/BuiltReport.h"
#include "reports/CellMeasure.h"
#include "reports/ReportShape.h"

#include <QFont>
#include <functional>
#include <memory>
#include <vector>

namespace reports {
class HtmlBlock;
}

namespace reports {

// A report printed as a table: the column headings on every page, then for
// each group its heading, its rows (or the groups beneath it) and its
// totals, and the grand total at the end. Rows are measured once, then
// painted straight from the shaped table, page by page as asked.
class TableReport : public BuiltReport {
public:
    // `head` is HTML printed once above the table; empty for none; `points`
    // the size of the rows and headings. The progress callback gets the
    // rows laid out and returns false to stop, and the result is then null.
    static std::unique_ptr<TableReport> layOut(const PageSetup& pageSetup, ShapedTable table,
                                               const QList<ReportColumn>& columns, const QString& head, double points,
                                               const std::function<bool(int)>& progress = {});
    ~TableReport() override;

    int pageCount() const override { return int(pageStarts_.size()); }

protected:
    void paintBody(QPainter& painter, int index) const override;

private:
    enum class BandKind : quint8 { Head, Headings, GroupHead, Row, GroupFoot, GrandTotal };
    // A long report has a band for each row: they are kept small, in dots
    // from the page's top.
    struct Band {
        BandKind kind;
        float y;
        float height;
        int row = -1;                       // Row
        const ShapedGroup* group = nullptr; // GroupHead, GroupFoot, GrandTotal
    };
    struct Column {
        int field;
        QString heading;
        bool alignRight;
        double x;
        double width;
    };

    TableReport(const PageSetup& pageSetup, double points);
    void placeColumns(const QList<ReportColumn>& columns);
    // The width the field's widest amount takes in its column, its totals
    // included.
    double widestAmount(int field);
    bool layOutGroup(const ShapedGroup& group, const std::function<bool(int)>& progress);
    void place(BandKind kind, double height, int row, const ShapedGroup* group = nullptr, double keepWithNext = 0);
    // Room for the bands of the rows and groups to come, taken up front:
    // a long report's band list then grows once.
    void reserveBands();
    void startPage();
    double rowHeight(int row);
    // The width a column's text has, within its padding.
    double room(const Column& column) const;
    // The height of a band of cells in the row font or the bold one: its
    // tallest cell, wrapped in its column.
    double cellsHeight(const QStringList& texts, bool bold);
    QStringList headingTexts() const;
    double bandHeight(BandKind kind) const;

    void paintBand(QPainter& painter, const Band& band) const;
    // The texts in their columns, wrapped in their cells, or laid out as
    // `lines` says.
    void paintCells(QPainter& painter, double y, double height, const QStringList& texts,
                    int lines = Qt::TextWordWrap) const;
    void paintTotals(QPainter& painter, const Band& band, const QString& label) const;

    ShapedTable table_;
    std::vector<Column> columns_;
    std::unique_ptr<HtmlBlock> head_;
    QFont rowFont_, boldFont_, groupFont_;
    CellMeasure rowMeasure_, boldMeasure_;
    std::vector<std::vector<int>> rowLines_; // a column's lines for each of its texts, 0 until measured
    double lineHeight_ = 0;
    double padding_ = 0;
    double headingsHeight_ = 0;
    // Every page's bands in one list, each page's first at its start.
    std::vector<Band> bands_;
    std::vector<size_t> pageStarts_;
    double y_ = 0;
    int rowsDone_ = 0;
};

} // namespace reports
