#pragma once

#include "common/FieldForm.h"
#include "owners_horses/HorseRecordSet.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The horse window's record as the user typed it, its checks, and how it is
// stored: an entry in place, or a new horse with its first share.
namespace horserecord {

// Columns of tblHorseInfo with a form of their own; the others are text.
inline const QString BoardingFee = QStringLiteral("BoardingFee");
inline const QString BirthDate = QStringLiteral("BirthDate");

// The Yes/No columns the window edits, each with its box's caption: the two
// information flags, then the sixteen training disciplines in order.
struct Flag {
    QString column;
    QString caption;
};
const QList<Flag>& informationFlags();
const QList<Flag>& trainingFlags();

// The form a column is shown and read in: money, date, Yes/No or text.
fieldform::Form formOf(const QString& column);

// What the window's boxes hold, by the column each box edits.
struct HorseForm {
    QHash<QString, QString> texts;
    QHash<QString, bool> flags;
    QString owner;       // the owner box: the share's owner, a new horse's creator
    // The row the boxes were filled from: money a box still shows as it
    // showed it is stored as it was.
    QVariantMap shown = {};
};

// A refusal to store, with the box the user is sent back to.
enum class Field { HorseName, Owner, Breed, Sex, Location, BoardingFee, BirthDate };
struct Refusal {
    Field field;
    QString message;
};

inline const QString BoardingFeeMessage =
    QStringLiteral("Boarding Feed must be numeric. You may enter a zero.");

// The six required boxes, checked in order; the first empty one refuses.
// Only emptiness counts: a box of blanks passes.
std::optional<Refusal> check(const HorseForm& form);

// The column values the form stores, a birth date's two-digit year read
// near today. A boarding fee that is not an amount or a birth date that is
// not a date refuses the record.
struct ColumnValues {
    QVariantMap values;
    std::optional<Refusal> refusal;
};
ColumnValues columnValues(const HorseForm& form, const QDate& today);

// How a stored column value is shown in its box: the fee as currency text,
// the birth date as the short date, a percentage as a plain number.
QString displayText(const QString& column, const QVariant& value);
QString percentText(const QVariant& percent);

// Writes the values that differ from the entry as stored, its chosen
// picture, and the share's owner when it changed, together. False when
// nothing differed. Throws db::DbError.
bool storeEntry(const HorseEntry& entry, const QVariantMap& values, const QString& owner);

// Adds the horse, created by the owner, with the owner's whole share, both
// or neither. Returns the new HorseID. Throws db::DbError.
int storeNewHorse(const QVariantMap& values, const QString& owner);

// The rows of the window's three lists, in the order their boxes complete
// from: breeds and colours by name, locations the default one first.
QStringList breedNames();
QStringList colorNames();
QStringList locationNames();

// Empties the horse's picture and its description at once.
void clearPicture(int horseId);

} // namespace horserecord
