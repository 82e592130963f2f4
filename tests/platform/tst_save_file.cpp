#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "TestMain.h"

#include "platform/SaveFile.h"
#include "platform/Workbook.h"
#include "platform/WriteProblem.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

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

struct stat lookAt(const QString& path)
{
    struct stat found {};
    ::lstat(QFile::encodeName(path).constData(), &found);
    return found;
}

// What a write killed before its end leaves beside the file.
QString scratchOf(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(
        QStringLiteral(".%1.%2.part").arg(name, QUuid::createUuid().toString(QUuid::WithoutBraces)));
}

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

    // The file takes the name's place: what stood there (a link, a second
    // name of another file, another user's file in the user's folder) is
    // replaced, and what it led to or shared is not written through.
    void whatStandsAtTheNameIsReplacedNotWrittenThrough_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::newRow("a link to a file elsewhere") << "link";
        QTest::newRow("a link to nowhere") << "link to nowhere";
        QTest::newRow("a second name of another file") << "hard link";
        if (::geteuid() == 0)  // only the administrator gives a file to another user
            QTest::newRow("another user's file") << "another user's";
    }
    void whatStandsAtTheNameIsReplacedNotWrittenThrough()
    {
        QFETCH(QString, thing);
        const OldFile file;
        QTemporaryDir elsewhere;
        const QString other = elsewhere.filePath(QStringLiteral("other.txt"));
        QVERIFY(QFile::rename(file.path, other));
        if (thing == QLatin1String("link"))
            QVERIFY(QFile::link(other, file.path));
        else if (thing == QLatin1String("link to nowhere"))
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("gone.txt")), file.path));
        else if (thing == QLatin1String("hard link"))
            QCOMPARE(::link(QFile::encodeName(other).constData(), QFile::encodeName(file.path).constData()), 0);
        else {
            QVERIFY(QFile::rename(other, file.path));
            QCOMPARE(::chown(QFile::encodeName(file.path).constData(), 65534, 65534), 0);
        }

        QCOMPARE(savefile::write(file.path, QByteArray("new\r\n"), savefile::Access::OwnerOnly), QString());

        QCOMPARE(bytesOf(file.path), QByteArray("new\r\n"));
        const struct stat written = lookAt(file.path);
        QVERIFY(S_ISREG(written.st_mode) && written.st_nlink == 1 && written.st_uid == ::geteuid());
        QCOMPARE(int(written.st_mode & 0777), 0600);
        if (thing != QLatin1String("another user's"))
            QCOMPARE(bytesOf(other), OldContent);
        QVERIFY(!QFile::exists(elsewhere.filePath(QStringLiteral("gone.txt"))));
        QVERIFY(file.isAlone());
    }

    // The file is written under a name no one knows beforehand: what stands
    // at a name of the kind, fixed, is neither opened nor in the way.
    void whatStandsAtAFixedScratchNameIsLeftAlone_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a pipe") << true;
        QTest::newRow("a file") << false;
    }
    void whatStandsAtAFixedScratchNameIsLeftAlone()
    {
        QFETCH(bool, pipe);
        const OldFile file;
        const QString fixed = QDir(file.folder.path()).filePath(QStringLiteral(".books.txt.part"));
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(fixed).constData(), 0600), 0);
        else
            writeBytes(fixed, OldContent);
        ::alarm(120);
        const QString failure = savefile::write(file.path, QByteArray("new\r\n"));
        ::alarm(0);
        QCOMPARE(failure, QString());
        QCOMPARE(bytesOf(file.path), QByteArray("new\r\n"));
        QCOMPARE(bool(S_ISFIFO(lookAt(fixed).st_mode)), pipe);
        if (!pipe)
            QCOMPARE(bytesOf(fixed), OldContent);
    }

    // A file that cannot take the name's place (a folder stands there) is
    // named with the reason, and leaves nothing beside it.
    void aFileThatCannotTakeItsPlaceLeavesNothing()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("books.txt"));
        QVERIFY(QDir().mkdir(path));
        QCOMPARE(savefile::write(path, QByteArray("new\r\n")), writeproblem::reasonOf(EISDIR));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"books.txt"});
    }

    // What writes killed before their end left is cleared: the scratch
    // files of the programs' own form only, and of them only the user's own
    // with no other name. Given a file's name, only that file's.
    void scratchFilesLeftByAKilledWriteAreCleared()
    {
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString dir = folder.path();
        const QStringList left{scratchOf(dir, QStringLiteral("WindowPlacement.dat")),
                               scratchOf(dir, QStringLiteral("wicktray.desktop"))};
        for (const QString& path : left)
            writeBytes(path, "half");
        const QString outside = elsewhere.filePath(QStringLiteral("notes.txt"));
        writeBytes(outside, OldContent);
        const QString secondName = scratchOf(dir, QStringLiteral("books.txt"));
        QCOMPARE(::link(QFile::encodeName(outside).constData(), QFile::encodeName(secondName).constData()), 0);
        const QString link = scratchOf(dir, QStringLiteral("notes.txt"));
        QVERIFY(QFile::link(outside, link));
        QStringList kept{secondName, link};
        for (const char* name : {".books.txt.part", "books.txt.part", ".books.txt.0123.part", "books.txt"}) {
            kept << QDir(dir).filePath(QString::fromLatin1(name));
            writeBytes(kept.constLast(), "the user's");
        }
        if (::geteuid() == 0) {
            kept << scratchOf(dir, QStringLiteral("settings.txt"));
            writeBytes(kept.constLast(), "another user's");
            QCOMPARE(::chown(QFile::encodeName(kept.constLast()).constData(), 65534, 65534), 0);
        }

        savefile::clearScratches(dir, QStringLiteral("wicktray.desktop"));
        QVERIFY(!QFileInfo::exists(left.at(1)));
        QVERIFY(QFileInfo::exists(left.at(0)));

        savefile::clearScratches(dir);
        QVERIFY(!QFileInfo::exists(left.at(0)));
        for (const QString& path : std::as_const(kept))
            QVERIFY2(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), qPrintable(path));
        QCOMPARE(bytesOf(outside), OldContent);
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
