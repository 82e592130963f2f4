#pragma once

#include <QString>
#include <optional>

// Module TextFiles: whole text files in the system's encoding with CR LF
// line ends, as the journal keeps them.
namespace TextFiles {

// What ReadTextFile returns for a file that is not there.
inline const QString BadPath = QStringLiteral("BAD PATH");

// The whole text, each line followed by CR LF. A line ends at CR or CR LF;
// a lone LF stays inside its line. "BAD PATH" when the file is not found,
// the empty text when it is there but cannot be read.
QString ReadTextFile(const QString& path);

// As ReadTextFile, but nothing when the file is missing or cannot be read,
// so a caller never mistakes "BAD PATH" for the file's text.
std::optional<QString> readExisting(const QString& path);

// True when the file holds text: no NUL byte and nothing that is not in the
// system's encoding. False too when it cannot be read.
bool isTextFile(const QString& path);

// True when an ordinary file of that path exists.
bool TextFileExists(const QString& path);

// Creates or overwrites the file with the text and a final CR LF. False with
// the reason in *error when the file could not be written completely.
bool WriteTextFile(const QString& path, const QString& text, QString* error = nullptr);

} // namespace TextFiles
