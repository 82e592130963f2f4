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

// The page's "Picture Missing" message: the start page's names the horse
// and "Enter Picture", the others the page.
QString missingText(Page page);
inline const QString MissingTitle = QStringLiteral("Picture Missing");

// The page's own picture by the page files: the picture to show instead of
// the delivered one (empty: keep the delivered one), and whether the stored
// path names a file that is gone.
struct PagePicture {
    QString path;
    bool missing = false;
};
PagePicture pagePicture(const QString& folder, Page page);

} // namespace pagepictures
