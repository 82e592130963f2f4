#pragma once

#include <QString>
#include <QStringList>

// The desktop's autostart entry that starts a program at login
// ($XDG_CONFIG_HOME/autostart/<name>.desktop).
class Autostart {
public:
    // configHome empty: $XDG_CONFIG_HOME, else ~/.config.
    explicit Autostart(const QString& entryName, const QString& configHome = {});

    QString entryPath() const { return path_; }
    bool exists() const;
    // Writes the entry so that it starts the given program, with the given
    // environment variables ("NAME=value") set for it, writable by its user
    // alone (it says what runs at login). Why it could not be written
    // ("... is a file, not a folder"), or empty when it was.
    QString write(const QString& programPath, const QString& displayName, const QStringList& environment = {}) const;

    // The Exec line's value: the program, behind "env" and its variables
    // when there are any, each argument quoted.
    static QString execLine(const QString& programPath, const QStringList& environment = {});
    // Removes the entry; true when it is gone (also when it never existed).
    bool remove() const;

    // Removes what a write of the entry that never ended (a program killed
    // part-way) left beside it.
    void clearScratches() const;

    // The program path quoted for an Exec line of a desktop entry.
    static QString quotedExec(const QString& programPath);

private:
    QString path_;
};
