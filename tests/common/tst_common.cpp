/*
 * Qt Test cases for shared helpers: apostrophe doubling, a file check that accepts wildcards, a
 * one-year filter on a horse's dated rows, and the turning of typed text into stored values and
 * back into shown text. Each `_data` function fills a table of rows, and its paired test reads one
 * row at a time through QFETCH, so each row runs the test once. The locale tests build a
 * DeskLocale first and keep it alive while the fieldform calls run, because their expected texts
 * follow that desk's form. The database test builds a FarmFixture before it touches any table.
 */
#include "DeskLocale.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "common/DatedRows.h"
#include "common/FieldForm.h"
#include "common/General.h"
#include "platform/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Registers the two fieldform enums with QMetaType so QTest::addColumn and QFETCH can carry them
// as column types.
Q_DECLARE_METATYPE(fieldform::Form)
Q_DECLARE_METATYPE(fieldform::EmptyText)

class CommonTest : public QObject {
    Q_OBJECT

private slots:
    void fixQuotesDoublesApostrophes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fixed");
        // Each apostrophe becomes two, so a run of n gives 2n: the "two in a row" case turns two
        // into four.
        QTest::newRow("one inside") << "Knight's Gold" << "Knight''s Gold";
        QTest::newRow("single apostrophe") << "'" << "''";
        QTest::newRow("two in a row") << "''" << "''''";
        QTest::newRow("at both ends") << "'Tis Dawn'" << "''Tis Dawn''";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("none") << "Dusty" << "Dusty";
        // Only the plain ASCII apostrophe is doubled; double quotes and the typographic right
        // quote U+2019 pass through unchanged.
        QTest::newRow("double quotes and typographic") << "\"Big\" Red\u2019s" << "\"Big\" Red\u2019s";
        // Blanks around the text are not trimmed.
        QTest::newRow("blanks kept") << " a ' b " << " a '' b ";
    }
    void fixQuotesDoublesApostrophes()
    {
        QFETCH(QString, text);
        QFETCH(QString, fixed);
        QCOMPARE(General::FixQuotes(text), fixed);
    }

    void fileExistsFindsOrdinaryFilesOnly()
    {
        // The directory and every file made in it are removed when dir leaves scope.
        QTemporaryDir dir;
        // Creates an empty file by opening it for writing and reports whether the open succeeded;
        // the QFile closes as the lambda returns.
        const auto make = [&](const QString& name) {
            QFile file(QDir(dir.path()).filePath(name));
            return file.open(QIODevice::WriteOnly);
        };
        QVERIFY(make(QStringLiteral("Picture.txt")));
        QVERIFY(make(QStringLiteral(".hidden.txt")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Folder")));
        // Leaves only owner-read on Picture.txt, so the first check runs on a file that cannot be
        // written.
        QFile::setPermissions(QDir(dir.path()).filePath(QStringLiteral("Picture.txt")), QFileDevice::ReadOwner);
        const auto at = [&](const QString& name) { return QDir(dir.path()).filePath(name); };

        QVERIFY(General::FileExists(at(QStringLiteral("Picture.txt"))));      // read-only counts
        // A hidden file is not found, even by its exact name.
        QVERIFY(!General::FileExists(at(QStringLiteral(".hidden.txt"))));
        QVERIFY(!General::FileExists(at(QStringLiteral("Folder"))));
        QVERIFY(!General::FileExists(at(QStringLiteral("Missing.txt"))));
        QVERIFY(!General::FileExists(at(QStringLiteral("NoFolder/Picture.txt"))));
        // The last part of the path may hold * and ? wildcards; the check passes when at least one
        // visible ordinary file matches.
        QVERIFY(General::FileExists(at(QStringLiteral("Pic*.txt"))));
        QVERIFY(General::FileExists(at(QStringLiteral("Pictur?.txt"))));
        QVERIFY(!General::FileExists(at(QStringLiteral("*.doc"))));
        QVERIFY(!General::FileExists(at(QStringLiteral(".hid*"))));            // only hidden matches
        QVERIFY(!General::FileExists(at(QStringLiteral("Fold*"))));           // only a folder matches
        QVERIFY(!General::FileExists(at(QStringLiteral("[P]icture.txt"))));   // brackets are letters
        // An empty path counts as absent.
        QVERIFY(!General::FileExists(QString()));
    }

    // One horse's rows dated on both sides of the year's bounds.
    void thisYearOnlyKeepsTheYearFromItsFirstToItsLastDay_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("thisYearOnly");
        QTest::addColumn<QStringList>("days");
        // With the filter off, today plays no part and all six rows of horse 7 come back, newest
        // first through the test's own ORDER BY.
        QTest::newRow("every year") << QDate(2026, 6, 1) << false
                                    << QStringList{"2100-02-28", "2099-12-31", "2027-01-01", "2026-12-31",
                                                   "2026-01-01", "2025-12-31"};
        // Today on 1 January or on 31 December gives the same window: both bound days of 2026 are
        // kept, so each bound is inclusive.
        QTest::newRow("this year on its first day") << QDate(2026, 1, 1) << true
                                                     << QStringList{"2026-12-31", "2026-01-01"};
        QTest::newRow("this year on its last day") << QDate(2026, 12, 31) << true
                                                    << QStringList{"2026-12-31", "2026-01-01"};
        // Only the 2100 row lies in that year; 2099-12-31 falls one day outside it.
        QTest::newRow("a century year") << QDate(2100, 3, 1) << true << QStringList{"2100-02-28"};
    }
    void thisYearOnlyKeepsTheYearFromItsFirstToItsLastDay()
    {
        QFETCH(QDate, today);
        QFETCH(bool, thisYearOnly);
        QFETCH(QStringList, days);
        FarmFixture farm;
        // The column name holds a blank, so it is quoted here, and the condition that select
        // builds must quote it as well.
        db::run(QStringLiteral("CREATE TABLE tblProbe (HorseID INTEGER, \"Day Seen\" TEXT)"));
        for (const char* day : {"2025-12-31", "2026-01-01", "2026-12-31", "2027-01-01", "2099-12-31", "2100-02-28"})
            db::run(QStringLiteral("INSERT INTO tblProbe VALUES (7, ?)"), {QString::fromLatin1(day)});
        // A horse 8 row inside 2026 never appears, which shows that the condition filters on
        // HorseID as well as on the day.
        db::run(QStringLiteral("INSERT INTO tblProbe VALUES (8, '2026-05-05')"));

        // The selection gives back a condition and its bound values for the caller to splice into
        // its own query; only the first of the two options changes here.
        const datedrows::Selection rows =
            datedrows::select(QStringLiteral("HorseID"), 7, QStringLiteral("Day Seen"), {thisYearOnly, false}, today);
        QCOMPARE(rows.orderColumn, QStringLiteral("Day Seen"));
        // The condition is inserted as text and its values are bound as parameters, the way a
        // caller combines them.
        QSqlQuery query = db::run(
            QStringLiteral("SELECT \"Day Seen\" FROM tblProbe WHERE %1 ORDER BY \"Day Seen\" DESC").arg(rows.condition),
            rows.values);
        QStringList read;
        while (query.next())
            read << query.value(0).toString();
        // ISO yyyy-MM-dd text sorts as dates, so DESC puts the newest day first, matching the
        // order of the expected lists.
        QCOMPARE(read, days);
    }

    // Grid cells and record boxes store typed text by the same rules; only
    // what an emptied text stores differs, as a named option.
    void typedTextIsStoredByOneRuleSet_data()
    {
        using fieldform::EmptyText;
        using fieldform::Form;
        QTest::addColumn<Form>("form");
        QTest::addColumn<EmptyText>("empty");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QVariant>("stored");
        // Plain text is stored exactly as typed: the blanks are kept and the apostrophe is not
        // doubled.
        QTest::newRow("text as typed") << Form::Text << EmptyText::Null << " O'Brien " << true << QVariant(" O'Brien ");
        // Text made only of blanks counts as empty, so with EmptyText::Null it stores a null
        // QVariant.
        QTest::newRow("blank text is Null") << Form::Text << EmptyText::Null << "  " << true << QVariant();
        // With EmptyText::Kept an emptied text is stored as an empty string, not as null.
        QTest::newRow("blank text kept") << Form::Text << EmptyText::Kept << "" << true << QVariant(QString(""));
        // Money is trimmed and its currency sign dropped before it is read: " $19.99 " stores the
        // double 19.99.
        QTest::newRow("money read without blanks") << Form::Money << EmptyText::Kept << " $19.99 " << true
                                                   << QVariant(19.99);
        // Money ignores the EmptyText option: blank money is null even where text is kept.
        QTest::newRow("no money is Null even where text is kept") << Form::Money << EmptyText::Kept << " " << true
                                                                  << QVariant();
        // A refusal is an empty optional, which is not the same thing as a stored null.
        QTest::newRow("not money") << Form::Money << EmptyText::Null << "abc" << false << QVariant();
        // MoneyText stores the amount as currency text rounded to two decimals, so " 1234.565 "
        // becomes "$1,234.56".
        QTest::newRow("money kept as text, as shown") << Form::MoneyText << EmptyText::Kept << " 1234.565 " << true
                                                      << QVariant("$1,234.56");
        // Under the US desk, a comma followed by three digits after a lone 0 is refused rather
        // than read as grouping.
        QTest::newRow("no money kept as text") << Form::MoneyText << EmptyText::Kept << "0,125" << false
                                               << QVariant();
        // Dates are stored as ISO yyyy-MM-dd text, and a leading blank is ignored.
        QTest::newRow("date") << Form::Date << EmptyText::Null << " 12/31/2026" << true << QVariant("2026-12-31");
        // 2100 is no leap year, so 29 February is refused.
        QTest::newRow("no such date") << Form::Date << EmptyText::Null << "2/29/2100" << false << QVariant();
        // A two-digit year is resolved against the date passed as today; here 45 reads as 2045.
        QTest::newRow("two-digit year near today") << Form::Date << EmptyText::Null << "3/9/45" << true
                                                   << QVariant("2045-03-09");
        // A whole number is stored as qlonglong, not as a double.
        QTest::newRow("whole number") << Form::Number << EmptyText::Null << " 3 " << true << QVariant(qlonglong(3));
        // Trailing letters make the whole text refused.
        QTest::newRow("not a number") << Form::Number << EmptyText::Null << "3x" << false << QVariant();
    }
    void typedTextIsStoredByOneRuleSet()
    {
        QFETCH(fieldform::Form, form);
        QFETCH(fieldform::EmptyText, empty);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QVariant, stored);
        // The expected values are written for US forms, so the desk is held at US while the call
        // runs.
        const DeskLocale desk{DeskLocale::us()};
        // Gives nullopt when the text is refused; otherwise it gives the value to store, which may
        // be null.
        const std::optional<QVariant> value = fieldform::storedValue(form, typed, FarmFixture::today(), empty);
        QCOMPARE(value.has_value(), accepted);
        if (!accepted)
            return;
        // Nullness is compared on its own first, so a null result and an empty-string result are
        // told apart explicitly.
        QCOMPARE(value->isNull(), stored.isNull());
        QCOMPARE(*value, stored);
    }

    // A number box or cell reads the desk's form as strictly as money, and
    // shows what it stored in that form again.
    void numbersAreTypedAndShownInTheDesksForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored");   // invalid: refused
        QTest::addColumn<QString>("shown");
        // German uses the comma as its decimal mark: 2,5 stores the double 2.5 and shows again as
        // 2,5.
        QTest::newRow("de: a decimal") << "de_DE" << "2,5" << QVariant(2.5) << "2,5";
        // Here the point groups thousands, so 1.250 stores the whole number 1250, which shows
        // again without grouping.
        QTest::newRow("de: grouped") << "de_DE" << "1.250" << QVariant(qlonglong(1250)) << "1250";
        // Under German rules 0.125 is refused rather than taken either as a grouped number or as a
        // decimal.
        QTest::newRow("de: a point after a lone 0") << "de_DE" << "0.125" << QVariant() << "";
        // A point followed by a single digit cannot be German grouping, so 2.5 is refused.
        QTest::newRow("de: a point for the decimals") << "de_DE" << "2.5" << QVariant() << "";
        QTest::newRow("us: a decimal") << "en_US" << "2.5" << QVariant(2.5) << "2.5";
        QTest::newRow("us: a comma after a lone 0") << "en_US" << "0,125" << QVariant() << "";
        QTest::newRow("us: a comma for the decimals") << "en_US" << "2,5" << QVariant() << "";
    }
    void numbersAreTypedAndShownInTheDesksForm()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        const DeskLocale onDesk{QLocale(locale)};
        // An invalid QDate is passed as today; only Number text is read in these rows.
        const std::optional<QVariant> value = fieldform::storedValue(fieldform::Form::Number, typed, QDate());
        QCOMPARE(value.has_value(), stored.isValid());
        if (!value)
            return;
        QCOMPARE(*value, stored);
        // displayText formats the stored value in the desk's form again, so 2.5 returns as 2,5
        // under de_DE.
        QCOMPARE(fieldform::displayText(fieldform::Form::Number, *value), shown);
    }

    // Stored money shows in the desk's form, money text another desk wrote
    // too; what is no amount shows as it is stored.
    void storedMoneyShowsInTheDesksForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        // The German currency form groups with points and puts the euro sign after a no-break
        // space.
        QTest::newRow("de: a number") << "de_DE" << QVariant(1234.5) << "1.234,50\u00a0\u20ac";
        // Money text stored in the US form is read as an amount and shown again in the current
        // desk's form.
        QTest::newRow("de: US money text") << "de_DE" << QVariant(QStringLiteral("$1,234.50")) << "1.234,50\u00a0\u20ac";
        QTest::newRow("us: German money text") << "en_US" << QVariant(QStringLiteral("1.234,50 \u20ac")) << "$1,234.50";
        // Swiss text grouped with a typographic apostrophe and carrying a CHF code reads as 1200;
        // only the amount carries over, shown with the desk's own currency sign.
        QTest::newRow("us: Swiss money text") << "en_US" << QVariant(QStringLiteral("1\u2019200.00\u00a0CHF"))
                                              << "$1,200.00";
        // French text grouped with a narrow no-break space is read, and its minus sign is kept.
        QTest::newRow("de: French money text") << "de_DE" << QVariant(QStringLiteral("-1\u202f234,50\u00a0\u20ac"))
                                               << "-1.234,50\u00a0\u20ac";
        QTest::newRow("fr: US money text") << "fr_FR" << QVariant(QStringLiteral("$1,234.50")) << "1\u202f234,50\u00a0\u20ac";
        // Text that gives no amount is shown exactly as it is stored.
        QTest::newRow("us: no amount") << "en_US" << QVariant(QStringLiteral("12;34")) << "12;34";
        // 1.500 could be read either as 1.5 or as 1500; with no single reading it is shown as
        // stored.
        QTest::newRow("us: read as two amounts") << "en_US" << QVariant(QStringLiteral("1.500")) << "1.500";
    }
    void storedMoneyShowsInTheDesksForm()
    {
        QFETCH(QString, locale);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        const DeskLocale onDesk{QLocale(locale)};
        // The Money form accepts the stored value either as a number or as text.
        QCOMPARE(fieldform::displayText(fieldform::Form::Money, stored), shown);
    }

    // Money too large to keep is refused by naming the largest amount kept,
    // in the desk's form; every other refusal keeps the box's own message
    // and then shows the desk's form by example.
    void moneyBeyondTheLargestNamesIt_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        // Each of these is the box's own message followed by an example amount in the desk's form.
        const QString own = QStringLiteral("Amount must be Numeric\nEnter an amount such as 1,234.56.");
        const QString ownGerman = QStringLiteral("Amount must be Numeric\nEnter an amount such as 1.234,56.");
        // One billion is beyond the largest amount kept, 999,999,999.99, and the message quotes
        // the typed text.
        QTest::newRow("us: a billion") << "en_US" << QStringList{"1000000000"}
                                       << "\"1000000000\" is too large: the largest amount kept is $999,999,999.99.";
        // The quoted text is trimmed, so the blanks around the sixteen digits do not appear in the
        // message.
        QTest::newRow("us: sixteen digits") << "en_US" << QStringList{" 9999999999999999 "}
                                            << "\"9999999999999999\" is too large: the largest amount kept is "
                                               "$999,999,999.99.";
        // Of several texts, the one that is too large is named, even though the first, 5, is
        // acceptable.
        QTest::newRow("us: the second of two") << "en_US" << QStringList{"5", "-$1,000,000,000.00"}
                                               << "\"-$1,000,000,000.00\" is too large: the largest amount kept is "
                                                  "$999,999,999.99.";
        QTest::newRow("us: no amount") << "en_US" << QStringList{"abc"} << own;
        QTest::newRow("us: blank") << "en_US" << QStringList{""} << own;
        // The largest amount itself is not too large, so the box's own message is used.
        QTest::newRow("us: the largest") << "en_US" << QStringList{"999999999.99"} << own;
        QTest::newRow("de: a billion") << "de_DE" << QStringList{"1.000.000.000,00"}
                                       << "\"1.000.000.000,00\" is too large: the largest amount kept is "
                                          "999.999.999,99\u00a0\u20ac.";
        // Under German rules 0.125 is a slip, not a large amount, so it gets the own message with
        // a German example.
        QTest::newRow("de: a slip, not too large") << "de_DE" << QStringList{"0.125"} << ownGerman;
        // The French example groups its thousands with a narrow no-break space.
        QTest::newRow("fr: no amount") << "fr_FR" << QStringList{"1.234,56"}
                                       << "Amount must be Numeric\nEnter an amount such as 1\u202f234,56.";
    }
    void moneyBeyondTheLargestNamesIt()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        const DeskLocale onDesk{QLocale(locale)};
        // The list holds every text the box has; the second argument is the message used for any
        // refusal that is not about size.
        QCOMPARE(fieldform::moneyRefusal(typed, QStringLiteral("Amount must be Numeric")), message);
    }
};

BRINDLEWICK_TEST_CLASS(CommonTest)
#include "tst_common.moc"
