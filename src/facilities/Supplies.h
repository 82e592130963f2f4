#pragma once

#include "facilities/LocationList.h"
#include "platform/Currency.h"

#include <QList>
#include <QString>
#include <optional>

// A location's supplies and equipment list (tblTackInventory): item,
// quantity and unit value, each line's total and the grand total, in fixed
// point. Like the to-do list it is rewritten as a whole after each change.
namespace supplies {

struct SupplyLine {
    QString item;
    std::optional<Currency> quantity;
    std::optional<Currency> unitValue;

    // "0" without a quantity.
    QString quantityText() const;
    // The locale's currency text, zero without a value.
    QString unitValueText() const;
    // Quantity times unit value, to the cent as the list shows it; zero
    // when either is missing.
    Currency total() const;
};

// The sum of the line totals as they are listed, so the column adds up.
Currency grandTotal(const QList<SupplyLine>& lines);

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
// text shows it, to the cent.
SupplyLine read(const TypedLine& typed);
// The line back in the boxes, as the lists show it.
TypedLine typed(const SupplyLine& line);

// Names a value of the list's line in a message: "the unit value of
// \"Saddle\" in the supplies and equipment list", then " of " and the
// location when one is given (where lines of several are read).
QString lineRecord(const char* what, const QString& item, const QString& location = {});

class SupplyList : public LocationList<SupplyLine> {
public:
    Currency grandTotal() const { return supplies::grandTotal(lines()); }
    // What reading the lines runs, the LocationID bound.
    static QString linesSql();

protected:
    // By item.
    QList<SupplyLine> readLines(qint64 locationId) const override;
    void writeLines(qint64 locationId, const QList<SupplyLine>& lines) const override;
};

} // namespace supplies
