#pragma once

#include "common/RecordNavigator.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// Owner rows of tblHorseOwners. The table has no key column; a row is held
// by its rowid, which also gives the order the owners were added in.
namespace owners {

using Values = QVariantMap;   // by column name

inline const QString NameColumn = QStringLiteral("OwnersName");

// The columns in stored order.
const QStringList& columns();

Values readRow(qint64 row);
// Writes the given columns of the row; a name that is no column of the
// table is refused (std::invalid_argument).
void writeRow(qint64 row, const Values& values);
qint64 insertRow(const Values& values);
// The first row of that name, as the data base compares it (case ignored).
std::optional<qint64> findRow(const QString& name);

// One owner of the owner window's list: the row and the name it was read
// with.
struct OwnerRow {
    qint64 rowid = -1;
    QVariant name;
};

// The owner window's record set: every owner in the order the data base
// keeps them, one current position. Past the last owner (or with no owner
// at all) it is on no row. Next and Previous stay on the last and first
// owner.
class OwnerRecordSet : public RecordNavigator<OwnerRow> {
public:
    // Reads every owner; the first becomes current.
    void open();

    qint64 currentRow() const;
    QString currentName() const;

    // From the first owner on, the first whose name equals `name` in upper
    // case, blanks counting; an owner without a name never matches. No
    // match leaves the set past its last owner.
    FindResult find(const QString& name);

    // Stores the new owner begun with beginNew() and makes it the current one.
    void storeNew(const Values& values);
};

} // namespace owners
