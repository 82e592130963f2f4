#pragma once


#include <QString>
#include <QStringList>
#include <QVariantMap>

// A horse's four-generation pedigree: one tblPedigree row per horse. An
// ancestor is named by its path from the horse, one word a generation
// (Sir for a sire, Dame for a dam: SirDame is the sire's dam); its fields
// add Reg#, OwnerBreeder, Color (not for the great-grandparents) and Note.
// The parents' names are the horse's Father and Mother.
namespace pedigree {

struct Ancestor {
    QString path;        // "Sir", "SirDame", "DameSirSir", ...
    int generation;      // 1 parents, 2 grandparents, 3 great-grandparents
    QStringList columns; // in stored order; the parents have no name column
};

// Parents, grandparents, great-grandparents, each from the sire's side down.
const QList<Ancestor>& ancestors();
// The sixty text columns in stored order.
QStringList textColumns();

// The horse's pedigree row, created with only its HorseID when missing.
// Returns the row's text columns by name (Null for never filled).
QVariantMap openRow(int horseId);
// What finding the horse's row runs, the HorseID bound, and what reading
// the row found runs, its RowID bound.
QString rowIdSql();
QString rowSql();

// Stores the texts. Throws db::DbError when the data base refuses them
// (an empty text is refused: a box left empty holds one blank).
void save(int horseId, const QVariantMap& texts);

struct Names {
    QString horse;
    QString sire;
    QString dam;
};

// Replaces the staged pedigree with the horse's stored pedigree row and the
// names as shown, each followed by one blank, through the report fill.
void stagePrint(int horseId, const Names& names);
// What the fill reads: the three names, then the RowID bound.
QString printRowSql();

} // namespace pedigree
