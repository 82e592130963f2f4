#pragma once

#include "platform/Clock.h"
#include "platform/Shell.h"

#include <QList>
#include <QStringList>

// The shell in tests: records what would be opened or started.
class RecordingShell : public Shell {
public:
    struct Started {
        QString program;
        QStringList arguments;
    };

    bool open(const QString& pathOrUrl) override
    {
        opened << pathOrUrl;
        return succeeds;
    }
    bool start(const QString& program, const QStringList& arguments = {}) override
    {
        started.append({program, arguments});
        return succeeds;
    }

    QStringList opened;
    QList<Started> started;
    bool succeeds = true;
};

// A clock that stands still where the test puts it.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime now) : now_(std::move(now)) {}
    QDateTime now() const override { return now_; }
    void set(const QDateTime& now) { now_ = now; }

private:
    QDateTime now_;
};
