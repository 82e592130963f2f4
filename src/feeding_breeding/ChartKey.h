#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The chart key file ChartKey.txt in the farm folder: the code lines of the
// mare teasing chart ("H = In Heat": the first character is the code shown
// in a day's cell). One line per key line, enclosed in double quotes and
// ended by CR LF, in UTF-8.
namespace chartkey {

inline const QString FileName = QStringLiteral("ChartKey.txt");

QString filePath(const QString& folder);

// The eleven lines a farm starts with, in order.
const QStringList& defaultLines();

// The file's bytes for the lines, and the lines a file's bytes hold (empty
// items left out, in file order).
QByteArray encode(const QStringList& lines);
QStringList decode(const QByteArray& bytes);

// Writes the default lines when the file is missing; an existing file, even
// an empty one, stays as it is. True when it wrote the file. Throws
// std::runtime_error when the file cannot be written.
bool ensureFile(const QString& folder);

// The key lines of the file; none when it is missing. Throws
// std::runtime_error when it is there but cannot be read.
QStringList read(const QString& folder);

// Replaces the file by one holding the lines. Throws std::runtime_error
// when it cannot be written; an old file is then left as it was.
void write(const QString& folder, const QStringList& lines);

} // namespace chartkey
