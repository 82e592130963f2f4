/*
 * Tests the main window's menus and toolbar through a FarmFixture, which supplies the main window,
 * a fake shell that records opened paths and started programs, a recorder of shown messages and
 * the shared farm state. Each test builds a fresh fixture, finds an action by object name or a
 * toolbar action by its data key, triggers it, and checks which window, shell call or message
 * follows. TypingWindow gives the edit, help and exit tests a focused text box and a way to refuse
 * closing. Some tests call helpers directly: web-address filtering, desktop screen-saver settings
 * lookup, and the delivered rich-text documents.
 */
#include "FarmFixture.h"
#include "ScopedEnvironment.h"
#include "TestMain.h"

#include "common/DesktopOpen.h"
#include "common/General.h"
#include "main_window/FarmDocuments.h"
#include "main_window/ui/MainActions.h"
#include "main_window/ui/MainWindow.h"
#include "main_window/ScreenSaverSettings.h"
#include "main_window/WebLinks.h"
#include "platform/Database.h"
#include "platform/ProgramNames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with one text box, and a count of its unloads.
class TypingWindow : public Form {
    Q_OBJECT
public:
    // Uses the About key, so openTyping registers this type and then opens WindowKey::About to get
    // this window back.
    static constexpr WindowKey Key = WindowKey::About;
    explicit TypingWindow(WindowRegistry& windows) : Form(windows, Key, QStringLiteral("Typing"))
    {
        box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtTyping"));
        (new QVBoxLayout(this))->addWidget(box);
    }
    // Returning false keeps the window loaded, which is how the exit test checks that a refusing
    // window stops the program from ending.
    bool queryUnload() override { return mayClose; }
    // Counts through a pointer, so a test can point it at its own variable to read how many times
    // the window was unloaded.
    void unload() override { ++*unloads; }

    QLineEdit* box;
    bool mayClose = true;
    // Points at the private ownUnloads until a test swaps in its own counter.
    int* unloads = &ownUnloads;

private:
    int ownUnloads = 0;
};

// Looks up a main-window action by its object name.
QAction* item(FarmFixture& farm, const QString& name)
{
    return control<QAction>(&farm.mainWindow(), name);
}

// Matches a toolbar action by its data key, such as "cut" or "journal", not by object name.
QAction* button(FarmFixture& farm, const QString& key)
{
    auto* toolbar = control<QToolBar>(&farm.mainWindow(), QStringLiteral("Toolbar1"));
    if (toolbar)
        for (QAction* action : toolbar->actions())
            if (action->data().toString() == key)
                return action;
    // qFail records the failure and the caller gets null.
    QTest::qFail(qPrintable(QStringLiteral("no toolbar button ") + key), __FILE__, __LINE__);
    return nullptr;
}

// Keeps menu order and includes separators, so comparing the list also checks where each separator
// sits.
QStringList itemNames(QMenu* menu)
{
    QStringList names;
    for (QAction* action : menu->actions())
        names << action->objectName();
    return names;
}

// Registers TypingWindow, opens it, activates the main window and focuses the box, because the
// edit items and F1 act on whichever widget has focus.
TypingWindow* openTyping(FarmFixture& farm)
{
    MainWindow& main = farm.mainWindow();
    main.windows().add<TypingWindow>();
    auto* window = qobject_cast<TypingWindow*>(farm.open(WindowKey::About));
    main.activateWindow();
    // Focus only reaches the box once the main window is the active window; without this the edit
    // actions would find no focused box.
    if (!QTest::qWaitForWindowActive(&main))
        QTest::qFail("main window not active", __FILE__, __LINE__);
    window->box->setFocus();
    return window;
}

} // namespace

