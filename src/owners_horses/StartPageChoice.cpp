/*
 * Reads the owner names and the chosen horse's row from the data base, and formats the boarding
 * fee for the panel. It also turns the start page's owner and horse state into a refusal.
 * horseCheck picks the first check that fails, and refusalMessage gives that refusal its text and
 * title for the dialog.
 */
#include "owners_horses/StartPageChoice.h"

#include "common/FieldForm.h"
#include "platform/Database.h"

namespace startpage {

QString ownerNamesSql()
{
    return QStringLiteral("SELECT OwnersName FROM tblHorseOwners ORDER BY OwnersName ASC");
}

QStringList ownerNames()
{
    // No values are bound; the rows arrive already sorted by the query.
    QSqlQuery query = db::run(ownerNamesSql());
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

bool isValidOwner(const QString& text, const QStringList& ownerNames)
{
    // Only an exact match counts, so "smith" does not validate a stored "Smith".
    return ownerNames.contains(text, Qt::CaseSensitive);
}

QString horseRowSql()
{
    // The join keeps only horses in which the owner holds a share. When the owner has several
    // share rows for horses of that name, ordering by rowid with LIMIT 1 picks the earliest.
    return QStringLiteral(
        "SELECT tblHorseInfo.HorseID, LocationID, BoardingFee, Breed, Color, Sex, Age, Picture, PicDesc "
        "FROM tblHorseInfo, tblMultiOwner WHERE tblMultiOwner.OwnerID = ? "
        "AND tblMultiOwner.HorseID = tblHorseInfo.HorseID AND tblHorseInfo.HorseName = ? "
        "ORDER BY tblMultiOwner.rowid LIMIT 1");
}

std::optional<HorseRow> horseRow(const QString& ownerName, const QString& horseName)
{
    QSqlQuery query = db::run(horseRowSql(), {ownerName, horseName});
    // An owner with no horse of that name gives no row rather than an empty one.
    if (!query.next())
        return std::nullopt;
    return HorseRow{query.value(0).toInt(), query.value(1), query.value(2), query.value(3), query.value(4),
                    query.value(5), query.value(6), query.value(7), query.value(8)};
}

QString feeText(const QVariant& boardingFee)
{
    return fieldform::displayText(fieldform::Form::Money, boardingFee);
}

HorseRefusal horseCheck(const HorseChoice& choice)
{
    // The order decides the message. For example, a valid owner with nothing selected in the list
    // gets NoHorseSelected, and an invalid owner with a listed horse gets OwnerNotStored.
    if (choice.curHorseName.isEmpty() && choice.curOwnerName.isEmpty() && !choice.ownerValid)
        return HorseRefusal::Combination;
    if (choice.listedHorse.isEmpty())
        return HorseRefusal::NoHorseSelected;
    if (!choice.ownerValid)
        return HorseRefusal::OwnerNotStored;
    // A listed name whose row is gone (deleted meanwhile) is no horse to act on.
    if (!choice.ownerHasHorses || !choice.horseRowShown)
        return HorseRefusal::HorseGone;
    return HorseRefusal::None;
}

Refusal refusalMessage(HorseRefusal refusal)
{
    switch (refusal) {
    case HorseRefusal::Combination:
        return {QStringLiteral("You must have a valid Horse Owner and Horse Combination Selected"),
                QStringLiteral("Combination")};
    case HorseRefusal::NoHorseSelected:
        return {QStringLiteral("You must first have a horse selected"), QStringLiteral("Select a Horse!")};
    case HorseRefusal::OwnerNotStored:
        return {OwnerNotStoredText, QStringLiteral("Select Owner First")};
    case HorseRefusal::HorseGone:
        return {HorseGoneText, QStringLiteral("Select a Horse!")};
    case HorseRefusal::None:
        break;
    }
    // For None this returns an empty text and title, which callers treat as nothing to show.
    return {};
}

} // namespace startpage
