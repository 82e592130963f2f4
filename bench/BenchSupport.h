#pragma once

// What the speed benchmark needs beside the program's own windows: dialogs
// and a shell that answer at once, clocks, the reference reads on SQLite and
// the figures of several runs.

#include "platform/Database.h"
#include "platform/DialogService.h"
#include "platform/Shell.h"
#include "reports/ReportFill.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace bench {

// Says yes to every question, opens no file and saves to savePath (none
// when empty): a benchmark run must not wait for anybody.
class SilentDialogs : public dialogs::DialogService {
public:
    QString openFile(const dialogs::FileChoice&) override { return {}; }
    QString saveFile(const dialogs::FileChoice&) override { return savePath; }

    QString savePath;
    QString inputText;   // what every input box is answered

protected:
    dialogs::Answer showMessage(const dialogs::Message& message) override
    {
        switch (message.buttons) {
        case dialogs::Buttons::YesNo:
        case dialogs::Buttons::YesNoCancel: return dialogs::Answer::Yes;
        case dialogs::Buttons::RetryCancel: return dialogs::Answer::Cancel;
        case dialogs::Buttons::AbortRetryIgnore: return dialogs::Answer::Ignore;
        default: return dialogs::Answer::Ok;
        }
    }
    QString showInput(const dialogs::Input&) override { return inputText; }
};

// Starts and opens nothing: the tray program and the desktop stay out of it.
class SilentShell : public Shell {
public:
    bool open(const QString&) override { return true; }
    bool start(const QString&, const QStringList&) override { return true; }
};

// Milliseconds that fn takes.
template <class Fn>
double millisecondsOf(Fn&& fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    return timer.nsecsElapsed() / 1e6;
}

// One statement and the values bound to it, with the chosen lines it joins
// when it reads a report's selection.
struct Read {
    QString sql;
    QVariantList values = {};
    std::optional<reports::Selection> selection = {};
};

// The read of a report's query.
inline Read readOf(const reports::ReportQuery& query)
{
    return {query.sql, query.values, query.selection};
}

// SQLite's figure beside a step: the milliseconds it takes to run the
// statements and hand over every value of every row, the floor for a window
// that shows those rows. The reads run on a connection of their own to the
// farm's file, with as many pages cached as the program's, and run twice:
// once to bring that connection's memory to what they need, and then, its
// cached pages let go, timed. The step found its rows in the system's file
// cache, and so does the timed read, into memory SQLite already holds, as
// the program's long-open connection does. The program's own connection
// keeps the pages it cached, as a user's does from one window to the next.
class SqliteYardstick {
public:
    double milliseconds(const std::vector<Read>& reads)
    {
        const QSqlDatabase on = connection();
        for (const Read& read : reads)
            if (read.selection)
                reports::writeSelection(*read.selection, on);
        readAll(on, reads);
        db::run(on, QStringLiteral("PRAGMA shrink_memory"));
        return millisecondsOf([&] { readAll(on, reads); });
    }

private:
    // Opened on the program's file at the first read, its schema read then
    // rather than in a figure.
    QSqlDatabase connection()
    {
        if (!side_) {
            side_ = std::make_unique<db::SideConnection>(QSqlDatabase::database().databaseName(),
                                                         db::SideConnection::Mode::ReadWrite);
            if (!side_->isOpen())
                throw std::runtime_error("farm-bench: SQLite's own connection: " + side_->error().toStdString());
            db::keepPagesCached(side_->connection());
            db::scalar(side_->connection(), QStringLiteral("SELECT count(*) FROM sqlite_master"));
        }
        return side_->connection();
    }

    static void readAll(const QSqlDatabase& on, const std::vector<Read>& reads)
    {
        for (const Read& read : reads) {
            QSqlQuery query(on);
            query.setForwardOnly(true);
            query.prepare(read.sql);
            for (int i = 0; i < read.values.size(); ++i)
                query.bindValue(i, read.values.at(i));
            query.exec();
            const int columns = query.record().count();
            while (query.next())
                for (int column = 0; column < columns; ++column)
                    query.value(column);
        }
    }

    std::unique_ptr<db::SideConnection> side_;
};

inline double peakMemoryMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;   // kilobytes on Linux
}

// Resident memory now (for tracing), from /proc.
inline double currentMemoryMegabytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = status.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
}

// The figures of one step over several runs.
struct Samples {
    std::vector<double> program;
    std::vector<double> sqlite;
};

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline double minimum(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

} // namespace bench
