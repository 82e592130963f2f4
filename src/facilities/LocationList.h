#pragma once

#include <QList>
#include <QtGlobal>
#include <optional>

// A list of one location that the facility window edits as a whole: the
// lines shown are the working copy, and after each change the location's
// rows are replaced by them, so a line has no identity of its own. A line
// taken out for editing is kept aside until it is added again; if it never
// is, it goes back to its location when the list moves to another location
// or is closed, so closing the window loses nothing.
template <class Line>
class LocationList {
public:
    virtual ~LocationList() = default;

    // Reads the location's lines. Moving to another location first puts a
    // line taken out of the one before back; on the same location it stays
    // taken.
    void open(qint64 locationId)
    {
        if (locationId != location_)
            restoreTaken();
        location_ = locationId;
        reread();
    }
    qint64 locationId() const { return location_; }
    const QList<Line>& lines() const { return lines_; }

    // Adds the line and stores the list; a line taken for editing is
    // replaced by it.
    void add(const Line& line)
    {
        lines_.append(line);
        write();
        taken_.reset();
        reread();
    }
    // Takes the line out to be edited and added again; nothing when there
    // is no line at that index.
    std::optional<Line> takeForEdit(int index)
    {
        if (!holds(index))
            return std::nullopt;
        Line line = lines_.takeAt(index);
        // The boxes hold one line: one taken before goes back.
        if (taken_)
            lines_.append(*taken_);
        write();
        taken_ = line;
        reread();
        return line;
    }
    // Removes the line; false when there is none at that index.
    bool remove(int index)
    {
        if (!holds(index))
            return false;
        lines_.removeAt(index);
        write();
        return true;
    }
    bool holdsTaken() const { return taken_.has_value(); }
    void restoreTaken()
    {
        if (!taken_)
            return;
        lines_.append(*taken_);
        write();
        taken_.reset();
        reread();
    }
    void reread() { lines_ = readLines(location_); }

protected:
    virtual QList<Line> readLines(qint64 locationId) const = 0;
    // Replaces the location's rows by the lines, in one transaction.
    virtual void writeLines(qint64 locationId, const QList<Line>& lines) const = 0;

private:
    bool holds(int index) const { return index >= 0 && index < lines_.size(); }
    void write() { writeLines(location_, lines_); }

    qint64 location_ = 0;
    QList<Line> lines_;
    std::optional<Line> taken_;
};
