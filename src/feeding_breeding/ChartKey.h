#pragma once

#include "common/TextFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace dialogs {
class DialogService;
}

// The chart key file ChartKey.txt in the farm folder: the code lines of the
// mare teasing chart ("H = In Heat": the first character is the code shown
// in a day's cell). One line per key line, enclosed in double quotes and
// ended by CR LF. A new file is UTF-8; a file an older farm wrote in the
// Windows code page is read as such and written back the same way.
namespace chartkey {

inline const QString FileName = QStringLiteral("ChartKey.txt");

QString filePath(const QString& folder);

// The eleven lines a farm starts with, in order.
const QStringList& defaultLines();

// The file's bytes for the lines, and the lines a file's bytes hold (empty
// items left out, in file order; none when the bytes are not text).
QByteArray encode(const QStringList& lines, TextFiles::Encoding encoding = TextFiles::Encoding::Utf8);
QStringList decode(const QByteArray& bytes);

// A key file that is not text, or far too large to be one: it is not read,
// and must not be written over.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct KeyFile {
    QStringList lines;
    TextFiles::Encoding encoding = TextFiles::Encoding::Utf8;
};

// Writes the default lines when the file is missing; an existing file, even
// an empty one, stays as it is. True when it wrote the file. Throws
// std::runtime_error when the file cannot be written.
bool ensureFile(const QString& folder);

// The key lines of the file and how it spells them; none when it is
// missing. Throws Refused, with a message naming the file, when it is there
// but cannot be read as text.
KeyFile load(const QString& folder);
QStringList read(const QString& folder);
// As read(), but a refused file is reported through the dialogs and lists
// no lines.
QStringList readOrReport(const QString& folder, dialogs::DialogService& dialogs);
void report(const Refused& refused, dialogs::DialogService& dialogs);

// Replaces the file by one holding the lines. Throws std::runtime_error
// when it cannot be written; an old file is then left as it was.
void write(const QString& folder, const QStringList& lines,
           TextFiles::Encoding encoding = TextFiles::Encoding::Utf8);

} // namespace chartkey
