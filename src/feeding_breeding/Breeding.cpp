/*
 * Reads and writes the breeding data of horses in tblHorseInfo: the sex as text, a horse's list
 * line with its owner, the first horse of a given name an owner holds, and a mare's status, sire
 * in foal to and due date. Due dates are stored in the database's date form and shown as locale
 * short dates.
 */
#include "feeding_breeding/Breeding.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/NameCompare.h"
#include "platform/Sql.h"

namespace breeding {

namespace {

// Goes between the horse name and the owner name in a list line.
const QString ListSeparator = QStringLiteral("          --          ");

} // namespace

QString sexText(Sex sex)
{
    // Any value other than Mare gives the text "Stallion".
    return sex == Sex::Mare ? QStringLiteral("Mare") : QStringLiteral("Stallion");
}

std::optional<Sex> breedingSex(const QString& text)
{
    // Texts are compared with names::same; a text matching neither sex gives no sex.
    for (Sex sex : {Sex::Mare, Sex::Stallion})
        if (names::same(text, sexText(sex)))
            return sex;
    return std::nullopt;
}

QString ListedHorse::line() const
{
    return horseName + ListSeparator + ownerName;
}

QString findHandedOverSql()
{
    // When an owner holds several horses of that name, the ownership row with the lowest rowid
    // wins.
    return QStringLiteral("SELECT tblHorseInfo.HorseID, tblHorseInfo.Sex FROM tblHorseInfo, tblMultiOwner "
                          "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                          "AND tblHorseInfo.HorseName = ? ORDER BY tblMultiOwner.rowid LIMIT 1");
}

std::optional<HandedOver> findHandedOver(const QString& ownerName, const QString& horseName)
{
    QSqlQuery query = db::run(findHandedOverSql(), {ownerName, horseName});
    if (!query.next())
        return std::nullopt;
    // The sex is empty when the stored text names neither sex; no row gives no result at all.
    return HandedOver{query.value(0).toLongLong(), breedingSex(query.value(1).toString())};
}

QString mareStatusSql()
{
    return QStringLiteral("SELECT MareStatus, MareInFoalTo, MareDueDate FROM tblHorseInfo WHERE HorseID = ?");
}

MareStatus readMareStatus(qint64 horseId)
{
    QSqlQuery query = db::run(mareStatusSql(), {horseId});
    // An unknown horse gives a default status.
    if (!query.next())
        return {};
    const QVariant due = query.value(2);
    const QDate dueDate = db::fromDbDate(due);
    return {query.value(0).toString(), query.value(1).toString(),
            dueDate.isValid() ? localeformat::shortDate(dueDate) : due.toString()};
}

bool saveMareStatus(qint64 horseId, const MareStatus& status, const QDate& today)
{
    const QString dueText = status.dueDate.trimmed();
    const QDate due = localeformat::parseShortDate(dueText, today);
    // An empty due date is written as NULL; text that does not parse refuses the whole save, and
    // nothing is written.
    if (!dueText.isEmpty() && !due.isValid())
        return false;
    sql::update(QStringLiteral("tblHorseInfo"),
                {{QStringLiteral("MareStatus"), status.status},
                 {QStringLiteral("MareInFoalTo"), status.inFoalTo},
                 {QStringLiteral("MareDueDate"), dueText.isEmpty() ? QVariant() : db::toDbDate(due)}},
                {QStringLiteral("HorseID"), horseId});
    return true;
}

} // namespace breeding
