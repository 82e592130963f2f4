#pragma once

#include <QString>

struct Services;

// Hands a file or address to the desktop's default program. When nothing
// could open it the user is told so, instead of a click that does nothing.
namespace desktop {

inline const QString NothingOpenedText = QStringLiteral("No program could be found to open %1.");

// False when nothing could open it (and the user was told).
bool open(Services& services, const QString& pathOrUrl);

} // namespace desktop
