#pragma once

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

// Every ownership share with its horse, ordered by horse name.
QList<ShareLine> readShareLines();

// The longest owner name among the lines (0 when there are none).
int longestOwner(const QList<ShareLine>& lines);

// "Star       -- Al": the horse, blanks making up the owner name's length to
// the longest, " -- " and the owner or the list's marker.
QString lineText(const ShareLine& line, int longest, ListKind kind);

} // namespace horsereports
