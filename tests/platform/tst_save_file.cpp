#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "TestMain.h"

#include "platform/SaveFile.h"
#include "platform/Workbook.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray OldContent = "what the file held before\r\n";

// A hundred lines of a thousand bytes: written through a buffer, so the last
// of them reach the disk only as the file is finished.
QByteArray hundredLines()
{
    QByteArray content;
    for (int i = 0; i < 100; ++i)
        content += QByteArray(998, char('a' + i % 26)) + "\r\n";
    return content;
}

savefile::Writer lineByLine(const QByteArray& content)
{
    return [content](QIODevice& device) {
        QString error;
        for (qsizetype at = 0; at < content.size(); at += 1000)
            if (!savefile::writeAll(device, content.mid(at, 1000), &error))
                break;
        return error;
    };
}

QStringList filesIn(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class SaveFileTest : public QObject {
    Q_OBJECT

private slots:
    void aWholeFileTakesTheOldOnesPlace()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("books.txt"));
        writeBytes(path, OldContent);
        QCOMPARE(savefile::write(path, lineByLine(hundredLines())), QString());
        QCOMPARE(bytesOf(path), hundredLines());
        QCOMPARE(filesIn(folder), QStringList{"books.txt"});
    }

    // The disk fills up part-way: the old file stays byte for byte, the
    // partial one goes, and the reason is told.
    void aFileCutShortLeavesTheOldOneWhole_data()
    {
        QTest::addColumn<qint64>("room");
        const qint64 size = hundredLines().size();
        QTest::newRow("all but the last buffered lines") << size - 3328;
        QTest::newRow("half of it") << size / 2;
        QTest::newRow("none") << qint64(0);
    }
    void aFileCutShortLeavesTheOldOneWhole()
    {
        QFETCH(qint64, room);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("books.txt"));
        writeBytes(path, OldContent);
        QString error;
        {
            const FileSizeLimit full{rlim_t(room)};
            QVERIFY(full.ok());
            error = savefile::write(path, lineByLine(hundredLines()));
        }
        QCOMPARE(error, QStringLiteral("File too large"));
        QCOMPARE(bytesOf(path), OldContent);
        QCOMPARE(filesIn(folder), QStringList{"books.txt"});
    }

    void aWriterThatFailsLeavesTheOldFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("books.txt"));
        writeBytes(path, OldContent);
        const QString error = savefile::write(path, [](QIODevice& device) {
            device.write("half a line");
            return QStringLiteral("The rows could not be read.");
        });
        QCOMPARE(error, QStringLiteral("The rows could not be read."));
        QCOMPARE(bytesOf(path), OldContent);
        QCOMPARE(filesIn(folder), QStringList{"books.txt"});
    }

    void aWorkbookThatCannotBeWrittenLeavesTheOldOne()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Star_BreedingChart.xlsx"));
        writeBytes(path, OldContent);
        const auto save = [&path] {
            Workbook book(path, QStringLiteral("Sheet1"));
            for (int row = 0; row < 200; ++row)
                book.text(row, 0, QStringLiteral("Teased, showing, bred %1").arg(row));
            QString error;
            return book.save(&error) ? QString() : error;
        };
        QString error;
        {
            const FileSizeLimit full(2000);
            QVERIFY(full.ok());
            error = save();
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(bytesOf(path), OldContent);
        QCOMPARE(filesIn(folder), QStringList{"Star_BreedingChart.xlsx"});

        QCOMPARE(save(), QString());
        QVERIFY(bytesOf(path).startsWith("PK"));
        QCOMPARE(filesIn(folder), QStringList{"Star_BreedingChart.xlsx"});
    }
};

BRINDLEWICK_TEST_CLASS(SaveFileTest)
#include "tst_save_file.moc"
