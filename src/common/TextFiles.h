#pragma once

#include "platform/SaveFile.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Module TextFiles: the one reader of the text files the program reads (the
// journal, the chart key, the page picture files, a farm's own report
// templates), and the writer of whole text files with CR LF line ends.
//
// Files written by an older farm are in the Windows code page, so bytes that
// are not valid UTF-8 are read as Windows-1252 and keep their letters. A file
// that is not text (NUL bytes) or is far too large to be one is refused with
// a message naming it, and the caller leaves it as it is.
namespace TextFiles {

// How a file's bytes spell its letters; a file is written back the same way.
enum class Encoding { Utf8, Utf8WithBom, Windows1252, Utf16LE, Utf16BE };

// Larger files are refused: no text file of a farm comes near it, and
// reading a stray huge file would freeze the window.
constexpr qint64 MaxTextBytes = 1024 * 1024;

struct TextRead {
    enum class Status { Read, Missing, Unreadable, NotText, TooLarge };
    Status status = Status::Missing;
    // The file's text, its line ends as they are.
    QString text;
    Encoding encoding = Encoding::Utf8;
    // For every status but Read: a message that names the file.
    QString refusal;

    bool ok() const { return status == Status::Read; }
};

// Reads and decodes a whole file.
TextRead readText(const QString& path);

// The text the bytes hold, and how they spell it; nothing when they are not
// text (a NUL byte outside UTF-16, or bytes no code page decodes).
std::optional<QString> decodeText(const QByteArray& bytes, Encoding* encoding = nullptr);

// The bytes for the text in the encoding; UTF-8 instead when Windows-1252
// cannot hold one of its letters, so that no letter is lost.
QByteArray encodeText(const QString& text, Encoding encoding);

// The text with each line followed by CR LF: a line ends at CR or CR LF; a
// lone LF stays inside its line.
QString joinLines(const QString& content);

// What ReadTextFile returns for a file that is not there.
inline const QString BadPath = QStringLiteral("BAD PATH");

// The whole text, each line followed by CR LF. A line ends at CR or CR LF;
// a lone LF stays inside its line. "BAD PATH" when the file is not found,
// the empty text when it is there but cannot be read as text.
QString ReadTextFile(const QString& path);

// As ReadTextFile, but nothing when the file is missing or cannot be read as
// text, so a caller never mistakes "BAD PATH" for the file's text.
std::optional<QString> readExisting(const QString& path);

// True when an ordinary file of that path exists.
bool TextFileExists(const QString& path);

// Creates or overwrites the file with the text and a final CR LF, in UTF-8,
// readable as `access` says. False with the reason in *error when the file
// could not be written completely; the old file is then left as it was.
bool WriteTextFile(const QString& path, const QString& text, QString* error = nullptr,
                   savefile::Access access = savefile::Access::Kept);

// Replaces the file by exactly these bytes, as WriteTextFile does.
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                savefile::Access access = savefile::Access::Kept);

} // namespace TextFiles
