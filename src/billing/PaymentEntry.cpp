#include "billing/PaymentEntry.h"

#include "books/Ledger.h"
#include "common/FieldForm.h"
#include "platform/Database.h"
#include "platform/StoredMoney.h"
#include "platform/StoredMoneyReading.h"

#include <QRegularExpression>

namespace payment {

namespace {

const QString PaymentTitle = QStringLiteral("Record Payment");

bool isDigits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

Refusal notAnAmount(const QString& box, const QString& typed)
{
    return {fieldform::moneyRefusal({typed}, fieldform::amountMessage(box)), PaymentTitle};
}

void addText(QVariantMap& columns, const QString& column, const QString& text)
{
    if (!text.trimmed().isEmpty())
        columns.insert(column, text.trimmed());
}

std::optional<Refusal> checkNumbers(const Typed& typed)
{
    if (!typed.checkNumber.trimmed().isEmpty() && !isDigits(typed.checkNumber.trimmed()))
        return Refusal{QStringLiteral("The check number may hold digits only."), PaymentTitle};
    if (!typed.routingNumber.trimmed().isEmpty() && !isDigits(typed.routingNumber.trimmed()))
        return Refusal{QStringLiteral("The bank routing number may hold digits only."), PaymentTitle};
    return std::nullopt;
}

} // namespace

std::variant<QVariantMap, Refusal> columnsFor(const Account& account, const Before& before, const Typed& typed)
{
    const std::optional<Currency> amount = fieldform::typedMoney(typed.amount);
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
                        {QStringLiteral("DatePaid"), db::toDbDate(typed.datePaid)},
                        {QStringLiteral("AmountPaid"), amount->toDbValue()},
                        // An owner without an invoice yet has a last invoice of 0.
                        {QStringLiteral("PreviousBalance"), before.lastInvoice.value_or(Currency()).toDbValue()}};
    if (before.balance) {
        columns.insert(QStringLiteral("AmountDue"), before.balance->toDbValue());
        columns.insert(QStringLiteral("NewBalance"), (*before.balance + *amount).toDbValue());
    }
    // Kept as text, so a routing number's leading zeros survive.
    addText(columns, QStringLiteral("CheckNum"), typed.checkNumber);
    addText(columns, QStringLiteral("Bank"), typed.bank);
    addText(columns, QStringLiteral("BankRoutingNum"), typed.routingNumber);
    addText(columns, QStringLiteral("AccountName"), typed.accountName);
    return columns;
}

std::optional<Currency> newBalance(const QString& amount, const std::optional<Currency>& balance)
{
    const std::optional<Currency> paid = fieldform::typedMoney(amount);
    if (!paid || !balance)
        return std::nullopt;
    return *balance + *paid;
}

std::optional<Currency> storedAmount(const QVariantMap& row, const QString& column)
{
    return storedmoney::read(row.value(column), [&row, &column] {
        return QStringLiteral("the %1 of the payment %2 (tblIncomeBoarding)")
            .arg(column)
            .arg(row.value(QStringLiteral("PaymentID")).toLongLong());
    });
}

Before beforeFromRow(const QVariantMap& row)
{
    return {storedAmount(row, QStringLiteral("PreviousBalance")), storedAmount(row, QStringLiteral("AmountDue"))};
}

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

QString unreadableAmount(const QVariantMap& row)
{
    return storedmoney::reading([&row] {
               return books::paidAmount(row.value(QStringLiteral("AmountPaid")),
                                        row.value(QStringLiteral("PaymentID")).toLongLong());
           })
        .unreadable;
}

} // namespace payment
