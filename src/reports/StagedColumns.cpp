#include "reports/StagedColumns.h"

#include <algorithm>
#include <bit>
#include <string>
#include <unordered_map>

namespace reports {

// A column's distinct texts, found by their bytes: the bytes of them all in
// one block and an open-addressed table of their numbers, so that a long
// column's many texts cost no allocation each.
class StagedTextIndex {
public:
    // The cell of the text; `add` makes the cell of a text not seen before.
    template <typename Add>
    quint32 find(std::string_view text, Add add)
    {
        // Most often the text of the row above, found without hashing it.
        if (last_ != NoText && textAt(last_) == text)
            return cells_[last_];
        const size_t hash = std::hash<std::string_view>()(text);
        if (2 * (cells_.size() + 1) > slots_.size())
            grow();
        size_t slot = hash & (slots_.size() - 1);
        for (; slots_[slot] != 0; slot = (slot + 1) & (slots_.size() - 1)) {
            const quint32 number = slots_[slot] - 1;
            if (hashes_[number] == hash && textAt(number) == text)
                return cells_[last_ = number];
        }
        last_ = quint32(cells_.size());
        slots_[slot] = last_ + 1;
        bytes_.append(text);
        ends_.push_back(bytes_.size());
        hashes_.push_back(hash);
        cells_.push_back(add());
        return cells_.back();
    }

private:
    static constexpr quint32 NoText = ~quint32(0);

    std::string_view textAt(quint32 number) const
    {
        const size_t start = number == 0 ? 0 : ends_[number - 1];
        return std::string_view(bytes_).substr(start, ends_[number] - start);
    }

    void grow()
    {
        slots_.assign(std::max<size_t>(64, 2 * slots_.size()), 0);
        for (quint32 number = 0; number < cells_.size(); ++number) {
            size_t slot = hashes_[number] & (slots_.size() - 1);
            while (slots_[slot] != 0)
                slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = number + 1;
        }
    }

    std::string bytes_;
    std::vector<size_t> ends_;    // by text: where its bytes end
    std::vector<size_t> hashes_;  // by text
    std::vector<quint32> cells_;  // by text: its cell
    std::vector<quint32> slots_;  // a text's number + 1; 0 for none
    quint32 last_ = NoText;       // the text found last
};

struct StagedColumnBuilder::Index {
    StagedTextIndex texts;
    std::unordered_map<qint64, quint32> integers;
    std::unordered_map<quint64, quint32> reals; // by their bits
    qint64 null = -1;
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
// added.
template <typename Map, typename Key, typename Make>
void addCell(StagedColumn& column, Map& index, const Key& key, Make make)
{
    auto found = index.find(key);
    if (found == index.end()) {
        found = index.emplace(key, quint32(column.values.size())).first;
        column.values.push_back(make());
    }
    column.cells.push_back(found->second);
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
    column_.cells.push_back(index_->texts.find(utf8, [&] {
        column_.values.push_back(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
        return quint32(column_.values.size() - 1);
    }));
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

void StagedColumnBuilder::reserve(size_t rows)
{
    // Room a column of distinct values would fill; memory not written to
    // is not taken from the system.
    column_.cells.reserve(rows);
    column_.values.reserve(rows);
}

StagedColumn StagedColumnBuilder::take()
{
    *index_ = Index();
    return std::exchange(column_, StagedColumn());
}

} // namespace reports
