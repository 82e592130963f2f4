/*
 * Lists every ownership share so horses can be chosen, describes a health record and copies it to
 * other horses. copyRecord reads the source row with SELECT * through the table that health::table
 * gives for the kind. It drops the key, HorseID and Null columns, then inserts one row per new
 * horse inside one transaction. shareLines and listTexts fill the choice list, and recordDay and
 * recordLabel describe the record.
 */
#include "health_performance/HealthCopy.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/NameCompare.h"
#include "platform/Sql.h"

#include <QSqlRecord>

namespace healthcopy {

namespace {

QString labelOf(health::Kind kind)
{
    switch (kind) {
    case health::Kind::Leg: return QStringLiteral("Leg Watch Record: ");
    case health::Kind::Hoof: return QStringLiteral("Hoof Care Record: ");
    case health::Kind::Vaccination: return QStringLiteral("Vaccination Record: ");
    case health::Kind::Worming: return QStringLiteral("Worming Record: ");
    case health::Kind::General: return QStringLiteral("General Health Record: ");
    case health::Kind::Coggins: return QStringLiteral("Coggins Record: ");
    }
    // Reached only for a Kind value outside the listed cases, which gives an empty label.
    return {};
}

// The record's columns as stored, keyed by name; none when it is gone.
std::optional<QSqlRecord> readRecord(const health::Table& table, qint64 recordId)
{
    // The table and key names come from health::table and are quoted as identifiers; only the
    // record id is bound.
    QSqlQuery query = db::run(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                  .arg(sql::quoteIdentifier(table.name), sql::quoteIdentifier(table.key)),
                              {recordId});
    if (!query.next())
        return std::nullopt;
    return query.record();
}

// The copy's columns: everything of the record but its key and horse; a
// Null column is left out, so it stays Null.
QVariantMap copiedColumns(const health::Table& table, const QSqlRecord& record)
{
    QVariantMap columns;
    for (int i = 0; i < record.count(); ++i) {
        const QString name = record.fieldName(i);
        // Leaving out the key lets the insert give the copy a new key. Leaving out HorseID lets
        // the target horse be set per copy.
        if (names::same(name, table.key) || names::same(name, QStringLiteral("HorseID")) || record.isNull(i))
            continue;
        columns.insert(name, record.value(i));
    }
    return columns;
}

} // namespace

QList<ShareLine> shareLines()
{
    QSqlQuery query = db::run(QStringLiteral(
        "SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName, tblMultiOwner.OwnerID "
        "FROM tblHorseInfo, tblMultiOwner WHERE tblMultiOwner.HorseID = tblHorseInfo.HorseID "
        "ORDER BY tblHorseInfo.HorseName ASC, tblHorseInfo.HorseID ASC, tblMultiOwner.rowid ASC"));
    QList<ShareLine> lines;
    while (query.next())
        lines << ShareLine{query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()};
    return lines;
}

QStringList listTexts(const QList<ShareLine>& lines)
{
    qsizetype longestOwner = 0;
    for (const ShareLine& line : lines)
        longestOwner = qMax(longestOwner, line.ownerName.size());
    QStringList texts;
    for (const ShareLine& line : lines)
        texts << line.horseName + QString(longestOwner - line.ownerName.size(), QLatin1Char(' '))
                     + QStringLiteral(" -- ") + line.ownerName;
    return texts;
}

QString recordLabel(health::Kind kind, const QDate& day)
{
    // An invalid day leaves only the kind's label.
    return labelOf(kind) + (day.isValid() ? localeformat::shortDate(day) : QString());
}

std::optional<QDate> recordDay(health::Kind kind, qint64 recordId)
{
    const health::Table& table = health::table(kind);
    const std::optional<QSqlRecord> record = readRecord(table, recordId);
    if (!record)
        return std::nullopt;
    const QDate day = db::fromDbDate(record->value(table.dateColumn));
    // A stored day that db::fromDbDate cannot read counts as missing.
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

int copyRecord(health::Kind kind, qint64 recordId, const QList<qint64>& horseIds)
{
    const health::Table& table = health::table(kind);
    // The transaction is opened before the read, so the read and all inserts fall within it. A
    // missing record returns 0 with nothing written.
    db::Transaction transaction;
    const std::optional<QSqlRecord> record = readRecord(table, recordId);
    if (!record)
        return 0;
    const qint64 ownHorse = record->value(QStringLiteral("HorseID")).toLongLong();
    const QVariantMap columns = copiedColumns(table, *record);
    // Seeding with the record's own horse skips copying onto it and makes the count done.size() -
    // 1. For example, own horse 3 with the list [4, 3, 4, 7] writes for 4 and 7 and returns 2.
    QSet<qint64> done{ownHorse};
    for (qint64 horseId : horseIds) {
        if (done.contains(horseId))
            continue;
        done.insert(horseId);
        QVariantMap copy = columns;
        copy.insert(QStringLiteral("HorseID"), horseId);
        sql::insert(table.name, copy);
    }
    // The commit is reached only after every insert; a throwing insert leaves before it.
    transaction.commit();
    return static_cast<int>(done.size()) - 1;
}

} // namespace healthcopy
