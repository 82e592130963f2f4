/*
 * Keeps a list of bindings, each a box with its column, form and, for money, the name of the
 * amount. show() copies a row into the boxes and keeps it as row_. shown(), changes() and
 * refusal() read the boxes back through valueOf() and compare them against row_; markStored()
 * folds the changes into row_. Once nameUnreadableMoney() has given a dialog service, show() also
 * marks each money box showing stored text that is no amount. It then queues one message for the
 * row, and named_ keeps each message from being told twice.
 */
#include "gui/FieldBinder.h"

#include "gui/DateBox.h"
#include "gui/UnreadableBox.h"
#include "platform/Database.h"
#include "platform/DialogService.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"
#include "platform/StoredMoneyReading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

void FieldBinder::bind(QLineEdit* box, const QString& column, Form form)
{
    // Check boxes and date boxes have their own overloads, so a line box bound here only reads
    // text in the given form.
    Q_ASSERT(form != Form::YesNo && form != Form::Date);
    bindings_.append({box, column, form, {}});
}

void FieldBinder::bindMoney(QLineEdit* box, const QString& column, Form form, const QString& what)
{
    Q_ASSERT(form == Form::Money || form == Form::MoneyText);
    // The connection below captures the binding's index rather than a reference, since later
    // appends may move the list's elements; bindings are only ever appended, so the index keeps
    // naming this binding.
    bindings_.append({box, column, form, what});
    // As shown, and as typed over or back.
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [this, binding = bindings_.size() - 1] { markUnreadable(bindings_.at(binding)); });
}

void FieldBinder::nameUnreadableMoney(dialogs::DialogService& dialogs, RecordName record)
{
    // Only the address is kept, so the service has to stay alive while rows are shown; a non-null
    // dialogs_ is what turns on marking and naming.
    dialogs_ = &dialogs;
    record_ = std::move(record);
}

void FieldBinder::bind(DateBox* box, const QString& column)
{
    bindings_.append({box, column, Form::Date, {}});
}

void FieldBinder::bind(QPlainTextEdit* box, const QString& column)
{
    bindings_.append({box, column, Form::Text, {}});
}

void FieldBinder::bind(QComboBox* box, const QString& column)
{
    bindings_.append({box, column, Form::Text, {}});
}

void FieldBinder::bind(QCheckBox* box, const QString& column)
{
    bindings_.append({box, column, Form::YesNo, {}});
}

QString FieldBinder::textOf(const Binding& binding)
{
    // Widgets of any other type, check boxes among them, read as an empty string.
    if (auto* line = qobject_cast<const QLineEdit*>(binding.box))
        return line->text();
    if (auto* combo = qobject_cast<const QComboBox*>(binding.box))
        return combo->currentText();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(binding.box))
        return text->toPlainText();
    return {};
}

void FieldBinder::setText(const Binding& binding, const QString& text)
{
    // Widgets of any other type are left untouched.
    if (auto* line = qobject_cast<QLineEdit*>(binding.box))
        line->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(binding.box))
        combo->setEditText(text);
    else if (auto* notes = qobject_cast<QPlainTextEdit*>(binding.box))
        notes->setPlainText(text);
}

bool FieldBinder::isMoney(const Binding& binding)
{
    return binding.form == Form::Money || binding.form == Form::MoneyText;
}

bool FieldBinder::showsStored(const Binding& binding) const
{
    // A column missing from row_ gives an invalid QVariant, whose display text is then compared. A
    // box cleared by show() for an empty row therefore still counts as showing the stored value.
    return textOf(binding) == fieldform::displayText(binding.form, row_.value(binding.column));
}

std::optional<QVariant> FieldBinder::valueOf(const Binding& binding) const
{
    // Returning the stored variant itself means unreadable text, or a number whose display form
    // differs from it, is written back unchanged, and changes() sees no difference.
    if (isMoney(binding) && showsStored(binding))
        return row_.value(binding.column);
    if (binding.form == Form::YesNo)
        return QVariant(db::toYesNo(static_cast<const QCheckBox*>(binding.box)->isChecked()));
    // A date box reads a two-digit year near its today. Bound boxes keep an
    // emptied text as the empty text.
    const QDate today = binding.form == Form::Date ? static_cast<const DateBox*>(binding.box)->today() : QDate();
    return fieldform::storedValue(binding.form, textOf(binding), today, fieldform::EmptyText::Kept);
}

