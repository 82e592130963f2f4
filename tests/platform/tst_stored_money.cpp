#include "DeskLocale.h"
#include "TestMain.h"
#include "UnreadableAmount.h"

#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::optional<Currency>)

// Money text a farm holds may have been written on another desk: it reads
// the same on every desk the program supports, and what reads as no amount
// is never taken for zero.
class StoredMoneyTest : public QObject {
    Q_OBJECT

private slots:
    void storedMoneyTextReadsOnEveryDesk_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Currency>>("expected");
        const auto units = [](std::int64_t u) { return std::optional<Currency>(Currency::fromUnits(u)); };
        const std::optional<Currency> none;
        const QLocale us = DeskLocale::us();
        const QLocale german = DeskLocale::german();
        for (const QLocale& desk : {us, german}) {
            const auto row = [&desk](const char* tag) -> QTestData& {
                return QTest::addRow("%s: %s", qPrintable(desk.name()), tag) << desk;
            };
            row("us money") << "$1,234.56" << units(12345600);
            row("us negative") << "-$25.00" << units(-250000);
            row("us in parentheses") << "($25.00)" << units(-250000);
            row("german money") << "1.234,56\u00a0\u20ac" << units(12345600);
            row("german money, plain blank") << "1.234,56 \u20ac" << units(12345600);
            row("german negative") << "-1.234,56\u00a0\u20ac" << units(-12345600);
            row("german largest") << "999.999.999,99\u00a0\u20ac" << units(9999999999900);
            row("plain") << "1234.56" << units(12345600);
            row("plain zero") << "0" << units(0);
            row("plain negative") << "-25" << units(-250000);
            row("plain four decimals") << "0.1234" << units(1234);
            row("empty") << "" << none;
            row("word") << "abc" << none;
            row("two points") << "1.2.3" << none;
            row("us sign, german number") << "$1.234,56" << none;
            row("german sign, us number") << "1,234.56 \u20ac" << none;
            row("a cent beyond the largest") << "$1,000,000,000.00" << none;
            row("fourteen nines") << "99999999999999" << none;
            row("fifteen nines") << "999999999999999" << none;
            row("fifteen nines with cents") << "999999999999999.99" << none;
            row("fifteen nines negative") << "-999999999999999" << none;
            row("fifteen nines, us money") << "$999,999,999,999,999.00" << none;
            row("fifteen nines, german money") << "999.999.999.999.999,00 \u20ac" << none;
        }
        // Text of no currency sign reads in the desk's own form first.
        QTest::newRow("en_US: grouped") << us << "1,234" << units(12340000);
        QTest::newRow("en_US: german decimals") << us << "12,50" << units(125000);
        QTest::newRow("de_DE: grouped") << german << "1.234" << units(12340000);
        QTest::newRow("de_DE: decimals") << german << "12,5" << units(125000);
        QTest::newRow("de_DE: plain decimals") << german << "12.5" << units(125000);
    }
    void storedMoneyTextReadsOnEveryDesk()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, text);
        QFETCH(std::optional<Currency>, expected);
        const DeskLocale onDesk(desk);
        QCOMPARE(localeformat::parseStoredCurrency(text), expected);
    }

    // Typed money stays the desk's own: another desk's form is a slip.
    void typedMoneyReadsInTheDesksFormAlone_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("text");
        QTest::newRow("german money on a us desk") << DeskLocale::us() << "1.234,56 \u20ac";
        QTest::newRow("us money on a german desk") << DeskLocale::german() << "$1,234.56";
        QTest::newRow("plain decimals on a german desk") << DeskLocale::german() << "12.5";
    }
    void typedMoneyReadsInTheDesksFormAlone()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, text);
        const DeskLocale onDesk(desk);
        QVERIFY(!localeformat::parseCurrency(text).has_value());
        QVERIFY(localeformat::parseStoredCurrency(text).has_value());
    }

    void storedValuesReadAsAmounts_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<std::optional<Currency>>("expected");
        QTest::newRow("null") << QVariant() << std::optional<Currency>();
        QTest::newRow("blank text") << QVariant(QStringLiteral("  ")) << std::optional<Currency>();
        QTest::newRow("whole number") << QVariant(qlonglong(350)) << std::optional(Currency::fromWhole(350));
        QTest::newRow("real number") << QVariant(12.5) << std::optional(Currency::fromUnits(125000));
        QTest::newRow("us money text") << QVariant(QStringLiteral("$300.00")) << std::optional(Currency::fromWhole(300));
        QTest::newRow("german money text") << QVariant(QStringLiteral("2.784,12 \u20ac"))
                                           << std::optional(Currency::fromUnits(27841200));
    }
    void storedValuesReadAsAmounts()
    {
        QFETCH(QVariant, stored);
        QFETCH(std::optional<Currency>, expected);
        for (const QLocale& desk : {DeskLocale::us(), DeskLocale::german()}) {
            const DeskLocale onDesk(desk);
            bool asked = false;
            const std::optional<Currency> read = storedmoney::read(stored, [&asked] {
                asked = true;
                return QString();
            });
            QCOMPARE(read, expected);
            QVERIFY(!asked);
        }
    }

    void unreadableValuesNameTheirRecord()
    {
        const auto record = [] { return QStringLiteral("the standard fee of the service \"Riding Lesson\""); };
        QCOMPARE(messageOfUnreadable([&record] { storedmoney::read(QStringLiteral("1.2.3"), record); }),
                 QStringLiteral("The standard fee of the service \"Riding Lesson\" is stored as \"1.2.3\", "
                                "which is no amount of money."));
    }
};

BRINDLEWICK_TEST_CLASS(StoredMoneyTest)
#include "tst_stored_money.moc"
