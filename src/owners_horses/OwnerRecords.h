#pragma once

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

// The owner window's record set: every owner in the order the data base
// keeps them, one current position. Past the last owner (or with no owner
// at all) it is on no row.
class OwnerRecordSet {
public:
    void open();
    void close();
    bool isOpen() const { return open_; }

    bool isEmpty() const { return rows_.isEmpty(); }
    bool onRow() const { return open_ && position_ >= 0 && position_ < rows_.size(); }
    qint64 currentRow() const;
    QString currentName() const;

    void moveFirst();
    // Next and Previous stay on the last and first owner.
    void moveNext();
    void movePrevious();

    // From the first owner on, the first whose name equals `name` in upper
    // case, blanks counting; an owner without a name never matches. No
    // match leaves the set past its last owner.
    bool find(const QString& name);

    // Stores a new owner and makes it the current one.
    void add(const Values& values);

private:
    struct Row {
        qint64 rowid;
        QVariant name;
    };
    QList<Row> rows_;
    int position_ = 0;
    bool open_ = false;
};

} // namespace owners
