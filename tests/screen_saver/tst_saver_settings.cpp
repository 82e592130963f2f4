/*
 * Exercises the screen saver's settings in three groups: the record-form encoding and decoding of
 * Settings, the making of a new saver folder with its delivered settings file and picture, and the
 * settings window that reads that file and writes it back on OK. Codec tests call
 * saversettings::encode and decode directly. Folder tests call saverfolder::ensure on a
 * FarmFixture path, sometimes with programfolder::Options whose sync or move hooks record steps or
 * fail them. Window tests build a SaverFolder, which writes the starting bytes before open() makes
 * the SettingsWindow. They then drive controls found by object name and compare the file's bytes
 * afterwards. Dialogs go through farm.dialogs, and each file or input answer must be queued before
 * the click that asks for it.
 */
#include "FarmFixture.h"
#include "FileBytes.h"
#include "Racer.h"
#include "ScopedEnvironment.h"
#include "TestMain.h"

#include "screen_saver/SaverFolder.h"
#include "screen_saver/SaverSettings.h"
#include "screen_saver/ui/SettingsWindow.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cerrno>
#include <memory>
#include <unistd.h>
#include <vector>

using saversettings::Picture;
using saversettings::Settings;

namespace {

// Collects each row's text in order, so a list's whole content can be checked in one QCOMPARE; an
// empty list gives an empty QStringList.
QStringList rows(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Concatenates the name of every checked radio button from Option<first> to Option<last>, so
// comparing against a single name also proves exactly one in the range is checked: two checked,
// such as Option1 and Option3, give "Option1Option3", and none gives an empty string.
QString checkedOption(const QWidget* window, int first, int last)
{
    QString checked;
    for (int number = first; number <= last; ++number)
        if (control<QRadioButton>(window, QStringLiteral("Option%1").arg(number))->isChecked())
            checked += QStringLiteral("Option%1").arg(number);
    return checked;
}

// A screen saver folder holding a settings file of the given bytes.
class SaverFolder {
public:
    // A null array (the default, or QByteArray()) leaves no settings file, while a non-null array
    // is written as given; the folder is made first so writeBytes has somewhere to write.
    explicit SaverFolder(FarmFixture& farm, const QByteArray& file = {})
        : farm_(farm), path_(farm.path(QStringLiteral("saver")))
    {
        QVERIFY(QDir().mkpath(path_));
        if (!file.isNull())
            writeBytes(settingsFile(), file);
    }
    QString path() const { return path_; }
    // Goes through saversettings::filePath, so the tests use the same file name as the code under
    // test.
    QString settingsFile() const { return saversettings::filePath(path_); }
    QByteArray bytes() const { return bytesOf(settingsFile()); }

    // Meant to be called after the constructor has written the file, so the window starts from
    // those bytes; a second call destroys the earlier window, and the returned reference lasts
    // until then or until this SaverFolder goes.
    SettingsWindow& open()
    {
        window_ = std::make_unique<SettingsWindow>(farm_.dialogs, path_);
        window_->show();
        return *window_;
    }
    SettingsWindow* window() const { return window_.get(); }

private:
    FarmFixture& farm_;
    QString path_;
    // Owns the window so it outlives the test steps that use the reference returned by open().
    std::unique_ptr<SettingsWindow> window_;
};

// Clicks the named push button directly, without moving the mouse or focus.
void click(const QWidget* window, const char* name)
{
    control<QPushButton>(window, QString::fromLatin1(name))->click();
}

} // namespace

// Each test makes its own FarmFixture, so files and scripted dialog answers do not carry over from
// one test to the next.
class SaverSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row must survive encode then decode unchanged: commas and quotes inside fields, an
    // empty seconds and background with no caption colour, one picture path listed twice, and
    // letters beyond ASCII.
    void fileKeepsEveryTextWhole_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::newRow("commas in a description")
            << Settings{"5", "Red", 255, {{"/photos/mare.jpg", "Duchess, her foal, and the barn"}}};
        QTest::newRow("quotes in a path and a description")
            << Settings{"10", "Blue", 0, {{"/photos/\"best\".jpg", "The \"Duchess\""}, {"/p/x.gif", "ends with \""}}};
        QTest::newRow("empty description, no options chosen")
            << Settings{"", "", std::nullopt, {{"/p/a.bmp", ""}, {"/p/a.bmp", "twice"}}};
        QTest::newRow("letters beyond ASCII") << Settings{"2.5", "Cyan", 4210688, {{"/fotos/Café.jpg", "Jüngste Stute"}}};
    }
    void fileKeepsEveryTextWhole()
    {
        QFETCH(Settings, settings);
        // Compares whole Settings values, so every field and the order of the pictures must come
        // back.
        QCOMPARE(saversettings::decode(saversettings::encode(settings)), settings);
    }

    void fileIsWrittenInItsRecordForm()
    {
        const Settings settings{"2.5", "Green", 16777215, {{"/p/a \"b\".jpg", "Mare, foal"}, {"/p/c.gif", ""}}};
        // Record 1 holds the seconds and background quoted and the caption colour bare; each
        // picture is a further record of quoted path and description. A quote inside a field is
        // doubled, so /p/a "b".jpg becomes "/p/a ""b"".jpg", and every record ends in CRLF.
        QCOMPARE(saversettings::encode(settings),
                 QByteArray("\"2.5\",\"Green\",16777215\r\n"
                            "\"/p/a \"\"b\"\".jpg\",\"Mare, foal\"\r\n"
                            "\"/p/c.gif\",\"\"\r\n"));
        // With no caption colour the third field is empty but its comma stays, and with no
        // pictures only record 1 is written.
        QCOMPARE(saversettings::encode({"0", "", std::nullopt, {}}), QByteArray("\"0\",\"\",\r\n"));
    }

    // Bytes not in the written form must still decode: unquoted seconds, LF endings and blank
    // lines; a lone quote inside a quoted field kept as text; bytes that are not UTF-8 read in the
    // Windows code page, so 0xE9 becomes é; a caption colour that is not a number becomes no
    // colour; and a lone record 1 leaves the missing fields empty.
    void olderFilesReadAsTheyWereMeant_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Settings>("settings");
        QTest::newRow("unquoted seconds, LF only, blank lines")
            << QByteArray("5,\"Yellow\",255\n\n\"/p/a.jpg\",\"A\"\n") << Settings{"5", "Yellow", 255, {{"/p/a.jpg", "A"}}};
        QTest::newRow("quote written undoubled")
            << QByteArray("\"5\",\"Black\",0\r\n\"/p/a\"b.jpg\",\"say \"hi\" now\"\r\n")
            << Settings{"5", "Black", 0, {{"/p/a\"b.jpg", "say \"hi\" now"}}};
        QTest::newRow("Windows code page")
            << QByteArray("\"5\",\"Black\",0\r\n\"/p/caf\xe9.jpg\",\"Stute \xbd\"\r\n")
            << Settings{"5", "Black", 0, {{"/p/café.jpg", "Stute ½"}}};
        QTest::newRow("caption colour not a number") << QByteArray("\"5\",\"Black\",\"white\"\r\n")
                                                     << Settings{"5", "Black", std::nullopt, {}};
        QTest::newRow("record 1 alone, missing fields") << QByteArray("\"7\"\r\n") << Settings{"7", "", std::nullopt, {}};
    }
    void olderFilesReadAsTheyWereMeant()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Settings, settings);
        QCOMPARE(saversettings::decode(bytes), settings);
    }

    // A folder made before the first start that holds nothing counts as new.
    void aNewFolderComesWithTheDeliveredSettingsAndPicture_data()
    {
        QTest::addColumn<bool>("madeEmpty");
        QTest::newRow("no folder") << false;
        QTest::newRow("an empty folder") << true;
    }
    // A new folder gets a settings file of 10 seconds, Black, caption colour 16777215 and one
    // picture, the delivered one, described as "Brindlewick".
    void aNewFolderComesWithTheDeliveredSettingsAndPicture()
    {
        QFETCH(bool, madeEmpty);
        FarmFixture farm;
        const QString folder = farm.path(QStringLiteral("BrindlewickScreenSaver"));
        if (madeEmpty)
            QVERIFY(QDir().mkpath(folder));
        QVERIFY(saverfolder::ensure(folder).ready());

        const QString picture = saverfolder::deliveredPicturePath(folder);
        QCOMPARE(bytesOf(saversettings::filePath(folder)),
                 QByteArray("\"10\",\"Black\",16777215\r\n\"") + picture.toUtf8() + "\",\"Brindlewick\"\r\n");
        QImageReader reader(picture);
        // The delivered picture must be a readable image wider than 100 pixels; on failure the
        // reader's error text is reported.
        QVERIFY2(reader.size().width() > 100, qPrintable(reader.errorString()));

        // An existing folder is never filled in again.
        QVERIFY(QFile::remove(picture));
        QVERIFY(saverfolder::ensure(folder).ready());
        // With the picture gone the folder is still not empty, so the second ensure reports ready
        // without putting the picture back.
        QVERIFY(!QFile::exists(picture));
    }

    // A host starts a copy on each of its screens: copies started at once
    // on a new folder leave it whole, its settings naming its picture.
    void copiesStartedAtOnceLeaveOneWholeFolder_data()
    {
        QTest::addColumn<bool>("madeEmpty");
        QTest::newRow("no folder") << false;
        QTest::newRow("an empty folder") << true;
    }
    // Ten rounds, each with three Racer copies started together on a fresh folder, give the race
    // several chances to show: every copy must report "ready", and the settings' first picture
    // must be the delivered one and readable.
    void copiesStartedAtOnceLeaveOneWholeFolder()
    {
        QFETCH(bool, madeEmpty);
        for (int round = 0; round < 10; ++round) {
            FarmFixture farm;
            const QString folder = farm.path(QStringLiteral("BrindlewickScreenSaver"));
            if (madeEmpty)
                QVERIFY(QDir().mkpath(folder));
            std::vector<std::unique_ptr<Racer>> copies;
            for (int copy = 0; copy < 3; ++copy)
                copies.push_back(std::make_unique<Racer>(QStringList{QStringLiteral("saver"), folder}));
            for (const auto& copy : copies)
                QCOMPARE(copy->outcome(), QStringLiteral("ready"));
            // value(0) gives an empty Picture on an empty list, so a file without pictures fails
            // the compare instead of crashing.
            QCOMPARE(saversettings::read(folder).pictures.value(0).path, saverfolder::deliveredPicturePath(folder));
            QVERIFY(QImageReader(saverfolder::deliveredPicturePath(folder)).canRead());
        }
    }

    // The folder is written, then put on the disk, as the farm's is: its
    // mark before the staging, each staged file and the staging folder
    // before the moves, the folder after them, after the staging goes and
    // after the mark goes.
    void theFolderIsOnTheDiskBeforeItCountsAsMade()
    {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("BrindlewickScreenSaver"));
        QStringList synced;
        programfolder::Options options;
        options.sync = [&](const QString& path) {
            // Records the folder itself as "the folder" and anything else relative to it, such as
            // .brindlewick-new/ followed by the settings file name, then does the real sync so the
            // folder is still made.
            synced << (path == folder ? QStringLiteral("the folder") : QDir(folder).relativeFilePath(path));
            return movein::syncToDisk(path);
        };
        QVERIFY(saverfolder::ensure(folder, options).ready());
        // The first sync is of the folder, made when the mark is put in it before any staging.
        QCOMPARE(synced.value(0), QStringLiteral("the folder"));
        // The two staged files may be synced in either order, so they are sorted before the
        // compare.
        QStringList staged = synced.mid(1, 2);
        staged.sort();
        QCOMPARE(staged, (QStringList{QStringLiteral(".brindlewick-new/") + saverfolder::DeliveredPictureName,
                                      QStringLiteral(".brindlewick-new/") + saversettings::FileName}));
        // After the staging folder come three syncs of the folder; since mid(3) must match
        // exactly, there are seven syncs in all and none after these.
        QCOMPARE(synced.mid(3), QStringList{QStringLiteral(".brindlewick-new")} + QStringList(3, QStringLiteral("the folder")));
    }

    // The folder's path is read as the system reads it, as the farm's is:
    // ".." after a link takes the folder above the one the link leads to.
    void theFoldersPathIsReadAsTheSystemReadsIt()
    {
        QTemporaryDir dir;
        // canonicalFilePath removes any link in the temporary folder's own path, so the expected
        // result can be built from top.
        const QString top = QFileInfo(dir.path()).canonicalFilePath();
        QVERIFY(QDir(top).mkpath(QStringLiteral("far/away")));
        QVERIFY(QFile::link(QDir(top).filePath(QStringLiteral("far/away")), QDir(top).filePath(QStringLiteral("link"))));
        // The doubled and trailing slashes must be tidied, and ".." applies after following link
        // to far/away, giving top/far/saver; a purely textual clean-up would give top/saver.
        const ScopedEnvironment home("BRINDLEWICK_SCREENSAVER_HOME", QFile::encodeName(top + "//link/../saver/"));
        QCOMPARE(saverfolder::defaultPath(), top + QStringLiteral("/far/saver"));
    }

    // A fill that fails at any move leaves the folder as it found it, and
    // the next start fills it.
    void aFailedFillLeavesTheFolderAsFound()
    {
        // Round 0 fails the first move and round 1 the second, each with ENOSPC, which ensure must
        // report as "the disk is full".
        for (int failing = 0; failing < 2; ++failing) {
            FarmFixture farm;
            const QString folder = farm.path(QStringLiteral("BrindlewickScreenSaver"));
            QVERIFY(QDir().mkpath(folder));
            programfolder::Options options;
            // calls counts the moves made through this hook; the chosen move returns ENOSPC, and
            // every other does the real move without replacing what is there.
            options.move = [calls = 0, failing](const QString& from, const QString& to) mutable {
                return calls++ == failing ? ENOSPC : movein::withoutReplacing(from, to);
            };
            const programfolder::Made made = saverfolder::ensure(folder, options);
            QCOMPARE(made.outcome, programfolder::Outcome::Failed);
            QCOMPARE(made.why, QStringLiteral("the disk is full"));
            // Hidden and system entries are counted too, so a leftover staging folder or mark
            // fails the check.
            QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
            // A plain ensure then fills the same folder, showing the failed attempt left nothing
            // that blocks it.
            QVERIFY(saverfolder::ensure(folder).ready());
            QVERIFY(QFile::exists(saverfolder::deliveredPicturePath(folder)));
            QVERIFY(QFile::exists(saversettings::filePath(folder)));
        }
    }

    // A missing file, and one with NUL bytes after record 1, both read as saversettings::delivered
    // for that folder.
    void aMissingOrBrokenFileGivesTheDeliveredSettings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("missing") << QByteArray();
        // The explicit length keeps the NUL bytes in the array; the const char* constructor alone
        // would stop at the first one.
        QTest::newRow("not text") << QByteArray("\"5\",\"Red\",255\r\n\0\0\0garbage", 24);
    }
    void aMissingOrBrokenFileGivesTheDeliveredSettings()
    {
        QFETCH(QByteArray, file);
        FarmFixture farm;
        SaverFolder saver(farm, file);
        QCOMPARE(saversettings::read(saver.path()), saversettings::delivered(saver.path()));

        SettingsWindow& window = saver.open();
        // The window shows the delivered values: 10 seconds, Option1 for Black, Option7 for colour
        // 16777215, and the delivered picture as the only row.
        QCOMPARE(control<QLineEdit>(&window, "Text2")->text(), QStringLiteral("10"));
        QCOMPARE(checkedOption(&window, 1, 6), QStringLiteral("Option1"));
        QCOMPARE(checkedOption(&window, 7, 10), QStringLiteral("Option7"));
        QCOMPARE(rows(control<QListWidget>(&window, "PicList")),
                 QStringList{saverfolder::deliveredPicturePath(saver.path())});
    }

    // Background names map to Option1 to Option6 (Black 1, Red 2, Yellow 5, Cyan 6 in these rows)
    // and caption colours to Option7 to Option10 (16777215 is 7, 0 is 8, 255 is 9, 4210688 is 10).
    // An unknown or empty background shows Option1 and is written as Black; a missing colour or
    // 12345 shows Option8 and is written as 0. The rows with paths "x" and "" are dropped on
    // opening, while /p/a.jpg is kept.
    void theWindowOpensOnTheFileAndOkWritesItBack_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("every field")
            << QByteArray("\"2.5\",\"Cyan\",4210688\r\n\"/p/a.jpg\",\"Mare, foal\"\r\n\"/p/b.gif\",\"\"\r\n")
            << "Option6" << "Option10" << QStringList{"/p/a.jpg", "/p/b.gif"}
            << QByteArray("\"2.5\",\"Cyan\",4210688\r\n\"/p/a.jpg\",\"Mare, foal\"\r\n\"/p/b.gif\",\"\"\r\n");
        QTest::newRow("unknown background, no caption colour, a short path")
            << QByteArray("\"5\",\"Purple\",\r\n\"x\",\"dropped\"\r\n\"\",\"\"\r\n\"/p/a.jpg\",\"kept\"\r\n")
            << "Option1" << "Option8" << QStringList{"/p/a.jpg"}
            << QByteArray("\"5\",\"Black\",0\r\n\"/p/a.jpg\",\"kept\"\r\n");
        QTest::newRow("empty background, colour of no option, no pictures")
            << QByteArray("\"60\",\"\",12345\r\n") << "Option1" << "Option8" << QStringList{}
            << QByteArray("\"60\",\"Black\",0\r\n");
        QTest::newRow("red on red") << QByteArray("\"5\",\"Red\",255\r\n") << "Option2" << "Option9" << QStringList{}
                                    << QByteArray("\"5\",\"Red\",255\r\n");
    }
    void theWindowOpensOnTheFileAndOkWritesItBack()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, background);
        QFETCH(QString, caption);
        QFETCH(QStringList, paths);
        QFETCH(QByteArray, written);
        FarmFixture farm;
        SaverFolder saver(farm, file);
        SettingsWindow& window = saver.open();

        QCOMPARE(window.windowTitle(), QStringLiteral("Picture Screen Saver Properties"));
        QCOMPARE(checkedOption(&window, 1, 6), background);
        QCOMPARE(checkedOption(&window, 7, 10), caption);
        QCOMPARE(rows(control<QListWidget>(&window, "PicList")), paths);
        // The description list holds one row for each path.
        QCOMPARE(control<QListWidget>(&window, "lstDesc")->count(), paths.size());

        QSignalSpy finished(&window, &QDialog::finished);
        click(&window, "cmdOK");
        QCOMPARE(saver.bytes(), written);
        // OK finishes the dialog exactly once, hides it and shows no message.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!window.isVisible());
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void okWritesTheChosenOptions()
    {
        FarmFixture farm;
        SaverFolder saver(farm, "\"10\",\"Black\",16777215\r\n");
        SettingsWindow& window = saver.open();
        control<QLineEdit>(&window, "Text2")->setText(QStringLiteral("30"));
        control<QRadioButton>(&window, "Option5")->click();
        control<QRadioButton>(&window, "Option10")->click();
        click(&window, "cmdOK");
        // Option5 writes Yellow, Option10 writes 4210688, and the seconds are written quoted, as
        // typed.
        QCOMPARE(saver.bytes(), QByteArray("\"30\",\"Yellow\",4210688\r\n"));
    }

    // Whole and decimal numbers pass, blanks around them allowed; a word, an empty box and a
    // number followed by text are refused.
    void okAcceptsOnlyNumbersOfSeconds_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("5") << "5" << true;
        QTest::newRow("0") << "0" << true;
        QTest::newRow("2.5") << "2.5" << true;
        QTest::newRow("blanks around") << " 60 " << true;
        QTest::newRow("ten") << "ten" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("number then word") << "5 s" << false;
    }
    void okAcceptsOnlyNumbersOfSeconds()
    {
        QFETCH(QString, seconds);
        QFETCH(bool, accepted);
        FarmFixture farm;
        const QByteArray before("\"10\",\"Black\",16777215\r\n\"/p/a.jpg\",\"A\"\r\n");
        SaverFolder saver(farm, before);
        SettingsWindow& window = saver.open();
        control<QLineEdit>(&window, "Text2")->setText(seconds);
        click(&window, "cmdOK");

        if (accepted) {
            // Accepted text is written as typed, blanks included: " 60 " is written with its
            // blanks inside the quotes.
            QCOMPARE(saver.bytes(), QByteArray("\"") + seconds.toUtf8() + "\",\"Black\",16777215\r\n\"/p/a.jpg\",\"A\"\r\n");
            QVERIFY(farm.dialogs.shown().isEmpty());
            QVERIFY(!window.isVisible());
        } else {
            // A refused value gives one message with only an OK button, leaves the file unchanged,
            // and keeps the window open with the text as typed.
            QCOMPARE(farm.dialogs.messageTexts(), QStringList{"Seconds must be a number like: 5, 10 or 60"});
            QCOMPARE(farm.dialogs.lastMessage()->buttons, dialogs::Buttons::Ok);
            QCOMPARE(saver.bytes(), before);
            QVERIFY(window.isVisible());
            QCOMPARE(control<QLineEdit>(&window, "Text2")->text(), seconds);
        }
    }

    void cancelAndTheCloseBoxLeaveTheFileAsItWas_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndTheCloseBoxLeaveTheFileAsItWas()
    {
        QFETCH(bool, closeBox);
        FarmFixture farm;
        // This file is one the window would rewrite (seconds not a number, unknown background, a
        // short path), so finding it unchanged afterwards proves nothing at all was written.
        const QByteArray before("\"ten\",\"Mauve\",7\r\n\"x\",\"short\"\r\n\"/p/a.jpg\",\"A\"\r\n");
        SaverFolder saver(farm, before);
        SettingsWindow& window = saver.open();
        // Command1's file dialog and description box take these queued answers, so the window has
        // an unsaved added picture and a changed option.
        farm.dialogs.queueFile(QStringLiteral("/p/new.jpg"));
        farm.dialogs.queueInput(QStringLiteral("New"));
        click(&window, "Command1");
        control<QRadioButton>(&window, "Option3")->click();

        QSignalSpy finished(&window, &QDialog::finished);
        // The close box, reached through close(), must finish the dialog just as Cancel does.
        if (closeBox)
            window.close();
        else
            click(&window, "cmdCancel");
        QCOMPARE(finished.count(), 1);
        QCOMPARE(saver.bytes(), before);
    }

    void selectPictureAddsItWithItsDescription_data()
    {
        QTest::addColumn<QString>("description");
        QTest::newRow("with a description") << "Duchess, in the snow";
        // An empty answer stands for a cancelled description box; the picture is still added, with
        // an empty description.
        QTest::newRow("description box cancelled") << "";
    }
    void selectPictureAddsItWithItsDescription()
    {
        QFETCH(QString, description);
        FarmFixture farm;
        SaverFolder saver(farm, "\"10\",\"Black\",16777215\r\n\"/p/a.jpg\",\"A\"\r\n");
        SettingsWindow& window = saver.open();
        farm.dialogs.queueFile(QStringLiteral("/p/a.jpg"));
        farm.dialogs.queueInput(description);
        // Gives Command1 the focus, so Command1 is the last button used before the Return key in
        // the seconds box below.
        control<QPushButton>(&window, "Command1")->setFocus();
        click(&window, "Command1");

        // Exactly two dialogs: the open-file dialog, with JPG, BMP and GIF filters, starting in
        // the user's Pictures folder, then the description box.
        QCOMPARE(farm.dialogs.shown().size(), 2);
        const auto& fileDialog = farm.dialogs.shown().at(0);
        QCOMPARE(fileDialog.kind, ScriptedDialogs::Shown::Kind::OpenFile);
        QCOMPARE(fileDialog.filter, QStringLiteral("JPG (*.jpg);;BMP (*.bmp);;GIFF (*.gif)"));
        QCOMPARE(fileDialog.folder, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        const auto& box = farm.dialogs.shown().at(1);
        QCOMPARE(box.kind, ScriptedDialogs::Shown::Kind::Input);
        QCOMPARE(box.text, QStringLiteral("Please enter description of the picture. This is Optional, and will "
                                          "display below the picture."));
        QCOMPARE(box.title, QStringLiteral("Optional Description"));
        // The window stays on top and visible after both dialogs close.
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());

        // The same picture may be listed twice.
        QCOMPARE(rows(control<QListWidget>(&window, "PicList")), (QStringList{"/p/a.jpg", "/p/a.jpg"}));
        QCOMPARE(rows(control<QListWidget>(&window, "lstDesc")), (QStringList{"A", description}));
        // Enter in the seconds box is "OK", whichever button was used last.
        QTest::keyClick(control<QLineEdit>(&window, "Text2"), Qt::Key_Return);
        // The new picture is written after the one already there, with the description as entered.
        QCOMPARE(saver.bytes(), QByteArray("\"10\",\"Black\",16777215\r\n\"/p/a.jpg\",\"A\"\r\n\"/p/a.jpg\",\"")
                                    + description.toUtf8() + "\"\r\n");
    }

    void aCancelledFileDialogAddsNothing()
    {
        FarmFixture farm;
        SaverFolder saver(farm, "\"10\",\"Black\",16777215\r\n");
        SettingsWindow& window = saver.open();
        farm.dialogs.queueFile(QString());
        click(&window, "Command1");
        // With no file chosen, no description box is shown and nothing is added.
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QCOMPARE(control<QListWidget>(&window, "PicList")->count(), 0);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void theListsKeepInStepAndDeleteRemovesBoth()
    {
        FarmFixture farm;
        SaverFolder saver(farm, "\"10\",\"Black\",16777215\r\n\"/p/a.jpg\",\"A\"\r\n\"/p/b.jpg\",\"B\"\r\n"
                                "\"/p/c.jpg\",\"C\"\r\n");
        SettingsWindow& window = saver.open();
        auto* paths = control<QListWidget>(&window, "PicList");
        auto* descriptions = control<QListWidget>(&window, "lstDesc");

        click(&window, "Command2");  // nothing selected: nothing happens
        QCOMPARE(paths->count(), 3);

        // Clicking a description selects the same row among the paths, and clicking a path selects
        // the same description.
        QTest::mouseClick(descriptions->viewport(), Qt::LeftButton, {},
                          descriptions->visualItemRect(descriptions->item(1)).center());
        QCOMPARE(paths->currentRow(), 1);
        QTest::mouseClick(paths->viewport(), Qt::LeftButton, {}, paths->visualItemRect(paths->item(2)).center());
        QCOMPARE(descriptions->currentRow(), 2);
        // Choosing row 1 (/p/b.jpg) makes Command2 remove B from both lists.
        paths->setCurrentRow(1);
        click(&window, "Command2");

        QCOMPARE(rows(paths), (QStringList{"/p/a.jpg", "/p/c.jpg"}));
        QCOMPARE(rows(descriptions), (QStringList{"A", "C"}));
        click(&window, "cmdOK");
        QCOMPARE(saver.bytes(), QByteArray("\"10\",\"Black\",16777215\r\n\"/p/a.jpg\",\"A\"\r\n\"/p/c.jpg\",\"C\"\r\n"));
    }

    // OK replaces what stands at the file's name: a link put there while
    // the window is open (by the user whose folder the administrator's
    // settings window is open on) is replaced, and the file it leads to,
    // one only the administrator may write, is left as it was.
    void okNeverWritesThroughALinkPutThereMeanwhile()
    {
        // Giving the folder to another user needs an effective user id of 0.
        if (::geteuid() != 0)
            QSKIP("Only the administrator gives a folder to another user.");
        FarmFixture farm;
        SaverFolder saver(farm, "\"10\",\"Black\",16777215\r\n");
        // The folder goes to user 65534, who may then replace the settings file with a link.
        QCOMPARE(::chown(QFile::encodeName(saver.path()).constData(), 65534, 65534), 0);
        QTemporaryDir elsewhere;
        const QString administrators = elsewhere.filePath(QStringLiteral("shadow"));
        writeBytes(administrators, "the administrator's");
        // Only its owner, the administrator, may read or write this file.
        QVERIFY(QFile::setPermissions(administrators, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        SettingsWindow& window = saver.open();
        // The link replaces the settings file after the window has opened, so the window read the
        // real file first.
        QVERIFY(QFile::remove(saver.settingsFile()) && QFile::link(administrators, saver.settingsFile()));
        // lchown changes the owner of the link itself, not of the file it leads to.
        QCOMPARE(::lchown(QFile::encodeName(saver.settingsFile()).constData(), 65534, 65534), 0);

        click(&window, "cmdOK");

        // The link's target keeps its bytes, and a regular file with the window's settings stands
        // in the link's place.
        QCOMPARE(bytesOf(administrators), QByteArray("the administrator's"));
        QVERIFY(!QFileInfo(saver.settingsFile()).isSymLink());
        QCOMPARE(saver.bytes(), QByteArray("\"10\",\"Black\",16777215\r\n"));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void aFileThatCannotBeWrittenKeepsTheWindowOpen()
    {
        FarmFixture farm;
        SaverFolder saver(farm, "\"10\",\"Black\",16777215\r\n");
        SettingsWindow& window = saver.open();
        // A folder in the file's place: nothing can be written there.
        QVERIFY(QFile::remove(saver.settingsFile()));
        QVERIFY(QDir().mkpath(saver.settingsFile()));
        control<QLineEdit>(&window, "Text2")->setText(QStringLiteral("20"));
        click(&window, "cmdOK");

        // One message, beginning with the "OK" failure text, and the window stays open with the
        // typed 20 kept.
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QVERIFY(farm.dialogs.lastMessage()->text.startsWith(QStringLiteral("\"OK\" could not be completed.")));
        QVERIFY(window.isVisible());
        QCOMPARE(control<QLineEdit>(&window, "Text2")->text(), QStringLiteral("20"));
    }
};

BRINDLEWICK_TEST_CLASS(SaverSettingsTest)
#include "tst_saver_settings.moc"
