#pragma once

#include "FileSizeLimit.h"

#include "platform/Database.h"

#include <QFileInfo>
#include <optional>

// While it lives, the farm's data base (the default connection) grows by no
// page: a write that needs room fails as on a full disk, with SQLite's
// "database or disk is full". A write that fits the pages it has still
// succeeds. Needs no privileges.
class FullDisk {
public:
    FullDisk() : before_(db::scalar(QStringLiteral("PRAGMA max_page_count")).toLongLong())
    {
        // PRAGMA takes no bound values; the number is the data base's own.
        const qint64 pages = db::scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
        db::run(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
        ok_ = db::scalar(QStringLiteral("PRAGMA max_page_count")).toLongLong() == pages;
    }
    ~FullDisk()
    {
        if (db::isOpen())
            db::run(QStringLiteral("PRAGMA max_page_count = %1").arg(before_));
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Whether the data base is held to its size; a test without it proves
    // nothing.
    bool ok() const { return ok_; }

private:
    qint64 before_;
    bool ok_ = false;
};

// A disk that takes no more under the farm's data base, played one of two
// ways: the data base held to its pages (SQLite says the disk is full), or
// its file held to its size (the disk refuses the write). Lifted by end() or
// when it goes.
class DiskWithoutRoom {
public:
    enum class Way { Full, FilesCannotGrow };

    DiskWithoutRoom(Way way, const QString& databasePath)
    {
        if (way == Way::Full)
            full_.emplace();
        else
            limit_.emplace(QFileInfo(databasePath).size());
    }
    bool ok() const { return full_ ? full_->ok() : limit_ && limit_->ok(); }
    void end()
    {
        full_.reset();
        limit_.reset();
    }

private:
    std::optional<FullDisk> full_;
    std::optional<FileSizeLimit> limit_;
};
