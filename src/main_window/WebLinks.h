#pragma once

#include <QString>

class Shell;

// The five web addresses of the Information menu, kept in tblLinks: the
// row added last holds the addresses in force.
namespace weblinks {

// Position 1 to 5 of tblLinks: first horse, western, dressage, training,
// breed library.
constexpr int Count = 5;

// The address at the position in the last row; the empty text when the
// column is Null or the table has no row. Throws db::DbError.
QString address(int position);

// Only web pages are opened: an http or https address with a host.
bool isWebAddress(const QString& text);

// Opens the address at the position in the browser. An address that is not
// a web page, and a failure to read it, open nothing and say nothing.
void open(Shell& shell, int position);

// The supplier's online help.
inline const QString OnlineHelpAddress = QStringLiteral("https://www.brindlewick.example/help/");

} // namespace weblinks