class MainMenusTest : public QObject {
    Q_OBJECT

private slots:
    void fileMenuPlacesTheSwitchesBeforeExit()
    {
        FarmFixture farm;
        auto* file = control<QMenu>(&farm.mainWindow(), QStringLiteral("mnuFile"));
        // The separators have object names of their own ("mnuline", "mnulline", "mnuLine2"), so
        // their positions between the item groups are part of the expected list.
        QCOMPARE(itemNames(file), (QStringList{
            "mnuCopy", "mnuCut", "mnuPaste", "mnuChangePictures", "mnuline", "mnuService", "mnuBreed", "mnuColor",
            "mnuVaccination", "mnuFeed", "mnuGrain", "mnuSup", "mnulline", "mnuStartup", "mnuSystem", "mnuLine2",
            "mnuEnd"}));
        QVERIFY(item(farm, QStringLiteral("mnuStartup"))->isCheckable());
        QVERIFY(item(farm, QStringLiteral("mnuline"))->isSeparator());
        QStringList menus;
        for (QAction* menu : farm.mainWindow().menuBar()->actions())
            menus << menu->text();
        // Captions keep their mnemonic ampersands and are listed in menu-bar order.
        QCOMPARE(menus, (QStringList{"&File", "&View", "&Documents", "&Reports", "&Screen Saver", "&Information", "&Help"}));
    }

    // An empty caption means that row does not check the window title.
    void itemsShowTheirWindows_data()
    {
        QTest::addColumn<QString>("item");     // menu item, or "key:" and a toolbar key
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("change pictures") << "mnuChangePictures" << "frmPictures" << "Change Pictures";
        QTest::newRow("add a service") << "mnuService" << "frmBillable" << "Services";
        QTest::newRow("beginning") << "mnuStart" << "frmStart" << "";
        QTest::newRow("owner") << "mnuAddOwner" << "frmOwner" << "Owner Information";
        QTest::newRow("horse") << "mnuAddHorse" << "frmAddHorse" << "Horse Information";
        QTest::newRow("horse reports") << "mnuHorseReport" << "frmHorseReports" << "";
        QTest::newRow("facility reports") << "mnuFacilityReport" << "frmFacilityReports" << "Facility Reports";
        QTest::newRow("change link") << "mnuChangeLink" << "frmLinks" << "Change Links";
        QTest::newRow("about") << "mnuAbout" << "frmAbout" << "About Brindlewick";
        QTest::newRow("calendar tool") << "key:cal" << "frmCalendar" << "Calendar";
        QTest::newRow("send email") << "key:email" << "frmemail1" << "Send Email";
        QTest::newRow("services") << "key:service" << "frmBillable" << "Services";
        QTest::newRow("calculator") << "key:calc" << "frmCalculator" << " Finance Calculator";
        QTest::newRow("schedule") << "key:schedule" << "frmEvents" << "";
        QTest::newRow("journal") << "key:journal" << "frmMain" << " Open / Save Text File";
    }
    void itemsShowTheirWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        FarmFixture farm;
        farm.upgradeOwnership();   // as start-up leaves every farm
        // For "key:cal", mid(4) gives "cal" for button. Otherwise the file-scope item function is
        // called, qualified with :: because the local QString named item hides it.
        QAction* action = item.startsWith(QLatin1String("key:")) ? button(farm, item.mid(4)) : ::item(farm, item);
        QVERIFY(action);
        action->trigger();
        Form* shown = farm.find(window);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        if (!caption.isEmpty())
            QCOMPARE(shown->windowTitle(), caption);
        // A second trigger must bring back the same window, not a new instance, and must show no
        // message.
        action->trigger();
        QCOMPARE(farm.find(window), shown);
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void theJournalStandsBesideTheMainWindow()
    {
        FarmFixture farm;
        button(farm, QStringLiteral("journal"))->trigger();
        // The journal is a top-level window, not an MDI child of the main window.
        QVERIFY(farm.mainWindow().windows().find(WindowKey::Journal)->isWindow());
    }

