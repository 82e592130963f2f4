#pragma once

#include <QWidget>

namespace reports {

class BuiltReport;

// One page of a built report on its sheet of paper, scaled to the widget.
class PageView : public QWidget {
    Q_OBJECT

public:
    explicit PageView(QWidget* parent = nullptr);
    void setPage(const BuiltReport* report, int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BuiltReport* report_ = nullptr;
    int index_ = 0;
};

} // namespace reports
