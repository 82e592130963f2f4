/*
 * Keeps the chart key editor's lines in case-insensitive order and tracks the one line taken out
 * for editing. Taking another line or starting a new one returns the taken line to the list;
 * saving replaces it.
 */
#include "feeding_breeding/ChartKeyLines.h"

#include "platform/NameCompare.h"

#include <algorithm>

namespace {

bool sortsBefore(const QString& a, const QString& b)
{
    const QString foldedA = names::folded(a);
    const QString foldedB = names::folded(b);
    // Lines that fold alike are ordered by their exact text, so a = x and A = x always sort the
    // same way.
    return foldedA == foldedB ? a < b : foldedA < foldedB;
}

} // namespace

ChartKeyLines::ChartKeyLines(const QStringList& lines) : lines_(lines)
{
    std::stable_sort(lines_.begin(), lines_.end(), sortsBefore);
}

int ChartKeyLines::insertSorted(const QString& line)
{
    const auto at = std::upper_bound(lines_.begin(), lines_.end(), line, sortsBefore);
    const int row = int(at - lines_.begin());
    lines_.insert(row, line);
    return row;
}

void ChartKeyLines::putBackTaken()
{
    // A taken line whose text was saved back in the meantime stays listed only once.
    if (taken_ && !lines_.contains(*taken_))
        insertSorted(*taken_);
    taken_.reset();
}

QString ChartKeyLines::takeForEdit(int row)
{
    if (row < 0 || row >= lines_.size())
        return {};
    const QString line = lines_.at(row);
    // A line going back may land above it: it is taken out by its text.
    putBackTaken();
    lines_.removeAt(lines_.indexOf(line));
    taken_ = line;
    return line;
}

void ChartKeyLines::startNew()
{
    putBackTaken();
}

int ChartKeyLines::save(const QString& text)
{
    if (text.isEmpty())
        return -1;
    taken_.reset();
    const qsizetype listed = lines_.indexOf(text);
    if (listed >= 0)
        return int(listed);
    return insertSorted(text);
}

void ChartKeyLines::remove(int row)
{
    if (row >= 0 && row < lines_.size())
        lines_.removeAt(row);
}

QStringList ChartKeyLines::linesToKeep() const
{
    // Works on a copy, so the editor's list and its taken line stay as they are.
    ChartKeyLines kept(lines_);
    if (taken_)
        kept.save(*taken_);
    return kept.lines_;
}
