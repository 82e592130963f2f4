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

Q_DECLARE_METATYPE(fieldform::Form)
Q_DECLARE_METATYPE(fieldform::EmptyText)

class CommonTest : public QObject {
    Q_OBJECT

private slots:
    void fixQuotesDoublesApostrophes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fixed");
        QTest::newRow("one inside") << "Knight's Gold" << "Knight''s Gold";
        QTest::newRow("single apostrophe") << "'" << "''";
        QTest::newRow("two in a row") << "''" << "''''";
        QTest::newRow("at both ends") << "'Tis Dawn'" << "''Tis Dawn''";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("none") << "Dusty" << "Dusty";
        QTest::newRow("double quotes and typographic") << "\"Big\" Red\u2019s" << "\"Big\" Red\u2019s";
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
        QTemporaryDir dir;
        const auto make = [&](const QString& name) {
            QFile file(QDir(dir.path()).filePath(name));
            return file.open(QIODevice::WriteOnly);
        };
        QVERIFY(make(QStringLiteral("Picture.txt")));
        QVERIFY(make(QStringLiteral(".hidden.txt")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Folder")));
        QFile::setPermissions(QDir(dir.path()).filePath(QStringLiteral("Picture.txt")), QFileDevice::ReadOwner);
        const auto at = [&](const QString& name) { return QDir(dir.path()).filePath(name); };

        QVERIFY(General::FileExists(at(QStringLiteral("Picture.txt"))));      // read-only counts
        QVERIFY(!General::FileExists(at(QStringLiteral(".hidden.txt"))));
        QVERIFY(!General::FileExists(at(QStringLiteral("Folder"))));
        QVERIFY(!General::FileExists(at(QStringLiteral("Missing.txt"))));
        QVERIFY(!General::FileExists(at(QStringLiteral("NoFolder/Picture.txt"))));
        QVERIFY(General::FileExists(at(QStringLiteral("Pic*.txt"))));
        QVERIFY(General::FileExists(at(QStringLiteral("Pictur?.txt"))));
        QVERIFY(!General::FileExists(at(QStringLiteral("*.doc"))));
        QVERIFY(!General::FileExists(at(QStringLiteral(".hid*"))));            // only hidden matches
        QVERIFY(!General::FileExists(at(QStringLiteral("Fold*"))));           // only a folder matches
        QVERIFY(!General::FileExists(at(QStringLiteral("[P]icture.txt"))));   // brackets are letters
        QVERIFY(!General::FileExists(QString()));
    }

    // One horse's rows dated on both sides of the year's bounds.
    void thisYearOnlyKeepsTheYearFromItsFirstToItsLastDay_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("thisYearOnly");
        QTest::addColumn<QStringList>("days");
        QTest::newRow("every year") << QDate(2026, 6, 1) << false
                                    << QStringList{"2100-02-28", "2099-12-31", "2027-01-01", "2026-12-31",
                                                   "2026-01-01", "2025-12-31"};
        QTest::newRow("this year on its first day") << QDate(2026, 1, 1) << true
                                                     << QStringList{"2026-12-31", "2026-01-01"};
        QTest::newRow("this year on its last day") << QDate(2026, 12, 31) << true
                                                    << QStringList{"2026-12-31", "2026-01-01"};
        QTest::newRow("a century year") << QDate(2100, 3, 1) << true << QStringList{"2100-02-28"};
    }
    void thisYearOnlyKeepsTheYearFromItsFirstToItsLastDay()
    {
        QFETCH(QDate, today);
        QFETCH(bool, thisYearOnly);
        QFETCH(QStringList, days);
        FarmFixture farm;
        db::run(QStringLiteral("CREATE TABLE tblProbe (HorseID INTEGER, \"Day Seen\" TEXT)"));
        for (const char* day : {"2025-12-31", "2026-01-01", "2026-12-31", "2027-01-01", "2099-12-31", "2100-02-28"})
            db::run(QStringLiteral("INSERT INTO tblProbe VALUES (7, ?)"), {QString::fromLatin1(day)});
        db::run(QStringLiteral("INSERT INTO tblProbe VALUES (8, '2026-05-05')"));

        const datedrows::Selection rows =
            datedrows::select(QStringLiteral("HorseID"), 7, QStringLiteral("Day Seen"), {thisYearOnly, false}, today);
        QCOMPARE(rows.orderColumn, QStringLiteral("Day Seen"));
        QSqlQuery query = db::run(
            QStringLiteral("SELECT \"Day Seen\" FROM tblProbe WHERE %1 ORDER BY \"Day Seen\" DESC").arg(rows.condition),
            rows.values);
        QStringList read;
        while (query.next())
            read << query.value(0).toString();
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
        QTest::newRow("text as typed") << Form::Text << EmptyText::Null << " O'Brien " << true << QVariant(" O'Brien ");
        QTest::newRow("blank text is Null") << Form::Text << EmptyText::Null << "  " << true << QVariant();
        QTest::newRow("blank text kept") << Form::Text << EmptyText::Kept << "" << true << QVariant(QString(""));
        QTest::newRow("money read without blanks") << Form::Money << EmptyText::Kept << " $19.99 " << true
                                                   << QVariant(19.99);
        QTest::newRow("no money is Null even where text is kept") << Form::Money << EmptyText::Kept << " " << true
                                                                  << QVariant();
        QTest::newRow("not money") << Form::Money << EmptyText::Null << "abc" << false << QVariant();
        QTest::newRow("date") << Form::Date << EmptyText::Null << " 12/31/2026" << true << QVariant("2026-12-31");
        QTest::newRow("no such date") << Form::Date << EmptyText::Null << "2/29/2100" << false << QVariant();
        QTest::newRow("two-digit year near today") << Form::Date << EmptyText::Null << "3/9/45" << true
                                                   << QVariant("2045-03-09");
        QTest::newRow("whole number") << Form::Number << EmptyText::Null << " 3 " << true << QVariant(qlonglong(3));
        QTest::newRow("not a number") << Form::Number << EmptyText::Null << "3x" << false << QVariant();
    }
    void typedTextIsStoredByOneRuleSet()
    {
        QFETCH(fieldform::Form, form);
        QFETCH(fieldform::EmptyText, empty);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QVariant, stored);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const std::optional<QVariant> value = fieldform::storedValue(form, typed, FarmFixture::today(), empty);
        QCOMPARE(value.has_value(), accepted);
        if (!accepted)
            return;
        QCOMPARE(value->isNull(), stored.isNull());
        QCOMPARE(*value, stored);
    }
};

BRINDLEWICK_TEST_CLASS(CommonTest)
#include "tst_common.moc"
