#include "platform/RunningCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray ComeForward = "come forward\n";
const QByteArray Taken = "ok\n";

// The folder as the system knows it, whatever path leads to it (a link, a
// second mount): its device and file number; its path where it is not there.
QByteArray folderIdentity(const QString& farmFolder)
{
    struct stat folder {};
    if (::stat(QFile::encodeName(farmFolder).constData(), &folder) == 0)
        return QByteArray::number(quint64(folder.st_dev)) + ':' + QByteArray::number(quint64(folder.st_ino));
    return QDir(farmFolder).absolutePath().toUtf8();
}

// Whether the folder is this user's, a link not followed, and no one else
// may make or read a file in it.
bool isOwnFolder(const QString& folder)
{
    struct stat found {};
    return ::lstat(QFile::encodeName(folder).constData(), &found) == 0 && S_ISDIR(found.st_mode)
        && found.st_uid == ::geteuid() && (found.st_mode & 077) == 0;
}

// Where the channels are: a folder where only this user may make files, so
// that another user's file can neither keep a copy from listening nor answer
// for it. $XDG_RUNTIME_DIR where it is one, else a folder of the user's cache
// made so. Empty where there is none.
QString channelFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isOwnFolder(runtime))
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    const QString folder = QDir(cache).filePath(QStringLiteral("brindlewick-channels"));
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return isOwnFolder(folder) ? folder : QString();
}

// Answers one asker on the answering thread.
void answer(QLocalSocket* peer, RunningCopy* copy)
{
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer, copy] {
        if (peer->canReadLine() && peer->readLine() == ComeForward) {
            peer->write(Taken);
            peer->flush();
            emit copy->comeForwardAsked();
        }
    });
}

} // namespace

RunningCopy::RunningCopy(const QString& programName, const QString& farmFolder, QObject* parent)
    : QObject(parent)
{
    // One channel per program and farm folder, named without the folder's
    // own letters, which may not fit a socket name.
    const QString folder = channelFolder();
    if (!folder.isEmpty())
        name_ = QDir(folder).filePath(
            programName + QLatin1Char('-')
            + QString::fromLatin1(
                QCryptographicHash::hash(folderIdentity(farmFolder), QCryptographicHash::Sha1).toHex().left(16)));
}

RunningCopy::~RunningCopy()
{
    if (!answering_)
        return;
    QMetaObject::invokeMethod(server_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
    answering_->quit();
    answering_->wait();
}

bool RunningCopy::listen()
{
    if (answering_ || name_.isEmpty())
        return listening_;
    answering_ = std::make_unique<QThread>();
    answering_->start();
    server_ = new QLocalServer;
    server_->moveToThread(answering_.get());
    QMetaObject::invokeMethod(
        server_,
        [this] {
            server_->setSocketOptions(QLocalServer::UserAccessOption);
            // Only the single-copy lock's holder listens, so a channel left
            // by a copy that died is stale and may go.
            QLocalServer::removeServer(name_);
            connect(server_, &QLocalServer::newConnection, server_, [this] {
                while (QLocalSocket* peer = server_->nextPendingConnection())
                    answer(peer, this);
            });
            listening_ = server_->listen(name_);
        },
        Qt::BlockingQueuedConnection);
    return listening_;
}

RunningCopy::Answer RunningCopy::ask(const QDeadlineTimer& deadline) const
{
    if (name_.isEmpty())
        return Answer::NotListening;
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return Answer::NotListening;
    socket.write(ComeForward);
    const bool taken = socket.waitForBytesWritten(int(deadline.remainingTime()))
                    && socket.waitForReadyRead(int(deadline.remainingTime())) && socket.readLine() == Taken;
    return taken ? Answer::CameForward : Answer::NoAnswer;
}
