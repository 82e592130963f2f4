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
            row("a billion below zero") << "-1000000000" << none;
            // Text of no currency sign: one form alone reads it, or every
            // form that does reads the same amount.
            row("german decimals") << "12,50" << units(125000);
            row("plain decimals") << "12.5" << units(125000);
            row("us grouping") << "1,234,567.5" << units(12345675000);
            row("german grouping") << "1.234.567,5" << units(12345675000);
            // Read by two forms as two amounts: none on any desk.
            row("1.500: 1.5 or 1500") << "1.500" << none;
            row("1,500: 1500 or 1.5") << "1,500" << none;
            row("1.234: 1.234 or 1234") << "1.234" << none;
            row("1,234: 1234 or 1.234") << "1,234" << none;
        }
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

    // Text or a number, what is no amount within the largest is refused on
    // every desk, naming its record.
    void unreadableValuesNameTheirRecord_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two points") << QVariant(QStringLiteral("1.2.3")) << "1.2.3";
        QTest::newRow("a letter O") << QVariant(QStringLiteral("1OO")) << "1OO";
        QTest::newRow("a semicolon") << QVariant(QStringLiteral("12;34")) << "12;34";
        QTest::newRow("two forms, two amounts") << QVariant(QStringLiteral("1.500")) << "1.500";
        QTest::newRow("a billion below zero as text") << QVariant(QStringLiteral("-1000000000")) << "-1000000000";
        QTest::newRow("fourteen nines as text") << QVariant(QStringLiteral("99999999999999")) << "99999999999999";
        QTest::newRow("a billion below zero") << QVariant(qlonglong(-1000000000)) << "-1000000000";
        QTest::newRow("fourteen nines") << QVariant(qlonglong(99999999999999)) << "99999999999999";
        QTest::newRow("a billion as a real number") << QVariant(1e9) << "1e+09";
        QTest::newRow("beyond 64 bits") << QVariant(1e300) << "1e+300";
    }
    void unreadableValuesNameTheirRecord()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        const auto record = [] { return QStringLiteral("the standard fee of the service \"Riding Lesson\""); };
        for (const QLocale& desk : {DeskLocale::us(), DeskLocale::german()}) {
            const DeskLocale onDesk(desk);
            QCOMPARE(messageOfUnreadable([&] { storedmoney::read(stored, record); }),
                     QStringLiteral("The standard fee of the service \"Riding Lesson\" is stored as \"%1\", "
                                    "which is no amount of money.")
                         .arg(shown));
        }
    }

    void theLargestAmountsRead_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("units");
        QTest::newRow("the largest whole number") << QVariant(qlonglong(999999999)) << qint64(9999999990000);
        QTest::newRow("the largest below zero") << QVariant(qlonglong(-999999999)) << qint64(-9999999990000);
        QTest::newRow("the largest amount") << QVariant(999999999.99) << qint64(9999999999900);
        QTest::newRow("the largest as text") << QVariant(QStringLiteral("-999999999.99")) << qint64(-9999999999900);
    }
    void theLargestAmountsRead()
    {
        QFETCH(QVariant, stored);
        QFETCH(qint64, units);
        QCOMPARE(storedmoney::read(stored, [] { return QString(); }), std::optional(Currency::fromUnits(units)));
    }

    void percentsAreNumbers_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("message");   // empty: read as 33.333
        QTest::newRow("a real number") << QVariant(33.333) << "";
        QTest::newRow("plain decimals") << QVariant(QStringLiteral("33.333")) << "";
        QTest::newRow("a word") << QVariant(QStringLiteral("abc"))
                                << "The percent of Ann's share is stored as \"abc\", which is no percent.";
        QTest::newRow("nothing") << QVariant() << "The percent of Ann's share is stored as \"\", which is no percent.";
        QTest::newRow("money text") << QVariant(QStringLiteral("$33.33"))
                                    << "The percent of Ann's share is stored as \"$33.33\", which is no percent.";
    }
    void percentsAreNumbers()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, message);
        const auto record = [] { return QStringLiteral("the percent of Ann's share"); };
        QCOMPARE(messageOfUnreadable([&] {
                     QCOMPARE(storedmoney::readPercent(stored, record), Currency::fromUnits(333330));
                 }),
                 message);
    }
};

BRINDLEWICK_TEST_CLASS(StoredMoneyTest)
#include "tst_stored_money.moc"
