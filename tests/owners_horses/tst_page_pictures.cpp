/*
 * Tests the three page pictures: start page, owner and facility each have a file in the farm
 * folder holding one quoted path record, which the Change Pictures window shows, changes and
 * resets. Rows follow pagepictures::Pages and line up by index with PageWindows and PageBoxes,
 * which give each page's window and image label. Helpers make small pictures and write and read
 * record files. Scripted dialogs supply the file chosen in the open-file dialog, and
 * driving::shows checks which picture a label displays.
 */
#include "FarmFixture.h"
#include "TestMain.h"
#include "WindowDriving.h"

#include "main_window/ui/MainWindow.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/PagePictures.h"
#include "owners_horses/ui/PagePicturesWindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using driving::click;
using driving::shows;
using pagepictures::Page;

namespace {

// The location text, quotes included, for a page without a usable picture.
const QString DefaultLocation = QStringLiteral("\"Default Picture\"");
const QString SelectText = QStringLiteral("Select the picute you would like to have displayed on this page");
const QList<WindowKey> PageWindows = {WindowKey::StartPage, WindowKey::Owner, WindowKey::Facility};
// The image label of each row: Image2 on the start page, Image1 on the others.
const QStringList PageBoxes = {QStringLiteral("Image2"), QStringLiteral("Image1"), QStringLiteral("Image1")};

QString makePicture(FarmFixture& farm, const QString& name, QColor colour)
{
    const QString path = farm.path(name);
    QImage image(QSize(23, 11), QImage::Format_RGB32);
    image.fill(colour);
    // QImage::save takes the format from the name's suffix, so "barn.png" is written as PNG.
    image.save(path);
    return path;
}

QByteArray record(const QString& path)
{
    // The exact bytes storePath is expected to write: the path in UTF-8 between plain double
    // quotes, then CRLF, with inner quotes left as they are.
    return QByteArray("\"") + path.toUtf8() + QByteArray("\"\r\n");
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QString pageFile(FarmFixture& farm, int row)
{
    return farm.path(pagepictures::fileName(pagepictures::Pages[row]));
}

bool isOpen(FarmFixture& farm, WindowKey window)
{
    return farm.mainWindow().windows().isLoaded(window);
}

QLabel* pageBox(FarmFixture& farm, int row)
{
    return control<QLabel>(farm.mainWindow().windows().find(PageWindows[row]), PageBoxes[row]);
}

struct PicturesWindow {
    Form* window = nullptr;

    QString location(int row) const { return control<QLineEdit>(window, QStringLiteral("lblLocation(%1)").arg(row))->text(); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(window, name); }
    QPushButton* change(int row) const { return button(QStringLiteral("cmdChange(%1)").arg(row)); }
};

PicturesWindow openPictures(FarmFixture& farm)
{
    return {farm.open(WindowKey::PagePictures)};
}

} // namespace

class PagePicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Picture1.txt first holds a longer record. The content then has to equal the new record
    // exactly, so no tail of the old one may remain.
    void aStoredPathReadsBack_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("blanks") << "/pics/My Barn.jpg";
        QTest::newRow("letters beyond ASCII") << QStringLiteral("/pics/Stall für Zoë.jpg");
        QTest::newRow("a double quote") << "/pics/the \"big\" barn.jpg";
        QTest::newRow("empty") << "";
    }
    void aStoredPathReadsBack()
    {
        QFETCH(QString, path);
        FarmFixture farm;
        writeFile(farm.path(QStringLiteral("Picture1.txt")), "\"/an/older/and/much/longer/picture/path.jpg\"\r\n");
        QString error;
        QVERIFY(pagepictures::storePath(farm.folder(), Page::Owner, path, &error));
        QCOMPARE(contentOf(farm.path(QStringLiteral("Picture1.txt"))), record(path));
        QCOMPARE(pagepictures::storedPath(farm.folder(), Page::Owner), path);
    }

    // Only the facility page's file is written, so rows 0 and 1 show the default location.
    void theWindowShowsTheStoredPictures()
    {
        FarmFixture farm;
        const QString barn = makePicture(farm, QStringLiteral("barn.png"), Qt::red);
        writeFile(pageFile(farm, 2), record(barn));
        PicturesWindow pictures = openPictures(farm);
        QCOMPARE(pictures.window->windowTitle(), QStringLiteral("Change Pictures"));
        QCOMPARE(pictures.location(0), DefaultLocation);
        QCOMPARE(pictures.location(1), DefaultLocation);
        QCOMPARE(pictures.location(2), barn);
        QCOMPARE(control<QLabel>(pictures.window, QStringLiteral("Label3"))->text(), QStringLiteral("Facility Info Picture"));
        QCOMPARE(pictures.button(QStringLiteral("cmdReset"))->text(), QStringLiteral("Reset Defaults"));
    }

    // For each row, the file names a picture since deleted, or holds an empty path.
    void aPictureThatIsGone_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("deletedImage");   // else an empty path
        for (int row = 0; row < PagePicturesWindow::RowCount; ++row) {
            QTest::addRow("%s, deleted image", qPrintable(windowName(PageWindows[row]))) << row << true;
            QTest::addRow("%s, empty path", qPrintable(windowName(PageWindows[row]))) << row << false;
        }
    }
    // The window shows the default location either way and asks nothing. Opening the page itself
    // reports a deleted picture as a critical Picture Missing message and leaves the file's
    // content in place. An empty path brings no message.
    void aPictureThatIsGone()
    {
        QFETCH(int, row);
        QFETCH(bool, deletedImage);
        FarmFixture farm;
        farm.upgradeOwnership();
        const QString gone = makePicture(farm, QStringLiteral("gone.png"), Qt::green);
        writeFile(pageFile(farm, row), record(deletedImage ? gone : QString()));
        QVERIFY(QFile::remove(gone));

        PicturesWindow pictures = openPictures(farm);
        QCOMPARE(pictures.location(row), DefaultLocation);
        QVERIFY(farm.dialogs.shown().isEmpty());
        click(pictures.button(QStringLiteral("cmdCancel")));

        farm.open(PageWindows[row]);
        if (!deletedImage) {
            QCOMPARE(farm.dialogs.messageTexts(), QStringList());
            return;
        }
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{pagepictures::missingText(pagepictures::Pages[row])});
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Picture Missing"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QCOMPARE(contentOf(pageFile(farm, row)), record(gone));
    }

    // For each row, the page is closed or already open showing an older picture.
    void changeShowsThePageWithItsNewPicture_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("pageOpen");
        for (int row = 0; row < PagePicturesWindow::RowCount; ++row) {
            QTest::addRow("%s closed", qPrintable(windowName(PageWindows[row]))) << row << false;
            QTest::addRow("%s open", qPrintable(windowName(PageWindows[row]))) << row << true;
        }
    }
    void changeShowsThePageWithItsNewPicture()
    {
        QFETCH(int, row);
        QFETCH(bool, pageOpen);
        FarmFixture farm;
        farm.upgradeOwnership();
        const QString chosen = makePicture(farm, QStringLiteral("chosen.png"), Qt::red);
        if (pageOpen) {
            const QString old = makePicture(farm, QStringLiteral("old.png"), Qt::blue);
            writeFile(pageFile(farm, row), record(old));
            farm.open(PageWindows[row]);
            QVERIFY(shows(pageBox(farm, row), old));
        }
        PicturesWindow pictures = openPictures(farm);
        farm.dialogs.queueFile(chosen);
        click(pictures.change(row));

        // Change first shows the Select Picture note, then an open-file dialog titled Image File.
        // The file is rewritten, and the page is opened or refreshed with the chosen picture as
        // the only loaded window, so the pictures window has closed.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{SelectText});
        QCOMPARE(farm.dialogs.shown().first().title, QStringLiteral("Select Picture"));
        QCOMPARE(farm.dialogs.shown().first().icon, dialogs::Icon::None);
        QCOMPARE(farm.dialogs.shown().last().kind, ScriptedDialogs::Shown::Kind::OpenFile);
        QCOMPARE(farm.dialogs.shown().last().text, QStringLiteral("Image File"));
        QCOMPARE(contentOf(pageFile(farm, row)), record(chosen));
        QVERIFY(isOpen(farm, PageWindows[row]));
        QVERIFY(shows(pageBox(farm, row), chosen));
        QCOMPARE(farm.mainWindow().windows().loadedNames(), QStringList{windowName(PageWindows[row])});
    }

    void aCancelledChoiceChangesNothing()
    {
        FarmFixture farm;
        PicturesWindow pictures = openPictures(farm);
        // An empty file name stands for a cancelled choice. The pictures window stays open, and no
        // page file is written or opened.
        farm.dialogs.queueFile(QString());
        click(pictures.change(1));
        QVERIFY(isOpen(farm, WindowKey::PagePictures));
        QVERIFY(!isOpen(farm, WindowKey::Owner));
        QVERIFY(!QFile::exists(pageFile(farm, 1)));

        click(pictures.button(QStringLiteral("cmdCancel")));
        QVERIFY(!isOpen(farm, WindowKey::PagePictures));
        QVERIFY(!QFile::exists(pageFile(farm, 1)));
    }

    void aFailedWriteIsReported()
    {
        FarmFixture farm;
        const QString chosen = makePicture(farm, QStringLiteral("chosen.png"), Qt::red);
        // A folder in the page file's place cannot be written over.
        QVERIFY(QDir(farm.folder()).mkdir(pagepictures::fileName(Page::Owner)));
        PicturesWindow pictures = openPictures(farm);
        farm.dialogs.queueFile(chosen);
        // The write fails on the folder. The second message reports it as critical, and the window
        // stays open with the old location.
        click(pictures.change(1));

        QCOMPARE(farm.dialogs.messageTexts().size(), 2);
        QVERIFY(farm.dialogs.lastMessage()->text.startsWith(QStringLiteral("The picture could not be saved in Picture1.txt.")));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QVERIFY(isOpen(farm, WindowKey::PagePictures));
        QVERIFY(!isOpen(farm, WindowKey::Owner));
        QCOMPARE(pictures.location(1), DefaultLocation);
    }

    // All three pages are opened with their own pictures. The owner page's file is made read-only,
    // and the facility page's file is replaced by a symbolic link to a file elsewhere.
    void resetLeavesOnlyTheStartPage()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        for (int row = 0; row < PagePicturesWindow::RowCount; ++row) {
            const QString picture = makePicture(farm, QStringLiteral("page%1.png").arg(row), Qt::red);
            writeFile(pageFile(farm, row), record(picture));
            farm.open(PageWindows[row]);
            QVERIFY(shows(pageBox(farm, row), picture));
        }
        QFile::setPermissions(pageFile(farm, 1), QFile::ReadOwner | QFile::ReadGroup);
        // A page's file that is a link goes as a link: what it points to
        // keeps its content and mode.
        QTemporaryDir elsewhere;
        const QString linked = QDir(elsewhere.path()).filePath(QStringLiteral("letter.txt"));
        writeFile(linked, record(QStringLiteral("kept")));
        QFile::setPermissions(linked, QFile::ReadOwner);
        QFile::remove(pageFile(farm, 2));
        QVERIFY(QFile::link(linked, pageFile(farm, 2)));
        const QPointer<Form> oldStart = farm.mainWindow().windows().find(WindowKey::StartPage);

        PicturesWindow pictures = openPictures(farm);
        click(pictures.button(QStringLiteral("cmdReset")));

        for (int row = 0; row < PagePicturesWindow::RowCount; ++row)
            QVERIFY2(!QFile::exists(pageFile(farm, row)), qPrintable(pageFile(farm, row)));
        // This mask drops the User flags, which depend on who runs the test, so the comparison
        // rests on the owner's flags alone.
        const QFile::Permissions ownersAndOthers = ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        QCOMPARE(QFile::permissions(linked) & ownersAndOthers, QFile::Permissions(QFile::ReadOwner));
        QCOMPARE(contentOf(linked), record(QStringLiteral("kept")));
        // QTRY waits for the old start page to be deleted, which may happen only after control
        // returns to the event loop.
        QTRY_VERIFY(oldStart.isNull());
        // After Reset, a new start page is the only loaded window, and it shows the built-in
        // picture from the resources.
        QCOMPARE(farm.mainWindow().windows().loadedNames(), QStringList{QStringLiteral("frmStart")});
        QVERIFY(shows(pageBox(farm, 0), QStringLiteral(":/pictures/start_page.png")));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }
};

BRINDLEWICK_TEST_CLASS(PagePicturesTest)
#include "tst_page_pictures.moc"
