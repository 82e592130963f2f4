#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "TestMain.h"

#include "platform/SaveFile.h"
#include "platform/Workbook.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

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

// A folder holding one file with what it held before.
struct OldFile {
    explicit OldFile(const QString& name = QStringLiteral("books.txt")) : path(folder.filePath(name))
    {
        writeBytes(path, OldContent);
    }
    // The file alone in its folder, no part of another left beside it.
    bool isAlone() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden) == QStringList{QFileInfo(path).fileName()};
    }

    QTemporaryDir folder;
    QString path;
};

} // namespace

Q_DECLARE_METATYPE(savefile::Access)

class SaveFileTest : public QObject {
    Q_OBJECT

private slots:
    void aWholeFileTakesTheOldOnesPlace()
    {
        const OldFile file;
        QCOMPARE(savefile::write(file.path, lineByLine(hundredLines())), QString());
        QCOMPARE(bytesOf(file.path), hundredLines());
        QVERIFY(file.isAlone());
    }

    // A program's own files are its user's alone, new or rewritten, whatever
    // the folder gives; other files keep what the old one had.
    void whoMayReadTheFile_data()
    {
        QTest::addColumn<bool>("thereBefore");
        QTest::addColumn<savefile::Access>("access");
        QTest::addColumn<int>("mode");
        QTest::newRow("new, the user's alone") << false << savefile::Access::OwnerOnly << 0600;
        QTest::newRow("rewritten, the user's alone") << true << savefile::Access::OwnerOnly << 0600;
        QTest::newRow("new, as the system gives") << false << savefile::Access::Kept << 0644;
        QTest::newRow("rewritten, kept") << true << savefile::Access::Kept << 0664;
    }
    void whoMayReadTheFile()
    {
        QFETCH(bool, thereBefore);
        QFETCH(savefile::Access, access);
        QFETCH(int, mode);
        const mode_t given = ::umask(022);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("settings.txt"));
        if (thereBefore) {
            writeBytes(path, OldContent);
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0664) == 0);
        }
        const QString failure = savefile::write(path, QByteArray("new\r\n"), access);
        ::umask(given);
        QCOMPARE(failure, QString());
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        QCOMPARE(int(info.st_mode & 0777), mode);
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
        const OldFile file;
        QString error;
        {
            const FileSizeLimit full{rlim_t(room)};
            QVERIFY(full.ok());
            error = savefile::write(file.path, lineByLine(hundredLines()));
        }
        QCOMPARE(error, fileTooLargeText());
        QCOMPARE(bytesOf(file.path), OldContent);
        QVERIFY(file.isAlone());
    }

    void aWriterThatFailsLeavesTheOldFile()
    {
        const OldFile file;
        const QString error = savefile::write(file.path, [](QIODevice& device) {
            device.write("half a line");
            return QStringLiteral("The rows could not be read.");
        });
        QCOMPARE(error, QStringLiteral("The rows could not be read."));
        QCOMPARE(bytesOf(file.path), OldContent);
        QVERIFY(file.isAlone());
    }

    void aWorkbookThatCannotBeWrittenLeavesTheOldOne()
    {
        const OldFile file(QStringLiteral("Star_BreedingChart.xlsx"));
        const auto save = [&file] {
            Workbook book(file.path, QStringLiteral("Sheet1"));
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
        QCOMPARE(bytesOf(file.path), OldContent);
        QVERIFY(file.isAlone());

        QCOMPARE(save(), QString());
        QVERIFY(bytesOf(file.path).startsWith("PK"));
        QVERIFY(file.isAlone());
    }
};

BRINDLEWICK_TEST_CLASS(SaveFileTest)
#include "tst_save_file.moc"
