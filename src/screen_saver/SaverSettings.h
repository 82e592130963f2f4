#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The screen saver's settings file BrindlewickScreenSaver.txt: record 1
// holds the seconds as typed, the background name and the caption colour
// number; each further record a picture's path and its description. Text
// fields stand between double quotes (a quote inside one is written
// doubled), numbers without; records end with CR LF; the file is written
// whole, in UTF-8.
namespace saversettings {

inline const QString FileName = QStringLiteral("BrindlewickScreenSaver.txt");

struct Picture {
    QString path;
    QString description;
    bool operator==(const Picture&) const = default;
};

struct Settings {
    QString seconds;                      // as typed
    QString background;                   // a colour name; empty when none was chosen
    std::optional<qint64> captionColour;  // red + 256 x green + 65536 x blue; none when not chosen
    QList<Picture> pictures;              // in list order
    bool operator==(const Settings&) const = default;
};

QString filePath(const QString& folder);

// The settings a new screen saver folder starts with: 10 seconds, a black
// background, white captions and the delivered picture of that folder.
Settings delivered(const QString& folder);

QByteArray encode(const Settings& settings);
// Every record of the bytes, in file order, blank lines left out; an empty
// text gives the empty settings.
Settings decode(const QByteArray& bytes);

// The file's settings; the delivered ones when the file is missing, is not
// the user's own file (a link, another user's, a second name of another
// file), cannot be read or is no text file.
Settings read(const QString& folder);

// Replaces the file by one holding the settings. Throws std::runtime_error
// when it cannot be written; an old file is then left as it was.
void write(const QString& folder, const Settings& settings);

} // namespace saversettings