    void anUnknownToolbarKeyDoesNothing()
    {
        FarmFixture farm;
        // Keys match exactly, so "Cut" misses the "cut" button and the empty key matches nothing.
        // Neither loads a window nor shows a message.
        farm.mainWindow().actions().pressToolbarButton(QStringLiteral("Cut"));
        farm.mainWindow().actions().pressToolbarButton(QString());
        QVERIFY(farm.mainWindow().windows().loadedNames().isEmpty());
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void lookupItemsOpenOneEditorAtATime()
    {
        FarmFixture farm;
        item(farm, QStringLiteral("mnuBreed"))->trigger();
        Form* editor = farm.mainWindow().windows().find(WindowKey::LookupListEditor);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Breed Options"));
        // Opening a lookup editor sets the shared AddWindowOpen flag, which blocks a second lookup
        // editor.
        QVERIFY(farm.state.AddWindowOpen);

        // While the breed editor is open, the color button and the breed item each show one
        // critical message, making two. The editor keeps its breed title and AddTable keeps the
        // breed table.
        button(farm, QStringLiteral("color"))->trigger();
        item(farm, QStringLiteral("mnuBreed"))->trigger();
        QCOMPARE(farm.dialogs.shown().size(), 2);
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("An \"Add Window\" is still open"));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Add Window"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Breed Options"));
        QCOMPARE(farm.state.AddTable, QStringLiteral("tblBreedType"));

        // Unloading the editor clears the flag, so the color button can then open the editor with
        // its own title and field.
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::LookupListEditor));
        QVERIFY(!farm.state.AddWindowOpen);
        button(farm, QStringLiteral("color"))->trigger();
        editor = farm.mainWindow().windows().find(WindowKey::LookupListEditor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Horse Color Options"));
        QCOMPARE(farm.state.AddField, QStringLiteral("ColorName"));
    }

    void editItemsActOnTheFocusedBox()
    {
        FarmFixture farm;
        TypingWindow* window = openTyping(farm);
        QVERIFY(window->box->hasFocus());
        window->box->setText(QStringLiteral("Dun Roan"));
        // Selects "Dun" out of "Dun Roan".
        window->box->setSelection(0, 3);

        // Trace: copy puts "Dun" on the clipboard, and cut removes it to leave " Roan". With the
        // cursor at the end (5), paste gives " RoanDun", and undo takes the paste back.
        // QTRY_COMPARE retries while events are processed.
        item(farm, QStringLiteral("mnuCopy"))->trigger();
        QTRY_COMPARE(QApplication::clipboard()->text(), QStringLiteral("Dun"));
        button(farm, QStringLiteral("cut"))->trigger();
        QTRY_COMPARE(window->box->text(), QStringLiteral(" Roan"));
        window->box->setCursorPosition(5);
        item(farm, QStringLiteral("mnuPaste"))->trigger();
        QTRY_COMPARE(window->box->text(), QStringLiteral(" RoanDun"));
        button(farm, QStringLiteral("undo"))->trigger();
        QTRY_COMPARE(window->box->text(), QStringLiteral(" Roan"));
    }

    void ctrlCInABoxCopiesOnce()
    {
        FarmFixture farm;
        TypingWindow* window = openTyping(farm);
        window->box->setText(QStringLiteral("Palomino"));
        window->box->selectAll();
        // Counting dataChanged signals shows whether the key press changed the clipboard exactly
        // once.
        QSignalSpy copies(QApplication::clipboard(), &QClipboard::dataChanged);
        QTest::keyClick(window->box, Qt::Key_C, Qt::ControlModifier);
        // Lets any queued copy land before the count is checked.
        QTest::qWait(50);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Palomino"));
        QCOMPARE(copies.size(), 1);
    }

    void helpOpensThePageOnce()
    {
        QTemporaryDir cache;
        // Points the cache directory at a temporary one, so the help page is written where the
        // test can check its path and contents.
        const ScopedEnvironment environment("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        FarmFixture farm;
        TypingWindow* window = openTyping(farm);
        // F1 in the focused box opens help through the fake shell.
        QTest::keyClick(window->box, Qt::Key_F1);
        QTest::qWait(50);
        QCOMPARE(farm.shell.opened.size(), 1);
        const QString page = farm.shell.opened.first();
        QVERIFY(page.startsWith(cache.path()));
        QVERIFY(page.endsWith(QStringLiteral("brindlewick.html")));
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<title>Brindlewick Help</title>"));

        item(farm, QStringLiteral("mnuHelp2"))->trigger();
        QTest::qWait(50);
        // The Help menu item opens the same page path again, so the shell records it twice.
        QCOMPARE(farm.shell.opened, (QStringList{page, page}));
    }

    void onlineHelpOpensTheSuppliersPage()
    {
        FarmFixture farm;
        item(farm, QStringLiteral("mnuOnlineHelp"))->trigger();
        QCOMPARE(farm.shell.opened, QStringList{weblinks::OnlineHelpAddress});
    }

    // Each row names an item whose opening fails in the shell.
    void whatNothingCouldOpenIsSaid_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("document") << "mnuBoarding";
        QTest::newRow("web link") << "mnuFirstHorse";
        QTest::newRow("help") << "mnuHelp2";
        QTest::newRow("online help") << "mnuOnlineHelp";
    }
    void whatNothingCouldOpenIsSaid()
    {
        QFETCH(QString, item);
        FarmFixture farm;
        QTemporaryDir cache;
        {
            const ScopedEnvironment environment("XDG_CACHE_HOME", cache.path().toLocal8Bit());
            // The fake shell records the path but reports failure, so the message can be checked
            // against that path.
            farm.shell.succeeds = false;
            ::item(farm, item)->trigger();
        }
        QCOMPARE(farm.shell.opened.size(), 1);
        // Exactly one message: NothingOpenedText with the attempted path filled in.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{desktop::NothingOpenedText.arg(farm.shell.opened.first())});
    }

    void viewItemsSetTheWindowState()
    {
        FarmFixture farm;
        // Checked with a bitwise AND because other state flags may be set along with the maximized
        // or minimized flag.
        item(farm, QStringLiteral("mnuMaxWin"))->trigger();
        QVERIFY(farm.mainWindow().windowState() & Qt::WindowMaximized);
        item(farm, QStringLiteral("munMinWin"))->trigger();
        QVERIFY(farm.mainWindow().windowState() & Qt::WindowMinimized);
    }

    void exitClosesTheWindowsThenEnds()
    {
        FarmFixture farm;
        int ends = 0;
        // Replaces ending the program with a counter, so the test process keeps running.
        farm.mainWindow().setEndProgram([&ends] { ++ends; });
        TypingWindow* window = openTyping(farm);
        window->mayClose = false;
        // A refusing window stops the exit. The end callback is not called and the window stays
        // loaded.
        item(farm, QStringLiteral("mnuEnd"))->trigger();
        QCOMPARE(ends, 0);
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::About));

        int unloads = 0;
        // Redirects the unload count so the second exit can be checked to unload the window
        // exactly once.
        window->unloads = &unloads;
        window->mayClose = true;
        item(farm, QStringLiteral("mnuEnd"))->trigger();
        QCOMPARE(ends, 1);
        QCOMPARE(unloads, 1);
        QVERIFY(farm.mainWindow().windows().loadedNames().isEmpty());
    }

    void documentItemsOpenOrReportTheFile_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("missing");
        // The first three rows share this message. The departure and chart rows mention a missing
        // file and differ by one comma.
        const QString open = QStringLiteral("Either the File is already open or you do not have a Word Processor Installed");
        QTest::newRow("contract") << "mnuBoarding" << "BoardingContract.rtf" << open;
        QTest::newRow("waiver") << "mnuLiability" << "LiabilityRelease.rtf" << open;
        QTest::newRow("arrival") << "mnuArival" << "Arival.rtf" << open;
        QTest::newRow("departure") << "mnuDepart" << "BoardingDeparture.rtf"
            << "Either the File is missing, already open, or you do not have a Word Processor Installed";
        QTest::newRow("breeding chart") << "mnuFeedingChart" << "BreedingChart.rtf"
            << "Either the File is missing, already open or you do not have a Word Processor Installed";
        QTest::newRow("other chart") << "mnuOtherChart" << "Chart.rtf"
            << "Either the File is missing, already open or you do not have a Word Processor Installed";
    }
    void documentItemsOpenOrReportTheFile()
    {
        QFETCH(QString, item);
        QFETCH(QString, file);
        QFETCH(QString, missing);
        FarmFixture farm;
        QAction* action = ::item(farm, item);
        QVERIFY(action);
        action->trigger();
        // The document opens from the farm directory with one shell call and no message.
        QCOMPARE(farm.shell.opened, QStringList{farm.path(file)});
        QVERIFY(farm.dialogs.shown().isEmpty());

        // With the file removed, the shell is not called again (the count stays 1), and a
        // "Document" message with no icon reports the missing file.
        QVERIFY(QFile::remove(farm.path(file)));
        action->trigger();
        QCOMPARE(farm.shell.opened.size(), 1);
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QCOMPARE(farm.dialogs.lastMessage()->text, missing);
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Document"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::None);
    }

    void deliveredDocumentsAreRichText()
    {
        FarmFixture farm;
        // Checks that each listed document exists in the farm directory, starts with an RTF
        // header, and has balanced braces.
        for (const documents::FarmDocument& document : documents::all()) {
            QFile file(farm.path(document.fileName));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(document.fileName));
            const QByteArray text = file.readAll();
            QVERIFY2(text.startsWith("{\\rtf1"), qPrintable(document.fileName));
            int depth = 0;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i] == '\\') { ++i; continue; }  // an escaped brace or backslash
                depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
                // A negative depth means a closing brace came before its opening brace.
                QVERIFY2(depth >= 0, qPrintable(document.fileName));
            }
            QVERIFY2(depth == 0, qPrintable(document.fileName));
        }
    }

    void linkItemsOpenTheLastRowsAddress()
    {
        FarmFixture farm;
        // With no link rows, the first-horse item still opens a built-in address.
        item(farm, QStringLiteral("mnuFirstHorse"))->trigger();
        QCOMPARE(farm.shell.opened, QStringList{QStringLiteral("https://www.horsechannel.com/")});

        // One row tests each case: a null link, a padded http link, a local file link, a link
        // without a scheme, and an uppercase HTTPS link.
        db::run(QStringLiteral("INSERT INTO tblLinks (FirstHorseLink, WesternLink, DressageLink, TrainingLink, "
                               "BreedLibraryLink) VALUES (?, ?, ?, ?, ?)"),
                {QVariant(), QStringLiteral(" http://western.example/ "), QStringLiteral("file:///etc/passwd"),
                 QStringLiteral("www.training.example"), QStringLiteral("HTTPS://breeds.example/list")});
        farm.shell.opened.clear();
        for (const char* name : {"mnuFirstHorse", "mnuWestern", "mnuDressage", "mnuTraining", "mnuBreedLibrary"})
            item(farm, QString::fromLatin1(name))->trigger();
        // Only the trimmed western link and the uppercase HTTPS link open. The null, local-file
        // and scheme-less links are skipped without a message.
        QCOMPARE(farm.shell.opened, (QStringList{"http://western.example/", "HTTPS://breeds.example/list"}));
        QVERIFY(farm.dialogs.shown().isEmpty());

        // With every row deleted, the western item opens nothing, so the count stays at 2.
        db::run(QStringLiteral("DELETE FROM tblLinks"));
        item(farm, QStringLiteral("mnuWestern"))->trigger();
        QCOMPARE(farm.shell.opened.size(), 2);
    }

    void onlyWebAddressesCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("web");
        // The rows show that an address counts only with an http or https scheme, a host, and no
        // space in the host.
        QTest::newRow("https") << "https://www.usdf.org/" << true;
        QTest::newRow("http with path") << "http://a.example/x?y=1" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no scheme") << "www.aqha.com" << false;
        QTest::newRow("local file") << "file:///home/x/farm.db" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("mail") << "mailto:a@b.example" << false;
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("malformed") << "http://exa mple.com" << false;
    }
    void onlyWebAddressesCount()
    {
        QFETCH(QString, text);
        QFETCH(bool, web);
        QCOMPARE(weblinks::isWebAddress(text), web);
    }

    void configureStartsTheScreenSaverWhenItIsThere()
    {
        FarmFixture farm;
        item(farm, QStringLiteral("mnuConfigure"))->trigger();
        button(farm, QStringLiteral("screen"))->trigger();
        // The configure item and the screen button each start a program, so two starts are
        // recorded. The first is the screen-saver program with no arguments.
        QCOMPARE(farm.shell.started.size(), 2);
        QCOMPARE(farm.shell.started.at(0).program, screensaver::programPath());
        QVERIFY(farm.shell.started.at(0).arguments.isEmpty());

        farm.shell.started.clear();
        // Given the saver's path inside the farm directory, configure starts nothing and shows no
        // message.
        screensaver::configure(farm.shell, farm.path(programnames::Saver));
        QVERIFY(farm.shell.started.isEmpty());
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void desktopSettingsFollowTheDesktop_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        // Every candidate program is installed, so the desktop name alone decides which one is
        // chosen.
        const QStringList all = {"gnome-control-center", "systemsettings", "kcmshell5", "xfce4-screensaver-preferences",
                                 "mate-screensaver-preferences", "cinnamon-settings", "xscreensaver-settings"};
        // The desktop value may hold several colon-separated names; "ubuntu:GNOME" still selects
        // the GNOME panel.
        QTest::newRow("gnome") << "ubuntu:GNOME" << all << "gnome-control-center" << QStringList{"power"};
        QTest::newRow("kde") << "KDE" << all << "systemsettings" << QStringList{"kcm_screenlocker"};
        // KDE with only kcmshell5 installed falls back to it, with a different argument.
        QTest::newRow("older kde") << "KDE" << QStringList{"kcmshell5"} << "kcmshell5" << QStringList{"screenlocker"};
        QTest::newRow("xfce") << "XFCE" << all << "xfce4-screensaver-preferences" << QStringList{};
        QTest::newRow("cinnamon") << "X-Cinnamon" << all << "cinnamon-settings" << QStringList{"screensaver"};
        // An unrecognised desktop falls back to xscreensaver-settings.
        QTest::newRow("unknown desktop") << "Sway" << all << "xscreensaver-settings" << QStringList{};
        // GNOME without its control center takes xscreensaver-settings, even though systemsettings
        // is installed.
        QTest::newRow("gnome missing its panel") << "GNOME" << QStringList{"xscreensaver-settings", "systemsettings"}
            << "xscreensaver-settings" << QStringList{};
        QTest::newRow("nothing installed") << "GNOME" << QStringList{} << "" << QStringList{};
    }
    void desktopSettingsFollowTheDesktop()
    {
        QFETCH(QString, desktop);
        QFETCH(QStringList, installed);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        // Stands in for a PATH search: installed names resolve to /usr/bin/name, and every other
        // name resolves to an empty string.
        const auto command = screensaver::desktopSettings(desktop, [&installed](const QString& name) {
            return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        });
        // An empty expected program means no command is found.
        if (program.isEmpty()) {
            QVERIFY(!command);
            return;
        }
        QVERIFY(command);
        QCOMPARE(command->program, QStringLiteral("/usr/bin/") + program);
        QCOMPARE(command->arguments, arguments);
    }

    void setScreenSaverExplainsWhenNoSettingsAreKnown()
    {
        FarmFixture farm;
        QTemporaryDir emptyPath;
        {
            // An empty directory on PATH means no settings program can be found for the GNOME
            // desktop.
            ScopedEnvironment environment("PATH", emptyPath.path().toLocal8Bit());
            environment.set("XDG_CURRENT_DESKTOP", "GNOME");
            item(farm, QStringLiteral("mnuSetScreen"))->trigger();
        }
        // Nothing is started, and one message with the no-settings text and title is shown.
        QVERIFY(farm.shell.started.isEmpty());
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QCOMPARE(farm.dialogs.lastMessage()->text, screensaver::NoSettingsText);
        QCOMPARE(farm.dialogs.lastMessage()->title, screensaver::NoSettingsTitle);
    }

    void toolbarButtonsCarryTheirTips()
    {
        FarmFixture farm;
        auto* toolbar = control<QToolBar>(&farm.mainWindow(), QStringLiteral("Toolbar1"));
        QStringList keys;
        int gaps = 0;
        // Separators are counted apart from the buttons. Every other action must carry an icon and
        // a data key.
        for (QAction* action : toolbar->actions()) {
            if (action->isSeparator()) {
                ++gaps;
                continue;
            }
            keys << action->data().toString();
            QVERIFY2(!action->icon().isNull(), qPrintable(action->data().toString()));
        }
        // Three separators split the 17 keyed buttons into groups.
        QCOMPARE(gaps, 3);
        QCOMPARE(keys, (QStringList{"cut", "copy", "paste", "undo", "cal", "email", "service", "breed", "color", "med",
                                    "hay", "grain", "sup", "calc", "screen", "schedule", "journal"}));
        QCOMPARE(button(farm, QStringLiteral("med"))->toolTip(), QStringLiteral("Vaccination Options"));
    }
};

BRINDLEWICK_TEST_CLASS(MainMenusTest)
#include "tst_main_menus.moc"
