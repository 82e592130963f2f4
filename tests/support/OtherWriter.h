#pragma once

#include "gui/Application.h"
#include "platform/Database.h"

#include <QSqlQuery>
#include <atomic>
#include <future>
#include <thread>

// Another program writing to a farm's data base: as it is made it takes the
// write lock (`begin` is "BEGIN IMMEDIATE" or "BEGIN EXCLUSIVE") and adds
// the owner 'Elsewhere'; it commits as soon as this program begins to wait
// for it, never after a set time, so that a busy machine cannot make the
// wait run out. Lets go at the latest when it goes.
class OtherWriter {
public:
    OtherWriter(const QString& path, const QString& begin)
    {
        db::setWaitNotice([this] {
            ++waits_;
            letGo();
        });
        std::promise<void> locked;
        thread_ = std::thread([this, path, begin, &locked] {
            const db::SideConnection other(path, db::SideConnection::Mode::ReadWrite);
            QSqlQuery query(other.connection());
            query.exec(begin);
            query.exec(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES ('Elsewhere')"));
            locked.set_value();
            waited_.get_future().wait();
            query.exec(QStringLiteral("COMMIT"));
        });
        locked.get_future().wait();
    }
    ~OtherWriter() { join(); }

    // Waits until the other program has committed.
    void join()
    {
        letGo();
        if (thread_.joinable())
            thread_.join();
        db::setWaitNotice(Application::showWaitCursor);
    }

    // How many times this program began to wait for another.
    int waits() const { return waits_; }

private:
    void letGo()
    {
        if (!toldToCommit_.exchange(true))
            waited_.set_value();
    }

    std::promise<void> waited_;
    std::atomic_bool toldToCommit_ = false;
    std::atomic_int waits_ = 0;
    std::thread thread_;
};
