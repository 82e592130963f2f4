#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// What the start page reads and decides about its owner and horse choice.
namespace startpage {

// Every owner's name, alphabetically.
QStringList ownerNames();
// What it runs.
QString ownerNamesSql();

// The owner box names an owner only when its text equals a stored name
// letter for letter, case included.
bool isValidOwner(const QString& text, const QStringList& ownerNames);

// The panel's horse: the first of the owner's shares in a horse of that name.
struct HorseRow {
    int horseId = 0;
    QVariant location;
    QVariant boardingFee;
    QVariant breed;
    QVariant color;
    QVariant sex;
    QVariant age;
    QVariant picture;
    QVariant picDesc;
};
std::optional<HorseRow> horseRow(const QString& ownerName, const QString& horseName);
// What it runs, the owner's and horse's names bound.
QString horseRowSql();

// The boarding fee as the panel shows it: the locale's currency text.
QString feeText(const QVariant& boardingFee);

inline const QString OwnerCheckText = QStringLiteral(
    "A valid owner must be selected\rClick on Create an Owner to Create an Owner.");

// The checks before a horse button acts, in order; the first that applies
// ends the click, and each says why, so no button stays silent.
enum class HorseRefusal {
    None,
    Combination,       // neither an owner nor a horse chosen anywhere
    NoHorseSelected,   // the horse list has no selection
    OwnerNotStored,    // the owner box holds a name no stored owner has exactly
    HorseGone,         // the listed horse is no longer the owner's
};
struct HorseChoice {
    QString curOwnerName;
    QString curHorseName;
    bool ownerValid = false;
    QString listedHorse;     // the horse list's selected name
    bool ownerHasHorses = false;
    bool horseRowShown = false;
};
HorseRefusal horseCheck(const HorseChoice& choice);

struct Refusal {
    QString text;
    QString title;
};
// The message of a refusal; an empty text for None.
Refusal refusalMessage(HorseRefusal refusal);

inline const QString OwnerNotStoredText = QStringLiteral("Choose an owner from the owner list first.");
inline const QString HorseGoneText = QStringLiteral("Choose one of the owner's horses first.");

} // namespace startpage