void FieldBinder::show(const QVariantMap& row)
{
    // row_ is replaced before the loop because showsStored() and markUnreadable() read it for each
    // box.
    row_ = row;
    for (const Binding& binding : std::as_const(bindings_)) {
        const QVariant value = row.value(binding.column);
        if (binding.form == Form::YesNo)
            static_cast<QCheckBox*>(binding.box)->setChecked(db::fromYesNo(value));
        else
            setText(binding, fieldform::displayText(binding.form, value));
        // Also where the text stays as it was: the mark names this row.
        if (!binding.what.isEmpty())
            markUnreadable(binding);
    }
    // Named once the action that showed the row is over, so that a row shown
    // on the way to another (the first record, as a window opens on the one
    // asked for) is not named: only the one the user then sees.
    if (!dialogs_ || namingDue_ || bindings_.isEmpty())
        return;
    // Set before queuing, so that several show() calls within one action queue a single naming.
    // That naming reads row_ when it runs, which is the last row shown. The first box is the
    // context object, so the call is dropped if that box is destroyed first.
    namingDue_ = true;
    QMetaObject::invokeMethod(
        bindings_.first().box,
        [this] {
            // Cleared first, so a show() that comes after this point can queue a naming of its
            // own.
            namingDue_ = false;
            nameUnreadable();
        },
        Qt::QueuedConnection);
}

QString FieldBinder::unreadableShown(const Binding& binding) const
{
    const QVariant stored = row_.value(binding.column);
    // Empty for non-money boxes, null or blank stored values, stored values that read as an
    // amount, and boxes the user has typed over.
    if (!isMoney(binding) || stored.isNull() || stored.toString().trimmed().isEmpty()
        || storedmoney::amountIn(stored) || !showsStored(binding))
        return {};
    // Without a record name the message reads "the deposit paid of " followed by an empty name.
    const QString record = QStringLiteral("%1 of %2").arg(binding.what, record_ ? record_() : QString());
    return storedmoney::unreadableMessage(stored.toString(), record);
}

void FieldBinder::markUnreadable(const Binding& binding) const
{
    // The mark is refreshed with whatever unreadableShown() gives, empty where the value reads or
    // has been typed over.
    if (dialogs_)
        unreadablebox::mark(*binding.box, unreadableShown(binding));
}

