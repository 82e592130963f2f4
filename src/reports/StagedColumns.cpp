#include "reports/StagedColumns.h"

#include <bit>
#include <string>
#include <unordered_map>

namespace reports {

struct StagedColumnBuilder::Index {
    // Looks text up by its bytes, without making a string of them first.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, quint32, TextHash, std::equal_to<>> texts;
    std::unordered_map<qint64, quint32> integers;
    std::unordered_map<quint64, quint32> reals; // by their bits
    qint64 null = -1;
    // The text cell added last: its key in `texts` and its index.
    const std::string* lastText = nullptr;
    quint32 lastTextCell = 0;
};

StagingTable::StagingTable(QString name, QStringList fields, const std::vector<QVariantList>& rows)
    : name(std::move(name)), fields(std::move(fields))
{
    std::vector<StagedColumnBuilder> builders(size_t(this->fields.size()));
    for (const QVariantList& row : rows)
        for (size_t i = 0; i < builders.size(); ++i)
            builders[i].add(row.value(qsizetype(i), QVariant(QMetaType::fromType<QString>())));
    for (StagedColumnBuilder& builder : builders)
        columns.push_back(builder.take());
}

QVariantList StagingTable::row(int row) const
{
    return rowOf(columns, row);
}

StagedColumnBuilder::StagedColumnBuilder() : index_(std::make_unique<Index>()) {}
StagedColumnBuilder::~StagedColumnBuilder() = default;
StagedColumnBuilder::StagedColumnBuilder(StagedColumnBuilder&&) noexcept = default;
StagedColumnBuilder& StagedColumnBuilder::operator=(StagedColumnBuilder&&) noexcept = default;

namespace {

// Adds the cell of a value found in the index, else of the value made and
// added; returns the value's entry in the index.
template <typename Map, typename Key, typename Make>
typename Map::iterator addCell(StagedColumn& column, Map& index, const Key& key, Make make)
{
    auto found = index.find(key);
    if (found == index.end()) {
        found = index.emplace(typename Map::key_type(key), quint32(column.values.size())).first;
        column.values.push_back(make());
    }
    column.cells.push_back(found->second);
    return found;
}

} // namespace

void StagedColumnBuilder::addNull()
{
    if (index_->null < 0) {
        index_->null = qint64(column_.values.size());
        column_.values.push_back(QVariant(QMetaType::fromType<QString>()));
    }
    column_.cells.push_back(quint32(index_->null));
}

void StagedColumnBuilder::addInteger(qint64 value)
{
    addCell(column_, index_->integers, value, [&] { return QVariant(value); });
}

void StagedColumnBuilder::addReal(double value)
{
    addCell(column_, index_->reals, std::bit_cast<quint64>(value), [&] { return QVariant(value); });
}

void StagedColumnBuilder::addText(std::string_view utf8)
{
    // Most often the text of the row above, found without looking it up.
    if (index_->lastText && *index_->lastText == utf8 && column_.cells.back() == index_->lastTextCell) {
        column_.cells.push_back(index_->lastTextCell);
        return;
    }
    const auto found = addCell(column_, index_->texts, utf8,
                               [&] { return QVariant(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))); });
    index_->lastText = &found->first;
    index_->lastTextCell = found->second;
}

void StagedColumnBuilder::addBytes(const QByteArray& bytes)
{
    // Bytes are rare in a report: each is kept as it comes.
    column_.cells.push_back(quint32(column_.values.size()));
    column_.values.push_back(bytes);
}

void StagedColumnBuilder::add(const QVariant& value)
{
    if (value.isNull())
        return addNull();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt: return addInteger(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return addReal(value.toDouble());
    case QMetaType::QByteArray: return addBytes(value.toByteArray());
    default: {
        const QByteArray text = value.toString().toUtf8();
        return addText(std::string_view(text.constData(), size_t(text.size())));
    }
    }
}

StagedColumn StagedColumnBuilder::take()
{
    *index_ = Index();
    return std::exchange(column_, StagedColumn());
}

} // namespace reports
