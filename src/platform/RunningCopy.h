#pragma once

#include "platform/ChannelFolder.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class QLocalServer;
class QThread;

// The line between the running copy of a program and a second start on
// the same farm folder: the second copy asks the running one to come to the
// front, then ends. The running copy answers on a thread of its own, from
// the moment it holds its lock, however long its own start still takes;
// it comes forward once its windows are there. The channel is a socket in
// the user's folder of channels (channelfolder), named by program and farm.
class RunningCopy : public QObject {
    Q_OBJECT
public:
    // How long a second start waits for the running copy to answer: a
    // copy that holds its lock begins to listen within moments, and answers
    // at once, so one that has not answered by then does not answer at all.
    static constexpr std::chrono::milliseconds AnswerWait{30000};

    // `channelFolder` holds the channels: the user's own, but for tests.
    RunningCopy(const QString& programName, const QString& farmFolder,
                const QString& channelFolder = channelfolder::ofThisUser(), QObject* parent = nullptr);
    ~RunningCopy() override;

    // The running copy listens, making the folder of channels where it is
    // missing; false, with failure() saying why, when it could not.
    bool listen();
    // Why the copy could not listen, in words that follow "cannot be
    // reached: ": "the folder of its channel /tmp/brindlewick-1000 cannot
    // be used: it belongs to the user ann".
    QString failure() const { return failure_; }

    enum class Answer {
        CameForward,      // it took the message
        NotListening,     // nothing listens on its channel (yet, or any more)
        NoAnswer,         // it listens, and gave no answer before the deadline
        CannotBeReached,  // the folder of channels cannot be used: no copy listens there
    };
    // From a second copy: asks once; where the running copy listens, waits
    // for its answer until `deadline`. Where it did not come forward, *why
    // says why, in words that follow "cannot be reached: ".
    Answer ask(const QDeadlineTimer& deadline, QString* why = nullptr) const;

    // The channel's socket, named by the program and the farm folder's
    // identity (not its path, which may be too long for a socket's name).
    QString channelName() const { return name_; }

signals:
    // Sent from the answering thread: connect to it queued, or by default.
    void comeForwardAsked();

private:
    QString folder_;
    QString name_;
    QString failure_;
    std::unique_ptr<QThread> answering_;
    QLocalServer* server_ = nullptr;
    bool listening_ = false;
};
