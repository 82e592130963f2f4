/*
 * Decides whether a path names a visible regular file, and doubles apostrophes for SQL text. A
 * name with '*' or '?' is turned into an anchored expression and tried against each file its
 * folder lists.
 */
#include "common/General.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace General {

namespace {

bool isOrdinaryFile(const QFileInfo& info)
{
    return info.isFile() && !info.isHidden();
}

// Only '*' and '?' are wildcards, as in a folder listing.
QRegularExpression wildcardPattern(const QString& pattern)
{
    QString expression;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    // Anchoring makes the whole name match: "a?c" matches "abc" but not "abcd".
    return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

} // namespace

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString name = info.fileName();
    // Without a wildcard, the path itself is tested.
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
        return isOrdinaryFile(info);

    const QDir folder = info.dir();
    if (!folder.exists())
        return false;
    const QRegularExpression matcher = wildcardPattern(name);
    // Hidden and system entries are listed too, and isOrdinaryFile then drops the hidden ones, so
    // both branches apply the same rule.
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(entries.begin(), entries.end(), [&](const QFileInfo& entry) {
        return isOrdinaryFile(entry) && matcher.match(entry.fileName()).hasMatch();
    });
}

QString FixQuotes(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("'"), QLatin1String("''"));
    return result;
}

} // namespace General
