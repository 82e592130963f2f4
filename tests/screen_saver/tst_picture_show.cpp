/*
 * Checks the screen saver from its parts up to the whole program. Pure rules come first: the
 * seconds text, the command line, the shuffled order a PictureShow deals pictures in, and where a
 * picture and its caption go on a screen. Then ShowWindow is driven with synthetic mouse and key
 * events and its drawing is read back with grab(). Last, SaverProgram is started in each mode
 * against a fixture folder set up with one fault at a time, and its outcome, its windows and the
 * fixture's recorded dialog texts are compared. The scripted random source makes every shuffle
 * reproducible.
 */
#include "AnotherUsersLock.h"
#include "FarmFixture.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "Racer.h"
#include "TestMain.h"

#include "screen_saver/CommandLine.h"
#include "screen_saver/PictureLayout.h"
#include "screen_saver/PictureShow.h"
#include "screen_saver/SaverFolder.h"
#include "screen_saver/SaverSettings.h"
#include "screen_saver/ShowRules.h"
#include "screen_saver/ui/SaverProgram.h"
#include "screen_saver/ui/SettingsWindow.h"
#include "screen_saver/ui/ShowWindow.h"
#include "platform/FileLock.h"
#include "platform/SingleCopyLock.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QQueue>
#include <QUuid>
#include <QtTest>
#include <memory>
#include <optional>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

using commandline::Mode;
using saversettings::Picture;

// Registers commandline::Start with the meta-type system so it can be a QTest data column in
// theCommandLineChoosesWhatRuns_data.
Q_DECLARE_METATYPE(commandline::Start)

