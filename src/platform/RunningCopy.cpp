#include "platform/RunningCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

const QByteArray ComeForward = "come forward\n";
constexpr int WaitMs = 1000;

} // namespace

RunningCopy::RunningCopy(const QString& programName, const QString& farmFolder, QObject* parent)
    : QObject(parent)
{
    // One channel per program and farm folder, named without the folder's
    // own letters, which may not fit a socket name.
    const QByteArray folder = QDir(farmFolder).absolutePath().toUtf8();
    name_ = programName + QLatin1Char('-')
          + QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16));
}

bool RunningCopy::listen()
{
    if (server_)
        return server_->isListening();
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the single-copy lock's holder listens, so a channel left by a copy
    // that died is stale and may go.
    QLocalServer::removeServer(name_);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (peer->canReadLine() && peer->readLine() == ComeForward) {
                    peer->write("ok\n");
                    peer->flush();
                    emit comeForwardAsked();
                }
            });
        }
    });
    return server_->listen(name_);
}

bool RunningCopy::askToComeForward() const
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(WaitMs))
        return false;
    socket.write(ComeForward);
    if (!socket.waitForBytesWritten(WaitMs) || !socket.waitForReadyRead(WaitMs))
        return false;
    return socket.readLine() == "ok\n";
}
