#pragma once

#include "common/RecordNavigator.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// Farm locations. The default location carries Priority true (-1), so it
// comes first in ascending order of Priority.
namespace locations {

using Values = QVariantMap;   // by column name

inline const QString NameColumn = QStringLiteral("LocationName");

// The LocationID of the first row in ascending order of Priority.
std::optional<int> defaultLocationId();

// The columns in stored order.
const QStringList& columns();

Values readRow(qint64 id);
// What it runs, the LocationID bound.
QString readRowSql();
// Writes the given columns; a name that is no column of the table is
// refused (std::invalid_argument).
void writeRow(qint64 id, const Values& values);
qint64 insertRow(const Values& values);

// Whether a stored location has that name, letter case aside. Blanks
// count, and an empty name is taken by a location whose name is empty.
bool nameTaken(const QString& name);

struct LocationEntry {
    qint64 id = 0;
};

// The facility window's locations, default first, then in the order they
// were added.
class LocationRecordSet : public RecordNavigator<LocationEntry> {
public:
    // Reads every location; the first becomes current.
    void open();
    // What it runs.
    static QString openSql();
    // The location shown, or 0 when there is none (a pending new one is none).
    qint64 currentId() const;
    // Deletes the current location's row, and only it: its tasks, counts
    // and money rows stay. The location before it becomes current.
    void deleteCurrent();
};

} // namespace locations
