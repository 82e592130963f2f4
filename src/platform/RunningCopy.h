#pragma once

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
// it comes forward once its windows are there.
class RunningCopy : public QObject {
    Q_OBJECT
public:
    // How long a second start waits for the running copy to answer: a
    // copy that holds its lock begins to listen within moments, and answers
    // at once, so one that has not answered by then does not answer at all.
    static constexpr std::chrono::milliseconds AnswerWait{30000};

    RunningCopy(const QString& programName, const QString& farmFolder, QObject* parent = nullptr);
    ~RunningCopy() override;

    // The running copy listens; false when it could not.
    bool listen();

    enum class Answer {
        CameForward,   // it took the message
        NotListening,  // nothing listens on its channel (yet, or any more)
        NoAnswer,      // it listens, and gave no answer before the deadline
    };
    // From a second copy: asks once; where the running copy listens, waits
    // for its answer until `deadline`.
    Answer ask(const QDeadlineTimer& deadline) const;

    // The channel's socket, in a folder only this user may make files in
    // ($XDG_RUNTIME_DIR, else ~/.cache/brindlewick-channels); empty where
    // there is no such folder, and the copies cannot meet.
    QString channelName() const { return name_; }

signals:
    // Sent from the answering thread: connect to it queued, or by default.
    void comeForwardAsked();

private:
    QString name_;
    std::unique_ptr<QThread> answering_;
    QLocalServer* server_ = nullptr;
    bool listening_ = false;
};
