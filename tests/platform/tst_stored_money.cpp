/*
 * Checks how money text and stored values become Currency amounts, counted in ten-thousandths
 * (fromUnits(12345600) is 1234.56). Most tests set a desk by constructing a DeskLocale for the
 * scope, then compare what localeformat or storedmoney return with an expected
 * std::optional<Currency>, where no value means no amount. parseStoredCurrency must read the same
 * amount whatever the desk, while parseCurrency takes only the current desk's form. Text readable
 * as two amounts, or past 999,999,999.99 either way, is none. storedmoney::read refuses such
 * values with a message naming the record, which messageOfUnreadable returns for comparison.
 */
#include "DeskLocale.h"
#include "TestMain.h"
#include "UnreadableAmount.h"

#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"

#include <QtTest>

// Registers the optional amount with Qt's meta-type system, which QTest::addColumn and QFETCH need
// for the expected column; an empty optional in a row stands for no amount.
Q_DECLARE_METATYPE(std::optional<Currency>)

// Money text a farm holds may have been written on another desk: it reads
// the same on every desk the program supports, and what reads as no amount
// is never taken for zero.
class StoredMoneyTest : public QObject {
    Q_OBJECT

private slots:
    // Every row is added once per desk, tagged with the desk's name first and with the same
    // expected amount on both, so a text that reads differently on a US and a German desk fails on
    // one of them.
    void storedMoneyTextReadsOnEveryDesk_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Currency>>("expected");
        // Expected amounts are in ten-thousandths: units(12345600) is 1234.56 and units(-250000)
        // is -25.
        const auto units = [](std::int64_t u) { return std::optional<Currency>(Currency::fromUnits(u)); };
        const std::optional<Currency> none;
        const QLocale us = DeskLocale::us();
        const QLocale german = DeskLocale::german();
        for (const QLocale& desk : {us, german}) {
            // Pushes the desk into the new row and returns that row, so each call site streams the
            // text and then the expected amount after it.
            const auto row = [&desk](const char* tag) -> QTestData& {
                return QTest::addRow("%s: %s", qPrintable(desk.name()), tag) << desk;
            };
            row("us money") << "$1,234.56" << units(12345600);
            row("us negative") << "-$25.00" << units(-250000);
            // Accounting parentheses mean a negative amount, just as a leading minus does.
            row("us in parentheses") << "($25.00)" << units(-250000);
            row("german money") << "1.234,56\u00a0\u20ac" << units(12345600);
            // A plain space where the German desk writes a no-break space still reads.
            row("german money, plain blank") << "1.234,56 \u20ac" << units(12345600);
            row("german negative") << "-1.234,56\u00a0\u20ac" << units(-12345600);
            // 999,999,999.99 is the largest amount these tests accept; one cent more, in the row
            // below, is none.
            row("german largest") << "999.999.999,99\u00a0\u20ac" << units(9999999999900);
            row("plain") << "1234.56" << units(12345600);
            row("plain zero") << "0" << units(0);
            row("plain negative") << "-25" << units(-250000);
            // Four decimals fit exactly: 0.1234 is 1234 units.
            row("plain four decimals") << "0.1234" << units(1234);
            row("empty") << "" << none;
            row("word") << "abc" << none;
            row("two points") << "1.2.3" << none;
            // The sign need not match the number's form: a comma after a point can only be the
            // decimal sign here, so only the German form reads it, as 1234.56.
            row("us sign, german number") << "$1.234,56" << units(12345600);
            row("german sign, us number") << "1,234.56 \u20ac" << units(12345600);
            row("a cent beyond the largest") << "$1,000,000,000.00" << none;
            // The rows from here to a billion below zero check the limit from both sides, plain,
            // negative, with cents and in either desk's money form.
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
            // Two separators of different kinds settle which one groups: 1,234,567.5 and
            // 1.234.567,5 both read as 1234567.5.
            row("us grouping") << "1,234,567.5" << units(12345675000);
            row("german grouping") << "1.234.567,5" << units(12345675000);
            // Read by two forms as two amounts: none on any desk.
            row("1.500: 1.5 or 1500") << "1.500" << none;
            row("1,500: 1500 or 1.5") << "1,500" << none;
            row("1.234: 1.234 or 1234") << "1.234" << none;
            row("1,234: 1234 or 1.234") << "1,234" << none;
            // Other desks' money text as farms there hold it; what two desks
            // would read as two amounts, or no desk writes, is none.
            row("french, narrow and no-break blanks") << "123\u202f456,78\u00a0\u20ac" << units(1234567800);
            row("french, thin blank") << "1\u2009234,50 \u20ac" << units(12345000);
            row("swiss, typographic apostrophe") << "123\u2019456.78 CHF" << units(1234567800);
            row("swiss, keyboard apostrophe") << "1'200.00 CHF" << units(12000000);
            row("swiss, modifier apostrophe") << "1\u02bc200.00 CHF" << units(12000000);
            row("swiss, code in front") << "CHF -45.50" << units(-455000);
            row("swiss, no groups") << "45.50 CHF" << units(455000);
            row("turkish") << "\u20ba123.456,78" << units(1234567800);
            row("indian") << "\u20b91,23,456.78" << units(1234567800);
            row("indian, in parentheses") << "(\u20b912,34,567.50)" << units(-12345675000);
            // Devanagari digits in Indian groups read as 1,23,456.78, the same amount Latin digits
            // give.
            row("indian, devanagari digits") << "\u20b9\u0967,\u0968\u0969,\u096a\u096b\u096c.\u096d\u096e"
                                             << units(1234567800);
            row("brazilian") << "R$ 123.456,78" << units(1234567800);
            row("brazilian, minus after the sign") << "R$ -1.234,56" << units(-12345600);
            row("polish") << "123 456,78 z\u0142" << units(1234567800);
            row("polish, seven digits in two groups") << "1234\u00a0567,50\u00a0z\u0142" << units(12345675000);
            row("japanese") << "\uffe5123,456.78" << units(1234567800);
            row("yen sign") << "\u00a5123,456.78" << units(1234567800);
            row("british") << "\u00a3123,456.78" << units(1234567800);
            row("code before") << "EUR 1.234,56" << units(12345600);
            row("code after") << "1,234.56 USD" << units(12345600);
            row("swedish minus") << "\u22121\u00a0234,56\u00a0kr" << units(-12345600);
            // Arabic-Indic digits with Arabic group and decimal marks, wrapped in direction marks
            // and a currency abbreviation, read as -1234.50, units(-12345000).
            row("arabic digits and marks") << "\u061c-\u0661\u066c\u0662\u0663\u0664\u066b\u0665\u0660"
                                              "\u00a0\u062c.\u0645.\u200f"
                                           << units(-12345000);
            // A point with no whole digits before it still marks cents: $.50 is 0.50.
            row("a point before the cents alone") << "$.50" << units(5000);
            row("a sign ending in a point") << "B/.1,234.50" << units(12345000);
            // B/. ends in a point, so the second point is the decimal sign and .50 is 0.50.
            row("a sign ending in a point, then the cents alone") << "B/..50" << units(5000);
            // kr.50 could be the sign kr. before 50 or the sign kr before .50; two readings give
            // two amounts, so none.
            row("a sign of a point or none, then a point") << "kr.50" << none;
            row("a sign written in front") << "K2,000.00" << units(20000000);
            // A comma after a lone leading 0 cannot start a group, so it is the decimal sign and
            // 0,123 is 0.123, units(1230).
            row("a group after a leading 0 is no group") << "0,123" << units(1230);
            row("a group after leading 0s is no group") << "00.500" << units(5000);
            // A currency sign does not settle what the digits mean: $1,234 could still be 1234 or
            // 1.234.
            row("us sign, 1,234: 1234 or 1.234") << "$1,234" << none;
            row("indian sign, 1,500") << "\u20b91,500" << none;
            row("swiss code, 1.500") << "1.500 CHF" << none;
            // Indian grouping ends in a group of three, so 1,23,45.00 matches no grouping.
            row("groups of two, not indian") << "\u20b91,23,45.00" << none;
            row("groups of four") << "12,3456.00" << none;
            row("two kinds of group") << "1'234,567.00" << none;
            // The same mark cannot both group and end the whole part, so 1.234.56 is none.
            row("the decimal sign as the group too") << "1.234.56" << none;
            row("blank as the decimal sign") << "1 50" << none;
            // Two currency signs, a trailing word, a four-letter code, a minus inside parentheses,
            // two minus signs and an empty group are each refused rather than partly read.
            row("two signs") << "$1,234.56 \u20ac" << none;
            row("a word") << "1,234.56 horses" << none;
            row("four letters") << "ABCD 1,234.56" << none;
            row("minus in parentheses") << "(-$5.00)" << none;
            row("two minus signs") << "--5.00" << none;
            row("two separators") << "1,,234.00" << none;
        }
    }
    // The DeskLocale lives until the function ends, and parseStoredCurrency must give the row's
    // amount whatever that desk's own form is.
    void storedMoneyTextReadsOnEveryDesk()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, text);
        QFETCH(std::optional<Currency>, expected);
        const DeskLocale onDesk(desk);
        QCOMPARE(localeformat::parseStoredCurrency(text), expected);
    }

    // Text no desk writes is no amount on any desk, named with its record
    // as any other; what it looks like is no guess at what was meant.
    void textNoDeskWritesIsNamed_data()
    {
        QTest::addColumn<QString>("text");
        // Shorthand such as 2K, unknown codes, odd separators, doubled signs and digit runs past
        // the largest all stand for no amount on every desk.
        for (const char* text : {"2K", "1.5K", "2 K", "5 DOZ", "5 doz", "2.00 K", "ABC 5.00", "5.00 XYZ", "1_234.56",
                                 "1·234.56", "1 234 .56", "12.345.678,9.0", "1,2,3", "$$5.00", "5.00 $ $",
                                 "1234567890123456789", "₹1,23,45,67,89,01,23,45,67,890.00"}) {
            // The text doubles as the row's tag; fromUtf8 reads the middle dot and rupee sign from
            // their UTF-8 bytes.
            QTest::newRow(text) << QString::fromUtf8(text);
        }
    }
    void textNoDeskWritesIsNamed()
    {
        QFETCH(QString, text);
        for (const QLocale& desk : {DeskLocale::us(), DeskLocale::german()}) {
            const DeskLocale onDesk(desk);
            // Two checks per desk: the parser gives none, and storedmoney::read refuses the same
            // text with a message that opens with the record's name, its first letter raised to a
            // capital, and quotes the text as stored.
            QCOMPARE(localeformat::parseStoredCurrency(text), std::optional<Currency>());
            QCOMPARE(messageOfUnreadable([&] {
                         storedmoney::read(text, [] { return QStringLiteral("the value of the supply \"Hay\""); });
                     }),
                     QStringLiteral("The value of the supply \"Hay\" is stored as \"%1\", which is no amount of money.")
                         .arg(text));
        }
    }

    // What every desk Qt knows writes as currency text, as the program
    // writes it there and as Qt does, reads as the amount written on that
    // desk, on a US and on a German desk.
    void currencyTextOfEveryDeskReads()
    {
        // Amounts from zero to the largest, with no, one or two decimals and both signs, so each
        // locale's decimal, grouping and negative forms all appear.
        const QStringList amounts{"0", "0.05", "7.1", "-25", "1234.5", "123456.78", "-1234567.5", "999999999.99"};
        const QList<QLocale> writers =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        // Guards against an empty or short locale list, which would let the loops below pass
        // without checking anything.
        QVERIFY(writers.size() > 500);
        for (const QLocale& writer : writers) {
            for (const QString& amount : amounts) {
                // Each literal is valid decimal text, so the optional is dereferenced without a
                // check.
                const Currency value = *Currency::fromDecimalText(amount);
                // Qt's own text for the amount: an empty symbol makes Qt use the locale's currency
                // symbol, and 2 fixes two decimals.
                QStringList texts{writer.toCurrencyString(value.toDouble(), QString(), 2)};
                {
                    const DeskLocale onWriter(writer);
                    texts << localeformat::currencyText(value);
                }
                // Each text must read back as the same amount on the desk that wrote it and on the
                // US and German desks; the failure message names the text, writer and reader.
                for (const QLocale& reader : {writer, DeskLocale::us(), DeskLocale::german()}) {
                    const DeskLocale onReader(reader);
                    for (const QString& text : texts)
                        QVERIFY2(localeformat::parseStoredCurrency(text) == std::optional(value),
                                 qPrintable(QStringLiteral("\"%1\" written on %2, read on %3")
                                                .arg(text, writer.name(), reader.name())));
                }
            }
        }
    }

    // Typed money in the desk's own form, its groups typed with any blank
    // or apostrophe on every desk; grouping as strict as ever.
    void typedMoneyOfEachDesk_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<Currency>>("expected");
        const auto units = [](std::int64_t u) { return std::optional<Currency>(Currency::fromUnits(u)); };
        const std::optional<Currency> none;
        // Builds the desk from its locale name, such as en_US, and puts that name before the tag.
        const auto row = [](const char* desk, const char* tag) -> QTestData& {
            return QTest::addRow("%s: %s", desk, tag) << QLocale(QString::fromLatin1(desk));
        };
        row("en_US", "groups") << "$1,234.56" << units(12345600);
        row("en_US", "a blank for a group") << "1 234.56" << units(12345600);
        // An apostrophe may group on a US desk, but groups of two are not US grouping, so none.
        row("en_US", "an apostrophe for a group, groups of two") << "12'34.56" << none;
        row("en_US", "groups of two") << "12,34.00" << none;
        row("de_DE", "groups") << "1.234,56 \u20ac" << units(12345600);
        row("de_DE", "a blank for a group") << "1 234,56" << units(12345600);
        // Two kinds of group mark in one number are refused.
        row("de_DE", "a blank and a point for groups") << "1 234.567,00" << none;
        row("fr_FR", "plain blank") << "1 234,56" << units(12345600);
        row("fr_FR", "narrow no-break blank") << "1\u202f234,56" << units(12345600);
        row("fr_FR", "no-break blank") << "1\u00a0234,56" << units(12345600);
        row("fr_FR", "thin blank, with the sign") << "-1\u2009234,56 \u20ac" << units(-12345600);
        row("fr_FR", "two groups") << "1 234 567,5" << units(12345675000);
        row("fr_FR", "group of two") << "12 34,56" << none;
        row("fr_FR", "group of four") << "1 2345,00" << none;
        // A group cannot follow a lone 0, so typed 0 125 is none.
        row("fr_FR", "a group after 0") << "0 125" << none;
        // A French desk groups with blanks, so a point before three digits followed by a decimal
        // comma reads as no amount.
        row("fr_FR", "a point for a group") << "1.234,56" << none;
        row("fr_FR", "an apostrophe for a group") << "1'234,56" << units(12345600);
        row("de_CH", "keyboard apostrophe") << "1'234.50" << units(12345000);
        row("de_CH", "typographic apostrophe") << "1\u2019234.50" << units(12345000);
        row("de_CH", "modifier apostrophe, code after") << "1\u02bc234.50 CHF" << units(12345000);
        row("de_CH", "group of two") << "12'34.50" << none;
        row("de_CH", "a blank for a group") << "1 234.50" << units(12345000);
        row("fr_CH", "francs, apostrophes and a point") << "Fr. 1'234.50" << units(12345000);
        row("tr_TR", "sign before") << "\u20ba1.234,56" << units(12345600);
        row("tr_TR", "us form") << "1,234.56" << none;
        row("en_IN", "indian groups") << "\u20b91,23,456.78" << units(1234567800);
        row("en_IN", "groups of three") << "123,456.78" << units(1234567800);
        // An Indian desk also takes plain groups of three, but 1,23,456,789.00 mixes both
        // groupings and is refused.
        row("en_IN", "indian groups, a group of three too many") << "1,23,456,789.00" << none;
        row("en_IN", "groups of two at the end") << "1,23,45.00" << none;
        row("ja_JP", "yen sign") << "\uffe51,234.56" << units(12345600);
        row("ja_JP", "a blank for a group") << "1 234.56" << units(12345600);
        // Polish writes seven digits with the first four ungrouped; three groups of three read
        // too.
        row("pl_PL", "seven digits as the desk writes them") << "1234 567,50" << units(12345675000);
        row("pl_PL", "seven digits in three groups") << "1 234 567,50" << units(12345675000);
        // As each desk's keyboard types money.
        row("ar_EG", "latin digits, a point") << "1234.56" << units(12345600);
        row("ar_EG", "arabic digits, a point") << "\u0661\u0662\u0663\u0664.\u0665\u0666" << units(12345600);
        row("ar_EG", "as the desk writes it") << "\u0661\u066c\u0662\u0663\u0664\u066b\u0665\u0666"
                                              << units(12345600);
        // A comma is not the Egyptian desk's group mark, so 1,234.56 is none though 1234.56 with
        // the point alone reads.
        row("ar_EG", "a comma for a group") << "1,234.56" << none;
        row("ar_EG", "two points") << "1.234.56" << none;
        row("fa_IR", "latin digits, a point") << "1234.56" << units(12345600);
        row("fa_IR", "persian digits, a point") << "\u06f1\u06f2\u06f3\u06f4.\u06f5\u06f6" << units(12345600);
        row("fa_IR", "the desk's sign and minus") << "\u2212\u0631\u06cc\u0627\u0644 \u06f1\u066c\u06f2\u06f3\u06f4"
                                                  << units(-12340000);
        row("ja_JP", "yen key") << "\u00a51,234.56" << units(12345600);
        row("ja_JP", "full-width digits") << "\uff11\uff0c\uff12\uff13\uff14\uff0e\uff15\uff16" << units(12345600);
        // Full-width minus, yen sign and digits read as their plain forms, giving -1234.
        row("ja_JP", "full-width digits, sign and minus") << "\uff0d\uffe5\uff11\uff12\uff13\uff14" << units(-12340000);
        row("ja_JP", "yen after") << "1234\u5186" << units(12340000);
        row("ja_JP", "yen after, groups") << "1,234\u5186" << units(12340000);
        // A yen sign before and the yen character after count as two signs.
        row("ja_JP", "two signs") << "\u00a51,234\u5186" << none;
        row("zh_CN", "yuan as the full-width sign") << "\uffe51,234.56" << units(12345600);
        row("ja_JP", "full-width groups of two") << "\uff11\uff12\uff0c\uff13\uff14" << none;
        row("en_IN", "rupees as Rs.") << "Rs. 1,234.56" << units(12345600);
        row("en_IN", "rupees as Rs, indian groups") << "Rs1,23,456.78" << units(1234567800);
        row("en_IN", "rupees after") << "1,234.56 Rs." << units(12345600);
        row("en_IN", "minus before Rs.") << "-Rs. 25.00" << units(-250000);
        row("de_CH", "francs as Fr.") << "Fr. 1'234.50" << units(12345000);
        row("de_CH", "francs as Fr. after") << "1\u2019234.50 Fr." << units(12345000);
        row("de_CH", "code before") << "CHF 1'234.50" << units(12345000);
        // On a German desk a point groups, so 1234.56 with two digits after the point is no
        // amount.
        row("de_DE", "a point where it groups") << "1234.56" << none;
        // A French desk never groups with a point, so here the point can only be decimal.
        row("fr_FR", "a point where nothing groups with it") << "1 234.56" << units(12345600);
        row("fr_FR", "a point and a comma") << "1.234,56" << none;
        // 1.500 stays none on a French desk because other desks group with a point; 0.125 reads
        // since a group cannot follow a lone 0, and 1.2345 since no desk groups four digits.
        row("fr_FR", "a point that groups elsewhere") << "1.500" << none;
        row("fr_FR", "a point before three decimals of nothing whole") << "0.125" << units(1250);
        row("fr_FR", "a point before four decimals, which no desk groups") << "1.2345" << units(12345);
        row("ar_EG", "a point that groups elsewhere") << "\u0661\u0662.\u0665\u0660\u0660" << none;
        // Five whole digits before the point cannot form a group of three, so the point is decimal
        // and 12345.678 reads.
        row("ar_EG", "a point before three decimals of five whole digits") << "12345.678" << units(123456780);
        row("en_US", "another desk's sign") << "\u20ac1,234.56" << none;
        row("en_US", "rupees on a us desk") << "Rs. 1,234.56" << none;
        // The desk's own grouping is known for the amounts it writes, to
        // eighteen digits: beyond them a grouping is no amount.
        row("en_IN", "nineteen digits in indian groups") << "12,34,56,78,90,12,34,56,789" << none;
    }
    void typedMoneyOfEachDesk()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, typed);
        QFETCH(std::optional<Currency>, expected);
        const DeskLocale onDesk(desk);
        // Checks the typed text as money on its desk first.
        QCOMPARE(localeformat::parseCurrency(typed), expected);
        // A number typed the same way (a percent, a quantity) groups alike.
        const QString number = QString(typed).remove(desk.currencySymbol());
        // Static so the pattern is built once; it matches letters, currency signs and the
        // full-width yen sign left after stripping the desk's own symbol, such as a code, Rs. or
        // another desk's sign.
        static const QRegularExpression sign(QStringLiteral("[\\p{L}\\p{Sc}\\x{ffe5}]"));
        // Text that still holds such a sign has no plain-number reading to compare, so the row
        // ends after the money check.
        if (number.contains(sign))
            return;
        const std::optional<QString> plain = localeformat::plainNumber(number);
        // plainNumber yields plain decimal text or nothing; nothing must match a row that expects
        // no amount.
        QCOMPARE(plain ? Currency::fromDecimalText(*plain) : std::nullopt, expected);
    }

    // What a box shows on each desk reads back as typed there.
    void shownMoneyReadsBackAsTyped_data()
    {
        QTest::addColumn<QLocale>("desk");
        // Nine desks that differ in decimal sign, grouping, digits and sign position.
        for (const char* desk : {"en_US", "de_DE", "fr_FR", "de_CH", "tr_TR", "en_IN", "ja_JP", "pl_PL", "ar_EG"})
            QTest::newRow(desk) << QLocale(QString::fromLatin1(desk));
    }
    void shownMoneyReadsBackAsTyped()
    {
        QFETCH(QLocale, desk);
        const DeskLocale onDesk(desk);
        // Amounts of different sizes and signs, up to the largest.
        for (const char* amount : {"0.05", "-25", "1234.5", "123456.78", "-1234567.5", "999999999.99"}) {
            const Currency value = *Currency::fromDecimalText(QString::fromLatin1(amount));
            // currencyText writes the amount as a box shows it on this desk, and parseCurrency
            // must read that text back to the same amount.
            QCOMPARE(localeformat::parseCurrency(localeformat::currencyText(value)), std::optional(value));
        }
    }

    // A refused amount is told the desk's form by example.
    void theHintShowsTheDesksForm_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("hint");
        // Each desk's hint gives 1234.56 in that desk's own separators.
        const auto row = [](const char* desk, const char* example) {
            QTest::newRow(desk) << QLocale(QString::fromLatin1(desk))
                                << QStringLiteral("Enter an amount such as %1.").arg(QString::fromUtf8(example));
        };
        row("en_US", "1,234.56");
        row("de_DE", "1.234,56");
        // French groups with a narrow no-break space and Swiss German with a typographic
        // apostrophe, as these hints show.
        row("fr_FR", "1\u202f234,56");
        row("de_CH", "1\u2019234.56");
    }
    void theHintShowsTheDesksForm()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, hint);
        const DeskLocale onDesk(desk);
        QCOMPARE(localeformat::expectedAmountHint(), hint);
    }

    // Typed money stays the desk's own: another desk's form is a slip.
    void typedMoneyReadsInTheDesksFormAlone_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("text");
        QTest::newRow("german money on a us desk") << DeskLocale::us() << "1.234,56 \u20ac";
        QTest::newRow("us money on a german desk") << DeskLocale::german() << "$1,234.56";
        // 12.5 is refused as typed on a German desk, where a point groups, yet reads as 12.5 when
        // stored, because only the point-decimal form reads it.
        QTest::newRow("plain decimals on a german desk") << DeskLocale::german() << "12.5";
    }
    void typedMoneyReadsInTheDesksFormAlone()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, text);
        const DeskLocale onDesk(desk);
        // The same text must fail as typed yet read as stored, on the same desk.
        QVERIFY(!localeformat::parseCurrency(text).has_value());
        QVERIFY(localeformat::parseStoredCurrency(text).has_value());
    }

    void storedValuesReadAsAmounts_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<std::optional<Currency>>("expected");
        // Null and blank text read as no amount without a refusal, while numbers and either desk's
        // money text read as amounts.
        QTest::newRow("null") << QVariant() << std::optional<Currency>();
        QTest::newRow("blank text") << QVariant(QStringLiteral("  ")) << std::optional<Currency>();
        QTest::newRow("whole number") << QVariant(qlonglong(350)) << std::optional(Currency::fromWhole(350));
        // A real number is taken at its value: 12.5 is units(125000).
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
            // The lambda only builds the record's name for a refusal message; it must never be
            // called when a value reads or when it is null or blank.
            const std::optional<Currency> read = storedmoney::read(stored, [&asked] {
                asked = true;
                return QString();
            });
            QCOMPARE(read, expected);
            QVERIFY(!asked);
        }
    }

    // A box shows a stored amount in the desk's form, and text that holds
    // no amount as it is stored, so that showing it changes nothing.
    void storedValuesShowInTheDesksForm_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("onUsDesk");
        QTest::addColumn<QString>("onGermanDesk");
        // Null and blank text show as empty in a box.
        QTest::newRow("null") << QVariant() << "" << "";
        QTest::newRow("blank text") << QVariant(QStringLiteral(" ")) << "" << "";
        // A stored number shows in the desk's currency form, which differs between the two desks.
        QTest::newRow("a number") << QVariant(1234.5) << "$1,234.50" << "1.234,50\u00a0\u20ac";
        QTest::newRow("us money text") << QVariant(QStringLiteral("$1,234.00")) << "$1,234.00"
                                       << "1.234,00\u00a0\u20ac";
        QTest::newRow("german money text") << QVariant(QStringLiteral("-1.234,00 \u20ac")) << "-$1,234.00"
                                           << "-1.234,00\u00a0\u20ac";
        // Text that reads as no amount shows exactly as stored, on both desks.
        QTest::newRow("1,234: no amount") << QVariant(QStringLiteral("1,234")) << "1,234" << "1,234";
        QTest::newRow("1.234: no amount") << QVariant(QStringLiteral("1.234")) << "1.234" << "1.234";
        QTest::newRow("$1,234: no amount") << QVariant(QStringLiteral("$1,234")) << "$1,234" << "$1,234";
        // A number past the largest shows as its general number text, the same on both desks.
        QTest::newRow("a number beyond the largest") << QVariant(1e12) << "1e+12" << "1e+12";
    }
    void storedValuesShowInTheDesksForm()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, onUsDesk);
        QFETCH(QString, onGermanDesk);
        {
            // The braces end the US desk before the German one is set.
            const DeskLocale onDesk(DeskLocale::us());
            QCOMPARE(storedmoney::shownText(stored), onUsDesk);
        }
        const DeskLocale onDesk(DeskLocale::german());
        QCOMPARE(storedmoney::shownText(stored), onGermanDesk);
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
        // The same out-of-range amounts are refused whether they are stored as text or as whole
        // numbers.
        QTest::newRow("a billion below zero as text") << QVariant(QStringLiteral("-1000000000")) << "-1000000000";
        QTest::newRow("fourteen nines as text") << QVariant(QStringLiteral("99999999999999")) << "99999999999999";
        QTest::newRow("a billion below zero") << QVariant(qlonglong(-1000000000)) << "-1000000000";
        QTest::newRow("fourteen nines") << QVariant(qlonglong(99999999999999)) << "99999999999999";
        // Real numbers are held to the same limit: 1e9 is past 999,999,999.99 and 1e300 past any
        // 64-bit count; the message quotes each in its exponent form.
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
            // messageOfUnreadable returns the message storedmoney::read refuses with, which must
            // match on both desks.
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
        // A whole number is taken as whole currency: 999999999 is 9999999990000 units.
        QTest::newRow("the largest whole number") << QVariant(qlonglong(999999999)) << qint64(9999999990000);
        QTest::newRow("the largest below zero") << QVariant(qlonglong(-999999999)) << qint64(-9999999990000);
        // 999999999.99 stored as a double still reads to exactly 9999999999900 units.
        QTest::newRow("the largest amount") << QVariant(999999999.99) << qint64(9999999999900);
        QTest::newRow("the largest as text") << QVariant(QStringLiteral("-999999999.99")) << qint64(-9999999999900);
    }
    void theLargestAmountsRead()
    {
        QFETCH(QVariant, stored);
        QFETCH(qint64, units);
        // No desk is set and the lambda gives an empty name; each of these rows must read, not be
        // refused.
        QCOMPARE(storedmoney::read(stored, [] { return QString(); }), std::optional(Currency::fromUnits(units)));
    }

    void percentsAreNumbers_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("message");   // empty: read as 33.333
        // Percents are kept in the same ten-thousandths as money, so 33.333 is units(333330).
        QTest::newRow("a real number") << QVariant(33.333) << "";
        QTest::newRow("plain decimals") << QVariant(QStringLiteral("33.333")) << "";
        QTest::newRow("a word") << QVariant(QStringLiteral("abc"))
                                << "The percent of Ann's share is stored as \"abc\", which is no percent.";
        // Unlike a money value, a null percent is refused, quoted as empty.
        QTest::newRow("nothing") << QVariant() << "The percent of Ann's share is stored as \"\", which is no percent.";
        // Money text is not a percent, even though its digits alone would read.
        QTest::newRow("money text") << QVariant(QStringLiteral("$33.33"))
                                    << "The percent of Ann's share is stored as \"$33.33\", which is no percent.";
    }
    void percentsAreNumbers()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, message);
        const auto record = [] { return QStringLiteral("the percent of Ann's share"); };
        // The inner QCOMPARE runs only when readPercent returns; when it refuses, the outer
        // comparison checks the message instead, and the rows that read expect an empty message.
        QCOMPARE(messageOfUnreadable([&] {
                     QCOMPARE(storedmoney::readPercent(stored, record), Currency::fromUnits(333330));
                 }),
                 message);
    }
};

BRINDLEWICK_TEST_CLASS(StoredMoneyTest)
#include "tst_stored_money.moc"
