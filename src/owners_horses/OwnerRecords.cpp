#include "owners_horses/OwnerRecords.h"

#include "platform/Database.h"
#include "platform/Sql.h"

#include <QSqlRecord>
#include <stdexcept>

namespace owners {

const QStringList& columns()
{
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
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!columns().contains(it.key()))
            throw std::invalid_argument("no column of tblHorseOwners: " + it.key().toStdString());
}

const QString Table = QStringLiteral("tblHorseOwners");

} // namespace

Values readRow(qint64 row)
{
    QSqlQuery query = db::run(QStringLiteral("SELECT * FROM tblHorseOwners WHERE rowid = ?"), {row});
    Values values;
    if (!query.next())
        return values;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        values.insert(record.fieldName(i), query.value(i));
    return values;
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
    const QVariant row = db::scalar(
        QStringLiteral("SELECT rowid FROM tblHorseOwners WHERE OwnersName = ? ORDER BY rowid LIMIT 1"), {name});
    if (row.isNull())
        return std::nullopt;
    return row.toLongLong();
}

void OwnerRecordSet::open()
{
    QSqlQuery query = db::run(QStringLiteral("SELECT rowid, OwnersName FROM tblHorseOwners ORDER BY rowid"));
    rows_.clear();
    while (query.next())
        rows_.append({query.value(0).toLongLong(), query.value(1)});
    position_ = 0;
    open_ = true;
}

void OwnerRecordSet::close()
{
    rows_.clear();
    open_ = false;
}

qint64 OwnerRecordSet::currentRow() const
{
    return onRow() ? rows_.at(position_).rowid : -1;
}

QString OwnerRecordSet::currentName() const
{
    return onRow() ? rows_.at(position_).name.toString() : QString();
}

void OwnerRecordSet::moveFirst()
{
    position_ = 0;
}

void OwnerRecordSet::moveNext()
{
    if (!rows_.isEmpty())
        position_ = qMin(position_ + 1, int(rows_.size()) - 1);
}

void OwnerRecordSet::movePrevious()
{
    if (!rows_.isEmpty())
        position_ = qBound(0, position_ - 1, int(rows_.size()) - 1);
}

bool OwnerRecordSet::find(const QString& name)
{
    const QString wanted = name.toUpper();
    for (position_ = 0; position_ < rows_.size(); ++position_) {
        const QVariant& stored = rows_.at(position_).name;
        if (!stored.isNull() && stored.toString().toUpper() == wanted)
            return true;
    }
    return false;
}

void OwnerRecordSet::add(const Values& values)
{
    const qint64 row = insertRow(values);
    rows_.append({row, values.value(NameColumn)});
    position_ = int(rows_.size()) - 1;
}

} // namespace owners
