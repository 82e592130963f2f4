/*
 * Tests TextFiles, which reads and writes text files of at most MaxTextBytes. readText detects the
 * encoding and returns a TextRead holding a status, the text, the encoding and a refusal message;
 * encodeText turns text into bytes in a given encoding. ReadTextFile, readExisting, TextFileExists
 * and WriteTextFile are checked alongside it: ReadTextFile gives empty text for a refused file and
 * "BAD PATH" for a missing one, while readExisting gives nullopt for both. Each test writes its
 * file's raw bytes with put inside a QTemporaryDir, and contents reads them back raw for
 * comparison.
 */
#include "AsAnotherUser.h"
#include "TestMain.h"

#include "common/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Registers the two enums with QMetaType so they can serve as test data columns.
Q_DECLARE_METATYPE(TextFiles::Encoding)
Q_DECLARE_METATYPE(TextFiles::TextRead::Status)

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives a marker text, so a failed open cannot pass for an empty
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Succeeds only when every byte was written.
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
        // A last line without a line end gains CRLF.
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << "a\r\nb\r\n";
        QTest::newRow("empty file") << QByteArray() << "";
        // A single empty line stays one CRLF.
        QTest::newRow("one empty line") << QByteArray("\r\n") << "\r\n";
        QTest::newRow("blank lines kept") << QByteArray("a\r\n\r\n\r\nb\r\n") << "a\r\n\r\n\r\nb\r\n";
        // A lone CR ends a line and becomes CRLF.
        QTest::newRow("carriage return alone ends a line") << QByteArray("a\rb") << "a\r\nb\r\n";
        // A lone LF stays inside the line's text and does not end it.
        QTest::newRow("line feed alone stays in its line") << QByteArray("a\nb\r\n") << "a\nb\r\n";
        // UTF-8 bytes are decoded, giving é.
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
        // readExisting gives the same text, wrapped in an optional.
        QCOMPARE(TextFiles::readExisting(path), std::optional<QString>(text));
    }

    void lettersAreReadInTheEncodingTheFileWasWrittenIn_data()
    {
        using TextFiles::Encoding;
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Encoding>("encoding");
        QTest::newRow("plain") << QByteArray("hay\r\ngrain\r\n") << "hay\r\ngrain\r\n" << Encoding::Utf8;
        QTest::newRow("empty") << QByteArray() << "" << Encoding::Utf8;
        // Valid UTF-8 without a mark reads as Utf8.
        QTest::newRow("UTF-8") << QByteArray("Pre\xc3\xb1" "ada m\xc3\xa9" "dico") << "Pre\u00f1ada m\u00e9dico"
                               << Encoding::Utf8;
        // The mark is left out of the text but recorded as Utf8WithBom, so writing back puts it in
        // again.
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xef\xbb\xbfZo\xc3\xab") << "Zo\u00eb"
                                             << Encoding::Utf8WithBom;
        // Bytes that are not valid UTF-8 are read as Windows-1252, where 0x80 is the euro sign.
        QTest::newRow("Windows code page") << QByteArray("Pre\xf1" "ada m\xe9" "dico \x80" "5") << "Pre\u00f1ada m\u00e9dico \u20ac5"
                                           << Encoding::Windows1252;
        // The length is given explicitly because the data holds zero bytes, which would end a C
        // string.
        QTest::newRow("UTF-16 little end first") << QByteArray("\xff\xfeP\0\xf1\0", 6) << "P\u00f1"
                                                 << Encoding::Utf16LE;
        QTest::newRow("UTF-16 big end first") << QByteArray("\xfe\xff\0P\0\xf1", 6) << "P\u00f1"
                                              << Encoding::Utf16BE;
    }
    void lettersAreReadInTheEncodingTheFileWasWrittenIn()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(TextFiles::Encoding, encoding);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("key.txt"));
        QVERIFY(put(path, content));
        const TextFiles::TextRead read = TextFiles::readText(path);
        QVERIFY2(read.ok(), qPrintable(read.refusal));
        QCOMPARE(read.text, text);
        QCOMPARE(read.encoding, encoding);
        // Written back in the same encoding, the file is what it was.
        QCOMPARE(TextFiles::encodeText(read.text, read.encoding), content);
    }

    void aLetterTheCodePageLacksIsWrittenInUtf8()
    {
        const QString text = QStringLiteral("\u0141\u00f3d\u017a");
        // Letters outside the code page make encodeText write the whole text as UTF-8 instead of
        // replacing them.
        QCOMPARE(TextFiles::encodeText(text, TextFiles::Encoding::Windows1252), text.toUtf8());
    }

    void filesThatAreNoTextAreRefusedNamingThem_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<TextFiles::TextRead::Status>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                   << TextFiles::TextRead::Status::NotText << "is not a text file";
        // UTF-16 with no mark is refused as not text rather than guessed at.
        QTest::newRow("UTF-16 without its mark") << QByteArray("H\0a\0y\0", 6)
                                                 << TextFiles::TextRead::Status::NotText << "is not a text file";
        // One byte over MaxTextBytes gives TooLarge, and the message rounds both sizes to 1.0 MB.
        QTest::newRow("over a megabyte")
            << QByteArray(TextFiles::MaxTextBytes + 1, 'H') << TextFiles::TextRead::Status::TooLarge
            << "is too large to be read as text (1.0 MB, at most 1.0 MB). It was not read and is left as it is.";
    }
    void filesThatAreNoTextAreRefusedNamingThem()
    {
        QFETCH(QByteArray, content);
        QFETCH(TextFiles::TextRead::Status, status);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ChartKey.txt"));
        QVERIFY(put(path, content));
        const TextFiles::TextRead read = TextFiles::readText(path);
        QCOMPARE(read.status, status);
        // A refused file gives no text.
        QVERIFY(read.text.isEmpty());
        // The refusal names both the path and the reason.
        QVERIFY2(read.refusal.contains(path) && read.refusal.contains(reason), qPrintable(read.refusal));
        QVERIFY(!TextFiles::readExisting(path));
        // ReadTextFile turns every refusal into empty text.
        QCOMPARE(TextFiles::ReadTextFile(path), QString());
    }

    void aFileOfExactlyAMegabyteIsRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        // A file of exactly MaxTextBytes is read, so the limit is inclusive.
        QVERIFY(put(path, QByteArray(TextFiles::MaxTextBytes, 'H')));
        QVERIFY(TextFiles::readText(path).ok());
    }

    // A file its user may not read is no empty text: it is refused with
    // the system's reason. Its owner may only write it, and the reader is
    // another user where the suite runs as the administrator, who may read
    // every file.
    void aFileThatMayNotBeReadIsRefused()
    {
        QTemporaryDir dir;
        // The directory stays searchable by others (ExeOther), so another user can reach the file
        // and then be refused by the file's own mode.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner | QFileDevice::ExeOther));
        const QString path = dir.filePath(QStringLiteral("Journal.txt"));
        QVERIFY(put(path, "kept\r\n"));
        // Write-only for its owner: no one may read the file, including the owner who made it.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        TextFiles::TextRead read;
        {
            // The read runs as another user only inside this block; leaving the block ends that
            // before the checks.
            const AsAnotherUser user;
            QVERIFY(user.ok());
            read = TextFiles::readText(path);
        }
        QCOMPARE(read.status, TextFiles::TextRead::Status::Unreadable);
        // The refusal carries the system's reason as text.
        QCOMPARE(read.refusal, QStringLiteral("The file %1 could not be read: permission denied").arg(path));
        QVERIFY(read.text.isEmpty());
    }

    void missingFileReadsAsBadPath()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("none.txt"));
        QVERIFY(!TextFiles::TextFileExists(path));
        // ReadTextFile gives the literal text "BAD PATH" for a missing file, while readExisting
        // gives nullopt.
        QCOMPARE(TextFiles::ReadTextFile(path), QStringLiteral("BAD PATH"));
        QVERIFY(!TextFiles::readExisting(path));
        // A directory does not count as a text file.
        QVERIFY(!TextFiles::TextFileExists(dir.path()));
    }

    void writeAddsOneLineEndAndReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        // 200 bytes of x come first, so the write must replace the file rather than write over its
        // start.
        QVERIFY(put(path, QByteArray(200, 'x')));
        QVERIFY(TextFiles::WriteTextFile(path, QStringLiteral("one\r\ntwo \u00e9")));
        // The text is written as UTF-8 with one CRLF added after the last line.
        QCOMPARE(contents(path), QByteArray("one\r\ntwo \xc3\xa9\r\n"));
        QCOMPARE(TextFiles::ReadTextFile(path), QStringLiteral("one\r\ntwo \u00e9\r\n"));
        QVERIFY(TextFiles::WriteTextFile(path, QString()));
        // Empty text still writes one line end.
        QCOMPARE(contents(path), QByteArray("\r\n"));
    }

    void failedWriteIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("no folder/notes.txt"));
        QString error;
        // When the folder is missing, the write fails and fills the optional error text.
        QVERIFY(!TextFiles::WriteTextFile(path, QStringLiteral("text"), &error));
        QVERIFY(!error.isEmpty());
        // No file is left behind after the failed write.
        QVERIFY(!QFile::exists(path));
    }
};

BRINDLEWICK_TEST_CLASS(TextFilesTest)
#include "tst_text_files.moc"
