#pragma once

#include <QString>

// The page picture files of the farm folder (Picture.txt, Picture1.txt,
// Picture2.txt): one quoted path, the picture a page shows in place of
// the one it was delivered with.
namespace pagepictures {

enum class Page { Start = 0, Owner = 1, Facility = 2 };

QString fileName(Page page);

// The stored path; the empty text when there is no file or no path.
QString storedPath(const QString& folder, Page page);

} // namespace pagepictures
