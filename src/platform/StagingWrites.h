#pragma once

#include <QSqlDatabase>

namespace db {

// While one lives, what the connection writes is a report's staging, not
// the farm's records: storedChanges() leaves it out.
class StagingWrites {
public:
    explicit StagingWrites(QSqlDatabase connection = QSqlDatabase::database());
    ~StagingWrites();
    StagingWrites(const StagingWrites&) = delete;
    StagingWrites& operator=(const StagingWrites&) = delete;

private:
    QSqlDatabase connection_;
    qint64 before_;
};

} // namespace db
