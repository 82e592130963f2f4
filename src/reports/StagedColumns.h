#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <string_view>
#include <vector>

// A report's rows held a column at a time: each row's cell is an index into
// its column's distinct values, in the order they first appear. A long
// report repeats its values down a column (a location's address, a day, an
// amount) far more often than not, so each distinct value is held, read and
// formatted once.
namespace reports {

template <typename Value>
struct PooledColumn {
    std::vector<Value> values;     // the distinct values
    std::vector<quint32> cells;    // one a row: its value's index

    const Value& at(int row) const { return values[cells[size_t(row)]]; }
};

// The row's values, one a column.
template <typename Value>
QList<Value> rowOf(const std::vector<PooledColumn<Value>>& columns, int row)
{
    QList<Value> values;
    values.reserve(qsizetype(columns.size()));
    for (const PooledColumn<Value>& column : columns)
        values << column.at(row);
    return values;
}

// As the staging table holds them: text, whole or real numbers, Null (a
// null QString) or bytes.
using StagedColumn = PooledColumn<QVariant>;

// A staging table as stored: its column names and its rows in stored order.
struct StagingTable {
    QString name;
    QStringList fields;
    std::vector<StagedColumn> columns; // one per field

    StagingTable() = default;
    // The table of the rows given, each a value per field.
    StagingTable(QString name, QStringList fields, const std::vector<QVariantList>& rows = {});

    int rowCount() const { return columns.empty() ? 0 : int(columns.front().cells.size()); }
    const QVariant& value(int row, int field) const { return columns[size_t(field)].at(row); }
    QVariantList row(int row) const;
};

// Builds one staged column a cell at a time, finding a value already in the
// column without making it again.
class StagedColumnBuilder {
public:
    StagedColumnBuilder();
    ~StagedColumnBuilder();
    StagedColumnBuilder(StagedColumnBuilder&&) noexcept;
    StagedColumnBuilder& operator=(StagedColumnBuilder&&) noexcept;

    void addNull();
    void addInteger(qint64 value);
    void addReal(double value);
    void addText(std::string_view utf8);
    void addBytes(const QByteArray& bytes);
    void add(const QVariant& value);
    // Room for this many rows; their values take no more than they need.
    void reserve(size_t rows);

    // The column built; the builder is empty again.
    StagedColumn take();

private:
    struct Index;
    std::unique_ptr<Index> index_;
    StagedColumn column_;
};

} // namespace reports
