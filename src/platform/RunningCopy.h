#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// The line between the running copy of a program and a second start on
// the same farm folder: the second copy asks the running one to come to the
// front, then ends.
class RunningCopy : public QObject {
    Q_OBJECT
public:
    RunningCopy(const QString& programName, const QString& farmFolder, QObject* parent = nullptr);

    // The running copy listens; false when it could not.
    bool listen();

    // From a second copy: true when the running copy took the message.
    bool askToComeForward() const;

    QString channelName() const { return name_; }

signals:
    void comeForwardAsked();

private:
    QString name_;
    QLocalServer* server_ = nullptr;
};
