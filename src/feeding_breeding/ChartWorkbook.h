#pragma once

#include "feeding_breeding/TeasingChart.h"

#include <QDate>
#include <QString>

// The printable workbook of a mare's year chart: the grid's texts cell for
// cell, each column as wide as the grid's, laid out landscape on A4 with
// the mare's name and the print date in the page header.
namespace chartworkbook {

// "<name>_BreedingChart.xlsx" in the folder. The name is made safe as a file
// name: folder separators become "_" and leading dots are dropped, so the
// workbook always lands in the folder itself.
QString pathFor(const QString& folder, const QString& horseName);

// Writes the workbook, replacing an older file of the path; false with the
// reason in *error.
bool write(const QString& path, const teasingchart::ChartGrid& grid, const QString& horseName,
           const QDate& printDate, QString* error = nullptr);

} // namespace chartworkbook
