#pragma once

#include "feeding_breeding/TeasingChart.h"

#include <QTableWidget>

// The teasing chart drawn as the grid of months and days: header cells in
// the button colour, days that do not exist in it too. A press on a day
// cell, with any button, names the day; header cells take no press.
class ChartGridView : public QTableWidget {
    Q_OBJECT
public:
    explicit ChartGridView(QWidget* parent);

    void showChart(const teasingchart::ChartGrid& grid);

signals:
    void dayPressed(int month, int day);

private:
    QTableWidgetItem* fixedItem(const QString& text) const;
    QTableWidgetItem* dayItem(const QString& text, bool missing) const;
};