void FieldBinder::nameUnreadable()
{
    if (!dialogs_)
        return;
    // Messages of this row not yet told. named_ lasts as long as the binder, so an identical
    // message for the same record shown again is not repeated.
    QStringList unnamed;
    for (const Binding& binding : std::as_const(bindings_)) {
        const QString message = unreadableShown(binding);
        if (message.isEmpty())
            continue;
        if (!named_.contains(message))
            unnamed << message;
        named_.insert(message);
    }
    if (unnamed.isEmpty())
        return;
    // All new messages go in one dialog rather than one per box.
    dialogs_->message(storedmoney::keptAsStored(unnamed), dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
}

QVariantMap FieldBinder::shown() const
{
    QVariantMap values;
    // Boxes whose text does not read are skipped, so shown() may hold fewer columns than are
    // bound.
    for (const Binding& binding : bindings_)
        if (const std::optional<QVariant> value = valueOf(binding))
            values.insert(binding.column, *value);
    return values;
}

QVariantMap FieldBinder::changes() const
{
    QVariantMap values;
    for (const Binding& binding : bindings_) {
        const std::optional<QVariant> value = valueOf(binding);
        // sameValue compares by form, so two spellings of the same stored value do not count as a
        // change.
        if (value && !fieldform::sameValue(binding.form, row_.value(binding.column), *value))
            values.insert(binding.column, *value);
    }
    return values;
}

void FieldBinder::markStored()
{
    // Entries in changes() overwrite those in row_; boxes that do not read are absent from
    // changes() and keep their old value, so they still differ.
    row_.insert(changes());
}

std::optional<FieldBinder::Refusal> FieldBinder::refusal() const
{
    for (const Binding& binding : bindings_) {
        // Check boxes always read, and boxes still showing the stored value are no refusal; the
        // first remaining box in binding order is returned.
        if (binding.form == Form::YesNo || valueOf(binding) || showsStored(binding))
            continue;
        const QString typed = textOf(binding);
        if (binding.what.isEmpty())
            return Refusal{binding.box, fieldform::refusal(binding.form, typed)};
        QString subject = binding.what;
        // what is non-empty here, so front() exists: "the deposit paid" becomes "The deposit
        // paid".
        subject.front() = subject.front().toUpper();
        return Refusal{binding.box, fieldform::moneyRefusal({typed}, fieldform::amountMessage(subject))};
    }
    return std::nullopt;
}

bool FieldBinder::tellRefusal(dialogs::DialogService& dialogs) const
{
    const std::optional<Refusal> refused = refusal();
    if (!refused)
        return false;
    dialogs.message(refused->message);
    // Focus comes after the message, so the user lands on the box to correct.
    refused->box->setFocus();
    return true;
}

void FieldBinder::showAmounts()
{
    // Every money-form binding comes from a QLineEdit overload, so the cast holds.
    for (const Binding& binding : std::as_const(bindings_))
        if (isMoney(binding) && !showsStored(binding))
            showAmountAsCurrency(*static_cast<QLineEdit*>(binding.box));
}

QHash<QString, QString> FieldBinder::texts() const
{
    QHash<QString, QString> texts;
    for (const Binding& binding : bindings_)
        if (binding.form != Form::YesNo)
            texts.insert(binding.column, textOf(binding));
    return texts;
}

QHash<QString, bool> FieldBinder::checks() const
{
    QHash<QString, bool> checks;
    for (const Binding& binding : bindings_)
        if (binding.form == Form::YesNo)
            checks.insert(binding.column, static_cast<const QCheckBox*>(binding.box)->isChecked());
    return checks;
}

FieldBinder::Typed FieldBinder::typedChanges() const
{
    Typed typed;
    for (const Binding& binding : bindings_) {
        const QVariant stored = row_.value(binding.column);
        if (binding.form == Form::YesNo) {
            const bool checked = static_cast<const QCheckBox*>(binding.box)->isChecked();
            if (checked != db::fromYesNo(stored))
                typed.checks.insert(binding.column, checked);
        } else if (const QString text = textOf(binding); text != fieldform::displayText(binding.form, stored)) {
            typed.texts.insert(binding.column, text);
        }
    }
    return typed;
}

void FieldBinder::showTyped(const QHash<QString, QString>& texts, const QHash<QString, bool>& checks)
{
    for (const Binding& binding : bindings_) {
        if (binding.form == Form::YesNo) {
            // Columns missing from the hashes leave their boxes as they are.
            if (checks.contains(binding.column))
                static_cast<QCheckBox*>(binding.box)->setChecked(checks.value(binding.column));
        } else if (texts.contains(binding.column)) {
            setText(binding, texts.value(binding.column));
        }
    }
}

void FieldBinder::fitAmounts(QLineEdit& box)
{
    // 99'999'99 is 9,999,999 hundredths, scaled to Currency units: 99,999.99.
    constexpr Currency WidestFee = Currency::fromUnits(99'999'99 * (Currency::Scale / 100));
    const QString largest = localeformat::currencyText(WidestFee);
    // The box's frame and text margins, as QLineEdit measures its own hint.
    const QMargins margins = box.textMargins() + box.contentsMargins();
    // Minimum width is the text's advance plus the left and right margins plus 12.
    box.setMinimumWidth(box.fontMetrics().horizontalAdvance(largest) + margins.left() + margins.right() + 12);
}

void FieldBinder::showAmountAsCurrency(QLineEdit& box)
{
    // Text that does not read as money stays as typed.
    if (const std::optional<Currency> amount = fieldform::typedMoney(box.text()))
        box.setText(localeformat::currencyText(*amount));
}
