#pragma once

#include "reports/PageSetup.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace reports {

// A report laid out on its pages, ready to be shown, printed or written as
// a PDF; each page is painted from it when asked, so nothing is laid out twice.
class BuiltReport {
public:
    explicit BuiltReport(PageSetup pageSetup) : pageSetup_(std::move(pageSetup)) {}
    virtual ~BuiltReport() = default;
    BuiltReport(const BuiltReport&) = delete;
    BuiltReport& operator=(const BuiltReport&) = delete;

    const PageSetup& pageSetup() const { return pageSetup_; }
    virtual int pageCount() const = 0;

    // Paints page `index` (from 0) with its head and foot. The painter's
    // units are dots (PageSetup), its origin the printable area's top left.
    void paintPage(QPainter& painter, int index) const;

    // Prints every page on the device (a printer or a PDF writer), scaled
    // to the device's printable area.
    void printOn(QPagedPaintDevice& device) const;
    // Writes the pages as a PDF file, replacing it whole or not at all.
    bool writePdf(const QString& path) const;

protected:
    virtual void paintBody(QPainter& painter, int index) const = 0;

private:
    PageSetup pageSetup_;
};

} // namespace reports
