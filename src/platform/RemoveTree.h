#pragma once

#include <QString>

// Removing what the program made, never what a link in it points to.
namespace removetree {

// Removes the entry at `path`: a link or a file as itself, a folder with
// everything in it, no link met on the way followed. True when nothing is
// left there (also when nothing was).
bool remove(const QString& path);

} // namespace removetree
