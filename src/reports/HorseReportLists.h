#pragma once

#include "platform/PagedRows.h"

#include <QList>
#include <QString>

// The horse lists of the horse report manager: one line per ownership
// share, ordered by horse name. Each line carries its horse and owner, so
// the reports never read a line's text back.
namespace horsereports {

struct ShareLine {
    int horseId = 0;
    QString horseName;
    QString owner;   // the share owner's name
    QString sex;
};

// Which list a line is written for: the stud and mare lists mark the
// horses of the other kinds.
enum class ListKind { Plain, Stallions, Mares };

// The shares from line `first` on, up to `count` of them (all when -1), in
// the lists' order: by horse name, a horse's shares together in the order
// they were added. Throws db::DbError.
QList<ShareLine> readShareLines(int first = 0, int count = -1);
// What it runs, the count and first line bound.
QString shareLinesSql();

// How many lines there are, and the longest owner name among them in
// letters (0 when none): what the lines' texts are laid out by.
struct ShareCount {
    int lines = 0;
    int longestOwner = 0;
    bool operator==(const ShareCount&) const = default;
};

// Counts the lines and finds the longest owner name. Throws db::DbError.
ShareCount countShareLines();
// What it runs.
QString countShareLinesSql();

// The lines of the manager's lists, read a page at a time as they are
// shown: a farm's tens of thousands of shares cost nothing to open.
class ShareLines {
public:
    ShareLines();
    // Takes the count of the lines, forgetting the lines read.
    void reload(const ShareCount& counted);
    ShareCount counted() const { return {lines_.count(), longest_}; }
    int count() const { return lines_.count(); }
    int longestOwner() const { return longest_; }
    // The line, or nullptr past the ends. Throws db::DbError.
    const ShareLine* at(int row) const { return lines_.at(row); }

private:
    PagedRows<ShareLine> lines_;
    int longest_ = 0;
};

// "Star       -- Al": the horse, blanks making up the owner name's length to
// the longest, " -- " and the owner or the list's marker.
QString lineText(const ShareLine& line, int longest, ListKind kind);

} // namespace horsereports
