#include "platform/RunningCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <sys/stat.h>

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

// Why a copy cannot be reached where its folder of channels cannot be used.
QString unusableFolderText(const QString& folder, const QString& why)
{
    return QStringLiteral("the folder of its channel %1 cannot be used: %2").arg(QDir::toNativeSeparators(folder), why);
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

RunningCopy::RunningCopy(const QString& programName, const QString& farmFolder, const QString& channelFolder,
                         QObject* parent)
    : QObject(parent), folder_(channelFolder)
{
    // One channel per program and farm folder, named without the folder's
    // own letters, which may not fit a socket name.
    name_ = QDir(folder_).filePath(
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
    if (answering_)
        return listening_;
    if (const QString unusable = channelfolder::make(folder_); !unusable.isEmpty()) {
        failure_ = unusableFolderText(folder_, unusable);
        return false;
    }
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
            if (!listening_)
                failure_ = QStringLiteral("its channel %1 cannot be opened: %2")
                               .arg(QDir::toNativeSeparators(name_), server_->errorString());
        },
        Qt::BlockingQueuedConnection);
    return listening_;
}

RunningCopy::Answer RunningCopy::ask(const QDeadlineTimer& deadline, QString* why) const
{
    const auto said = [why](Answer what, const QString& words) {
        if (why)
            *why = words;
        return what;
    };
    // The folder is looked at as the running copy looks at it: where it
    // cannot be used, no copy listens in it, and none is waited for.
    if (const QString unusable = channelfolder::make(folder_); !unusable.isEmpty())
        return said(Answer::CannotBeReached, unusableFolderText(folder_, unusable));
    const QString channel = QDir::toNativeSeparators(name_);
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return said(Answer::NotListening, QStringLiteral("nothing listens on its channel %1").arg(channel));
    socket.write(ComeForward);
    const bool taken = socket.waitForBytesWritten(int(deadline.remainingTime()))
                    && socket.waitForReadyRead(int(deadline.remainingTime())) && socket.readLine() == Taken;
    if (!taken)
        return said(Answer::NoAnswer, QStringLiteral("it gave no answer on its channel %1").arg(channel));
    return Answer::CameForward;
}
