#pragma once

#include <QString>
#include <array>

// The five web addresses of the Information menu, kept in tblLinks. Each
// save adds a row; the last row is the set in force.
namespace weblinks {

constexpr int Count = 5;
using Links = std::array<QString, Count>;

// The addresses of the last row; empty texts when the table has no row.
// Throws db::DbError.
Links current();

// Adds a row with the addresses. Throws db::DbError.
void save(const Links& links);

} // namespace weblinks
