/*
 * Turns the payment window's boxes and the account's figures into the ledger columns of a payment
 * row, and reads a stored row back into the same shapes. When recording, beforeRecording builds
 * the Before figures from account reads. When editing, beforeFromRow builds them from the stored
 * row and marks them stored. columnsFor then checks the Typed boxes in a fixed order and maps
 * them, with Before, into a map keyed by ledger column name. Amounts are read through
 * storedmoney::reading, so a record that cannot be read gives a message on its figure instead of
 * stopping the window.
 */
#include "billing/PaymentEntry.h"

#include "billing/OwnerAccount.h"
#include "books/Ledger.h"
#include "common/FieldForm.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"

namespace payment {

namespace {

const QString PaymentTitle = QStringLiteral("Record Payment");

// The typed text and the box's label go to fieldform::moneyRefusal, under the payment window's
// title.
Refusal notAnAmount(const QString& box, const QString& typed)
{
    return {fieldform::moneyRefusal({typed}, fieldform::amountMessage(box)), PaymentTitle};
}

// Stores the trimmed text; a blank or whitespace-only box leaves the column out of the map rather
// than storing an empty string.
void addText(QVariantMap& columns, const QString& column, const QString& text)
{
    if (!text.trimmed().isEmpty())
        columns.insert(column, text.trimmed());
}

// Blank counts as digits here, because the boxes it checks are optional; only non-blank text that
// typedDigits cannot read fails.
bool holdsOtherThanDigits(const QString& text)
{
    return !text.trimmed().isEmpty() && !localeformat::typedDigits(text);
}

// The check number is tested first, so when both are wrong only its message is shown.
std::optional<Refusal> checkNumbers(const Typed& typed)
{
    if (holdsOtherThanDigits(typed.checkNumber))
        return Refusal{QStringLiteral("The check number may hold digits only."), PaymentTitle};
    if (holdsOtherThanDigits(typed.routingNumber))
        return Refusal{QStringLiteral("The bank routing number may hold digits only."), PaymentTitle};
    return std::nullopt;
}

// Kept as text, so a routing number's leading zeros survive.
void addDigits(QVariantMap& columns, const QString& column, const QString& text)
{
    // checkNumbers has already refused non-blank text that is not digits, so only a blank box is
    // skipped here.
    if (const std::optional<QString> digits = localeformat::typedDigits(text))
        columns.insert(column, *digits);
}

// The box shows the column's text as stored, while the amount and message come from reading it.
Figure storedFigure(const QVariantMap& row, const QString& column)
{
    const storedmoney::Reading read = storedmoney::reading([&] { return storedAmount(row, column); });
    return {read.amount, storedmoney::shownText(row.value(column)), read.unreadable};
}

} // namespace

// Three cases: a record that cannot be read gives no amount and noSumText; an amount gives its
// money text; no amount gives an empty box.
Figure madeFigure(const storedmoney::Reading& made)
{
    if (!made.readable())
        return {std::nullopt, storedmoney::noSumText(made.unreadable), made.unreadable};
    return {made.amount, made.amount ? localeformat::currencyText(*made.amount) : QString()};
}

// Each figure is read on its own, so a record that blocks the invoice total still leaves the
// balance shown, and the other way round.
Before beforeRecording(const QString& owner, qint64 locationId, const std::optional<Currency>& shownBalance)
{
    return {madeFigure(storedmoney::reading([&] { return account::latestInvoiceTotal(owner, locationId); })),
            madeFigure(account::balanceFrom(shownBalance, owner, locationId))};
}

// When editing with the amount untouched, the amount comes from the stored value, not from the box
// text.
std::variant<QVariantMap, Refusal> columnsFor(const Account& account, const Before& before, const Typed& typed)
{
    const std::optional<Currency> amount =
        typed.storedAmount ? storedmoney::amountIn(*typed.storedAmount) : fieldform::typedMoney(typed.amount);
    // Emptiness is judged on the box text even when a stored amount stands behind it; Currency()
    // is the zero compared against.
    if (typed.amount.trimmed().isEmpty() || (amount && *amount == Currency()))
        return Refusal{QStringLiteral("Enter the payment amount recieved; it may not be zero."), PaymentTitle};
    if (!amount)
        return notAnAmount(QStringLiteral("The payment"), typed.amount);
    if (!typed.datePaid.isValid())
        return Refusal{fieldform::dateMessage(QStringLiteral("Date Paid")), PaymentTitle};
    if (const std::optional<Refusal> refused = checkNumbers(typed))
        return *refused;

    QVariantMap columns{{QStringLiteral("FeeID"), account.period},
                        {QStringLiteral("LocationID"), account.locationId},
                        {QStringLiteral("OwnerID"), account.owner},
                        {QStringLiteral("DatePaid"), db::toDbDate(typed.datePaid)}};
    // An untouched stored amount is left out, so the row keeps it to its last decimal.
    if (!typed.storedAmount)
        columns.insert(QStringLiteral("AmountPaid"), amount->toDbValue());
    // An edited payment's figures are never rewritten. A last invoice that cannot be read leaves
    // PreviousBalance out rather than storing 0.
    if (!before.stored) {
        // An owner without an invoice yet has a last invoice of 0.
        if (before.lastInvoice.unreadable.isEmpty())
            columns.insert(QStringLiteral("PreviousBalance"),
                           before.lastInvoice.amount.value_or(Currency()).toDbValue());
        // AmountDue is the balance before; NewBalance adds the payment to it, so a balance of
        // -120.00 with 50.00 paid stores -70.00, above zero being a credit.
        if (before.balance.amount)
            columns.insert(QStringLiteral("AmountDue"), before.balance.amount->toDbValue());
    }
    // A payment typed over moves the balance after it, or leaves none where
    // the balance before cannot be made: none stands that it did not make.
    if (!typed.storedAmount)
        columns.insert(QStringLiteral("NewBalance"),
                       before.balance.amount ? (*before.balance.amount + *amount).toDbValue() : QVariant());
    addDigits(columns, QStringLiteral("CheckNum"), typed.checkNumber);
    addText(columns, QStringLiteral("Bank"), typed.bank);
    addDigits(columns, QStringLiteral("BankRoutingNum"), typed.routingNumber);
    addText(columns, QStringLiteral("AccountName"), typed.accountName);
    return columns;
}

// The same sum columnsFor stores, worked from the box text alone, ignoring any stored amount.
std::optional<Currency> newBalance(const QString& amount, const std::optional<Currency>& balance)
{
    const std::optional<Currency> paid = fieldform::typedMoney(amount);
    if (!paid || !balance)
        return std::nullopt;
    return *balance + *paid;
}

// The record is named by column and PaymentID, as the ledger table tblIncomeBoarding holds it.
std::optional<Currency> storedAmount(const QVariantMap& row, const QString& column)
{
    return storedmoney::read(row.value(column), [&row, &column] {
        return QStringLiteral("the %1 of the payment %2 (tblIncomeBoarding)")
            .arg(column)
            .arg(row.value(QStringLiteral("PaymentID")).toLongLong());
    });
}

// stored is set, so columnsFor leaves these figures as they are.
Before beforeFromRow(const QVariantMap& row)
{
    return {storedFigure(row, QStringLiteral("PreviousBalance")), storedFigure(row, QStringLiteral("AmountDue")), true};
}

// The amount comes back as its stored text, so text that is no amount reappears unchanged in the
// box.
Typed typedFromRow(const QVariantMap& row)
{
    const auto text = [&row](const char* column) { return row.value(QLatin1String(column)).toString(); };
    return {storedmoney::shownText(row.value(QStringLiteral("AmountPaid"))),
            db::fromDbDate(row.value(QStringLiteral("DatePaid"))),
            text("CheckNum"),
            text("Bank"),
            text("BankRoutingNum"),
            text("AccountName")};
}

// Read as books::paidAmount reads it, keeping only the message and dropping the amount.
QString unreadableAmount(const QVariantMap& row)
{
    return storedmoney::reading([&row] {
               return books::paidAmount(row.value(QStringLiteral("AmountPaid")),
                                        row.value(QStringLiteral("PaymentID")).toLongLong());
           })
        .unreadable;
}

} // namespace payment
