#pragma once

#include "facilities/LocationList.h"
#include "platform/Currency.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// A location's supplies and equipment list (tblTackInventory): item,
// quantity and unit value, each line's total and the grand total, in fixed
// point. Like the to-do list it is rewritten as a whole after each change.
namespace supplies {

struct SupplyLine {
    QString item;
    std::optional<Currency> quantity;
    std::optional<Currency> unitValue;
    // A line read from the list keeps its quantity and unit value as they
    // are stored, so that rewriting the list leaves each line the user did
    // not change as it was, one whose value is no amount too; a line added
    // again after Edit Item keeps those left as shown. None for a line as
    // typed.
    struct Stored {
        QVariant quantity;
        QVariant unitValue;
    };
    std::optional<Stored> stored = std::nullopt;
    // The message naming a stored value of the line that is no amount;
    // empty when the line reads.
    QString unreadable = {};

    bool readable() const { return unreadable.isEmpty(); }
    // "0" without a quantity; a stored one that is no number as stored.
    QString quantityText() const;
    // The locale's currency text, zero without a value; a stored one that
    // is no amount as stored.
    QString unitValueText() const;
    // Quantity times unit value, to the cent as the list shows it; zero
    // when either is missing; none for a line that cannot be read.
    std::optional<Currency> total() const;
};

// The sum of the line totals as they are listed, so the column adds up;
// none while a line cannot be read, for any sum would be wrong.
std::optional<Currency> grandTotal(const QList<SupplyLine>& lines);
// The first line that cannot be read; nothing when all read.
const SupplyLine* firstUnreadable(const QList<SupplyLine>& lines);

// A line as typed into the boxes.
struct TypedLine {
    QString item;
    QString quantity;
    QString unitValue;
};

enum class Refusal { None, NoItem, QuantityNotANumber, ValueNotANumber };

// A quantity or unit value is either empty or must be a number.
Refusal check(const TypedLine& typed);
// The line typed; check() first. The unit value is kept as its currency
// text shows it, to the cent; a quantity or unit value left as the line
// taken out for editing showed it stays as that line stored it.
SupplyLine read(const TypedLine& typed, const std::optional<SupplyLine>& taken = std::nullopt);
// The line back in the boxes, as the lists show it.
TypedLine typed(const SupplyLine& line);

// Names a value of the list's line in a message: "the unit value of
// \"Saddle\" in the supplies and equipment list", then " of " and the
// location when one is given (where lines of several are read).
QString lineRecord(const char* what, const QString& item, const QString& location = {});

class SupplyList : public LocationList<SupplyLine> {
public:
    std::optional<Currency> grandTotal() const { return supplies::grandTotal(lines()); }
    // What reading the lines runs, the LocationID bound.
    static QString linesSql();

protected:
    // By item. A value that is no amount (or no number) is kept as stored
    // and named by the line (SupplyLine::unreadable).
    QList<SupplyLine> readLines(qint64 locationId) const override;
    void writeLines(qint64 locationId, const QList<SupplyLine>& lines) const override;
};

} // namespace supplies
