#pragma once

#include <QString>
#include <QStringList>

// tblSystemInfo, addressed by row and position only: row 1 holds the
// program switches, row 2 the export account names. Rows count from 1 in
// the order they were added.
namespace systeminfo {

constexpr int Columns = 7;

int rowCount();
// The row's seven values; Null reads as the empty text. Empty when missing.
QStringList row(int number);
QString value(int number, int position);
void setValue(int number, int position, const QString& text);
void addRow();

} // namespace systeminfo
