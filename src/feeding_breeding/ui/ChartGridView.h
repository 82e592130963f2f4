#pragma once

#include "feeding_breeding/TeasingChart.h"

#include <QTableView>
#include <QTableWidget>

// The teasing chart drawn as the grid of months and days: header cells in
// the button colour, days that do not exist in it too. A press on a day
// cell, with any button, names the day; header cells take no press. The
// month column stays in place while the days scroll under it.
class ChartGridView : public QTableWidget {
    Q_OBJECT
public:
    explicit ChartGridView(QWidget* parent);

    void showChart(const teasingchart::ChartGrid& grid);

signals:
    void dayPressed(int month, int day);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    void buildMonthColumn();
    void placeMonthColumn();

    QTableWidgetItem* fixedItem(const QString& text) const;
    QTableWidgetItem* dayItem(const QString& text, bool missing) const;

    // The month names, drawn over the first column from the same cells.
    QTableView* monthColumn_;
};
