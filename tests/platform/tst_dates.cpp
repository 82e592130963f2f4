#include "DeskLocale.h"
#include "TestMain.h"

#include "platform/LocaleFormat.h"

#include <QtTest>

class DatesTest : public QObject {
    Q_OBJECT

private slots:
    // A two-digit year is the year that ends in its digits among the 80
    // before today's year and the 19 after it, on every desk, the day and
    // month with or without a leading zero; a four-digit year is the year
    // typed.
    void aTwoDigitYearIsReadNearToday_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");   // invalid: no date
        const QLocale us = DeskLocale::us();
        const QLocale german = DeskLocale::german();
        const QDate dec14(2026, 12, 14);
        QTest::newRow("us: this year") << us << dec14 << "11/30/26" << QDate(2026, 11, 30);
        QTest::newRow("us: no leading zeros") << us << dec14 << "3/1/26" << QDate(2026, 3, 1);
        QTest::newRow("us: leading zeros") << us << dec14 << "03/01/26" << QDate(2026, 3, 1);
        QTest::newRow("us: 19 years ahead, 31 December") << us << dec14 << "12/31/45" << QDate(2045, 12, 31);
        QTest::newRow("us: 80 years back, 1 January") << us << dec14 << "1/1/46" << QDate(1946, 1, 1);
        QTest::newRow("us: 95") << us << dec14 << "6/15/95" << QDate(1995, 6, 15);
        QTest::newRow("us: century year") << us << dec14 << "1/1/00" << QDate(2000, 1, 1);
        QTest::newRow("us: four digits in the past") << us << dec14 << "11/30/1926" << QDate(1926, 11, 30);
        QTest::newRow("us: four digits far ahead") << us << dec14 << "11/30/2126" << QDate(2126, 11, 30);
        QTest::newRow("us: german form") << us << dec14 << "1.3.26" << QDate();
        QTest::newRow("us: one digit") << us << dec14 << "3/1/6" << QDate();
        QTest::newRow("us: three digits") << us << dec14 << "3/1/026" << QDate();
        QTest::newRow("de: this year") << german << dec14 << "05.12.26" << QDate(2026, 12, 5);
        QTest::newRow("de: no leading zeros") << german << dec14 << "1.3.26" << QDate(2026, 3, 1);
        QTest::newRow("de: 19 years ahead, 31 December") << german << dec14 << "31.12.45" << QDate(2045, 12, 31);
        QTest::newRow("de: 80 years back, 1 January") << german << dec14 << "01.01.46" << QDate(1946, 1, 1);
        QTest::newRow("de: leap day of a century year") << german << dec14 << "29.2.00" << QDate(2000, 2, 29);
        QTest::newRow("de: no leap day") << german << dec14 << "29.2.27" << QDate();
        QTest::newRow("de: blanks around") << german << dec14 << " 1.3.26 " << QDate(2026, 3, 1);
        QTest::newRow("de: four digits") << german << dec14 << "05.12.1926" << QDate(1926, 12, 5);
        QTest::newRow("de: us form") << german << dec14 << "3/1/26" << QDate();
        // The window moves with today: on New Year's Day 2027, 46 is ahead
        // and 47 is behind.
        const QDate newYear(2027, 1, 1);
        QTest::newRow("us: a year on, 19 ahead") << us << newYear << "12/31/46" << QDate(2046, 12, 31);
        QTest::newRow("us: a year on, 80 back") << us << newYear << "1/1/47" << QDate(1947, 1, 1);
        QTest::newRow("de: in 2090, 00 is 2100") << german << QDate(2090, 6, 1) << "1.1.00" << QDate(2100, 1, 1);
        QTest::newRow("de: in 2090, 10 is 2010") << german << QDate(2090, 6, 1) << "1.1.10" << QDate(2010, 1, 1);
        QTest::newRow("us: no today, no two-digit year") << us << QDate() << "3/1/26" << QDate();
        QTest::newRow("us: no today, four digits") << us << QDate() << "3/1/2026" << QDate(2026, 3, 1);
    }
    void aTwoDigitYearIsReadNearToday()
    {
        QFETCH(QLocale, desk);
        QFETCH(QDate, today);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        const DeskLocale onDesk(desk);
        QCOMPARE(localeformat::parseShortDate(typed, today), date);
    }

    // A day the program wrote into a text is read as this desk writes days
    // first: its own short date decides, however another desk's form would
    // read the text; text in none of its forms is read in other desks'.
    void aStoredDayIsReadAsThisDeskWritesDays_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("day");   // invalid: no day
        const QLocale us = DeskLocale::us();
        const QLocale german = DeskLocale::german();
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("us reads us") << us << "12/16/2026" << QDate(2026, 12, 16);
        QTest::newRow("us reads german") << us << "16.12.2026" << QDate(2026, 12, 16);
        QTest::newRow("german reads us") << german << "12/16/2026" << QDate(2026, 12, 16);
        QTest::newRow("german reads german") << german << "16.12.2026" << QDate(2026, 12, 16);
        QTest::newRow("us: german early in the month") << us << "02.01.2026" << QDate(2026, 1, 2);
        QTest::newRow("german: us early in the month") << german << "1/2/2026" << QDate(2026, 1, 2);
        QTest::newRow("us: two-digit year") << us << "16.12.26" << QDate();
        QTest::newRow("german: two-digit year") << german << "12/16/26" << QDate();
        QTest::newRow("us: words") << us << "Rabies" << QDate();
        // Before the month's thirteenth a day-first and a month-first desk
        // write the same text for two days: the desk's own form decides.
        QTest::newRow("french: its own form early in the month") << french << "05/12/2026" << QDate(2026, 12, 5);
        QTest::newRow("british: its own form early in the month") << british << "05/12/2026" << QDate(2026, 12, 5);
        QTest::newRow("us: its own form early in the month") << us << "05/12/2026" << QDate(2026, 5, 12);
        QTest::newRow("french: its own form") << french << "16/12/2026" << QDate(2026, 12, 16);
        QTest::newRow("french: german form") << french << "03.01.2026" << QDate(2026, 1, 3);
        QTest::newRow("french: us form after the twelfth") << french << "12/16/2026" << QDate(2026, 12, 16);
        // None of the desk's: month first before day first.
        QTest::newRow("german: slashes, month first") << german << "05/12/2026" << QDate(2026, 5, 12);
        QTest::newRow("us: day first after the twelfth") << us << "16/12/2026" << QDate(2026, 12, 16);
        QTest::newRow("us: year first") << us << "2026/12/05" << QDate(2026, 12, 5);
        QTest::newRow("german: iso") << german << "2026-12-05" << QDate(2026, 12, 5);
        QTest::newRow("us: no 31 November") << us << "31/11/2026" << QDate();
    }
    void aStoredDayIsReadAsThisDeskWritesDays()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, text);
        QFETCH(QDate, day);
        const DeskLocale onDesk(desk);
        QCOMPARE(localeformat::parseStoredDate(text), day);
    }
};

BRINDLEWICK_TEST_CLASS(DatesTest)
#include "tst_dates.moc"
