#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// A statement's rows read straight from SQLite, without a QVariant made for
// each value: for the long reads (a year's export) where that making costs
// more than the read itself. Takes the values as bound parameters like
// run(); a failing statement throws DbError.
class RawRows {
public:
    explicit RawRows(const QString& sql, const QVariantList& values = {},
                     const QSqlDatabase& connection = QSqlDatabase::database());
    RawRows(const RawRows&) = delete;
    RawRows& operator=(const RawRows&) = delete;

    // Steps to the next row; false after the last.
    bool next();

    int columnCount() const;

    enum class Kind { Null, Integer, Real, Text, Blob };
    // The value's kind as stored, in one look.
    Kind kind(int column) const;
    bool isNull(int column) const;
    bool isInteger(int column) const;
    bool isReal(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    // The value as SQLite writes it in UTF-8, empty for NULL; valid until the
    // next call on this column or row.
    QByteArrayView utf8(int column) const;
    QString text(int column) const;
    // A stored day: its first ten characters as year-month-day, as
    // fromDbDate() reads them, mostly without a string made for them.
    QDate date(int column) const;

private:
    [[noreturn]] void fail() const;

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3* sqlite_ = nullptr;
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
    QString sql_;
};

} // namespace db
