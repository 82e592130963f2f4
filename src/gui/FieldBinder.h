#pragma once

#include "common/FieldForm.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QSet>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace dialogs {
class DialogService;
}

class DateBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Boxes bound to the columns of one row, each in its column's form. The
// binder shows a row, reads back what the boxes hold, and tells which
// columns the user changed, so that only those are written. It only moves
// values: a window's own checks stay with the window.
class FieldBinder {
public:
    using Form = fieldform::Form;

    // A line box holds text or money; a date box a date.
    void bind(QLineEdit* box, const QString& column, Form form = Form::Text);
    // A line box that takes only money, kept as a number (Form::Money) or
    // as the desk's currency text (Form::MoneyText). `what` names the amount
    // in messages ("the deposit paid"): other text is refused as no amount
    // of money, or with the largest amount kept for an amount beyond it.
    // Stored money is shown as the desk writes it, and stored text that is
    // no amount as it is stored; either stays as stored, untouched, until
    // the user types something else in its place.
    void bindMoney(QLineEdit* box, const QString& column, Form form, const QString& what);
    void bind(DateBox* box, const QString& column);
    void bind(QPlainTextEdit* box, const QString& column);
    // An editable combo box: its edit text.
    void bind(QComboBox* box, const QString& column);
    // A check box: a Yes/No column.
    void bind(QCheckBox* box, const QString& column);

    // Names the record shown in messages ("the owner \"Ann\""), asked when
    // a message needs it.
    using RecordName = std::function<QString()>;
    // From now on, showing a row names each of its money values that is no
    // amount, once for as long as the binder lives, with the message that
    // it stays as stored: as the event loop comes back, for the row shown
    // then. A money box (bindMoney) showing such a value as stored is
    // marked (unreadablebox::mark) with that message until an amount is
    // typed in its place.
    void nameUnreadableMoney(dialogs::DialogService& dialogs, RecordName record);

    // Shows the row; a column the row lacks (an empty row: every column)
    // clears its box.
    void show(const QVariantMap& row);
    // The row shown last.
    const QVariantMap& row() const { return row_; }

    // Every bound column as it would be stored from what its box holds.
    // A box whose text does not read in its form is left out.
    QVariantMap shown() const;
    // The bound columns whose box no longer shows the row's value, as they
    // would be stored.
    QVariantMap changes() const;
    // The changes were stored: the row shown takes them, so that they no
    // longer count as changes.
    void markStored();

    // A box whose text its column cannot take, with the message that says so.
    struct Refusal {
        QWidget* box;
        QString message;
    };
    // The first box the user changed whose text does not read in its form.
    // Its value stays out of shown() and changes(), so a window asks this
    // before it stores them. A value shown as stored is no change, even one
    // that does not read.
    std::optional<Refusal> refusal() const;
    // Shows the refusal, if there is one, and gives its box the focus:
    // true when the boxes cannot be stored.
    bool tellRefusal(dialogs::DialogService& dialogs) const;

    // Rewrites each money box the user typed an amount into as the locale's
    // currency text; the others stay as they are, those that show the row's
    // value too.
    void showAmounts();

    // What the boxes hold as typed: the text of every text box, and whether
    // each check box is checked, by column.
    QHash<QString, QString> texts() const;
    QHash<QString, bool> checks() const;
    // The same, of the boxes the user changed: each that no longer shows the
    // row's value, its text as typed, whether or not it reads in its form.
    struct Typed {
        QHash<QString, QString> texts;
        QHash<QString, bool> checks;
    };
    Typed typedChanges() const;
    // Puts texts and checks as texts() and checks() gave them back into the
    // boxes; the row shown stays, so they still count as changes.
    void showTyped(const QHash<QString, QString>& texts, const QHash<QString, bool>& checks);

    // Rewrites an amount in the box as the locale's currency text; other
    // text stays as typed.
    static void showAmountAsCurrency(QLineEdit& box);
    // Makes the box wide enough for the largest amount it takes in the
    // locale's form ("$99,999.99").
    static void fitAmounts(QLineEdit& box);

private:
    struct Binding {
        QWidget* box;
        QString column;
        Form form;
        QString what; // names a money box's amount
    };
    static QString textOf(const Binding& binding);
    static void setText(const Binding& binding, const QString& text);
    static bool isMoney(const Binding& binding);
    // Whether the box shows the row's value as show() put it there.
    bool showsStored(const Binding& binding) const;
    // What the box holds as the column would store it; nothing when its
    // text does not read in its form. Money shown as stored is the stored
    // value itself, so that showing it never changes it.
    std::optional<QVariant> valueOf(const Binding& binding) const;
    // The message naming the row's value the box shows as stored, where it
    // is money that is no amount; empty otherwise.
    QString unreadableShown(const Binding& binding) const;
    void markUnreadable(const Binding& binding) const;
    // Tells, once each, the money of the row shown that is no amount.
    void nameUnreadable();

    QList<Binding> bindings_;
    QVariantMap row_;
    dialogs::DialogService* dialogs_ = nullptr;
    RecordName record_;
    QSet<QString> named_;
    bool namingDue_ = false;
};
