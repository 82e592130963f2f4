#pragma once

#include <QList>
#include <QtGlobal>
#include <optional>

// A list of one location that the facility window edits as a whole: the
// lines shown are the working copy, and after each change the location's
// rows are replaced by them, so a line has no identity of its own. A line
// taken out for editing is kept aside until it is added again; if it never
// is, it goes back to its location when the list moves to another location
// or is closed, so closing the window loses nothing. Each change writes a
// changed copy and takes it only once written, so that a failed write leaves
// the list as it was. Lines that cannot be read show as none and are read
// again before any change: a change made over none would write the
// location's rows away.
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
        ensureRead();
        write(lines_ + QList<Line>{line});
        taken_.reset();
        reread();
    }
    // Takes the line out to be edited and added again; nothing when there
    // is no line at that index.
    std::optional<Line> takeForEdit(int index)
    {
        ensureRead();
        if (!holds(index))
            return std::nullopt;
        QList<Line> rest = lines_;
        Line line = rest.takeAt(index);
        // The boxes hold one line: one taken before goes back.
        if (taken_)
            rest.append(*taken_);
        write(rest);
        taken_ = line;
        reread();
        return line;
    }
    // Removes the line; false when there is none at that index.
    bool remove(int index)
    {
        ensureRead();
        if (!holds(index))
            return false;
        QList<Line> rest = lines_;
        rest.removeAt(index);
        write(rest);
        lines_ = rest;
        return true;
    }
    bool holdsTaken() const { return taken_.has_value(); }
    // The line taken out for editing, until it is added again.
    const std::optional<Line>& taken() const { return taken_; }
    void restoreTaken()
    {
        storeTakenBack();
        letGoOfTaken();
    }
    // Stores the location's lines with the taken line back among them, and
    // changes nothing here: the caller's transaction decides whether it
    // stays, and letGoOfTaken() follows its commit.
    void storeTakenBack() const
    {
        if (taken_)
            write((read_ ? lines_ : readLines(location_)) + QList<Line>{*taken_});
    }
    // The taken line is no longer held: it was stored back, or its location
    // is gone. False when none was held.
    bool letGoOfTaken()
    {
        if (!taken_)
            return false;
        taken_.reset();
        reread();
        return true;
    }
    void reread()
    {
        lines_.clear();
        read_ = false;
        lines_ = readLines(location_);
        read_ = true;
    }

protected:
    virtual QList<Line> readLines(qint64 locationId) const = 0;
    // Replaces the location's rows by the lines, in one transaction.
    virtual void writeLines(qint64 locationId, const QList<Line>& lines) const = 0;

private:
    bool holds(int index) const { return index >= 0 && index < lines_.size(); }
    void ensureRead()
    {
        if (!read_)
            reread();
    }
    void write(const QList<Line>& lines) const { writeLines(location_, lines); }

    qint64 location_ = 0;
    QList<Line> lines_;
    bool read_ = true; // lines_ holds the location's lines
    std::optional<Line> taken_;
};
