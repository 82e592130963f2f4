#pragma once

#include <QLine>
#include <QList>
#include <QRect>
#include <QString>

// The connectors of the pedigree chart: the chart runs from the horse on the
// left to its great-grandparents on the right, and each horse is joined to
// its sire (above) and dam (below) by a bracket: a line out of the middle of
// its right edge, a vertical line from the sire's middle to the dam's, and a
// line into the middle of each parent's left edge.
namespace pedigreelines {

// A box of the chart: path "" is the horse, "Sir", "SirDame", ... its
// ancestors (the naming of the pedigree table).
struct Box {
    QString path;
    QRect rect;
};

// The lines joining every box that has both parents among the boxes.
QList<QLine> connectors(const QList<Box>& boxes);

} // namespace pedigreelines
