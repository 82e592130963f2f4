#include "platform/SaveFile.h"

#include "platform/WriteProblem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace savefile {

QString failureOf(const QIODevice& device, int systemError)
{
    const QString reason = device.errorString();
    if (systemError != 0 && reason == QCoreApplication::translate("QIODevice", "Unknown error"))
        return QString::fromLocal8Bit(std::strerror(systemError));
    return reason;
}

bool writeAll(QIODevice& device, const QByteArray& bytes, QString* error)
{
    errno = 0;
    if (device.write(bytes) == bytes.size())
        return true;
    if (error)
        *error = failureOf(device, errno);
    return false;
}

QString write(const QString& path, const Writer& writer, Access access)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Before a byte is written, so no one else may open it meanwhile.
    if (access == Access::OwnerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return file.errorString();
    QString error = writer(file);
    if (error.isEmpty() && file.error() != QFileDevice::NoError)
        error = file.errorString();
    // The last buffered bytes reach the disk only here, and commit() does not
    // tell when they did not: a file cut short would replace the old one.
    errno = 0;
    if (error.isEmpty() && !file.flush())
        error = failureOf(file, errno);
    if (error.isEmpty() && !file.commit())
        error = file.errorString();
    // An uncommitted file is removed with the QSaveFile; the old one stays.
    return error;
}

QString write(const QString& path, const QByteArray& bytes, Access access)
{
    return write(
        path,
        [&bytes](QIODevice& device) {
            QString error;
            writeAll(device, bytes, &error);
            return error;
        },
        access);
}

QString scratchBeside(const QString& path)
{
    const QFileInfo info(path);
    return info.absoluteDir().filePath(
        QStringLiteral(".%1.%2.part").arg(info.fileName(), QUuid::createUuid().toString(QUuid::WithoutBraces)));
}

bool moveOver(const QString& from, const QString& to, QString* error)
{
    std::error_code code;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), code);
    if (code && error)
        *error = writeproblem::reasonOf(code.value());
    return !code;
}

} // namespace savefile
