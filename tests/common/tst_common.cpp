#include "TestMain.h"

#include "common/General.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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

    void fileNameOfTakesTheLastPart_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("file in folder") << "/home/farm/Brindlewick/GeneralNotes.txt" << "GeneralNotes.txt";
        QTest::newRow("ends with separator") << "/home/farm/" << "";
        QTest::newRow("no separator") << " Open / Save Text File" << " Save Text File";
        QTest::newRow("plain title") << "Journal" << "Journal";
        QTest::newRow("backslash is a letter") << "C:\\Notes.txt" << "C:\\Notes.txt";
    }
    void fileNameOfTakesTheLastPart()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(General::FileNameOf(path), name);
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
};

BRINDLEWICK_TEST_CLASS(CommonTest)
#include "tst_common.moc"
