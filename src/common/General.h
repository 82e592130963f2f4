#pragma once

#include <QString>

// Module General: the state that windows hand to one another, and small
// procedures several windows share. An opener sets these just before it
// shows a window; the window takes them over when it loads.
namespace General {

inline QString ConnStr;          // the farm data base file
inline bool AddWindowOpen = false;
inline QString AddCaption;       // the next lookup-list editor's caption,
inline QString AddField;         // the name column it shows and sorts by,
inline QString AddTable;         // and the table it edits
inline QString CurOwnerName;
inline QString CurHorseName;
inline int CurHorseID = 0;       // wider than the old 16 bits
inline int CurLocationID = 0;
inline QString ModeStr;
inline bool FoundFlag = false;
inline bool NewOwnerFlag = false;
inline bool NewHorseFlag = false;
inline bool DataChangedFlag = false;
inline bool ChartChangedFlag = false;
inline QString ChartDate;
inline int BatchRecordID = 0;
inline QString BatchTable;

// Puts every variable back to its start value.
void reset();

// True when the path names an ordinary file that is not hidden. A '*' or '?'
// in the last part of the path matches as in a folder listing: true when any
// ordinary file matches.
bool FileExists(const QString& path);

// The part of the path after its last separator; the whole text when it has
// none, the empty text when it ends with one.
QString FileNameOf(const QString& path);

// Doubles every apostrophe, ready to stand between apostrophes in SQL text.
QString FixQuotes(const QString& text);

} // namespace General
