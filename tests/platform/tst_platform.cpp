/*
 * Tests the platform layer the program rests on. It covers Currency, which keeps money in whole
 * ten-thousandths, and the desk locale's reading and writing of money, numbers and dates. It also
 * covers the db helpers, the opening of files and of the data base on Linux, the autostart entry
 * and dialog titles. The locale tests make a DeskLocale for the row's locale and call localeformat
 * under it, while the member usDesk_ keeps the US form for the other tests. The file tests build
 * pipes, links, hard links and unreadable files in a QTemporaryDir and check what filekind or db
 * says and does. Around each open they arm alarm, so an open that blocks ends the process instead
 * of hanging.
 */
#include "AsAnotherUser.h"
#include "DeskLocale.h"
#include "FarmFixture.h"
#include "LeaseHolder.h"
#include "ScopedEnvironment.h"
#include "TestMain.h"

#include "common/StartUp.h"
#include "platform/AppFolder.h"
#include "platform/Autostart.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/FileKind.h"
#include "platform/LocaleFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// QTest::addColumn and QFETCH carry values in QVariant, which needs these types declared as
// metatypes.
Q_DECLARE_METATYPE(std::optional<Currency>)
Q_DECLARE_METATYPE(filekind::Found)
Q_DECLARE_METATYPE(filekind::Holds)

namespace {

// Longer than any look at a file takes: a look that waits ends the test.
constexpr unsigned PatienceS = 120;

// The modes (open(2)'s flags) of this process's open descriptors on the
// file at `path`, as the system lists them.
QList<int> openModesOf(const QString& path)
{
    // The canonical path has links and . or .. resolved, so it can be compared with the targets
    // /proc shows for each descriptor.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    QList<int> modes;
    // QDir::System is needed because descriptors on pipes point at targets that are not files,
    // which QDir would otherwise filter out.
    for (const QString& descriptor : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFileInfo(descriptors.filePath(descriptor)).symLinkTarget() != file)
            continue;
        QFile info(QStringLiteral("/proc/self/fdinfo/") + descriptor);
        if (!info.open(QIODevice::ReadOnly))
            continue;
        // fdinfo has a line "flags:" followed by the open flags in octal, hence base 8. mid(6)
        // skips the six characters of "flags:".
        for (const QByteArray& line : info.readAll().split('\n'))
            if (line.startsWith("flags:"))
                modes << line.mid(6).trimmed().toInt(nullptr, 8);
    }
    return modes;
}

} // namespace

// Each slot is a test, and a slot ending in _data supplies the rows its namesake fetches.
class PlatformTest : public QObject {
    Q_OBJECT

    // The forms these tests expect are a US desk's, whatever desk runs them.
    const DeskLocale usDesk_{DeskLocale::us()};

private slots:

    void currencyKeepsCentsExact()
    {
        // Each 0.1 is 1000 units, so ten make 10000 units, exactly 1. Ten binary doubles of 0.1
        // would sum to just under 1.
        Currency sum;
        for (int i = 0; i < 10; ++i)
            sum += *Currency::fromDecimalText(QStringLiteral("0.1"));
        QCOMPARE(sum, Currency::fromWhole(1));
        // 125000 units is 12.5000. Negating it and writing it as decimal text gives -12.5, without
        // trailing zeros.
        QCOMPARE((-Currency::fromUnits(125000)).toDecimalText(), QStringLiteral("-12.5"));
    }

    // Exact to the ten-thousandth, halves to even, whatever the sign: a
    // month's fee for so many days of thirty goes through no binary fraction.
    void currencyTimesARatio_data()
    {
        // units are ten-thousandths. Each row multiplies by numerator, divides by denominator and
        // expects the result rounded to a whole unit.
        QTest::addColumn<qint64>("units");
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<qint64>("expected");
        // 2500000 × 7 / 30 = 583333.33…, which rounds to 583333.
        QTest::newRow("250 for 7 days") << qint64(2500000) << qint64(7) << qint64(30) << qint64(583333);
        // 583300 × 30 / 7 = 2499857.14…, which rounds to 2499857: rounding the first way loses a
        // little of the month.
        QTest::newRow("back to the month") << qint64(583300) << qint64(30) << qint64(7) << qint64(2499857);
        // 5 / 2 = 2.5 and, in the next row, 3 / 2 = 1.5 both go to the even 2.
        QTest::newRow("half down to even") << qint64(5) << qint64(1) << qint64(2) << qint64(2);
        QTest::newRow("half up to even") << qint64(3) << qint64(1) << qint64(2) << qint64(2);
        // -5 / 2 = -2.5 goes to the even -2, so the rule is the same on either side of zero.
        QTest::newRow("negative half") << qint64(-5) << qint64(1) << qint64(2) << qint64(-2);
        // A negative numerator with an exact quotient: 300000 × -3 / 30 = -30000.
        QTest::newRow("negative ratio") << qint64(300000) << qint64(-3) << qint64(30) << qint64(-30000);
        // The largest amount is the 9999999999900 units that $999,999,999.99 parses to.
        // 9999999999900 × 29 = 289999999997100, and divided by 30 that is exactly 9666666666570.
        QTest::newRow("largest amount") << qint64(localeformat::LargestAmount.units()) << qint64(29) << qint64(30)
                                        << qint64(9666666666570);
    }
    void currencyTimesARatio()
    {
        QFETCH(qint64, units);
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(qint64, expected);
        QCOMPARE(Currency::fromUnits(units).timesRatio(numerator, denominator).units(), expected);
    }

