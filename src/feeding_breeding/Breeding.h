#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// The breeding side of the farm: which horses can be bred, the list of
// mares or stallions with one line per ownership share, and a mare's status.
namespace breeding {

enum class Sex { Mare, Stallion };

QString sexText(Sex sex);
// "Mare" or "Stallion" in any letter case; nothing for every other sex.
std::optional<Sex> breedingSex(const QString& text);

// One line of the horse list: a horse and one of its owners.
struct ListedHorse {
    qint64 horseId = 0;
    QString horseName;
    QString ownerName;

    // The line as the list shows it: horse, a wide "--", owner.
    QString line() const;
};

// The horse an opener handed over by owner and horse name, with its sex.
struct HandedOver {
    qint64 horseId = 0;
    std::optional<Sex> sex;
};
std::optional<HandedOver> findHandedOver(const QString& ownerName, const QString& horseName);
// What it runs, the owner's and horse's names bound.
QString findHandedOverSql();

// The status a mare's owner records: in foal or not, to whom, due when.
inline const QStringList MareStatuses = {QStringLiteral("In Foal"), QStringLiteral("Aborted"),
                                         QStringLiteral("Didn't Take"), QStringLiteral("Barren")};

struct MareStatus {
    QString status;
    QString inFoalTo;
    QString dueDate;   // as shown: the locale's short date, or the stored text
};

MareStatus readMareStatus(qint64 horseId);
// What it runs, the HorseID bound.
QString mareStatusSql();
// Stores the three boxes' texts, a two-digit year of the due date read near
// today. False, with nothing stored, when the due date is neither empty nor
// a date.
bool saveMareStatus(qint64 horseId, const MareStatus& status, const QDate& today);

} // namespace breeding
