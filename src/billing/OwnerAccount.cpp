/*
 * Reads one owner's account at a location for a period. The result holds the balance, the invoices
 * whose period text begins with the period, and the payment rows whose FeeID equals it. Each
 * amount is held as a storedmoney::Reading, so an amount that cannot be read is carried with its
 * message. startingBalance is the exception: it turns an unreadable balance into a thrown
 * storedmoney::Unreadable. latestInvoiceTotal reads the total of the owner's invoice with the
 * highest ID.
 */
#include "billing/OwnerAccount.h"

#include "books/Balance.h"
#include "books/InvoiceTotal.h"
#include "books/Ledger.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"

namespace account {

QString invoicesSql()
{
    // The bound values are the begins-with pattern for "1", the owner for "2" and the location as
    // text for "3". The SQL escape character is a single backslash, the one beginsWithPattern
    // writes.
    return QStringLiteral("SELECT ID, %1 FROM ZZZ WHERE \"1\" LIKE ? ESCAPE '\\' "
                          "AND \"2\" = ? AND \"3\" = ? ORDER BY ID")
        .arg(books::invoiceTotalUnits(QStringLiteral("ZZZ")));
}

QString paymentsSql()
{
    // Unlike invoices, payments match the period exactly on FeeID, and the location is bound as a
    // number.
    return QStringLiteral("SELECT PaymentID, DatePaid, AmountPaid FROM tblIncomeBoarding "
                          "WHERE OwnerID = ? AND FeeID = ? AND LocationID = ? AND %1 "
                          "ORDER BY PaymentID")
        .arg(books::paymentRowsOnly());
}

namespace {

// LIKE with the period's own % and _ taken as letters, so the period
// matches the invoices whose period text begins with it.
QString beginsWithPattern(QString text)
{
    // Backslashes are doubled first, so the backslashes added before % and _ are not doubled
    // again. For example, "50%_A" becomes "50\%\_A%".
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    text.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return text + QLatin1Char('%');
}

QList<InvoiceEntry> invoicesOf(const QString& owner, qint64 locationId, const QString& period)
{
    QSqlQuery query = db::run(invoicesSql(), {beginsWithPattern(period), owner, QString::number(locationId)});
    QList<InvoiceEntry> invoices;
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        // Each total is read from its row's value together with the invoice ID.
        invoices.append({id, storedmoney::reading([&] { return books::invoiceTotalOf(query.value(1), id); })});
    }
    return invoices;
}

QList<PaymentEntry> paymentsOf(const QString& owner, qint64 locationId, const QString& period)
{
    QSqlQuery query = db::run(paymentsSql(), {owner, period, locationId});
    QList<PaymentEntry> payments;
    while (query.next()) {
        const QDate day = db::fromDbDate(query.value(1));
        const qint64 paymentId = query.value(0).toLongLong();
        // A payment row always holds an amount; the sums take a Null for none.
        const storedmoney::Reading amount =
            storedmoney::reading([&] { return books::paidAmount(query.value(2), paymentId).value_or(Currency()); });
        // A date that does not read is listed as its stored text, and an unreadable amount keeps
        // its stored text beside the reading.
        payments.append({paymentId, day.isValid() ? localeformat::shortDate(day) : query.value(1).toString(), amount,
                         amount.readable() ? QString() : query.value(2).toString()});
    }
    return payments;
}

} // namespace

MonthAccount read(const QString& owner, qint64 locationId, const QString& period)
{
    return {storedmoney::reading([&] { return books::balance(owner, locationId); }),
            invoicesOf(owner, locationId, period), paymentsOf(owner, locationId, period)};
}

storedmoney::Reading balanceFrom(const std::optional<Currency>& shown, const QString& owner, qint64 locationId)
{
    // A balance already shown is used as it is, without a query.
    if (shown)
        return {shown, {}};
    return storedmoney::reading([&] { return books::balance(owner, locationId); });
}

Currency startingBalance(const std::optional<Currency>& shown, const QString& owner, qint64 locationId)
{
    const storedmoney::Reading balance = balanceFrom(shown, owner, locationId);
    // An unreadable balance stops the caller, because a new balance cannot be worked out from it.
    if (!balance.readable())
        throw storedmoney::Unreadable(
            QStringLiteral("The account balance could not be read, so there is none to start from. %1")
                .arg(balance.unreadable)
                .toStdString());
    return *balance.amount;
}

std::optional<Currency> latestInvoiceTotal(const QString& owner, qint64 locationId)
{
    QSqlQuery latest =
        db::run(QStringLiteral("SELECT ID, %1 FROM ZZZ WHERE \"2\" = ? AND \"3\" = ? ORDER BY ID DESC LIMIT 1")
                    .arg(books::invoiceTotalUnits(QStringLiteral("ZZZ"))),
                {owner, QString::number(locationId)});
    // An owner with no invoice at the location has no latest total.
    if (!latest.next())
        return std::nullopt;
    return books::invoiceTotalOf(latest.value(1), latest.value(0).toLongLong());
}

} // namespace account
