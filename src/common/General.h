#pragma once

#include <QString>

// Module General: small procedures several windows share.
namespace General {

// True when the path names an ordinary file that is not hidden. A '*' or '?'
// in the last part of the path matches as in a folder listing: true when any
// ordinary file matches.
bool FileExists(const QString& path);

// Doubles every apostrophe, ready to stand between apostrophes in SQL text.
// Nothing in the program calls it, since every value is bound to its
// statement; it is kept, with its test, so that module General's shared
// procedures stay whole.
QString FixQuotes(const QString& text);

} // namespace General
