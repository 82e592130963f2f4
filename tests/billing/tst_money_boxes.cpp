#include "FarmFixture.h"
#include "TestMain.h"
#include "TypedMoney.h"

#include "billing/InvoiceLines.h"
#include "billing/PaymentEntry.h"
#include "gui/GridColumn.h"
#include "platform/LocaleFormat.h"

#include <QtTest>

using billing::InvoiceLines;

namespace {

// What a box stores for a typed text: money, nothing (an empty cell), or a
// refusal, so that nothing is stored.
struct Stored {
    enum Outcome { Money, Nothing, Refused } outcome = Refused;
    Currency amount;
    QString shown;   // what the box's line, grid cell or list shows for it
};

Stored money(Currency amount, const QString& shown)
{
    return {Stored::Money, amount, shown};
}

Stored fromLine(const std::optional<billing::InvoiceLine>& line)
{
    return line ? money(line->amount, line->amountText()) : Stored{};
}

// A money cell of a grid: other income, horse sales, expenses, care costs.
Stored gridCell(const QString& typed)
{
    const GridColumn column = GridColumn::money(QStringLiteral("AmountRecieved"), QStringLiteral("Amount Recieved"));
    const std::optional<QVariant> stored = column.storedValue(typed, FarmFixture::today());
    if (!stored)
        return {};
    if (stored->isNull())
        return {Stored::Nothing, {}, column.shownText(*stored)};
    return money(*Currency::fromDbValue(*stored), column.shownText(*stored));
}

Stored payment(const QString& typed)
{
    const std::variant<QVariantMap, payment::Refusal> columns =
        payment::columnsFor({QStringLiteral("Ann"), QStringLiteral("December/2026"), 1}, {}, {typed, QDate(2026, 12, 1), {}, {}, {}, {}});
    const auto* row = std::get_if<QVariantMap>(&columns);
    if (!row)
        return {};
    const Currency paid = *Currency::fromDbValue(row->value(QStringLiteral("AmountPaid")));
    return money(paid, localeformat::currencyText(paid));
}

Stored storedBy(const QString& box, const QString& typed)
{
    if (box == QLatin1String("invoice line"))
        return fromLine(InvoiceLines::typedLine(QStringLiteral("Hay"), typed, InvoiceLines::Kind::Charge));
    if (box == QLatin1String("credit line"))
        return fromLine(InvoiceLines::typedLine(QStringLiteral("Hay"), typed, InvoiceLines::Kind::Credit));
    if (box == QLatin1String("add-service fee"))
        return fromLine(billing::serviceLine(QStringLiteral("Lesson"), typed, QDate(2026, 12, 1)));
    if (box == QLatin1String("payment"))
        return payment(typed);
    return gridCell(typed);
}

} // namespace

class MoneyBoxesTest : public QObject {
    Q_OBJECT

private slots:
    // Every money box stores what it shows: the typed amount rounded to the
    // cent as Currency rounds (a half to the even cent). A box that needs
    // an amount refuses a blank; a grid cell left blank stores nothing. A
    // charge below zero is refused, and a credit is below zero whatever its
    // typed sign.
    void moneyBoxesStoreWhatTheyShow_data()
    {
        typedmoney::addRows({"invoice line", "credit line", "add-service fee", "payment", "grid cell"});
        // A payment that rounds to nothing is no payment.
        QTest::newRow("payment: 0.004") << "payment" << desk::typed(QStringLiteral("0.004")) << "";
    }
    void moneyBoxesStoreWhatTheyShow()
    {
        QFETCH(QString, which);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        FarmFixture farm;
        const Stored made = storedBy(which, typed);
        std::optional<Currency> expected = localeformat::parseCurrency(shown);
        if (expected && which == QLatin1String("credit line") && *expected > Currency())
            expected = -*expected;
        if (expected && which == QLatin1String("invoice line") && *expected < Currency())
            expected.reset();
        if (!expected) {
            QCOMPARE(made.outcome, which == QLatin1String("grid cell") ? Stored::Nothing : Stored::Refused);
            QCOMPARE(made.shown, QString());
            return;
        }
        QCOMPARE(made.outcome, Stored::Money);
        QCOMPARE(made.amount.units(), expected->units());
        QCOMPARE(made.shown, localeformat::currencyText(*expected));
    }
};

BRINDLEWICK_TEST_CLASS(MoneyBoxesTest)
#include "tst_money_boxes.moc"