namespace {

// Random numbers in the order a test scripts them; running out ends the test.
PictureShow::Random scripted(QList<double> numbers)
{
    // The queue sits behind a shared_ptr, so every copy of the returned callable draws from one
    // queue instead of each replaying the whole script.
    auto queue = std::make_shared<QQueue<double>>();
    for (double n : numbers)
        queue->enqueue(n);
    // Each call takes the next scripted number. A test therefore has to script exactly as many
    // numbers as the show draws.
    return [queue] {
        if (queue->isEmpty())
            testmain::endTest(QStringLiteral("the show drew more random numbers than scripted"));
        return queue->dequeue();
    };
}

// Builds Picture entries whose paths are never created. The PictureShow tests only compare
// descriptions, so no file is read; "A" becomes path /p/A.jpg with description "A".
QList<Picture> pictures(const QStringList& names)
{
    QList<Picture> list;
    for (const QString& name : names)
        list.append({QStringLiteral("/p/%1.jpg").arg(name), name});
    return list;
}

// Each tick's picture in a run of ticks: its description, or "-" while the
// picture stays.
QStringList run(PictureShow& show, int ticks)
{
    // Ticks are counted from the first tick after start(), so element i is what tick i+1 returned.
    QStringList seen;
    for (int i = 0; i < ticks; ++i) {
        const auto picture = show.tick();
        // An empty result from tick() means the current picture stays. It is written as "-" so
        // runs compare as plain string lists.
        seen << (picture ? picture->description : QStringLiteral("-"));
    }
    return seen;
}

// Writes a solid-colour image so pixel reads can tell picture from background. Returns an empty
// string if saving fails, with the format picked from the file name's suffix.
QString savePicture(const QString& folder, const QString& name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QDir(folder).filePath(name);
    // On success the full path is returned, ready to put straight into a Picture or a settings
    // list.
    return image.save(path) ? path : QString();
}

// mkpath makes any missing parents first, so saversettings::write always has an existing folder to
// write into.
void writeSettings(const QString& folder, const saversettings::Settings& settings)
{
    QVERIFY(QDir().mkpath(folder));
    saversettings::write(folder, settings);
}

std::unique_ptr<ShowWindow> showWindow(const QList<Picture>& list, ShowWindow::Ending ending = ShowWindow::Ending::ByUser)
{
    // A random source that always returns 0.0 picks the first remaining picture each time, so
    // every pass keeps the list's own order. Five seconds per picture means a test that never
    // ticks keeps showing the first picture.
    auto show = std::make_unique<PictureShow>(5, [list] { return list; }, [] { return 0.0; });
    auto window = std::make_unique<ShowWindow>(std::move(show), showrules::backgroundColour(QStringLiteral("Red")),
                                               showrules::colourOf(4210688), ending);
    // The 800 x 600 geometry fixes the numbers the drawing tests check against, e.g. (10, 10) on
    // the background and (400, 300) at the picture's centre.
    window->setGeometry(0, 0, 800, 600);
    window->show();
    window->start();
    return window;
}

void moveMouse(QWidget* window, QPoint at)
{
    // The event goes straight to the widget with sendEvent, without moving the real cursor, so the
    // window's handling runs synchronously before the next line.
    QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name.
class PictureShowTest : public QObject {
    Q_OBJECT

private slots:
    void secondsPerPictureFromTheSecondsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        QTest::newRow("10") << "10" << 10;
        // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 1.5 also gives 2.
        QTest::newRow("2.5 goes down to even") << "2.5" << 2;
        QTest::newRow("3.5 goes up to even") << "3.5" << 4;
        QTest::newRow("1.5") << "1.5" << 2;
        QTest::newRow("blanks ignored") << " 1 5" << 15;
        QTest::newRow("number then word") << "7 seconds" << 7;
        QTest::newRow("exponent") << "1e1" << 10;
        // Any result below 1, whether from zero, rounding, a negative, a word or empty text, falls
        // back to 10 seconds.
        QTest::newRow("0: the fallback") << "0" << 10;
        QTest::newRow("0.5 rounds to 0: the fallback") << "0.5" << 10;
        QTest::newRow("negative: the fallback") << "-3" << 10;
        QTest::newRow("a word: the fallback") << "ten" << 10;
        QTest::newRow("empty: the fallback") << "" << 10;
        // 40000 comes back whole, so the result is not capped to a 16-bit range.
        QTest::newRow("beyond 16 bits") << "40000" << 40000;
    }
    void secondsPerPictureFromTheSecondsText()
    {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        QCOMPARE(showrules::secondsPerPicture(text), seconds);
    }

    // The second column is passed to startOf separately from the arguments. It only matters
    // together with -root or --root.
    void theCommandLineChoosesWhatRuns_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("hostWindow");
        QTest::addColumn<commandline::Start>("start");
        // Case and a trailing ":number" or separate number after the switch do not change the
        // mode. /s in any of these forms shows the pictures.
        QTest::newRow("/s") << QStringList{"/s"} << "" << commandline::Start{Mode::Show};
        QTest::newRow("/S 1234") << QStringList{"/S", "1234"} << "" << commandline::Start{Mode::Show};
        QTest::newRow("/s:1234") << QStringList{"/s:1234"} << "" << commandline::Start{Mode::Show};
        QTest::newRow("/p") << QStringList{"/p", "5678"} << "" << commandline::Start{Mode::End};
        QTest::newRow("/P") << QStringList{"/P"} << "" << commandline::Start{Mode::End};
        QTest::newRow("nothing") << QStringList{} << "" << commandline::Start{Mode::Settings};
        QTest::newRow("/c") << QStringList{"/c"} << "" << commandline::Start{Mode::Settings};
        QTest::newRow("/c:1234") << QStringList{"/c:1234"} << "" << commandline::Start{Mode::Settings};
        // 0x1e00007 and 31457287 are the same number written in hex and decimal, so both rows
        // expect Host with the same window id.
        QTest::newRow("host window in hex") << QStringList{"-root"} << "0x1e00007"
                                            << commandline::Start{Mode::Host, 0x1e00007};
        QTest::newRow("host window in decimal") << QStringList{"--root"} << "31457287"
                                                << commandline::Start{Mode::Host, 31457287};
        // -root with an empty window value is not a Host start. It falls back to a plain
        // full-screen show.
        QTest::newRow("-root without a window") << QStringList{"-root"} << "" << commandline::Start{Mode::Show};
        // A window value alone, without -root, is ignored and the default Settings mode is chosen,
        // just as with no arguments.
        QTest::newRow("a window without -root") << QStringList{} << "0x1e00007" << commandline::Start{Mode::Settings};
    }
    void theCommandLineChoosesWhatRuns()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, hostWindow);
        QFETCH(commandline::Start, start);
        const commandline::Start got = commandline::startOf(arguments, hostWindow);
        // The mode is compared as an int, so a mismatch is reported as two numbers.
        QCOMPARE(int(got.mode), int(start.mode));
        QCOMPARE(got.hostWindow, start.hostWindow);
    }

    void onePictureComesBackEachTimeItsSecondsPass()
    {
        // reads counts each time the list function is called, which shows whether a pass re-reads
        // the list.
        int reads = 0;
        PictureShow show(3, [&] { ++reads; return pictures({"A"}); }, scripted({0.7, 0.2, 0.9}));
        QCOMPARE(show.start()->description, QStringLiteral("A"));
        // With 3 seconds per picture, A returns on ticks 3 and 6. Passes begin at start, tick 3
        // and tick 6, so three passes draw the three scripted numbers and a fourth draw would end
        // the test.
        QCOMPARE(run(show, 7), (QStringList{"-", "-", "A", "-", "-", "A", "-"}));
        // Each pass reads the list afresh.
        QCOMPARE(reads, 3);
    }

    void threePicturesShowOnceEachPassInANewShuffle()
    {
        // First pass: 3 x 0.9 draws the third, 2 x 0.0 the first, then the
        // last; second pass: 3 x 0.5 draws the second, 2 x 0.99 the third.
        PictureShow show(2, [] { return pictures({"A", "B", "C"}); }, scripted({0.9, 0.0, 0.3, 0.5, 0.99, 0.1}));
        // start() deals the first picture at once. Its draw of 0.9 on three pictures gives index
        // 2, which is C.
        QCOMPARE(show.start()->description, QStringLiteral("C"));
        // The lone last picture of a pass still consumes a number: if 0.3 were skipped, the second
        // pass would open with 3 x 0.3 giving A, not B. B shows twice in a row because it ends one
        // pass and opens the next.
        QCOMPARE(run(show, 10), (QStringList{"-", "A", "-", "B", "-", "B", "-", "C", "-", "A"}));
    }

    void secondsOfZeroShowEachPictureForTenSeconds()
    {
        // "0" falls back to 10 seconds. Two scripted 0.0 draws on two pictures deal A and then B.
        PictureShow show(showrules::secondsPerPicture(QStringLiteral("0")), [] { return pictures({"A", "B"}); },
                         scripted({0.0, 0.0}));
        QCOMPARE(show.start()->description, QStringLiteral("A"));
        // Nine ticks keep A; the tenth tick, at element index 9, brings B.
        QStringList expected(9, QStringLiteral("-"));
        expected << QStringLiteral("B");
        QCOMPARE(run(show, 10), expected);
    }

    void picturesTakeThreeQuartersOfTheScreenAboveTheCaption_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("area");
        // 800 x 600 is 1.3333, wider than 1.33: the width sets the size.
        QTest::newRow("800 x 600") << QSize(800, 600) << QSize(1024, 768) << QRect(128, 66, 768, 576);
        // Three quarters of the width would be the screen's whole height:
        // brought down to the 1,020 pixels above the caption.
        QTest::newRow("4:3 on a 16:9 screen") << QSize(800, 600) << QSize(1920, 1080) << QRect(280, 0, 1360, 1020);
        // 600 x 800 is taller than 1.33, so the height sets the size. Three quarters of 1080 is
        // 810, and 810 x 600 / 800 = 607.5 rounds to 608. It is centred at x = (1920 - 608) / 2 =
        // 656 and y = (1020 - 810) / 2 = 105.
        QTest::newRow("600 x 800, width rounded to even")
            << QSize(600, 800) << QSize(1920, 1080) << QRect(656, 105, 608, 810);
        // Only the ratio counts, not the pixel count: a 4 x 3 picture gets the same area as the
        // 800 x 600 row on the same screen.
        QTest::newRow("exactly 4 x 3") << QSize(4, 3) << QSize(1920, 1080) << QRect(280, 0, 1360, 1020);
        // 133 x 100 is 1.33 itself: three quarters of both.
        QTest::newRow("exactly 1.33") << QSize(133, 100) << QSize(1920, 1080) << QRect(240, 105, 1440, 810);
        // Three quarters of 16000 is 12000, whose 4:3 height of 9000 exceeds the 8940 rows above
        // the caption. The height becomes 8940, the width 11920, and x = (16000 - 11920) / 2 =
        // 2040.
        QTest::newRow("16,000 pixels wide") << QSize(800, 600) << QSize(16000, 9000)
                                            << QRect(2040, 0, 11920, 8940);
        QTest::newRow("taller than a very wide screen")
            << QSize(800, 600) << QSize(2560, 1080) << QRect(600, 0, 1360, 1020);
        // A picture with no size gets a null QRect rather than a zero-sized area.
        QTest::newRow("no picture") << QSize(0, 0) << QSize(1920, 1080) << QRect();
        // A 60-pixel-high screen leaves no rows above the caption, so the area comes back null.
        QTest::newRow("no room above the caption") << QSize(800, 600) << QSize(400, 60) << QRect();
    }
    void picturesTakeThreeQuartersOfTheScreenAboveTheCaption()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, screen);
        QFETCH(QRect, area);
        const QRect placed = picturelayout::pictureArea(picture, screen);
        QCOMPARE(placed, area);
        // Every row also proves the picture never overlaps the caption strip. A null area
        // intersects nothing, so the empty rows pass this check too.
        QVERIFY(!placed.intersects(picturelayout::captionArea(screen)));
    }

    void theShowDrawsThePictureAndCaptionOnTheBackground()
    {
        FarmFixture farm;
        const QString path = savePicture(farm.folder(), QStringLiteral("white.png"), {400, 300}, Qt::white);
        const auto window = showWindow({{path, QStringLiteral("Duchess")}});

        // On the 800 x 600 window the picture is scaled up to 600 x 450, three quarters of the
        // width. It is centred at x = 100 and y = (540 - 450) / 2 = 45 within the rows above the
        // caption.
        QCOMPARE(window->shown().area, QRect(100, 45, 600, 450));
        QCOMPARE(window->shown().image.size(), QSize(600, 450));
        const QImage screen = window->grab().toImage();
        // The "Red" background colour reads back as (128, 0, 0). The pixel at (400, 300) lies
        // inside the picture, so it reads back white.
        QCOMPARE(screen.pixelColor(10, 10), QColor(128, 0, 0));
        QCOMPARE(screen.pixelColor(400, 300), QColor(Qt::white));

        auto* caption = control<QLabel>(window.get(), "lbldesc");
        QCOMPARE(caption->text(), QStringLiteral("Duchess"));
        // The caption label spans the full width from row 540, the first row below the picture's
        // room.
        QCOMPARE(caption->geometry(), QRect(0, 540, 800, 49));
        QVERIFY(caption->font().bold());
        QVERIFY(caption->font().underline());
        QCOMPARE(caption->font().pointSize(), 24);
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 64, 64));
        QCOMPARE(window->cursor().shape(), Qt::BlankCursor);
    }

    // Nor is one waited on: a pipe in its place is no picture.
    void aPictureThatCannotBeReadLeavesTheAreaEmpty()
    {
        FarmFixture farm;
        const QString broken = farm.path(QStringLiteral("broken.jpg"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        const QString pipe = farm.path(QStringLiteral("pipe.jpg"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

        // Three kinds of unreadable picture are tried: content that is not an image, a path never
        // created ("gone.jpg"), and a FIFO with no writer.
        for (const QString& path : {broken, farm.path(QStringLiteral("gone.jpg")), pipe}) {
            ::alarm(unsigned(Racer::PatienceMs / 1000));
            // The alarm armed before this line makes SIGALRM cut short a window build that blocks,
            // for example on opening the FIFO, instead of stalling the run. It is cleared straight
            // after.
            const auto window = showWindow({{path, QStringLiteral("Still captioned")}});
            ::alarm(0);
            // In every case the image stays null, the centre pixel keeps the background colour,
            // and the caption still shows its description.
            QVERIFY(window->shown().image.isNull());
            QCOMPARE(window->grab().toImage().pixelColor(400, 300), QColor(128, 0, 0));
            QCOMPARE(window->caption(), QStringLiteral("Still captioned"));
        }
    }

    void mouseMovementsEndTheShowAtTheFifth_data()
    {
        QTest::addColumn<int>("overWindow");
        QTest::addColumn<int>("overCaption");
        QTest::addColumn<bool>("ended");
        QTest::newRow("four moves") << 4 << 0 << false;
        QTest::newRow("five moves") << 5 << 0 << true;
        QTest::newRow("four moves and one over the caption") << 4 << 1 << false;
        // Eight moves that all land on the caption's rows end nothing. Only moves outside the
        // caption count toward the five.
        QTest::newRow("over the caption only") << 0 << 8 << false;
    }
    void mouseMovementsEndTheShowAtTheFifth()
    {
        QFETCH(int, overWindow);
        QFETCH(int, overCaption);
        QFETCH(bool, ended);
        const auto window = showWindow(pictures({"A"}));
        QSignalSpy spy(window.get(), &ShowWindow::ended);
        // y = 560 lies inside the caption label, which covers rows 540 to 588. The x coordinate
        // shifts each time so every event is at a new point.
        for (int i = 0; i < overCaption; ++i)
            moveMouse(window.get(), {400 + i, 560});
        // Over the background and over the picture alike.
        for (int i = 0; i < overWindow; ++i)
            moveMouse(window.get(), {i % 2 ? 20 : 400, 300 + i});
        // The spy shows ended is emitted exactly once on the fifth qualifying move, and the
        // visibility check shows the window hides at that moment.
        QCOMPARE(spy.count(), ended ? 1 : 0);
        QCOMPARE(window->isVisible(), !ended);
    }

    void keysThatTypeACharacterEndTheShow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ended");
        QTest::newRow("a letter") << int(Qt::Key_A) << true;
        QTest::newRow("a digit") << int(Qt::Key_7) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
        // Modifiers, arrows and function keys type no character, so they leave the show running.
        QTest::newRow("Shift") << int(Qt::Key_Shift) << false;
        QTest::newRow("an arrow") << int(Qt::Key_Left) << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << false;
    }
    void keysThatTypeACharacterEndTheShow()
    {
        QFETCH(int, key);
        QFETCH(bool, ended);
        const auto window = showWindow(pictures({"A"}));
        QSignalSpy spy(window.get(), &ShowWindow::ended);
        // keyClick sends a press and a release. A key that ends the show must still emit ended
        // only once.
        QTest::keyClick(window.get(), Qt::Key(key));
        QCOMPARE(spy.count(), ended ? 1 : 0);
    }

    void aHostEndsTheShowItself()
    {
        const auto window = showWindow(pictures({"A"}), ShowWindow::Ending::ByHost);
        QSignalSpy spy(window.get(), &ShowWindow::ended);
        QTest::keyClick(window.get(), Qt::Key_A);
        // Six moves, one more than ends a user's show, together with a typed letter, still emit
        // nothing for a ByHost window.
        for (int i = 0; i < 6; ++i)
            moveMouse(window.get(), {20 + i, 20});
        QCOMPARE(spy.count(), 0);
    }

    void theProgramRunsWhatItsCommandLineSays()
    {
        FarmFixture farm;
        const QString folder = farm.path(QStringLiteral("saver"));
        {
            SaverProgram program(farm.dialogs, folder);
            // The End mode returns Ended without touching the disk: the saver's folder is never
            // made.
            QCOMPARE(program.start({Mode::End}), SaverProgram::Outcome::Ended);
            QVERIFY(!QDir(folder).exists());
        }
        {
            SaverProgram program(farm.dialogs, folder);
            QCOMPARE(program.start({Mode::Settings}), SaverProgram::Outcome::Running);
            QVERIFY(program.settingsWindow() && program.settingsWindow()->isVisible());
            QVERIFY(!program.showWindow());
            QSignalSpy ended(&program, &SaverProgram::ended);
            // Rejecting the settings dialog is what makes the program emit ended. The spy expects
            // one emission.
            program.settingsWindow()->reject();
            QCOMPARE(ended.count(), 1);
        }
        SaverProgram program(farm.dialogs, folder);
        QCOMPARE(program.start({Mode::Show}), SaverProgram::Outcome::Running);
        ShowWindow* show = program.showWindow();
        QVERIFY(show && show->isVisible() && !program.settingsWindow());
        QVERIFY(show->isFullScreen());
        QVERIFY(show->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(show->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Being full screen means the window's geometry is its screen's whole geometry.
        QCOMPARE(show->geometry(), show->screen()->geometry());
        // The new folder's delivered picture, on black with white captions.
        QVERIFY(!show->shown().image.isNull());
        QCOMPARE(show->caption(), QStringLiteral("Brindlewick"));
        QCOMPARE(show->palette().color(QPalette::Window), QColor(Qt::black));
        // A fresh folder's settings give 10 seconds per picture, a black background and white
        // captions, along with the delivered picture captioned "Brindlewick".
        QCOMPARE(show->pictureShow().secondsPerPicture(), 10);
    }

    // A folder whose lock or fill's guard is in the way, or that could not
    // be made, is named with status 1: the settings never open on a folder
    // left unfilled, nor without the lock. Under a host, where no box may
    // show, the pictures still do.
    void aFolderThatCannotBeUsedIsNamedUnlessAHostShows_data()
    {
        // The mode is held as an int because Mode is not a registered column type. The test body
        // converts it back with Mode(mode).
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("named");  // <folder> stands for the saver's folder
        const QString inTheWay =
            QStringLiteral("The file <folder>/%1 is in the way of every start: %2.\r\nRemove that file, then start again.");
        const QString pipe = inTheWay.arg("brindlewick-screensaver.lock", "it is a pipe, not a file");
        const QString guard = inTheWay.arg(".brindlewick-fill.lock", "it is a folder, not a file");
        const QString notMade = QStringLiteral("The screen saver's folder <folder> cannot be written: "
                                               "the file would be larger than the system allows.");
        const QString busy = QStringLiteral("Another copy of the screen saver is making its folder <folder>.\r\n"
                                            "Wait a few seconds, then start it again.");
        const QString settings = QStringLiteral("BrindlewickScreenSaver.txt");
        // Another's choices, or a second name of a file: moved away, nothing
        // of them is lost.
        const QString moveAway =
            QStringLiteral("The file <folder>/%1 is in the way of every start: %2.\r\nMove that file elsewhere, then "
                           "start again.");
        std::vector<std::pair<const char*, QString>> faults = {
            {"a pipe where the lock goes", pipe},
            {"a folder where the fill's guard goes", guard},
            {"a full disk", notMade},
            {"another start filling it", busy},
            {"settings that are a pipe", inTheWay.arg(settings, "it is a pipe, not a file")},
            // The user's choices: what leads elsewhere or is shared is named,
            // never taken for them, nor written through.
            {"settings that are a link", inTheWay.arg(settings, "it is a link, not a file")},
            {"settings that are a second name of another file",
             moveAway.arg(settings, "it is a hard link to another file")}};
        // chown to another user succeeds only for root, so this row is added only when the tests
        // run as uid 0.
        if (::geteuid() == 0)  // only the administrator gives a file to another user
            faults.push_back({"settings of another user", moveAway.arg(settings, "it belongs to the user nobody")});
        // Each fault becomes two rows, one starting the settings and one starting the show. Both
        // must fail with the same named message.
        for (const auto& [fault, said] : faults) {
            QTest::addRow("settings, %s", fault) << int(Mode::Settings) << fault << said;
            QTest::addRow("show, %s", fault) << int(Mode::Show) << fault << said;
        }
        // This row is only added where AnotherUsersLock can be made. Its expected text names the
        // process number 4242 passed to that lock in the test body.
        if (AnotherUsersLock::canBeMade())
            QTest::addRow("settings, another user's copy running")
                << int(Mode::Settings) << "another user's copy running"
                << QStringLiteral("The screen saver already runs on its folder <folder> as nobody (process 4242).\r\n"
                                  "One copy at a time may use it: start the screen saver again once that copy has "
                                  "ended.");
        // Under a host these faults must go unreported: the expected message is empty, and the
        // test body then checks for Running, no dialogs and a show window.
        QTest::addRow("under a host, a folder where the fill's guard goes")
            << int(Mode::Host) << "a folder where the fill's guard goes" << QString();
        QTest::addRow("under a host, settings that are a pipe")
            << int(Mode::Host) << "settings that are a pipe" << QString();
    }
    void aFolderThatCannotBeUsedIsNamedUnlessAHostShows()
    {
        QFETCH(int, mode);
        QFETCH(QString, fault);
        QFETCH(QString, named);
        FarmFixture farm;
        const QString folder = farm.path(QStringLiteral("saver"));
        QVERIFY(QDir().mkpath(folder));
        // Faults are set up by the start of their row name. "another start filling it", "another
        // user's copy running" and "a full disk" match none of these branches and are handled
        // further down.
        if (fault.startsWith(QLatin1String("a pipe")))
            QCOMPARE(::mkfifo(QFile::encodeName(QDir(folder).filePath("brindlewick-screensaver.lock")).constData(), 0600),
                     0);
        else if (fault.startsWith(QLatin1String("a folder")))
            QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral(".brindlewick-fill.lock"))));
        else if (fault.startsWith(QLatin1String("settings"))) {
            const QString settings = saversettings::filePath(folder);
            const QByteArray name = QFile::encodeName(settings);
            const QString chosen = farm.path(QStringLiteral("chosen.txt"));
            // ensure() makes the folder whole first so the settings file exists. It is then
            // renamed aside to chosen.txt, and a pipe, symbolic link, hard link or the same file
            // with new owners is put where it was.
            QVERIFY(saverfolder::ensure(folder).ready() && QFile::rename(settings, chosen));
            if (fault == QLatin1String("settings that are a pipe"))
                QCOMPARE(::mkfifo(name.constData(), 0600), 0);
            else if (fault == QLatin1String("settings that are a link"))
                QVERIFY(QFile::link(chosen, settings));
            else if (fault == QLatin1String("settings that are a second name of another file"))
                QCOMPARE(::link(QFile::encodeName(chosen).constData(), name.constData()), 0);
            else
                QVERIFY(QFile::rename(chosen, settings) && ::chown(name.constData(), 65534, 65534) == 0);
        }
        // The other user's lock stays held until the optional is destroyed at the end of the test,
        // so it covers the whole start.
        std::optional<AnotherUsersLock> anotherUsers;
        if (fault == QLatin1String("another user's copy running")) {
            anotherUsers.emplace(QDir(folder).filePath(QStringLiteral("brindlewick-screensaver.lock")), 4242);
            QVERIFY(anotherUsers->held());
        }
        // The fill lock object is made for every row but taken only for "another start filling
        // it". That row makes the fill's guard busy while the program starts.
        FileLock filling(QDir(folder).filePath(QStringLiteral(".brindlewick-fill.lock")));
        if (fault == QLatin1String("another start filling it"))
            QCOMPARE(filling.take(), FileLock::State::Held);
        SaverProgram program(farm.dialogs, folder);
        programfolder::Options noWait;
        noWait.wait = std::chrono::milliseconds(0);  // the wait itself is the fill's own test's
        program.setFolderOptions(noWait);
        std::optional<SaverProgram::Outcome> outcome;
        {
            // fullDisk lives only inside this block, so its limit applies to the start call alone
            // and is gone before the checks below.
            std::optional<FileSizeLimit> fullDisk;
            if (fault == QLatin1String("a full disk"))
                fullDisk.emplace(0);
            ::alarm(unsigned(Racer::PatienceMs / 1000));
            // The alarm around this call ends the process by SIGALRM if a start blocks, for
            // example on the pipe where the lock goes.
            outcome = program.start({Mode(mode)});
            ::alarm(0);
        }
        // An empty expected message means a host start, which must run and show pictures with no
        // dialog at all.
        if (named.isEmpty()) {
            QCOMPARE(outcome, SaverProgram::Outcome::Running);
            QVERIFY(farm.dialogs.shown().isEmpty());
            QVERIFY(program.showWindow());
            return;
        }
        QCOMPARE(outcome, SaverProgram::Outcome::Failed);
        // Exactly one message must be shown. The <folder> marker in the expected text is replaced
        // by the folder in native separators before comparing.
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{named.replace(QLatin1String("<folder>"), QDir::toNativeSeparators(folder))});
        QVERIFY(!program.settingsWindow() && !program.showWindow());
    }

    // A copy the user started holds the folder's lock, and clears what a
    // copy killed part-way through a write left there; a copy a host started
    // holds none, and leaves it.
    void aStartClearsWhatAKilledWriteLeft_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("settings") << int(Mode::Settings) << true;
        QTest::newRow("show") << int(Mode::Show) << true;
        QTest::newRow("under a host") << int(Mode::Host) << false;
    }
    void aStartClearsWhatAKilledWriteLeft()
    {
        QFETCH(int, mode);
        QFETCH(bool, cleared);
        FarmFixture farm;
        const QString folder = farm.path(QStringLiteral("saver"));
        QVERIFY(saverfolder::ensure(folder).ready());
        // The leftover name ends with a fresh UUID, so a start must recognise any such part-file
        // by its pattern, not by one fixed name.
        const QString left = QDir(folder).filePath(QStringLiteral(".BrindlewickScreenSaver.txt.%1.part")
                                                       .arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
        writeBytes(left, "half");
        SaverProgram program(farm.dialogs, folder);
        QCOMPARE(program.start({Mode(mode)}), SaverProgram::Outcome::Running);
        // Settings and show starts remove the leftover; a host start, which holds no lock, must
        // leave it in place.
        QCOMPARE(QFileInfo::exists(left), !cleared);
    }

    // A copy a host starts runs all the same: a host may start one on each
    // of its screens, beside the settings the user opened.
    void aSecondCopyEndsAtOnce_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("runs");
        QTest::newRow("show") << int(Mode::Show) << false;
        QTest::newRow("settings") << int(Mode::Settings) << false;
        QTest::newRow("under a host") << int(Mode::Host) << true;
    }
    void aSecondCopyEndsAtOnce()
    {
        QFETCH(int, mode);
        QFETCH(bool, runs);
        FarmFixture farm;
        const QString folder = farm.path(QStringLiteral("saver"));
        QVERIFY(saverfolder::ensure(folder).ready());
        // The test takes the single-copy lock first, under the name the program uses, so the
        // program's own start finds it held.
        SingleCopyLock running(folder, QStringLiteral("brindlewick-screensaver"));
        QCOMPARE(running.acquire(), SingleCopyLock::State::Held);

        SaverProgram program(farm.dialogs, folder);
        // Show and Settings starts return Ended, with no window and no dialog; a host start
        // ignores the held lock and runs its show.
        QCOMPARE(program.start({Mode(mode)}), runs ? SaverProgram::Outcome::Running : SaverProgram::Outcome::Ended);
        QCOMPARE(bool(program.showWindow()), runs);
        QVERIFY(!program.settingsWindow());
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // The lock a killed copy left is taken at once, and the settings open
    // holding it.
    void aKilledCopysLockIsTaken()
    {
        FarmFixture farm;
        const QString folder = farm.path(QStringLiteral("saver"));
        QVERIFY(saverfolder::ensure(folder).ready());
        {
            // Racer runs a separate process that takes the lock and reports "held". It is then
            // killed, so the lock is left behind by a dead process.
            Racer copy({QStringLiteral("lock"), folder, QStringLiteral("brindlewick-screensaver")});
            QCOMPARE(copy.outcome(), QStringLiteral("held"));
            copy.kill();
        }
        SaverProgram program(farm.dialogs, folder);
        QCOMPARE(program.start({Mode::Settings}), SaverProgram::Outcome::Running);
        QVERIFY(program.settingsWindow());
        SingleCopyLock second(folder, QStringLiteral("brindlewick-screensaver"));
        // A second SingleCopyLock reports HeldByAnother, proving the program took the dead copy's
        // lock and still holds it.
        QCOMPARE(second.acquire(), SingleCopyLock::State::HeldByAnother);
    }

    // A folder reached through a link the user chose (to keep the pictures
    // on another disk) is made whole where the link leads.
    void aFolderReachedThroughALinkIsMadeWhole()
    {
        FarmFixture farm;
        const QString disk = farm.path(QStringLiteral("disk"));
        const QString link = farm.path(QStringLiteral("saver link"));
        // The saver's folder path is a symbolic link to an existing, empty directory named disk.
        QVERIFY(QDir().mkpath(disk) && QFile::link(disk, link));
        SaverProgram program(farm.dialogs, link);
        QCOMPARE(program.start({Mode::Settings}), SaverProgram::Outcome::Running);
        QVERIFY(farm.dialogs.shown().isEmpty());
        const QString picture = saverfolder::deliveredPicturePath(link);
        QCOMPARE(saversettings::read(link).pictures.value(0).path, picture);
        QVERIFY(QImage(picture).width() > 100);
        // The settings file is found under the link's target, so the folder was filled where the
        // link leads and not in place of the link.
        QVERIFY(QFile::exists(saversettings::filePath(disk)));
    }

    void anEmptyListShowsTheDeliveredPicture()
    {
        FarmFixture farm;
        const QString folder = farm.path(QStringLiteral("saver"));
        // An empty picture list makes the show fall back to the delivered picture. "2.5" rounds to
        // 2 seconds, "Blue" reads back as (0, 0, 128), and 255 as a red caption.
        writeSettings(folder, {"2.5", "Blue", 255, {}});
        SaverProgram program(farm.dialogs, folder, scripted({0.0, 0.0, 0.0}));
        QCOMPARE(program.start({Mode::Show}), SaverProgram::Outcome::Running);
        ShowWindow* show = program.showWindow();
        QVERIFY(!show->shown().image.isNull());
        // The order holds one entry, the delivered resource with its description, in place of the
        // empty list.
        QCOMPARE(show->pictureShow().order(),
                 (QList<Picture>{{saverfolder::DeliveredPictureResource, saverfolder::DeliveredDescription}}));
        QCOMPARE(show->pictureShow().secondsPerPicture(), 2);
        QCOMPARE(show->palette().color(QPalette::Window), QColor(0, 0, 128));
        QCOMPARE(control<QLabel>(show, "lbldesc")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }

    void theShowGoesThroughItsPicturesInTurn()
    {
        FarmFixture farm;
        const QString folder = farm.path(QStringLiteral("saver"));
        QVERIFY(QDir().mkpath(folder));
        const QString red = savePicture(folder, QStringLiteral("red.png"), {40, 30}, Qt::red);
        const QString green = savePicture(folder, QStringLiteral("green.png"), {30, 40}, Qt::green);
        // One second per picture means each tick() on the window changes picture.
        writeSettings(folder, {"1", "Black", 16777215, {{red, "Red mare"}, {green, "Green barn"}}});
        // The first pass draws 0.0 (red) and 0.0 (green). The second draws 0.99 x 2, giving index
        // 1 (green), and then 0.0 for the last picture (red).
        SaverProgram program(farm.dialogs, folder, scripted({0.0, 0.0, 0.99, 0.0}));
        QCOMPARE(program.start({Mode::Show}), SaverProgram::Outcome::Running);
        ShowWindow* show = program.showWindow();
        const QPoint middle = show->rect().center();

        QCOMPARE(show->caption(), QStringLiteral("Red mare"));
        QCOMPARE(show->grab().toImage().pixelColor(middle), QColor(Qt::red));
        // Ticking the window directly advances the show without waiting for its timer.
        show->tick();
        QCOMPARE(show->caption(), QStringLiteral("Green barn"));
        QCOMPARE(show->grab().toImage().pixelColor(middle), QColor(Qt::green));
        show->tick();  // a new pass, shuffled the other way round
        QCOMPARE(show->caption(), QStringLiteral("Green barn"));
        show->tick();
        QCOMPARE(show->caption(), QStringLiteral("Red mare"));
    }
};

BRINDLEWICK_TEST_CLASS(PictureShowTest)
#include "tst_picture_show.moc"
