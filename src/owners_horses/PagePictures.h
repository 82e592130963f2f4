#pragma once

#include <QString>

// The page picture files of the farm folder (Picture.txt, Picture1.txt,
// Picture2.txt): one quoted path, the picture a page shows in place of
// the one it was delivered with.
namespace pagepictures {

enum class Page { Start = 0, Owner = 1, Facility = 2 };
inline constexpr Page Pages[] = {Page::Start, Page::Owner, Page::Facility};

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

// Replaces the page's file by one holding `path`. False, with the reason in
// *error, when the file cannot be written; an old file is then left as it was.
bool storePath(const QString& folder, Page page, const QString& path, QString* error = nullptr);

// Deletes the three page files, read-only ones too: every page shows its
// delivered picture again.
void removeAll(const QString& folder);

} // namespace pagepictures
