/*
 * Builds test farms by writing owners, horses, locations and events straight into the open data
 * base, and reads counts and single columns back. A horse is its row first, then its creator's
 * share made with the row's key. refuseWrites and allowWrites find each other through one trigger
 * named after the table.
 */
#include "FarmBuilder.h"

#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"
#include "platform/Sql.h"

namespace farmbuilder {

void addOwner(const QString& name, const QVariantMap& columns)
{
    QVariantMap row = columns;
    // Set after the copy, so the name wins over any OwnersName among the columns.
    row.insert(QStringLiteral("OwnersName"), name);
    sql::insert(QStringLiteral("tblHorseOwners"), row);
}

int addHorseRow(const Horse& horse)
{
    QVariantMap row{{QStringLiteral("HorseName"), horse.name},
                    {QStringLiteral("OwnerName"), horse.creator},
                    {QStringLiteral("Sex"), horse.sex},
                    {QStringLiteral("Breed"), QStringLiteral("Morgan")},
                    {QStringLiteral("Color"), QStringLiteral("Bay")},
                    {QStringLiteral("LocationID"), QStringLiteral("Home Barn")},
                    {QStringLiteral("BoardingFee"), horse.fee},
                    {QStringLiteral("Age"), QStringLiteral("7")},
                    {QStringLiteral("Picture"), horse.picture},
                    {QStringLiteral("PicDesc"), horse.name + QStringLiteral(" in May")}};
    // Inserted last, so each entry of horse.columns replaces the default of the same name.
    row.insert(horse.columns);
    return int(sql::insert(QStringLiteral("tblHorseInfo"), row));
}

int addHorse(const Horse& horse)
{
    const int id = addHorseRow(horse);
    // Only after the row, because the share is made with the key its insert returned.
    ownerhorse::addFirstShare(horse.creator, id);
    return id;
}

int addHorse(const QString& name, const QString& creator)
{
    return addHorse(Horse{name, creator});
}

void addLocation(const QString& name, bool isDefault)
{
    sql::insert(QStringLiteral("tblLocation"),
                {{QStringLiteral("LocationName"), name}, {QStringLiteral("Priority"), db::toYesNo(isDefault)}});
}

int count(const QString& sql, const QVariantList& values)
{
    return db::scalar(sql, values).toInt();
}

QVariant horseColumn(int horseId, const QString& column)
{
    // The column name is spliced into the text, so it is quoted as an identifier; the key is
    // bound.
    return db::scalar(QStringLiteral("SELECT %1 FROM tblHorseInfo WHERE HorseID = ?").arg(sql::quoteIdentifier(column)),
                      {horseId});
}

namespace {

QString refusalTrigger(const QString& table)
{
    // One name per table whatever statement is refused, so allowWrites drops it by table alone,
    // and a table holds one refusal at a time.
    return sql::quoteIdentifier(QStringLiteral("refuse_") + table);
}

} // namespace

void addEvents(int count, std::pair<int, QDate> remindOn)
{
    // All rows go in through one transaction and one statement; the default remindOn names number
    // 0, which no event has, so every reminder is then null.
    db::Transaction transaction;
    db::Statement insert(QStringLiteral("INSERT INTO tblEvent (EventText, EventDate, RemindDate) VALUES (?, ?, ?)"));
    for (int number = 1; number <= count; ++number)
        insert.run({QString::fromLatin1(eventText(number) + QByteArray(200, 'x')), QStringLiteral("2026-12-20"),
                    number == remindOn.first ? db::toDbDate(remindOn.second) : QVariant()});
    transaction.commit();
}

QByteArray eventText(int number)
{
    // The number is zero-padded to five digits: 42 gives "Event-00042|".
    return QStringLiteral("Event-%1|").arg(number, 5, 10, QLatin1Char('0')).toLatin1();
}

void refuseWrites(const QString& statement, const QString& table)
{
    db::run(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(refusalTrigger(table), statement, sql::quoteIdentifier(table)));
}

void allowWrites(const QString& table)
{
    db::run(QStringLiteral("DROP TRIGGER %1").arg(refusalTrigger(table)));
}

} // namespace farmbuilder