    void currencyRoundsHalfToEven_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("cents");
        // Cents are the second decimal. 2.345 sits halfway, so it goes to the even 4; 2.355 goes
        // to the even 6.
        QTest::newRow("half down to even") << "2.345" << "2.34";
        QTest::newRow("half up to even") << "2.355" << "2.36";
        // 2.3451 is past the half and rounds up to 2.35; -2.355 mirrors 2.355.
        QTest::newRow("above half") << "2.3451" << "2.35";
        QTest::newRow("negative") << "-2.355" << "-2.36";
    }
    void currencyRoundsHalfToEven()
    {
        QFETCH(QString, amount);
        QFETCH(QString, cents);
        // fromDecimalText is dereferenced, so each row's amount must parse.
        QCOMPARE(Currency::fromDecimalText(amount)->roundedToCents().toDecimalText(), cents);
    }

    // Typed money is read strictly: a slip of the finger is refused, never
    // turned into another amount.
    void currencyTextParses_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Currency>>("expected");
        // units makes the expected optional from ten-thousandths. refused is the empty optional
        // for text that must not parse.
        const auto units = [](std::int64_t u) { return std::optional<Currency>(Currency::fromUnits(u)); };
        const std::optional<Currency> refused;
        // us starts a row tagged as given, with en_US as its locale. The text and the expected
        // value are streamed after it.
        const auto us = [](const char* tag) -> QTestData& { return QTest::newRow(tag) << QStringLiteral("en_US"); };
        // 350 is 3500000 units, ten thousand to each whole unit.
        us("whole") << "350" << units(3500000);
        us("money text") << "$350.00" << units(3500000);
        us("one decimal") << "350.5" << units(3505000);
        us("grouped") << "$1,234.50" << units(12345000);
        us("grouped millions") << "1,234,567.5" << units(12345675000);
        us("minus sign") << "-$25.00" << units(-250000);
        us("minus after the sign") << "$-25.00" << units(-250000);
        // Parentheses mean a negative amount. A minus inside them as well is refused below.
        us("parentheses") << "($25.00)" << units(-250000);
        us("blanks around") << "  $12  " << units(120000);
        us("sign after") << "12 $" << units(120000);
        us("cents only") << ".75" << units(7500);
        us("point last") << "12." << units(120000);
        us("empty") << "" << refused;
        us("word") << "abc" << refused;
        us("symbol only") << "$" << refused;
        us("two points") << "1.2.3" << refused;
        us("double minus") << "--5" << refused;
        us("plus") << "+5" << refused;
        us("minus in parentheses") << "(-5)" << refused;
        us("trailing word") << "12 dollars" << refused;
        us("sign in the middle") << "1$2" << refused;
        us("sign twice") << "$12$" << refused;
        // On a US desk the comma only groups thousands. 12,34 has two digits after it, which is no
        // group of three, so it is refused and not read as 12.34.
        us("comma as a point") << "12,34" << refused;
        us("a comma in every gap") << "1,2,3" << refused;
        // Only groups of three are taken on this desk, so the lakh form 1,23,456 is refused.
        us("lakh grouping") << "1,23,456" << refused;
        us("four before a comma") << "1234,567" << refused;
        us("comma first") << ",500" << refused;
        us("comma last") << "500," << refused;
        us("comma in the decimals") << "1.234,5" << refused;
        // Digits beyond the fourth decimal round half to even, on all of them.
        us("fifth decimal half, even stays") << "2.34505" << units(23450);
        us("fifth decimal half, odd goes up") << "0.00015" << units(2);
        us("fifth decimal half of nothing") << "0.00005" << units(0);
        // 2.345051 is 23450.51 units, past the half, so 23451. -2.34515 is -23451.5, whose even
        // neighbour is -23452. 2.3450499 is below the half and stays 23450.
        us("a digit beyond the half") << "2.345051" << units(23451);
        us("negative half goes to even") << "-2.34515" << units(-23452);
        us("just below half") << "2.3450499" << units(23450);
        // $999,999,999.99 is the largest amount taken. A cent more, or a thousandth more, is
        // refused.
        us("largest amount") << "$999,999,999.99" << units(9999999999900);
        us("largest negative") << "-999999999.99" << units(-9999999999900);
        us("a cent more") << "1,000,000,000.00" << refused;
        us("a fraction of a cent more") << "999999999.991" << refused;
        us("fourteen digits") << "12345678901234" << refused;
        // Fifteen digits no longer fit the units: refused, never wrapped
        // round to some other amount.
        us("fourteen nines") << "99999999999999" << refused;
        // Fifteen nines make about 9.99e18 units at ten thousand to the whole, past the roughly
        // 9.22e18 a signed 64-bit integer holds.
        us("fifteen nines") << "999999999999999" << refused;
        us("fifteen nines with cents") << "999999999999999.99" << refused;
        us("fifteen nines grouped") << "$999,999,999,999,999.00" << refused;
        us("fifteen nines negative") << "-999999999999999" << refused;
        // Leading zeros are accepted: 007.50 is 7.5, which is 75000 units.
        us("leading zeros") << "007.50" << units(75000);
        // A group after a leading 0 is a slip for a decimal point, never
        // a thousand times the amount.
        us("a comma after a lone 0") << "0,004" << refused;
        us("a comma after 0, as money") << "$0,125.00" << refused;
        us("a comma after a leading 0") << "012,345" << refused;
        us("a comma after 0, negative") << "-0,125" << refused;
        // On a German desk the point groups thousands and the comma is the decimal point. A
        // trailing euro sign is accepted.
        QTest::newRow("de: grouped") << "de_DE" << "1.234,50 \u20ac" << units(12345000);
        QTest::newRow("de: comma is the point") << "de_DE" << "12,34" << units(123400);
        QTest::newRow("de: point as a comma") << "de_DE" << "12.34" << refused;
        // 1.5 is a point followed by a single digit, which is no group of three, so it is refused.
        QTest::newRow("de: one decimal with a point") << "de_DE" << "1.5" << refused;
        QTest::newRow("de: negative") << "de_DE" << "-25,00 \u20ac" << units(-250000);
        QTest::newRow("de: a point after a lone 0") << "de_DE" << "0.125" << refused;
        QTest::newRow("de: a point after 0, with decimals") << "de_DE" << "0.125,00 \u20ac" << refused;
        // 1.000 is a full group of three, so it reads as a thousand: 10000000 units.
        QTest::newRow("de: a thousand") << "de_DE" << "1.000" << units(10000000);
        QTest::newRow("de: a point after a leading 0") << "de_DE" << "01.000" << refused;
        // Here the comma after 0 is the decimal point, so 0,125 is 1250 units.
        QTest::newRow("de: a comma after 0") << "de_DE" << "0,125" << units(1250);
    }
    void currencyTextParses()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(std::optional<Currency>, expected);
        // The row's locale is made the desk's before parsing, the way usDesk_ makes it the US one
        // for the class.
        const DeskLocale desk{QLocale(locale)};
        QCOMPARE(localeformat::parseCurrency(text), expected);
    }

    // Every amount typed money may hold comes back from its column to the
    // unit: the largest, and one with all four decimals.
    void typedAmountsSurviveTheDataBase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("largest") << "999,999,999.99";
        QTest::newRow("largest negative") << "-999,999,999.99";
        // 123,456,789.1234 is 1234567891234 units and uses all four decimals.
        QTest::newRow("four decimals") << "123,456,789.1234";
    }
    void typedAmountsSurviveTheDataBase()
    {
        QFETCH(QString, typed);
        FarmFixture farm;
        const Currency amount = *localeformat::parseCurrency(typed);
        // toDbValue is what the program binds into the column.
        db::run(QStringLiteral("INSERT INTO tblExpenseMisc (Expense) VALUES (?)"), {amount.toDbValue()});
        // Compared by units, so the round trip through the column must lose nothing down to the
        // fourth decimal.
        QCOMPARE(Currency::fromDbValue(db::scalar(QStringLiteral("SELECT Expense FROM tblExpenseMisc"))), amount);
    }

    // Numbers are typed in the desk's form, grouped as strictly as money;
    // the desk's form is what they are shown in.
    void numbersAreTypedInTheDesksForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");   // empty: no number
        QTest::addColumn<QString>("shown");   // how the desk shows the number back
        const auto row = [](const char* locale, const char* tag) -> QTestData& {
            return QTest::addRow("%s: %s", locale, tag) << QString::fromLatin1(locale);
        };
        // 33,333 has a decimal comma and reads as 33.333. In the next row, 33.333 is one full
        // group and reads as 33333.
        row("de_DE", "a third in percent") << "33,333" << "33.333" << "33,333";
        row("de_DE", "grouped") << "33.333" << "33333" << "33333";
        row("de_DE", "grouped with decimals") << "1.234,5" << "1234.5" << "1234,5";
        row("de_DE", "negative") << "-0,5" << "-0.5" << "-0,5";
        row("de_DE", "a point after a lone 0") << "0.125" << "" << "";
        row("de_DE", "a point as the decimal point") << "1.5" << "" << "";
        row("de_DE", "two commas") << "1,2,3" << "" << "";
        row("en_US", "a third in percent") << "33.333" << "33.333" << "33.333";
        // Blanks around the text are dropped. The plain form uses a point and no grouping.
        row("en_US", "grouped with decimals") << " 1,234.5 " << "1234.5" << "1234.5";
        // The plain form keeps .5 as typed, but the desk shows the number with a leading zero.
        row("en_US", "decimals only") << ".5" << ".5" << "0.5";
        row("en_US", "a comma after a lone 0") << "0,125" << "" << "";
        row("en_US", "a comma as the decimal point") << "33,33" << "" << "";
        row("en_US", "a percent sign") << "50%" << "" << "";
        row("en_US", "an exponent") << "1e3" << "" << "";
        row("en_US", "a plus") << "+5" << "" << "";
        row("en_US", "a minus alone") << "-" << "" << "";
        row("en_US", "a point alone") << "." << "" << "";
        row("en_US", "empty") << "" << "" << "";
        row("en_US", "money") << "$5" << "" << "";
    }
    void numbersAreTypedInTheDesksForm()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QFETCH(QString, shown);
        const DeskLocale onDesk{QLocale(locale)};
        // plainNumber gives the number in a locale-free form with a point. The other readers must
        // agree with it.
        const std::optional<QString> read = localeformat::plainNumber(text);
        QCOMPARE(read.value_or(QString()), plain);
        // parseNumber has a value exactly when the row expects a plain form.
        QCOMPARE(localeformat::parseNumber(text).has_value(), !plain.isEmpty());
        // parseDecimal must give what fromDecimalText makes of the plain form, so the two readers
        // cannot disagree on any row.
        QCOMPARE(localeformat::parseDecimal(text), Currency::fromDecimalText(plain));
        // shown is checked only for text that is a number.
        if (!plain.isEmpty())
            QCOMPARE(localeformat::numberText(*localeformat::parseNumber(text)), shown);
    }

    // Money that is an amount but too large to keep is told apart from text
    // that is no amount, whatever its size.
    void amountsBeyondTheLargestAreToldApart_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("beyond");
        QTest::newRow("a cent more") << "en_US" << "1000000000" << true;
        QTest::newRow("grouped money") << "en_US" << "$1,000,000,000.00" << true;
        QTest::newRow("negative") << "en_US" << "-1000000000" << true;
        QTest::newRow("in brackets") << "en_US" << "($1,000,000,000.00)" << true;
        QTest::newRow("fifteen digits") << "en_US" << "999999999999999" << true;
        QTest::newRow("sixteen digits") << "en_US" << "9999999999999999" << true;
        QTest::newRow("a fraction of a cent more") << "en_US" << "999999999.991" << true;
        QTest::newRow("the largest") << "en_US" << "999999999.99" << false;
        // Leading zeros do not count towards the size: this is 1, not a sixteen-digit amount.
        QTest::newRow("leading zeros count for nothing") << "en_US" << "0000000000000001" << false;
        QTest::newRow("no amount") << "en_US" << "abc" << false;
        // Misgrouped text is no amount at all, so it is not called beyond the largest either.
        QTest::newRow("misgrouped") << "en_US" << "1,0000,000,000" << false;
        QTest::newRow("empty") << "en_US" << "" << false;
        QTest::newRow("de: grouped") << "de_DE" << "1.000.000.000,00 \u20ac" << true;
        // A US form is no amount on a German desk, so it is not beyond the largest.
        QTest::newRow("de: another desk's form") << "de_DE" << "$1,000,000,000.00" << false;
        // en_IN groups the last three digits and then every two.
        QTest::newRow("in: indian groups") << "en_IN" << "\u20b999,99,99,99,99,999" << true;
        QTest::newRow("in: eighteen digits in indian groups") << "en_IN" << "1,23,45,67,89,01,23,45,678" << true;
        // The desk's own grouping is known to eighteen digits: beyond them
        // only groups of three tell an amount.
        QTest::newRow("in: nineteen digits in indian groups") << "en_IN" << "12,34,56,78,90,12,34,56,789" << false;
        // Nineteen digits grouped in threes are still known as an amount too large to keep.
        QTest::newRow("in: nineteen digits in thousands") << "en_IN" << "1,234,567,890,123,456,789" << true;
    }
    void amountsBeyondTheLargestAreToldApart()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, beyond);
        const DeskLocale onDesk{QLocale(locale)};
        // Whenever text is beyond the largest, parseCurrency must refuse it as well.
        QCOMPARE(localeformat::beyondLargest(text), beyond);
        if (beyond)
            QVERIFY(!localeformat::parseCurrency(text));
    }

    void currencyTextFormats_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("grouping") << "1234.5" << "$1,234.50";
        QTest::newRow("negative") << "-25" << "-$25.00";
        QTest::newRow("zero") << "0" << "$0.00";
        // 19.999 is shown as $20.00 after rounding to cents.
        QTest::newRow("rounded") << "19.999" << "$20.00";
    }
    void currencyTextFormats()
    {
        QFETCH(QString, amount);
        QFETCH(QString, text);
        const Currency value = *Currency::fromDecimalText(amount);
        QCOMPARE(localeformat::currencyText(value), text);
        // currencyText shows two decimals only, so parsing its text gives back the rounded amount,
        // not the original.
        QCOMPARE(localeformat::parseCurrency(text), value.roundedToCents());
    }

    void shortDateHasFourDigitYear()
    {
        // Under the US desk the short form is month/day/year, with a four-digit year and no
        // leading zeros.
        QCOMPARE(localeformat::shortDate(QDate(2004, 3, 9)), QStringLiteral("3/9/2004"));
        // parseShortDate is given FarmFixture::today() as its reference day.
        QCOMPARE(localeformat::parseShortDate(QStringLiteral("3/9/2004"), FarmFixture::today()), QDate(2004, 3, 9));
        QCOMPARE(localeformat::parseShortDate(QStringLiteral("12/14/2026"), FarmFixture::today()), QDate(2026, 12, 14));
        // Month 13 and day 45 make no date, so the result is an invalid QDate.
        QVERIFY(!localeformat::parseShortDate(QStringLiteral("13/45/2026"), FarmFixture::today()).isValid());
        // An invalid QDate is written as empty text.
        QCOMPARE(localeformat::shortDate(QDate()), QString());
    }

    // Dates are typed as the desk writes them, the day and month with or
    // without a leading zero.
    void shortDatesReadAsTyped_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");   // invalid: no date
        const QLocale us = DeskLocale::us();
        const QLocale german = DeskLocale::german();
        QTest::newRow("de: no leading zeros") << german << "1.3.2026" << QDate(2026, 3, 1);
        QTest::newRow("de: leading zeros") << german << "01.03.2026" << QDate(2026, 3, 1);
        QTest::newRow("de: day without, month with") << german << "1.03.2026" << QDate(2026, 3, 1);
        QTest::newRow("de: two-digit month") << german << "1.12.2026" << QDate(2026, 12, 1);
        QTest::newRow("de: two-digit day") << german << "31.1.2026" << QDate(2026, 1, 31);
        QTest::newRow("de: leap day") << german << "29.2.2028" << QDate(2028, 2, 29);
        QTest::newRow("de: blanks around") << german << " 1.3.2026 " << QDate(2026, 3, 1);
        // An ISO date is read on a German desk too.
        QTest::newRow("de: iso day") << german << "2026-03-01" << QDate(2026, 3, 1);
        QTest::newRow("de: no such day") << german << "30.2.2026" << QDate();
        QTest::newRow("de: no such month") << german << "1.13.2026" << QDate();
        // Each desk reads only its own separators: a slash form is no German date.
        QTest::newRow("de: us form") << german << "3/1/2026" << QDate();
        QTest::newRow("de: words") << german << "morgen" << QDate();
        // Three digits for the day are refused, though their value is 1.
        QTest::newRow("de: three digits") << german << "001.3.2026" << QDate();
        QTest::newRow("us: no leading zeros") << us << "3/1/2026" << QDate(2026, 3, 1);
        QTest::newRow("us: leading zeros") << us << "03/01/2026" << QDate(2026, 3, 1);
        QTest::newRow("us: two-digit month") << us << "12/1/2026" << QDate(2026, 12, 1);
        QTest::newRow("us: no such day") << us << "2/30/2026" << QDate();
        QTest::newRow("us: german form") << us << "1.3.2026" << QDate();
    }
    void shortDatesReadAsTyped()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        const DeskLocale onDesk(desk);
        QCOMPARE(localeformat::parseShortDate(typed, FarmFixture::today()), date);
        // Each date read is also written by shortDate and read back, so the desk's own output
        // always parses.
        if (date.isValid())
            QCOMPARE(localeformat::parseShortDate(localeformat::shortDate(date), FarmFixture::today()), date);
    }

    void cLocaleCountsAsUnitedStates()
    {
        // The C locale is taken as the US one: a dollar sign and month/day/year.
        const DeskLocale desk{QLocale::c()};
        const QString text = localeformat::currencyText(Currency::fromWhole(5));
        const QString date = localeformat::shortDate(QDate(2004, 3, 9));
        QCOMPARE(text, QStringLiteral("$5.00"));
        QCOMPARE(date, QStringLiteral("3/9/2004"));
    }

    void dataBaseValuesConvert()
    {
        // Yes/no columns hold -1 for true and 0 for false.
        QCOMPARE(db::toYesNo(true), -1);
        QCOMPARE(db::toYesNo(false), 0);
        // Both -1 and 1 read as true, while 0 and NULL read as false.
        QVERIFY(db::fromYesNo(-1) && db::fromYesNo(1) && !db::fromYesNo(0) && !db::fromYesNo(QVariant()));
        // Dates are stored as ISO text, and an invalid QDate is stored as NULL.
        QCOMPARE(db::toDbDate(QDate(2026, 3, 9)).toString(), QStringLiteral("2026-03-09"));
        QVERIFY(db::toDbDate(QDate()).isNull());
        // A stored date with a time is read as its date alone.
        QCOMPARE(db::fromDbDate(QStringLiteral("2026-03-09 10:15:00")), QDate(2026, 3, 9));
        QVERIFY(!db::fromDbDate(QVariant()).isValid());
    }

    void boundValuesAndTransactions()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        // The quotes and the semicolon go in through a bound parameter as plain text: the table
        // survives and the row holds the name as given.
        const QString name = QStringLiteral("O'Brien \"Ranch\"; DROP TABLE tblHorseOwners");
        db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES (?)"), {name});
        // The upper-cased name still finds the row, so the comparison on OwnersName ignores case.
        QCOMPARE(db::scalar(QStringLiteral("SELECT OwnersName FROM tblHorseOwners WHERE OwnersName = ?"),
                            {name.toUpper()}).toString(), name);
        {
            // The transaction leaves its scope without a commit, so the DELETE is undone and one
            // owner remains.
            db::Transaction uncommitted;
            db::run(QStringLiteral("DELETE FROM tblHorseOwners"));
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")).toInt(), 1);
        // A statement SQLite rejects throws db::DbError.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::run(QStringLiteral("SELECT * FROM noSuchTable")));
    }

    void openRefusesMissingFile()
    {
        QTemporaryDir dir;
        QString error;
        // db::open must not make a missing file. It fails and fills in the error text.
        QVERIFY(!db::open(QDir(dir.path()).filePath(QStringLiteral("none.db")), &error));
        QVERIFY(!error.isEmpty());
        // No file is left behind at that name after the failed open.
        QVERIFY(!QFile::exists(QDir(dir.path()).filePath(QStringLiteral("none.db"))));
    }

    // A file is opened to be read without waiting on what is no file: each
    // thing at its name is found for what it is, at once. A file the
    // programs keep is opened only where it is the user's own file with no
    // other name, a link not followed.
    void aFileIsOpenedToBeReadWithoutWaiting_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("thing");
        QTest::addColumn<filekind::Found>("found");
        QTest::addColumn<QString>("why");  // <dir> stands for the test's folder
        using filekind::Found;
        // Without kept, links are followed, and a link to a file counts as the file.
        QTest::newRow("a file") << false << "file" << Found::File << "";
        QTest::newRow("a link to a file") << false << "link to file" << Found::File << "";
        QTest::newRow("nothing") << false << "nothing" << Found::Nothing << "";
        // A pipe is reported, not opened to be read, since such an open would wait for a writer.
        QTest::newRow("a pipe") << false << "pipe" << Found::InTheWay << "it is a pipe, not a file";
        QTest::newRow("a link to a pipe") << false << "link to pipe" << Found::InTheWay
                                          << "it is a link to <dir>/pipe, which is a pipe, not a file";
        QTest::newRow("a folder") << false << "folder" << Found::InTheWay << "it is a folder, not a file";
        // For a link, the reason names its target and what that target is.
        QTest::newRow("a link to nowhere") << false << "link to nowhere" << Found::InTheWay
                                           << "it is a link to <dir>/gone, which does not exist";
        QTest::newRow("kept, a file") << true << "file" << Found::File << "";
        QTest::newRow("kept, nothing") << true << "nothing" << Found::Nothing << "";
        // With kept, a symbolic link is refused without being followed, even one to an ordinary
        // file.
        QTest::newRow("kept, a link to a file") << true << "link to file" << Found::InTheWay
                                                << "it is a link, not a file";
        QTest::newRow("kept, a link to nowhere") << true << "link to nowhere" << Found::InTheWay
                                                 << "it is a link, not a file";
        QTest::newRow("kept, a pipe") << true << "pipe" << Found::InTheWay << "it is a pipe, not a file";
        QTest::newRow("kept, a folder") << true << "folder" << Found::InTheWay << "it is a folder, not a file";
        // A hard link is a second name of the same file, and kept refuses it.
        QTest::newRow("kept, a second name of a file")
            << true << "hard link" << Found::InTheWay << "it is a hard link to another file";
        if (::geteuid() == 0) {  // only the administrator gives a file to another user
            QTest::newRow("kept, another user's file")
                << true << "another user's" << Found::InTheWay << "it belongs to the user nobody";
        } else {  // the administrator may read every file
            // Refused is a third outcome: the file is there but cannot be opened.
            QTest::newRow("a file its user may not read")
                << false << "unreadable" << Found::Refused << "permission denied";
            QTest::newRow("kept, a file its user may not read")
                << true << "unreadable" << Found::Refused << "permission denied";
        }
    }
    void aFileIsOpenedToBeReadWithoutWaiting()
    {
        QFETCH(bool, kept);
        QFETCH(QString, thing);
        QFETCH(filekind::Found, found);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("read"));
        const QString file = dir.filePath(QStringLiteral("file"));
        const QString pipe = dir.filePath(QStringLiteral("pipe"));
        QFile written(file);
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write("kept") == 4);
        written.close();
        // A pipe stands beside the test path in every row, ready as the target of a link to a
        // pipe.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // Builds the thing the row names at path: a copy of the file, a pipe, a folder, a hard
        // link, or a symbolic link to the file, the pipe or the missing gone.
        if (thing == QLatin1String("file") || thing == QLatin1String("unreadable")
            || thing == QLatin1String("another user's"))
            QVERIFY(QFile::copy(file, path));
        else if (thing == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (thing == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (thing == QLatin1String("hard link"))
            QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(path).constData()), 0);
        else if (thing != QLatin1String("nothing"))
            QVERIFY(QFile::link(thing == QLatin1String("link to file") ? file
                                : thing == QLatin1String("link to pipe") ? pipe
                                                                         : dir.filePath(QStringLiteral("gone")),
                                path));
        // Clearing every permission bit makes the copy unreadable to anyone but the administrator.
        if (thing == QLatin1String("unreadable"))
            QVERIFY(QFile::setPermissions(path, {}));
        // Gives the copy to another user and group, which only the administrator may do. The row's
        // reason names that user.
        if (thing == QLatin1String("another user's"))
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);

        QFile opened;
        // alarm limits the open that follows: if it blocks, SIGALRM's default action ends the
        // process after PatienceS seconds. alarm(0) disarms it once the call returns.
        QString said;
        ::alarm(PatienceS);
        const filekind::Found was = kept ? filekind::openKept(path, opened, &said)
                                         : filekind::openToRead(path, opened, &said);
        ::alarm(0);

        // The outcome, the reason and the bytes read must all match. Only a File outcome leaves an
        // open file holding the four bytes of kept.
        QCOMPARE(was, found);
        // <dir> in the expected reason is replaced by the temporary folder's path.
        QCOMPARE(said, QString(why).replace(QLatin1String("<dir>"), dir.path()));
        // For every other outcome, the file must be closed or hold nothing.
        QCOMPARE(opened.isOpen() ? opened.readAll() : QByteArray(), found == filekind::Found::File ? "kept" : "");
    }

    // A file opened to be read is closed with what read it, whatever stood
    // at its name: a hundred reads leave the process no more open files.
    void aFileReadLeavesNothingOpen_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a file") << false << false;
        QTest::newRow("a pipe") << false << true;
        QTest::newRow("kept, a file") << true << false;
        QTest::newRow("kept, a pipe") << true << true;
    }
    void aFileReadLeavesNothingOpen()
    {
        QFETCH(bool, kept);
        QFETCH(bool, pipe);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("read"));
        if (pipe) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile written(path);
            QVERIFY(written.open(QIODevice::WriteOnly) && written.write("kept") == 4);
        }
        // Counts this process's open descriptors by listing /proc/self/fd, with System so that
        // entries on pipes are counted.
        const auto openFiles = [] {
            return QDir(QStringLiteral("/proc/self/fd"))
                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                .size();
        };
        const qsizetype before = openFiles();
        for (int read = 0; read < 100; ++read) {
            // Each pass opens into a fresh QFile that is destroyed at the end of the pass, so any
            // descriptor the opener itself kept would raise the count. alarm guards each open as
            // above.
            QFile file;
            ::alarm(PatienceS);
            kept ? filekind::openKept(path, file) : filekind::openToRead(path, file);
            ::alarm(0);
        }
        // After a hundred opens of a file or a pipe, kept or not, the count must be the same as
        // before.
        QCOMPARE(openFiles(), before);
    }

    // SQLite opens no pipe where it keeps its journal beside a data base:
    // the statement that would read it fails at once, as one that cannot
    // open the data base does.
    void aPipeWhereSqliteKeepsItsJournalHoldsNoStatement()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("farm.db"));
        {
            // The data base and its one table are made on a side connection that closes at the end
            // of the block, before the pipe goes in.
            const db::SideConnection made(path, db::SideConnection::Mode::Create);
            db::run(made.connection(), QStringLiteral("CREATE TABLE t (x)"));
        }
        // The pipe takes the name SQLite uses for the rollback journal: the data base's name with
        // -journal added.
        QCOMPARE(::mkfifo(QFile::encodeName(path + QStringLiteral("-journal")).constData(), 0600), 0);
        // The connection itself opens. The failure must come with the first statement.
        const db::SideConnection farm(path, db::SideConnection::Mode::ReadWrite);
        QVERIFY(farm.isOpen());
        // failed stays empty if the statement succeeds, and the comparison below then fails. alarm
        // guards the statement as it does the opens.
        std::optional<db::DbError::Kind> failed;
        ::alarm(PatienceS);
        try {
            db::run(farm.connection(), QStringLiteral("SELECT COUNT(*) FROM t"));
        } catch (const db::DbError& e) {
            failed = e.kind();
        }
        ::alarm(0);
        // CannotOpen is the same kind that a data base which cannot be opened gives.
        QCOMPARE(failed, db::DbError::Kind::CannotOpen);
    }

    // What stands where a program keeps a file of its own is worded by what
    // it is and what the file holds: what holds no data may be removed (a
    // link's target stays); the user's choices in another user's file, or
    // under a second name, are kept, moved elsewhere; a lock of another
    // user's may go.
    void whatStandsInAFilesPlaceIsWordedByWhatTheFileHolds_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<filekind::Holds>("holds");
        QTest::addColumn<QString>("said");  // %1 stands for the file
        // The expected message is this opening, what stands there, and one of two endings, each
        // ending with \r\n.
        const QString inTheWay = QStringLiteral("The file %1 is in the way of every start: ");
        const QString remove = QStringLiteral(".\r\nRemove that file, then start again.");
        const QString moveElsewhere = QStringLiteral(".\r\nMove that file elsewhere, then start again.");
        // The user's own ordinary file gives an empty message: nothing is in the way.
        QTest::newRow("the user's own file") << "file" << filekind::Holds::Choices << "";
        QTest::newRow("a pipe") << "pipe" << filekind::Holds::Choices
                                << inTheWay + "it is a pipe, not a file" + remove;
        QTest::newRow("a link to the user's file")
            << "link" << filekind::Holds::Choices << inTheWay + "it is a link, not a file" + remove;
        // A second name of a file holding choices is to be moved, so that the choices are kept.
        QTest::newRow("a second name of the user's file, holding choices")
            << "hard link" << filekind::Holds::Choices
            << inTheWay + "it is a hard link to another file" + moveElsewhere;
        if (::geteuid() == 0) {  // only the administrator gives a file to another user
            QTest::newRow("another user's file, holding choices")
                << "another user's" << filekind::Holds::Choices
                << inTheWay + "it belongs to the user nobody" + moveElsewhere;
            QTest::newRow("another user's file, holding nothing")
                << "another user's" << filekind::Holds::Nothing << inTheWay + "it belongs to the user nobody" + remove;
        }
    }
    void whatStandsInAFilesPlaceIsWordedByWhatTheFileHolds()
    {
        QFETCH(QString, thing);
        QFETCH(filekind::Holds, holds);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept"));
        const QString other = dir.filePath(QStringLiteral("other"));
        QFile written(other);
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write("kept") == 4);
        written.close();
        const QByteArray name = QFile::encodeName(path);
        // Builds path as a pipe, a symbolic or hard link to other, or a copy of other.
        if (thing == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (thing == QLatin1String("link"))
            QVERIFY(QFile::link(other, path));
        else if (thing == QLatin1String("hard link"))
            QCOMPARE(::link(QFile::encodeName(other).constData(), name.constData()), 0);
        else
            QVERIFY(QFile::copy(other, path));
        if (thing == QLatin1String("another user's"))
            QCOMPARE(::chown(name.constData(), 65534, 65534), 0);

        // %1 in the expected text becomes the path with native separators.
        QCOMPARE(filekind::inTheWayOf(path, holds), said.replace(QLatin1String("%1"), QDir::toNativeSeparators(path)));
    }

    // SQLite keeps its files beside the file a link at the data base leads
    // to, and they are looked for there: what stands there is named, what
    // stands beside the link is none of SQLite's. What keeps one from being
    // looked at (a folder the user may not search, as another user) is
    // named as that error, never as a file to remove.
    void sqlitesFilesAreLookedForWhereItKeepsThem_data()
    {
        QTest::addColumn<QString>("pipe");  // <dir> stands for the test's folder
        QTest::addColumn<bool>("searchable");
        QTest::addColumn<QString>("said");
        // The journal's place is beside the file the link leads to, in disk. A pipe there is named
        // as a file to remove.
        QTest::newRow("a pipe beside the file the link leads to")
            << "<dir>/disk/farm.db-journal" << true
            << "The file <dir>/disk/farm.db-journal is in the way of every start: it is a pipe, not a file.\r\n"
               "Remove that file, then start again.";
        // A pipe beside the link itself is not where SQLite keeps the journal, so there is no
        // message.
        QTest::newRow("a pipe beside the link") << "<dir>/linked/farm.db-journal" << true << "";
        // No pipe here. disk is made unsearchable, so the journal's place cannot be looked at, and
        // the message names that error.
        QTest::newRow("in a folder that may not be searched")
            << "" << false
            << "The file <dir>/disk/farm.db-journal cannot be looked at: permission denied.\r\n"
               "See that you may reach it and that its disk answers, then start again.";
    }
    void sqlitesFilesAreLookedForWhereItKeepsThem()
    {
        QFETCH(QString, pipe);
        QFETCH(bool, searchable);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString disk = dir.filePath(QStringLiteral("disk"));
        const QString linked = dir.filePath(QStringLiteral("linked"));
        const QString link = QDir(linked).filePath(QStringLiteral("farm.db"));
        QVERIFY(QDir().mkdir(disk) && QDir().mkdir(linked));
        QVERIFY(QFile::link(QDir(disk).filePath(QStringLiteral("farm.db")), link));
        if (!pipe.isEmpty())
            QCOMPARE(::mkfifo(QFile::encodeName(QString(pipe).replace(QLatin1String("<dir>"), dir.path())).constData(),
                              0600), 0);
        // The folders are reached by another user; the disk's, where it may
        // not be searched, is closed to its owner too, who looks as another
        // user where the test runs as the administrator.
        for (const QString& folder : {dir.path(), linked})
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0711), 0);
        // Mode 0600 takes away search permission on disk, so nothing inside it can be looked up.
        if (!searchable)
            QCOMPARE(::chmod(QFile::encodeName(disk).constData(), 0600), 0);

        // The look runs in a block so that another user's scope ends before disk gets mode 0700
        // back, which QTemporaryDir needs to remove it.
        QString found;
        {
            // The look happens as another user, who reaches the test folder and linked through
            // their 0711 mode.
            const AsAnotherUser another;
            QVERIFY(another.ok());
            // The link is passed, not its target, so finding the journal's place beside the target
            // is up to sideFileInTheWay.
            found = db::sideFileInTheWay(link);
        }
        ::chmod(QFile::encodeName(disk).constData(), 0700);

        // <dir> in the expected message is replaced by the temporary folder's path.
        QCOMPARE(found, said.replace(QLatin1String("<dir>"), dir.path()));
    }

    // A file another program holds a lease on (a file server sharing it) is
    // waited for, as every program waits, until its holder lets go: the data
    // base under a read lease opens to be written. Opened, leased or not, it
    // is in its ordinary mode, whose reads wait for the disk.
    void aDataBaseUnderALeaseOpensToBeWritten_data()
    {
        QTest::addColumn<bool>("leased");
        QTest::newRow("under no lease") << false;
        QTest::newRow("under a read lease") << true;
    }
    void aDataBaseUnderALeaseOpensToBeWritten()
    {
        QFETCH(bool, leased);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("farm.db"));
        {
            const db::SideConnection made(path, db::SideConnection::Mode::Create);
            db::run(made.connection(), QStringLiteral("CREATE TABLE tblSystemInfo (x)"));
        }
        // server holds the lease for as long as it lives, standing in for a program sharing the
        // file.
        std::optional<LeaseHolder> server;
        if (leased) {
            server.emplace(path, LeaseHolder::Kind::Read);
            QVERIFY(server->held());
        }
        QString error;
        // Under Linux's lease rules, an open that breaks a lease waits for its holder, while one
        // made with O_NONBLOCK fails at once with EWOULDBLOCK. So this open must not be
        // non-blocking.
        const bool opened = db::open(path, &error);
        // The modes are read while the data base is open, before db::close.
        const QList<int> modes = openModesOf(path);
        // takesWrites must say yes, so the data base was opened for writing.
        const bool writable = opened && db::takesWrites();
        db::close();

        QVERIFY2(opened, qPrintable(error));
        QVERIFY(writable);
        // At least one descriptor must be open on the file, or the check below would prove
        // nothing.
        QVERIFY(!modes.isEmpty());
        // No descriptor on the data base may carry O_NONBLOCK.
        for (const int mode : modes)
            QCOMPARE(mode & O_NONBLOCK, 0);
    }

    // The same for a file read through the one opener: under a write lease,
    // which stands against every open, it is read, not refused.
    void aFileUnderALeaseIsRead_data()
    {
        QTest::addColumn<bool>("leased");
        QTest::newRow("under no lease") << false;
        QTest::newRow("under a write lease") << true;
    }
    void aFileUnderALeaseIsRead()
    {
        QFETCH(bool, leased);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write("kept") == 4);
        written.close();
        std::optional<LeaseHolder> server;
        if (leased) {
            // A write lease is broken by any open, even one only to read, so openToRead must wait
            // for its holder.
            server.emplace(path, LeaseHolder::Kind::Write);
            QVERIFY(server->held());
        }
        QFile file;
        QString why;
        // The file is opened and read whole, not refused.
        QCOMPARE(filekind::openToRead(path, file, &why), filekind::Found::File);
        QCOMPARE(file.readAll(), QByteArray("kept"));
        const QList<int> modes = openModesOf(path);
        // Exactly one descriptor is open on the file, the one file holds, and it is blocking.
        QCOMPARE(modes.size(), 1);
        QCOMPARE(modes.first() & O_NONBLOCK, 0);
    }

    void newFarmFolderHoldsDeliveredDataBase()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        // 0x0077 covers every group and other bit of QFileDevice::Permissions, and none may be set
        // on the farm folder.
        QCOMPARE(QFile::permissions(farm.folder()) & 0x0077, QFileDevice::Permissions());
        QSqlQuery tables = db::run(QStringLiteral(
            "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
        tables.next();
        // Counts the tables other than SQLite's own, which the delivered file must match exactly.
        QCOMPARE(tables.value(0).toInt(), 69);
        // tblMultiOwner is absent until the upgrade makes it.
        QVERIFY(!db::tableExists(QStringLiteral("tblMultiOwner")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM XXX")).toInt(), 0);
        // tblLinks comes with one row, and XXX comes empty.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblLinks")).toInt(), 1);
        // The first row of tblSystemInfo comes with Setting0 as the text True.
        QCOMPARE(db::scalar(QStringLiteral("SELECT Setting0 FROM tblSystemInfo ORDER BY rowid")).toString(),
                 QStringLiteral("True"));
        // tblBreedType comes with rows.
        QVERIFY(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblBreedType")).toInt() > 0);
    }

    void columnsStandInTheirPositions_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("column");
        // Positions count from 0. Names are kept as the schema writes them, spaces and spelling
        // included.
        QTest::newRow("owner key") << "tblHorseOwners" << 30 << 0 << "OwnersName";
        QTest::newRow("deposit paid") << "tblHorseOwners" << 30 << 16 << "blank1";
        QTest::newRow("emergency notes") << "tblHorseOwners" << 30 << 29 << "EmergNotes";
        QTest::newRow("horse registration") << "tblHorseInfo" << 45 << 13 << "Registartion #";
        QTest::newRow("horse picture") << "tblHorseInfo" << 45 << 38 << "Picture";
        QTest::newRow("mare due date") << "tblHorseInfo" << 45 << 42 << "MareDueDate";
        QTest::newRow("default location") << "tblLocation" << 30 << 29 << "Priority";
        QTest::newRow("reminder date") << "tblEvent" << 5 << 4 << "RemindDate";
        QTest::newRow("tray switch") << "tblSystemInfo" << 7 << 3 << "Setting3";
        QTest::newRow("last link") << "tblLinks" << 6 << 5 << "BreedLibraryLink";
        QTest::newRow("service fee") << "XXX" << 3 << 2 << "2";
        QTest::newRow("invoice due") << "ZZZ" << 8 << 7 << "7";
        QTest::newRow("invoice line total") << "tblIncomeFee" << 8 << 6 << "BillTotal";
        // LineDate is the last of tblIncomeFee's eight columns, after BillTotal.
        QTest::newRow("invoice line day, added after") << "tblIncomeFee" << 8 << 7 << "LineDate";
        QTest::newRow("pedigree last note") << "tblPedigree" << 62 << 61 << "DameDameDameNote";
        QTest::newRow("pedigree report dam") << "rptPedigree" << 65 << 64 << "PedigreeDam";
    }
    void columnsStandInTheirPositions()
    {
        // The farm is made first, so columnNames reads its data base.
        FarmFixture farm;
        QFETCH(QString, table);
        QFETCH(int, count);
        QFETCH(int, position);
        QFETCH(QString, column);
        // columnNames gives the table's columns in schema order, which the count and position are
        // checked against.
        const QStringList columns = db::columnNames(table);
        QCOMPARE(columns.size(), count);
        QCOMPARE(columns.at(position), column);
    }

    void pedigreeReportRepeatsPedigreeColumns()
    {
        FarmFixture farm;
        // mid(2, 60) takes the sixty columns from the third on. tblPedigree has 62, so this is
        // every column after the first two.
        QCOMPARE(db::columnNames(QStringLiteral("rptPedigree")).mid(2, 60),
                 db::columnNames(QStringLiteral("tblPedigree")).mid(2, 60));
    }

    void pedigreeRefusesEmptyText()
    {
        FarmFixture farm;
        // An empty string in SirReg# is refused with db::DbError.
        QVERIFY_THROWS_EXCEPTION(db::DbError,
            db::run(QStringLiteral("INSERT INTO tblPedigree (HorseID, \"SirReg#\") VALUES (1, '')")));
        // A single space is accepted and no error is thrown, so only the empty text is refused.
        db::run(QStringLiteral("INSERT INTO tblPedigree (HorseID, \"SirReg#\") VALUES (1, ' ')"));
    }

    void farmFolderComesFromTheEnvironment()
    {
        // ScopedEnvironment sets BRINDLEWICK_HOME for as long as home lives, and defaultPath takes
        // its value as given.
        ScopedEnvironment home("BRINDLEWICK_HOME", "/tmp/some-farm");
        QCOMPARE(appfolder::defaultPath(), QStringLiteral("/tmp/some-farm"));
        // With the variable unset, the path ends in /Brindlewick.
        home.unset("BRINDLEWICK_HOME");
        QVERIFY(appfolder::defaultPath().endsWith(QStringLiteral("/Brindlewick")));
    }

    void autostartEntryIsWrittenAndRemoved()
    {
        QTemporaryDir config;
        Autostart entry(QStringLiteral("wicktray"), config.path());
        // The entry lives under autostart in the given config folder and is named after the
        // program.
        QCOMPARE(entry.entryPath(), config.path() + QStringLiteral("/autostart/wicktray.desktop"));
        // Removing an entry that is not there yet still reports success.
        QVERIFY(entry.remove());
        // write returns an empty string on success. The path holds a space, so Exec must quote it.
        QCOMPARE(entry.write(QStringLiteral("/opt/Brindle wick/wicktray"), QStringLiteral("Brindlewick Reminders")), QString());
        QFile file(entry.entryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The text must open with the [Desktop Entry] group header.
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
        QVERIFY(text.contains(QStringLiteral("\nExec=\"/opt/Brindle wick/wicktray\"\n")));
        QVERIFY(entry.remove());
        QVERIFY(!entry.exists());
    }

    void autostartExecIsQuoted_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/wicktray" << "\"/usr/bin/wicktray\"";
        // The C++ literal hides one level of escaping. The expected Exec is "/a\\$b/w": a
        // backslash before the dollar inside the quotes, doubled by the entry's string escaping.
        QTest::newRow("dollar") << "/a$b/w" << "\"/a\\\\$b/w\"";
        // A double quote inside the quotes gets the same doubled backslash.
        QTest::newRow("quote") << "/a\"b/w" << "\"/a\\\\\"b/w\"";
        // A percent is doubled, since in an Exec line % starts a field code.
        QTest::newRow("percent") << "/a%b/w" << "\"/a%%b/w\"";
    }
    void autostartExecIsQuoted()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(Autostart::quotedExec(path), exec);
    }

    void theTrayEntryCarriesAFarmFolderOtherThanTheStandardOne_data()
    {
        QTest::addColumn<QString>("home");   // $BRINDLEWICK_HOME; empty: not set
        QTest::addColumn<QString>("exec");
        // The expected Exec starts from the tray program's path, quoted the same way.
        const QString tray = Autostart::quotedExec(StartUp::trayProgramPath());
        QTest::newRow("standard folder") << "" << tray;
        // A folder other than the standard one is passed through env, quoted and escaped like a
        // path, so its $1 reaches the tray as written.
        QTest::newRow("another folder") << "/srv/Farm $1" << "env \"BRINDLEWICK_HOME=/srv/Farm \\\\$1\" " + tray;
    }
    void theTrayEntryCarriesAFarmFolderOtherThanTheStandardOne()
    {
        QFETCH(QString, home);
        QFETCH(QString, exec);
        QTemporaryDir config;
        QFile file;
        {
            // XDG_CONFIG_HOME points the entry at the temporary folder, and the test expects the
            // entry to be written there.
            ScopedEnvironment environment("XDG_CONFIG_HOME", config.path().toLocal8Bit());
            if (home.isEmpty())
                environment.unset("BRINDLEWICK_HOME");
            else
                environment.set("BRINDLEWICK_HOME", home.toLocal8Bit());
            // The file name is taken inside the block, while the environment still points at the
            // temporary folder.
            StartUp::AddToRunKey();
            file.setFileName(StartUp::trayEntry().entryPath());
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The Exec line must stand as a whole line of its own.
        QVERIFY2(QString::fromUtf8(file.readAll()).contains(QStringLiteral("\nExec=") + exec + QLatin1Char('\n')),
                 qPrintable(exec));
    }

    void boxesWithoutTitleCarryTheProgramTitle()
    {
        // ScriptedDialogs records each box shown and answers from a queue. The first message is
        // given no title.
        ScriptedDialogs dialogs;
        dialogs.message(QStringLiteral("Done"));
        // The queued No is what the next box that asks returns.
        dialogs.queueAnswer(dialogs::Answer::No);
        QCOMPARE(dialogs.message(QStringLiteral("Sure?"), dialogs::Buttons::YesNo, dialogs::Icon::Question,
                                 QStringLiteral("Delete")), dialogs::Answer::No);
        // The untitled box carries the program's title, and the titled one keeps its own.
        QCOMPARE(dialogs.shown().at(0).title, QStringLiteral("Brindlewick"));
        QCOMPARE(dialogs.shown().at(1).title, QStringLiteral("Delete"));
        QCOMPARE(dialogs.shown().at(1).icon, dialogs::Icon::Question);
        // Every queued answer was taken by a box.
        QVERIFY(dialogs.allAnswersUsed());
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file.
BRINDLEWICK_TEST_CLASS(PlatformTest)
#include "tst_platform.moc"
