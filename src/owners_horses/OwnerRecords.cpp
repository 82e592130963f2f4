/*
 * Reads and writes owner rows of tblHorseOwners by rowid and fills the owner window's navigable
 * list of rowids and names. Every write first checks each key against the fixed column list, so an
 * unknown name throws std::invalid_argument before any SQL runs. The record set is filled by
 * open() and grows through storeNew(), which inserts the row and then adds its rowid and name to
 * the list.
 */
#include "owners_horses/OwnerRecords.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"
#include "platform/Sql.h"

#include <QSqlRecord>
#include <stdexcept>

namespace owners {

const QStringList& columns()
{
    // Built once on the first call and shared by every later call; checkColumns tests keys against
    // this list.
    static const QStringList names = {
        QStringLiteral("OwnersName"), QStringLiteral("PhoneNumber"), QStringLiteral("MobilePhone"),
        QStringLiteral("Email"), QStringLiteral("FaxNumber"), QStringLiteral("Address"),
        QStringLiteral("AddressLine2"), QStringLiteral("City"), QStringLiteral("StateOrProvince"),
        QStringLiteral("PostalCode"), QStringLiteral("Country"), QStringLiteral("Notes"),
        QStringLiteral("Insured"), QStringLiteral("Waiver"), QStringLiteral("Contract"),
        QStringLiteral("BreedingAgreement"), QStringLiteral("blank1"), QStringLiteral("blank2"),
        QStringLiteral("EmergContact"), QStringLiteral("EmergDayPhone"), QStringLiteral("EmergEvenPhon"),
        QStringLiteral("Business"), QStringLiteral("PrimaryVet"), QStringLiteral("VetDayPhone"),
        QStringLiteral("VetEvenPhon"), QStringLiteral("VetClinic"), QStringLiteral("PrimaryFarrier"),
        QStringLiteral("FarDayPhon"), QStringLiteral("FarEvenPhone"), QStringLiteral("EmergNotes")};
    return names;
}

namespace {

// Only the table's own columns are written.
void checkColumns(const Values& values)
{
    // One unknown key refuses the whole map; for example, {Colour, OwnersName} throws on Colour
    // and nothing is written.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!columns().contains(it.key()))
            throw std::invalid_argument("no column of tblHorseOwners: " + it.key().toStdString());
}

const QString Table = QStringLiteral("tblHorseOwners");

} // namespace

Values readRow(qint64 row)
{
    return sql::selectRow(Table, {QStringLiteral("rowid"), row});
}

void writeRow(qint64 row, const Values& values)
{
    checkColumns(values);
    sql::update(Table, values, {QStringLiteral("rowid"), row});
}

qint64 insertRow(const Values& values)
{
    checkColumns(values);
    return sql::insert(Table, values);
}

std::optional<qint64> findRow(const QString& name)
{
    const std::optional<names::StoredName> found = names::find(Table, NameColumn, name);
    return found ? std::optional<qint64>(found->row) : std::nullopt;
}

void OwnerRecordSet::open()
{
    // Only rowid and name are kept for each owner, so the list stays small however many columns an
    // owner row has.
    QSqlQuery query = db::run(QStringLiteral("SELECT rowid, OwnersName FROM tblHorseOwners ORDER BY rowid"));
    QList<OwnerRow> rows;
    while (query.next())
        rows.append({query.value(0).toLongLong(), query.value(1)});
    reset(rows);
}

qint64 OwnerRecordSet::currentRow() const
{
    // When on no record, for example past the last owner after a failed find, the row is -1 and
    // the name is empty.
    return onRecord() ? records().at(position()).rowid : -1;
}

QString OwnerRecordSet::currentName() const
{
    return onRecord() ? records().at(position()).name.toString() : QString();
}

OwnerRecordSet::FindResult OwnerRecordSet::find(const QString& name)
{
    // A null stored name is skipped before comparing, so an owner saved without a name never
    // matches, not even an empty search.
    return RecordNavigator::find(
        [&name](const OwnerRow& row) { return !row.name.isNull() && names::same(row.name.toString(), name); },
        WhenMissing::PastLast);
}

void OwnerRecordSet::storeNew(const Values& values)
{
    const qint64 row = insertRow(values);
    addStored({row, values.value(NameColumn)});
}

} // namespace owners
