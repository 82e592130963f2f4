#pragma once

#include "platform/RunningCopy.h"

#include <QMetaObject>
#include <QString>
#include <QThread>
#include <atomic>

// The channel of a copy of a program that runs, on a thread of its own, as
// it would be in a process of its own: it answers a second start while the
// test's thread waits for the answer.
class AnsweringCopy {
public:
    AnsweringCopy(const QString& programName, const QString& farmFolder, const QString& channelFolder)
        : copy_(new RunningCopy(programName, farmFolder, channelFolder))
    {
        thread_.start();
        copy_->moveToThread(&thread_);
        QObject::connect(copy_, &RunningCopy::comeForwardAsked, copy_, [this] { ++asked_; }, Qt::DirectConnection);
        QMetaObject::invokeMethod(copy_, [this] { listening_ = copy_->listen(); }, Qt::BlockingQueuedConnection);
    }
    ~AnsweringCopy()
    {
        QMetaObject::invokeMethod(copy_, [this] { delete copy_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    AnsweringCopy(const AnsweringCopy&) = delete;
    AnsweringCopy& operator=(const AnsweringCopy&) = delete;

    bool listening() const { return listening_; }
    // How many starts asked it to come forward.
    int asked() const { return asked_; }

private:
    QThread thread_;
    RunningCopy* copy_;
    bool listening_ = false;
    std::atomic_int asked_ = 0;
};
