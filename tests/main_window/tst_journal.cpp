/*
 * Tests for the journal window, which opens GeneralNotes.txt from the farm folder with an entry
 * line added, saves through a save dialog with CRLF line ends, asks before closing unsaved text
 * and turns away files it cannot read as text. Each test builds its own FarmFixture, whose dialogs
 * object hands out queued file names and answers in the order the window asks and records every
 * dialog it shows. openJournal opens the window through the fixture and finds its controls by
 * object name; the tests then click buttons and check the text, the size label, the title and the
 * file on disk.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "main_window/ui/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The line the journal adds below GeneralNotes.txt when it first shows, exactly as the tests below
// compare it.
const QString EntryLine = QStringLiteral("Entry for: 12/14/2026");

// Gives a marker instead of an empty array when the file cannot be opened, so a missing file fails
// a comparison with a readable value rather than matching empty contents.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// True only when the file opens and every byte is written.
bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The journal's window and the controls the tests drive, found by object name.
struct Journal {
    Form* window;
    QPlainTextEdit* text;
    QLabel* size;
    QPushButton* open;
    QPushButton* save;
    QPushButton* close;
};

Journal openJournal(FarmFixture& farm)
{
    Form* window = farm.open(WindowKey::Journal);
    return {window, control<QPlainTextEdit>(window, QStringLiteral("txtDisplay")),
            control<QLabel>(window, QStringLiteral("lblFileSize")),
            control<QPushButton>(window, QStringLiteral("btnOpen")),
            control<QPushButton>(window, QStringLiteral("btnSave")),
            control<QPushButton>(window, QStringLiteral("btnCancel"))};
}

// Closing the journal unloads it from the window registry, so this is false once it has closed.
bool isOpen(FarmFixture& farm)
{
    return farm.mainWindow().windows().isLoaded(WindowKey::Journal);
}

} // namespace

class JournalTest : public QObject {
    Q_OBJECT

private slots:
    // With no GeneralNotes.txt the window shows empty text, "No File" and a default title with a
    // leading space, and shows no dialog.
    void firstUseOpensEmpty()
    {
        FarmFixture farm;
        Journal j = openJournal(farm);
        QVERIFY(j.window->isWindow());
        QVERIFY(j.text->toPlainText().isEmpty());
        QCOMPARE(j.size->text(), QStringLiteral("No File"));
        QCOMPARE(j.window->windowTitle(), QStringLiteral(" Open / Save Text File"));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void journalOpensWithAnEntryLineAndSavesItBack()
    {
        FarmFixture farm;
        const QString path = farm.path(QStringLiteral("GeneralNotes.txt"));
        // On disk this is 3+2+3+2+5+2 = 17 bytes, which the size label reports below.
        QVERIFY(put(path, "one\r\ntwo\r\nthree\r\n"));
        Journal j = openJournal(farm);
        // Loading turns CRLF into LF and appends the entry line and a line end.
        QCOMPARE(j.text->toPlainText(), QStringLiteral("one\ntwo\nthree\n") + EntryLine + QLatin1Char('\n'));
        // The caret ends up after the added entry line, at the very end of the text.
        QCOMPARE(j.text->textCursor().position(), j.text->toPlainText().size());
        QCOMPARE(j.size->text(), QStringLiteral("17 Bytes"));
        QCOMPARE(j.window->windowTitle(), path);

        // The save dialog takes the queued file and the replace question takes Yes, in that order.
        farm.dialogs.queueFile(path);
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        j.save->click();
        // The save dialog, then its question before it replaces the file.
        QCOMPARE(farm.dialogs.shown().size(), 2);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{ScriptedDialogs::replaceQuestion(path)});
        const auto& dialog = farm.dialogs.shown().constFirst();
        QCOMPARE(dialog.text, QStringLiteral("Save Text File"));
        QCOMPARE(dialog.fileName, QStringLiteral("GeneralNotes.txt"));
        // Saving writes each line with CRLF and adds one more CRLF at the end, so the text's final
        // newline gives CRLF twice: 17 + 21 for the entry line + 4 = 42 bytes.
        QCOMPARE(contents(path), QByteArray("one\r\ntwo\r\nthree\r\n") + EntryLine.toLatin1() + "\r\n\r\n");
        QCOMPARE(j.size->text(), QStringLiteral("42 Bytes"));

        // Saved once: closing asks nothing, though the text changed since.
        farm.dialogs.forgetShown();
        // Text added after the save does not bring back the question on closing.
        j.text->appendPlainText(QStringLiteral("more"));
        j.close->click();
        QVERIFY(!isOpen(farm));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList());
    }

    // The journal is the farm's: saved in the farm folder it is its user's
    // alone, whatever the folder gives; elsewhere it is as the system makes it.
    void aJournalInTheFarmFolderIsItsUsersAlone_data()
    {
        // Permission bits as octal: 0600 for the farm folder, 0644 elsewhere.
        QTest::addColumn<QString>("folder");  // one inside the farm folder; empty: the farm folder itself
        QTest::addColumn<int>("mode");
        QTest::newRow("the farm folder") << "" << 0600;
        QTest::newRow("another folder") << "notes" << 0644;
    }
    void aJournalInTheFarmFolderIsItsUsersAlone()
    {
        QFETCH(QString, folder);
        QFETCH(int, mode);
        FarmFixture farm;
        // An empty folder saves straight into the farm folder; otherwise into a subfolder made
        // first.
        const QString saveIn = folder.isEmpty() ? farm.folder() : farm.path(folder);
        QVERIFY(QDir().mkpath(saveIn));
        const QString path = QDir(saveIn).filePath(QStringLiteral("GeneralNotes.txt"));
        Journal j = openJournal(farm);
        j.text->setPlainText(QStringLiteral("the farrier comes on Friday"));
        farm.dialogs.queueFile(path);
        // With umask 022 a plain new file gets 0644, so a 0600 result shows the window narrowed
        // it; the old umask is restored so other tests are unaffected.
        const mode_t given = ::umask(022);
        j.save->click();
        ::umask(given);
        QCOMPARE(contents(path), QByteArray("the farrier comes on Friday\r\n"));
        // Qt's permission flags are hex, one digit each for user, group and other, so masking with
        // 0x0777 drops the owner digit and 0x0600 means user read and write only.
        QCOMPARE(int(QFileInfo(path).permissions() & 0x0777), mode == 0600 ? 0x0600 : 0x0644);
    }

    void closeWithoutSavingAsks_data()
    {
        QTest::addColumn<bool>("byTitleBar");
        QTest::newRow("Close button") << false;
        QTest::newRow("title bar") << true;
    }
    void closeWithoutSavingAsks()
    {
        QFETCH(bool, byTitleBar);
        FarmFixture farm;
        Journal j = openJournal(farm);
        j.text->setPlainText(QStringLiteral("notes"));
        // Both ways of closing go through the same question: QWidget::close for the title bar, the
        // button's click otherwise.
        const auto closeIt = [&] { byTitleBar ? (void)j.window->close() : j.close->click(); };

        // No, then Cancel in the save dialog: nothing is saved and the journal stays.
        farm.dialogs.queueAnswer(dialogs::Answer::No);
        // An empty file name plays Cancel in the save dialog, so nothing is written and the window
        // stays.
        farm.dialogs.queueFile(QString());
        closeIt();
        QVERIFY(isOpen(farm));
        const auto* question = farm.dialogs.lastMessage();
        QCOMPARE(question->text, QStringLiteral("EXIT WITHOUT SAVING?"));
        QCOMPARE(question->title, QStringLiteral("SAVE?"));
        QCOMPARE(question->buttons, dialogs::Buttons::YesNo);
        QCOMPARE(question->icon, dialogs::Icon::Critical);
        // The save dialog suggests GeneralNotes.txt even though no file has been opened.
        QCOMPARE(farm.dialogs.shown().constLast().fileName, QStringLiteral("GeneralNotes.txt"));

        // No, then a file: saved and closed.
        const QString path = farm.path(QStringLiteral("Other.txt"));
        farm.dialogs.queueAnswer(dialogs::Answer::No);
        farm.dialogs.queueFile(path);
        closeIt();
        QVERIFY(!isOpen(farm));
        QCOMPARE(contents(path), QByteArray("notes\r\n"));
        // Every queued answer was used, so each close asked exactly once.
        QVERIFY(farm.dialogs.allAnswersUsed());
    }

    // Yes to "exit without saving" closes the window and writes no journal file.
    void yesClosesWithoutSaving()
    {
        FarmFixture farm;
        Journal j = openJournal(farm);
        j.text->setPlainText(QStringLiteral("notes"));
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        j.close->click();
        QVERIFY(!isOpen(farm));
        QVERIFY(!QFile::exists(farm.path(QStringLiteral("GeneralNotes.txt"))));
    }

    void failedWriteIsReportedAndNotCountedAsSaved()
    {
        FarmFixture farm;
        Journal j = openJournal(farm);
        j.text->setPlainText(QStringLiteral("notes"));
        // The folder does not exist, so writing fails.
        const QString path = farm.path(QStringLiteral("no folder/notes.txt"));
        farm.dialogs.queueFile(path);
        j.save->click();
        QCOMPARE(farm.dialogs.messageTexts().size(), 1);
        QVERIFY(farm.dialogs.lastMessage()->text.startsWith(QStringLiteral("The file %1 could not be saved.").arg(path)));
        // After a failed write the size label and title stay as before and the close still asks.
        QCOMPARE(j.size->text(), QStringLiteral("No File"));
        QCOMPARE(j.window->windowTitle(), QStringLiteral(" Open / Save Text File"));

        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        j.close->click();
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("EXIT WITHOUT SAVING?"));
        QVERIFY(!isOpen(farm));
    }

    void openReplacesTheTextWithAnotherFile()
    {
        FarmFixture farm;
        const QString path = farm.path(QStringLiteral("Feed.txt"));
        QVERIFY(put(path, "hay\r\n"));
        Journal j = openJournal(farm);
        j.text->setPlainText(QStringLiteral("typed"));
        farm.dialogs.queueFile(path);
        j.open->click();
        // Open shows its own file dialog, "Choose Text File".
        QCOMPARE(farm.dialogs.shown().constLast().text, QStringLiteral("Choose Text File"));
        // A file picked with Open also gets an entry line, here in capitals, and the size label
        // gives the bytes on disk: "hay\r\n" is 5.
        QCOMPARE(j.text->toPlainText(), QStringLiteral("hay\nENTRY FOR: 12/14/2026\n"));
        QCOMPARE(j.size->text(), QStringLiteral("5 Bytes"));
        QCOMPARE(j.window->windowTitle(), path);
    }

    void aFileThatIsNotTextIsRefusedAndLeftAsItIs()
    {
        FarmFixture farm;
        const QString path = farm.path(QStringLiteral("Photo.txt"));
        // The length is passed explicitly so the array keeps the bytes after the first zero byte.
        const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 20);
        QVERIFY(put(path, picture));
        Journal j = openJournal(farm);
        j.text->setPlainText(QStringLiteral("typed"));
        farm.dialogs.queueFile(path);
        j.open->click();
        QCOMPARE(farm.dialogs.lastMessage()->text,
                 QStringLiteral("The file %1 is not a text file. It was not opened and is left as it is.").arg(path));
        // The refused file leaves the typed text and the title alone, and its bytes on disk are
        // unchanged.
        QCOMPARE(j.text->toPlainText(), QStringLiteral("typed"));
        QVERIFY(j.window->windowTitle() != path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), picture);
    }

    void openingAMissingFileKeepsTheText()
    {
        FarmFixture farm;
        Journal j = openJournal(farm);
        j.text->setPlainText(QStringLiteral("typed"));
        farm.dialogs.queueFile(farm.path(QStringLiteral("Missing.txt")));
        j.open->click();
        QCOMPARE(j.text->toPlainText(), QStringLiteral("typed"));
        QCOMPARE(j.size->text(), QStringLiteral("No File"));
        // A missing file gives one message and keeps the typed text; cancelling Open after that
        // changes nothing either.
        QCOMPARE(farm.dialogs.messageTexts().size(), 1);
        farm.dialogs.queueFile(QString());
        j.open->click();
        QCOMPARE(j.text->toPlainText(), QStringLiteral("typed"));
    }

    void longJournalPutsTheCaretAt60000()
    {
        FarmFixture farm;
        // 70000 characters plus CRLF, longer than the caret position checked below.
        QVERIFY(put(farm.path(QStringLiteral("GeneralNotes.txt")), QByteArray(70000, 'x') + "\r\n"));
        Journal j = openJournal(farm);
        // On a long journal the caret goes to 60000 instead of the end of the text.
        QCOMPARE(j.text->textCursor().position(), 60000);
    }

    void showingAgainAddsNoEntryLine()
    {
        FarmFixture farm;
        QVERIFY(put(farm.path(QStringLiteral("GeneralNotes.txt")), "one\r\n"));
        Journal j = openJournal(farm);
        // Opening again gives back the same window, and showing it again does not add a second
        // entry line.
        QCOMPARE(farm.open(WindowKey::Journal), j.window);
        QCOMPARE(j.text->toPlainText().count(EntryLine), 1);
    }
};

BRINDLEWICK_TEST_CLASS(JournalTest)
#include "tst_journal.moc"
