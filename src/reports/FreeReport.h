#pragma once

#include "reports/BuiltReport.h"
#include "reports/HtmlBlock.h"

namespace reports {

// A free-form report: the filled template's HTML laid out over the pages'
// bodies (charts, cards, letters).
class FreeReport : public BuiltReport {
public:
    FreeReport(const PageSetup& pageSetup, const QString& html)
        : BuiltReport(pageSetup), html_(html, pageSetup.body().width(), pageSetup.body().height())
    {
    }

    int pageCount() const override { return html_.pageCount(); }

protected:
    void paintBody(QPainter& painter, int index) const override
    {
        html_.paint(painter, pageSetup().body().topLeft(), index);
    }

private:
    HtmlBlock html_;
};

} // namespace reports
