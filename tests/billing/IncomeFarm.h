#pragma once

#include "FarmBuilder.h"
#include "FarmFixture.h"

#include "billing/OwnerAccount.h"
#include "billing/PaymentEntry.h"
#include "billing/ui/IncomeWindow.h"
#include "books/Balance.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <variant>

// The money rows the income tests build their farms from, and the income
// window driven by its controls' names.
namespace incomefarm {

// "Home Barn" (the default), "Back Pasture" and "Ridge Stable", in that
// order of Priority; returns their ids in that order.
inline QList<qint64> addThreeLocations()
{
    farmbuilder::addLocation(QStringLiteral("Back Pasture"));
    farmbuilder::addLocation(QStringLiteral("Home Barn"), true);
    farmbuilder::addLocation(QStringLiteral("Ridge Stable"));
    return {2, 1, 3};
}

inline qint64 addInvoice(const QString& period, const QString& owner, qint64 location, const QString& total = {})
{
    return sql::insert(QStringLiteral("ZZZ"), {{QStringLiteral("1"), period},
                                               {QStringLiteral("2"), owner},
                                               {QStringLiteral("3"), QString::number(location)},
                                               {QStringLiteral("4"), total.isEmpty() ? QStringLiteral("0") : total}});
}

inline void addLine(qint64 invoiceId, qint64 location, const QString& owner, const QVariant& amount)
{
    sql::insert(QStringLiteral("tblIncomeFee"), {{QStringLiteral("FeeID"), QString::number(invoiceId)},
                                                 {QStringLiteral("LocationID"), location},
                                                 {QStringLiteral("FeeDesc"), QStringLiteral("Horse Boarding")},
                                                 {QStringLiteral("FeeAmount"), amount},
                                                 {QStringLiteral("OwnerID"), owner}});
}

// A payment as the payment window records it from the account as it stands:
// the owner's last invoice and balance before the payment, and the balance
// after it. The amount is stored in the form given; where it is no amount
// to record, or the account cannot be read, the balances are left out.
inline qint64 addPayment(const QString& period, qint64 location, const QString& owner, const QVariant& amount,
                         const QDate& day = QDate(2026, 12, 3), const QVariantMap& more = {})
{
    QVariantMap row{{QStringLiteral("FeeID"), period},
                    {QStringLiteral("LocationID"), location},
                    {QStringLiteral("OwnerID"), owner},
                    {QStringLiteral("DatePaid"), db::toDbDate(day)}};
    if (const std::optional<Currency> paid = storedmoney::amountIn(amount)) {
        payment::Typed typed;
        typed.amount = localeformat::currencyText(*paid);
        typed.datePaid = day;
        const payment::Before before = payment::beforeRecording(owner, location, std::nullopt);
        const auto recorded = payment::columnsFor({owner, period, location}, before, typed);
        if (const auto* columns = std::get_if<QVariantMap>(&recorded))
            row = *columns;
    }
    row.insert(QStringLiteral("AmountPaid"), amount);
    row.insert(more);
    return sql::insert(QStringLiteral("tblIncomeBoarding"), row);
}

inline int ledgerRows()
{
    return farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM tblIncomeBoarding"));
}

struct IncomeView {
    IncomeWindow* window = nullptr;

    static IncomeView open(FarmFixture& farm)
    {
        return {qobject_cast<IncomeWindow*>(farm.open(WindowKey::Income))};
    }

    QString text(const QString& name) const
    {
        if (auto* label = window->findChild<QLabel*>(name))
            return label->text();
        return control<QLineEdit>(window, name)->text();
    }
    QListWidget* list(const QString& name) const { return control<QListWidget>(window, name); }
    QStringList lines(const QString& name) const
    {
        QStringList texts;
        for (int i = 0; i < list(name)->count(); ++i)
            texts << list(name)->item(i)->text();
        return texts;
    }
    QString current(const QString& name) const
    {
        const QListWidgetItem* item = list(name)->currentItem();
        return item ? item->text() : QString();
    }
    void click(const QString& name) const { QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton); }
    void showTab(int tab) const { control<QTabWidget>(window, QStringLiteral("SSTab1"))->setCurrentIndex(tab); }
    void chooseOwner(const QString& owner) const
    {
        QListWidget* owners = list(QStringLiteral("dblistOwners"));
        const QList<QListWidgetItem*> found = owners->findItems(owner, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(owner));
        // As a click does when the list, taking the focus, has already made
        // the entry current without choosing it: only the selection moves.
        owners->setCurrentItem(found.first(), QItemSelectionModel::NoUpdate);
        owners->setCurrentItem(found.first(), QItemSelectionModel::ClearAndSelect);
    }
    // The month and year captions of element i of the month bars.
    QString period(int bar) const
    {
        return text(QStringLiteral("lblMonth(%1)").arg(bar)) + QLatin1Char('/')
            + text(QStringLiteral("lblYear(%1)").arg(bar));
    }
};

} // namespace incomefarm
