#pragma once

#include <QString>

struct Services;

// The program's help page, built into the program and written to the
// user's cache folder to be opened in the browser.
namespace helppage {

inline const QString FileName = QStringLiteral("brindlewick.html");

// The user's cache folder for the program.
QString defaultFolder();

// Writes the page into the folder, replacing an older copy; its path, or the
// empty text when it could not be written.
QString write(const QString& folder);

// Writes the page and opens it; false, and the user told why, when either
// failed.
bool open(Services& services, const QString& folder = defaultFolder());

} // namespace helppage
