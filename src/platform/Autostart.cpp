/*
 * Writes, checks and removes one desktop autostart entry, whose path is fixed at construction from
 * the entry name under the config home. write first makes the autostart folder, then builds the
 * entry text around execLine, which quotes each argument through quotedExec, and saves it through
 * savefile for its owner only. exists, remove and clearScratches act on the same path.
 */
#include "platform/Autostart.h"

#include "platform/SaveFile.h"
#include "platform/WriteProblem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString defaultConfigHome()
{
    const QString fromEnvironment = qEnvironmentVariable("XDG_CONFIG_HOME");
    return fromEnvironment.isEmpty() ? QDir::home().filePath(QStringLiteral(".config")) : fromEnvironment;
}

// Makes the folder and those above it; why it could not, or empty.
QString makeFolder(const QString& folder)
{
    // The nearest part of the path that is there already says what is wrong.
    QString there = QDir(folder).absolutePath();
    // Walks up to the nearest part of the path that exists; a root's absolute path is itself,
    // which ends the walk. Example: with .config missing, /home/u/.config/autostart stops at
    // /home/u.
    while (!QFileInfo::exists(there) && QFileInfo(there).absolutePath() != there)
        there = QFileInfo(there).absolutePath();
    const QFileInfo found(there);
    // A file standing where a folder is needed would only make mkpath fail without saying why, so
    // it is named here.
    if (!found.isDir())
        return QStringLiteral("%1 is a file, not a folder").arg(QDir::toNativeSeparators(there));
    if (QDir().mkpath(folder))
        return {};
    // Only after mkpath fails is the system asked why; when it names no reason, a plain fallback
    // fills the sentence.
    const QString refused = writeproblem::whyNotWritable(folder);
    return QStringLiteral("the folder %1 could not be made: %2")
        .arg(QDir::toNativeSeparators(folder), refused.isEmpty() ? QStringLiteral("it could not be made") : refused);
}

} // namespace

Autostart::Autostart(const QString& entryName, const QString& configHome)
    : path_(QDir(configHome.isEmpty() ? defaultConfigHome() : configHome)
                .filePath(QStringLiteral("autostart/") + entryName + QStringLiteral(".desktop")))
{
}

bool Autostart::exists() const
{
    return QFileInfo(path_).isFile();
}

QString Autostart::quotedExec(const QString& programPath)
{
    QString escaped;
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    // A literal percent sign is doubled in Exec lines.
    escaped.replace(QLatin1String("%"), QLatin1String("%%"));
    // Backslashes are unescaped once more by the key-file reader.
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString Autostart::execLine(const QString& programPath, const QStringList& environment)
{
    if (environment.isEmpty())
        return quotedExec(programPath);
    // Each variable is quoted as its own argument to env, so a value with blanks stays one
    // NAME=value.
    QStringList arguments{QStringLiteral("env")};
    for (const QString& variable : environment)
        arguments << quotedExec(variable);
    arguments << quotedExec(programPath);
    return arguments.join(QLatin1Char(' '));
}

QString Autostart::write(const QString& programPath, const QString& displayName, const QStringList& environment) const
{
    // The folder is made before the save so that the save has a folder to write into, and a folder
    // problem is reported in its own words.
    if (const QString why = makeFolder(QFileInfo(path_).absolutePath()); !why.isEmpty())
        return why;
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(displayName, execLine(programPath, environment));
    return savefile::write(path_, entry.toUtf8(), savefile::Access::OwnerOnly);
}

void Autostart::clearScratches() const
{
    const QFileInfo entry(path_);
    savefile::clearScratches(entry.absolutePath(), entry.fileName());
}

bool Autostart::remove() const
{
    // A missing entry counts as removed, so removing twice still succeeds.
    return !exists() || QFile::remove(path_);
}
