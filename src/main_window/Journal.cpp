/*
 * Small helpers for the journal text file: its path in the app folder, who may read it once saved,
 * its dated entry lines, its size label and the line-end conversion between file and text box.
 */
#include "main_window/Journal.h"

#include "platform/LocaleFormat.h"

#include <QDir>
#include <QFileInfo>

namespace journal {

QString path(const QString& appFolder)
{
    return QDir(appFolder).filePath(FileName);
}

savefile::Access accessFor(const QString& path, const QString& appFolder)
{
    // Both folders are compared as canonical paths, so links and relative parts still match; a
    // folder that does not exist resolves to empty and gives Kept.
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !folder.isEmpty() && folder == QFileInfo(appFolder).canonicalFilePath() ? savefile::Access::OwnerOnly
                                                                                  : savefile::Access::Kept;
}

QString entryLine(const QString& prefix, const QDate& date)
{
    return prefix + localeformat::shortDate(date) + QStringLiteral("\r\n");
}

std::optional<QString> sizeText(const QString& path)
{
    const QFileInfo info(path);
    // A missing path or a folder gives nothing; a file of 1234 bytes gives "1234 Bytes".
    if (!info.isFile())
        return std::nullopt;
    return QString::number(info.size()) + QStringLiteral(" Bytes");
}

QString toEditor(const QString& fileText)
{
    QString text = fileText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString fromEditor(const QString& editorText)
{
    QString text = editorText;
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

} // namespace journal
