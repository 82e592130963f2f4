/*
 * Tests the chart key file: where it lives, how ensureFile creates it, and how write, read and
 * decode turn lines into bytes and back. Each test uses a FarmFixture folder. Lines are compared
 * both as decoded lists and, where the exact format matters, as raw file bytes. Two tests open the
 * breeding window to check that its lstKey list shows what the file holds, and that opening the
 * window writes or keeps the file.
 */
#include "FarmFixture.h"
#include "FileBytes.h"
#include "TestMain.h"

#include "feeding_breeding/ChartKey.h"

#include <QFile>
#include <QListWidget>
#include <QtTest>

namespace {

// The exact bytes ensureFile writes: each default line in double quotes, ended by CR LF, in
// defaultLines order.
const QByteArray DefaultFile = "\"H = In Heat\"\r\n\"/ = Out of Heat\"\r\n\"O = Open\"\r\n\"# = Palpate\"\r\n"
                               "\"P = Pregnate\"\r\n\"M = Medication\"\r\n\"F = Foaled\"\r\n\"W = Weaned\"\r\n"
                               "\"T = Treatment\"\r\n\"C = Checkup\"\r\n\"U = Aborted\"\r\n";

} // namespace

class ChartKeyTest : public QObject {
    Q_OBJECT

private slots:
    void aMissingFileGetsTheDefaultLines()
    {
        FarmFixture farm;
        const QString path = chartkey::filePath(farm.folder());
        QVERIFY(!QFile::exists(path));

        // ensureFile reports true when it created the file.
        QVERIFY(chartkey::ensureFile(farm.folder()));

        QCOMPARE(bytesOf(path), DefaultFile);
        QCOMPARE(chartkey::read(farm.folder()), chartkey::defaultLines());
    }

    // An existing file, even an empty one, makes ensureFile return false and stay byte for byte as
    // it was.
    void anExistingFileIsNeverReplaced_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("one line") << QByteArray("\"X = Xray\"\r\n") << QStringList{"X = Xray"};
    }
    void anExistingFileIsNeverReplaced()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        FarmFixture farm;
        const QString path = chartkey::filePath(farm.folder());
        writeBytes(path, content);

        QVERIFY(!chartkey::ensureFile(farm.folder()));

        QCOMPARE(bytesOf(path), content);
        QCOMPARE(chartkey::read(farm.folder()), lines);
    }

    // Commas, embedded quotes, a quote at the end of the text and non-ASCII letters must all come
    // back unchanged after write then read. The line is placed between two plain ones, so a fault
    // in quoting would also disturb its neighbours.
    void linesSurviveARoundTrip_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("comma") << "B = Bred, live cover";
        QTest::newRow("quote") << "Q = \"Quiet\" day";
        QTest::newRow("comma and quote") << "S = \"Sore\", rest";
        QTest::newRow("quote at the end") << "E = ends \"here\"";
        QTest::newRow("not ASCII") << "Ü = Überprüft";
    }
    void linesSurviveARoundTrip()
    {
        QFETCH(QString, line);
        FarmFixture farm;
        const QStringList lines{QStringLiteral("H = In Heat"), line, QStringLiteral("U = Aborted")};
        chartkey::write(farm.folder(), lines);
        QCOMPARE(chartkey::read(farm.folder()), lines);
    }

    // Decoding accepts LF-only line ends and drops empty quoted items and blank lines. It splits
    // unquoted text at commas without keeping the space after the comma, and skips a leading UTF-8
    // byte order mark.
    void filesWrittenOtherwiseAreRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("line feeds only") << QByteArray("\"H = In Heat\"\n\"O = Open\"\n")
                                         << QStringList{"H = In Heat", "O = Open"};
        QTest::newRow("empty items left out") << QByteArray("\"\"\r\n\r\n\"O = Open\"\r\n")
                                              << QStringList{"O = Open"};
        QTest::newRow("unquoted items end at a comma") << QByteArray("H = In Heat, O = Open\r\n")
                                                       << QStringList{"H = In Heat", "O = Open"};
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF\"H = In Heat\"\r\n")
                                         << QStringList{"H = In Heat"};
    }
    void filesWrittenOtherwiseAreRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        QCOMPARE(chartkey::decode(content), lines);
    }

    void theBreedingWindowListsTheKeyWhenItComesForward()
    {
        FarmFixture farm;
        // Opening the breeding window on a folder with no key file both lists the default lines
        // and writes the default bytes.
        Form* window = farm.open(WindowKey::Breeding);
        auto* keyList = control<QListWidget>(window, QStringLiteral("lstKey"));
        QStringList shown;
        for (int row = 0; row < keyList->count(); ++row)
            shown << keyList->item(row)->text();
        QCOMPARE(shown, chartkey::defaultLines());
        QCOMPARE(bytesOf(chartkey::filePath(farm.folder())), DefaultFile);
    }

    void anEmptyFileLeavesTheWindowsListEmpty()
    {
        FarmFixture farm;
        // An empty file is kept as is, not refilled with defaults, and the window's list stays
        // empty.
        writeBytes(chartkey::filePath(farm.folder()), {});
        Form* window = farm.open(WindowKey::Breeding);
        QCOMPARE(control<QListWidget>(window, QStringLiteral("lstKey"))->count(), 0);
        QCOMPARE(bytesOf(chartkey::filePath(farm.folder())), QByteArray());
    }
};

BRINDLEWICK_TEST_CLASS(ChartKeyTest)
#include "tst_chart_key.moc"
