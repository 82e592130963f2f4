#pragma once

#include <QWidget>

namespace reports {

class BuiltReport;

// One page of a built report on its sheet of paper, as wide as the widget;
// the widget is as tall as the sheet, for a scroll area to hold.
class PageView : public QWidget {
    Q_OBJECT

public:
    explicit PageView(QWidget* parent = nullptr);
    void setPage(const BuiltReport* report, int index);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The sheet's width: the widget's, less the grey border.
    double sheetWidth(int width) const;
    double paperRatio() const;

    const BuiltReport* report_ = nullptr;
    int index_ = 0;
};

} // namespace reports
