#pragma once

#include <QString>

// Module General: small procedures several windows share.
namespace General {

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
