#pragma once

#include <QHash>
#include <QList>
#include <functional>
#include <utility>

// The rows of a long list, read a page at a time as they are asked for and
// kept once read: a list over thousands of rows costs what is shown of it.
// The reader reads the rows of one page in the list's order; the list's
// length is counted apart, once, and given to reset().
template <typename Row>
class PagedRows {
public:
    // Rows read at a time: a few screens of a list.
    static constexpr int PageSize = 200;
    // Reads up to `count` rows from row `first` on. May throw db::DbError.
    using Reader = std::function<QList<Row>(int first, int count)>;

    explicit PagedRows(Reader reader) : reader_(std::move(reader)) {}

    // Forgets the pages read, for a list of that many rows now.
    void reset(int count)
    {
        pages_.clear();
        count_ = count;
    }

    int count() const { return count_; }

    // The row, or nullptr past the ends. May throw what the reader throws.
    const Row* at(int row) const
    {
        if (row < 0 || row >= count_)
            return nullptr;
        const int page = row / PageSize;
        auto found = pages_.constFind(page);
        if (found == pages_.cend())
            found = pages_.insert(page, reader_(page * PageSize, PageSize));
        const int inPage = row % PageSize;
        return inPage < found->size() ? &found->at(inPage) : nullptr;
    }

private:
    Reader reader_;
    int count_ = 0;
    mutable QHash<int, QList<Row>> pages_;
};
