#include "TestMain.h"

#include "common/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TextFilesTest : public QObject {
    Q_OBJECT

private slots:
    void readEndsEveryLineWithCrLf_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::newRow("three lines") << QByteArray("a\r\nb\r\nc\r\n") << "a\r\nb\r\nc\r\n";
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << "a\r\nb\r\n";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("one empty line") << QByteArray("\r\n") << "\r\n";
        QTest::newRow("blank lines kept") << QByteArray("a\r\n\r\n\r\nb\r\n") << "a\r\n\r\n\r\nb\r\n";
        QTest::newRow("carriage return alone ends a line") << QByteArray("a\rb") << "a\r\nb\r\n";
        QTest::newRow("line feed alone stays in its line") << QByteArray("a\nb\r\n") << "a\nb\r\n";
        QTest::newRow("system encoding") << QByteArray("Caf\xc3\xa9\r\n") << "Caf\u00e9\r\n";
    }
    void readEndsEveryLineWithCrLf()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        QVERIFY(put(path, file));
        QCOMPARE(TextFiles::ReadTextFile(path), text);
        QCOMPARE(TextFiles::readExisting(path), std::optional<QString>(text));
    }

    void textIsToldFromOtherFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("text");
        QTest::newRow("plain") << QByteArray("hay\r\ngrain\r\n") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("accents in UTF-8") << QByteArray("Zo\xc3\xab\r\n") << true;
        QTest::newRow("a NUL byte") << QByteArray("hay\0grain", 9) << false;
        QTest::newRow("not UTF-8") << QByteArray("\x89PNG\xff\xfe") << false;
    }
    void textIsToldFromOtherFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(TextFiles::isTextFile(path), text);
        QVERIFY(!TextFiles::isTextFile(dir.filePath(QStringLiteral("missing.txt"))));
    }

    void missingFileReadsAsBadPath()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("none.txt"));
        QVERIFY(!TextFiles::TextFileExists(path));
        QCOMPARE(TextFiles::ReadTextFile(path), QStringLiteral("BAD PATH"));
        QVERIFY(!TextFiles::readExisting(path));
        QVERIFY(!TextFiles::TextFileExists(dir.path()));
    }

    void writeAddsOneLineEndAndReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        QVERIFY(put(path, QByteArray(200, 'x')));
        QVERIFY(TextFiles::WriteTextFile(path, QStringLiteral("one\r\ntwo \u00e9")));
        QCOMPARE(contents(path), QByteArray("one\r\ntwo \xc3\xa9\r\n"));
        QCOMPARE(TextFiles::ReadTextFile(path), QStringLiteral("one\r\ntwo \u00e9\r\n"));
        QVERIFY(TextFiles::WriteTextFile(path, QString()));
        QCOMPARE(contents(path), QByteArray("\r\n"));
    }

    void failedWriteIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("no folder/notes.txt"));
        QString error;
        QVERIFY(!TextFiles::WriteTextFile(path, QStringLiteral("text"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

BRINDLEWICK_TEST_CLASS(TextFilesTest)
#include "tst_text_files.moc"
