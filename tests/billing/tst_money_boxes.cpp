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

Stored fromLine(const std::variant<billing::InvoiceLine, InvoiceLines::AddResult>& made)
{
    const auto* line = std::get_if<billing::InvoiceLine>(&made);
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

QString paymentRefusal(const QString& typed)
{
    const std::variant<QVariantMap, payment::Refusal> columns =
        payment::columnsFor({QStringLiteral("Ann"), QStringLiteral("December/2026"), 1}, {}, {typed, QDate(2026, 12, 1), {}, {}, {}, {}});
    const auto* refused = std::get_if<payment::Refusal>(&columns);
    return refused ? refused->text : QString();
}

QString gridRefusal(const QString& typed)
{
    return GridColumn::money(QStringLiteral("AmountRecieved"), QStringLiteral("Amount Recieved")).refusal(typed);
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
    // charge below zero is refused, however the line is added, and a credit
    // is below zero whatever its typed sign.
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
        const bool charge = which == QLatin1String("invoice line") || which == QLatin1String("add-service fee");
        if (expected && charge && *expected < Currency())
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

    // A group separator after a leading 0 is a slip for the decimal point
    // ("0,004" on a US desk, "0.125" on a German one): every box refuses it,
    // none reads it as a thousand times the amount.
    void aGroupAfterALeadingZeroIsRefused_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("typed");
        const QLocale desk = DeskLocale::ofThisDesk();
        const QString group = desk.groupSeparator();
        for (const char* which : {"invoice line", "credit line", "add-service fee", "payment", "grid cell"})
            for (const QString& digits : {QStringLiteral("004"), QStringLiteral("125"), "125" + desk.decimalPoint() + "50"})
                QTest::addRow("%s: 0%s%s", which, qPrintable(group), qPrintable(digits))
                    << QString::fromLatin1(which) << QStringLiteral("0") + group + digits;
    }
    void aGroupAfterALeadingZeroIsRefused()
    {
        QFETCH(QString, which);
        QFETCH(QString, typed);
        FarmFixture farm;
        QCOMPARE(storedBy(which, typed).outcome, Stored::Refused);
    }

    // An amount too large to keep is refused by naming the largest amount
    // kept, in the desk's form, wherever it is typed.
    void anAmountTooLargeNamesTheLargest_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("typed");
        for (const char* which : {"payment", "grid cell"})
            for (const char* typed : {"1000000000", "999999999999999", "9999999999999999", "-$1,000,000,000.00"})
                QTest::addRow("%s: %s", which, typed) << QString::fromLatin1(which) << desk::typed(QString::fromLatin1(typed));
    }
    void anAmountTooLargeNamesTheLargest()
    {
        QFETCH(QString, which);
        QFETCH(QString, typed);
        FarmFixture farm;
        QCOMPARE(storedBy(which, typed).outcome, Stored::Refused);
        const QString message = which == QLatin1String("payment") ? paymentRefusal(typed) : gridRefusal(typed);
        QCOMPARE(message, QStringLiteral("\"%1\" is too large: the largest amount kept is %2.")
                              .arg(typed, desk::shown(QStringLiteral("$999,999,999.99"))));
    }
};

BRINDLEWICK_TEST_CLASS(MoneyBoxesTest)
#include "tst_money_boxes.moc"
