#pragma once

#include "common/FieldForm.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

// One column of a record grid: which data base column it shows, its header
// caption, and how its values are stored, shown and typed. Money is stored as
// a number and dates as ISO text, so the data base sorts them by value.
struct GridColumn {
    enum class Kind { Text, Number, Money, Date, YesNo, List };

    QString name;
    QString caption;
    Kind kind = Kind::Text;
    bool readOnly = false;
    // Kept in the rows but not shown: a key the user never reads.
    bool hidden = false;
    // What an emptied text cell stores.
    fieldform::EmptyText emptyText = fieldform::EmptyText::Null;
    // A cell that must hold a value, as its box does, refuses a blank with
    // this message (the box's; a money cell's followed by the desk's form,
    // as every refused amount is), and a new row is not stored until it
    // holds one. Empty: a blank stores Null.
    QString requiredMessage;
    // A list column offers these items, or the first column of what this
    // query (fixed in code, ? for each value) reads.
    QStringList items;
    QString itemsQuery;
    QVariantList itemsValues;

    static GridColumn text(const QString& name, const QString& caption);
    static GridColumn number(const QString& name, const QString& caption);
    static GridColumn money(const QString& name, const QString& caption);
    static GridColumn date(const QString& name, const QString& caption);
    static GridColumn yesNo(const QString& name, const QString& caption);
    static GridColumn list(const QString& name, const QString& caption, const QStringList& items);
    static GridColumn listFrom(const QString& name, const QString& caption, const QString& query,
                               const QVariantList& values = {});
    // A record's key, or the key of the record it belongs to: kept with the
    // row, never shown.
    static GridColumn key(const QString& name);
    // The same column, shown but not edited.
    GridColumn locked() const;
    // The same column, refusing a blank with the message its box gives.
    GridColumn requiring(const QString& message) const;
    bool required() const { return !requiredMessage.isEmpty(); }

    // The text a cell shows for the stored value (none for Yes/No: its check
    // box shows it).
    QString shownText(const QVariant& stored) const;
    // What an editor starts from: a QDate for dates, else the shown text.
    QVariant editValue(const QVariant& stored) const;
    // The value to store for what the user typed or chose, by the rules of
    // fieldform::storedValue (a date's two-digit year read near today);
    // nothing when the text does not read as this column's kind, or is blank
    // in a required column.
    std::optional<QVariant> storedValue(const QVariant& edited, const QDate& today) const;
    // The message for a typed text that storedValue() refused.
    QString refusal(const QString& typed) const;
};
