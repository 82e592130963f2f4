#pragma once

#include <QString>
#include <array>

struct Services;

// The five web addresses of the Information menu, kept in tblLinks: each
// save of the links editor adds a row, and the row added last holds the
// addresses in force.
namespace weblinks {

// First horse, western, dressage, training, breed library.
constexpr int Count = 5;
using Links = std::array<QString, Count>;

// The addresses of the last row; empty texts when the table has no row.
// Throws db::DbError.
Links current();

// Adds a row with the addresses. Throws db::DbError.
void save(const Links& links);

// The address at position 1 to 5 of the last row; the empty text when the
// column is Null or the table has no row. Throws db::DbError.
QString address(int position);

// Only web pages are opened: an http or https address with a host.
bool isWebAddress(const QString& text);

// Opens the address at the position in the browser. An address that is not
// a web page opens nothing and says nothing. Throws db::DbError.
void open(Services& services, int position);

// The supplier's online help.
inline const QString OnlineHelpAddress = QStringLiteral("https://www.brindlewick.example/help/");

} // namespace weblinks
