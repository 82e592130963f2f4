#include "FileBytes.h"
#include "TestMain.h"

#include "platform/FileDialogFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

dialogs::FileChoice exportChoice(const QString& folder = {})
{
    return {QStringLiteral("Export"), QStringLiteral("IIF (*.iif)"), folder, QStringLiteral("books.iif")};
}

} // namespace

class FileDialogFolderTest : public QObject {
    Q_OBJECT

private slots:
    // The folder a dialog was accepted in is where the next run's dialogs
    // start, unless one names a folder of its own.
    void theFolderAcceptedIsOfferedByTheNextRun()
    {
        QTemporaryDir program;
        QCOMPARE(FileDialogFolder(program.path()).startingIn(exportChoice()).folder, QString());

        FileDialogFolder(program.path()).keep(QStringLiteral("/media/usb/books 2026/books.iif"));

        const FileDialogFolder nextRun(program.path());
        QCOMPARE(nextRun.startingIn(exportChoice()).folder, QStringLiteral("/media/usb/books 2026"));
        QCOMPARE(nextRun.startingIn(exportChoice()).fileName, QStringLiteral("books.iif"));
        QCOMPARE(nextRun.startingIn(exportChoice(QStringLiteral("/home/ann"))).folder, QStringLiteral("/home/ann"));
    }

    // What stands at the file's name and is not the user's own file gives
    // no folder, and is replaced by the next folder kept, never written
    // through.
    void whatIsNotTheUsersOwnFileIsReplaced_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::newRow("a link to a file") << "link";
        QTest::newRow("a second name of another file") << "hard link";
        if (::geteuid() == 0)  // only the administrator gives a file to another user
            QTest::newRow("another user's file") << "another user's";
    }
    void whatIsNotTheUsersOwnFileIsReplaced()
    {
        QFETCH(QString, thing);
        QTemporaryDir program;
        QTemporaryDir elsewhere;
        const QString path = QDir(program.path()).filePath(FileDialogFolder::FileName);
        const QString other = elsewhere.filePath(QStringLiteral("other.txt"));
        writeBytes(other, "/home/ann\n");
        if (thing == QLatin1String("link"))
            QVERIFY(QFile::link(other, path));
        else if (thing == QLatin1String("hard link"))
            QCOMPARE(::link(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
        else
            QVERIFY(QFile::copy(other, path) && ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
        const FileDialogFolder memory(program.path());
        QCOMPARE(memory.folder(), QString());

        memory.keep(QStringLiteral("/media/usb/books.iif"));

        QCOMPARE(bytesOf(other), QByteArray("/home/ann\n"));
        QVERIFY(isOwnFile(path));
        QCOMPARE(FileDialogFolder(program.path()).folder(), QStringLiteral("/media/usb"));
    }
};

BRINDLEWICK_TEST_CLASS(FileDialogFolderTest)
#include "tst_file_dialog_folder.moc"
