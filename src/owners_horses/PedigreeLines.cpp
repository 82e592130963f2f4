/*
 * Builds the bracket lines of the pedigree chart. For each box whose sire and dam boxes are both
 * in the list, it looks up the two parents' rectangles by path and adds four segments: out of the
 * child, the vertical joining the parents, and one into each parent.
 */
#include "owners_horses/PedigreeLines.h"

#include <optional>

namespace pedigreelines {

namespace {

// A linear search where the first box with the path wins, so a later box with the same path is
// never used.
std::optional<QRect> rectOf(const QList<Box>& boxes, const QString& path)
{
    for (const Box& box : boxes)
        if (box.path == path)
            return box.rect;
    return std::nullopt;
}

QPoint rightMiddle(const QRect& rect)
{
    return {rect.right(), rect.center().y()};
}

QPoint leftMiddle(const QRect& rect)
{
    return {rect.left(), rect.center().y()};
}

} // namespace

QList<QLine> connectors(const QList<Box>& boxes)
{
    QList<QLine> lines;
    for (const Box& child : boxes) {
        // A parent's path is the child's path plus "Sir" or "Dame", so the horse's path "" finds
        // "Sir" and "Dame".
        const std::optional<QRect> sire = rectOf(boxes, child.path + QStringLiteral("Sir"));
        const std::optional<QRect> dam = rectOf(boxes, child.path + QStringLiteral("Dame"));
        if (!sire || !dam)
            continue;
        // The bracket stands halfway between the child and its parents.
        const QPoint from = rightMiddle(child.rect);
        // Example: with the child's right edge at 100 and the parents' left edges at 200 and 210,
        // the bracket stands at x = (100 + 200) / 2 = 150.
        const int bracketX = (from.x() + qMin(sire->left(), dam->left())) / 2;
        const QPoint sireEnd = leftMiddle(*sire);
        const QPoint damEnd = leftMiddle(*dam);
        lines << QLine(from, QPoint(bracketX, from.y()))
              << QLine(QPoint(bracketX, sireEnd.y()), QPoint(bracketX, damEnd.y()))
              << QLine(QPoint(bracketX, sireEnd.y()), sireEnd)
              << QLine(QPoint(bracketX, damEnd.y()), damEnd);
    }
    return lines;
}

} // namespace pedigreelines
