#pragma once

#include "platform/SaveFile.h"

#include <QDate>
#include <QString>
#include <optional>

// The journal: the farm's free-text notebook in GeneralNotes.txt, with a
// dated entry line added each time it is opened.
namespace journal {

inline const QString FileName = QStringLiteral("GeneralNotes.txt");
inline const QString NoFileCaption = QStringLiteral(" Open / Save Text File");
inline const QString NoFileSize = QStringLiteral("No File");
inline const QString LoadEntry = QStringLiteral("Entry for: ");
inline const QString OpenEntry = QStringLiteral("ENTRY FOR: ");

QString path(const QString& appFolder);

// Who may read a text the journal saves: its user alone in the farm folder,
// as every farm file; elsewhere as the file was.
savefile::Access accessFor(const QString& path, const QString& appFolder);

// The entry line: the prefix, the date in the locale's short form, CR LF.
QString entryLine(const QString& prefix, const QDate& date);

// "1234 Bytes"; nothing when the file cannot be found.
std::optional<QString> sizeText(const QString& path);

// The text box holds plain line feeds; the file holds CR LF.
QString toEditor(const QString& fileText);
QString fromEditor(const QString& editorText);

} // namespace journal
