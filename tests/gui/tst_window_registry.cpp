/*
 * Tests the WindowRegistry owned by a FarmFixture's MainWindow. Probe Form subclasses count their
 * load, activate and unload calls, and can refuse to close, fail to load or place themselves. The
 * helpers register them as factories with add before opening them by WindowKey. The tests check
 * that each key has one instance and that a dialog disables its opener until it unloads. They also
 * check which window ends up in front after a message, that exit and close unload every window,
 * and that child frames are placed inside the MDI area. A final test scans the sources for lookups
 * of another window's controls.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "gui/ErrorBoundary.h"
#include "gui/Form.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Database.h"

#include <QAction>
#include <QCloseEvent>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QtTest>

// Lets WindowKey serve as a QTest data column, as the opener and dialog columns need.
Q_DECLARE_METATYPE(WindowKey)

namespace {

// A window that counts what happens to it.
class ProbeWindow : public Form {
    Q_OBJECT
public:
    ProbeWindow(WindowRegistry& windows, WindowKey key) : Form(windows, key, windowName(key)) {}
    void load() override { ++loads; }
    void activate() override { ++activations; }
    // queryUnload answers mayClose, so a test can make unloading refuse.
    bool queryUnload() override { return mayClose; }
    void unload() override { ++(*unloads); }

    int loads = 0;
    int activations = 0;
    bool mayClose = true;
    // Points at the window's own counter by default; addProbes can redirect it to an int in the
    // test, so unloads are counted across windows.
    int* unloads = &ownUnloads;

private:
    int ownUnloads = 0;
};

// A window of another kind than the program's, which will not close.
class RefusingToClose : public QWidget {
protected:
    // Ignoring the close event keeps this window open; the exit test expects the loop to end
    // anyway.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// A window of no use without what it reads, whose reading fails as on a
// farm another program is writing to: it does not open.
class UnopenableWindow : public ProbeWindow {
    Q_OBJECT
public:
    // With openOnlyWhenLoaded, a load that throws means the window does not open, and show returns
    // nullptr for it.
    UnopenableWindow(WindowRegistry& windows, WindowKey key) : ProbeWindow(windows, key) { openOnlyWhenLoaded(); }
    void load() override
    {
        // The attempt is counted before the throw.
        ProbeWindow::load();
        // A Busy error; the test expects exactly one message, errorboundary::BusyText, for it.
        throw db::DbError("database is locked", db::DbError::Kind::Busy);
    }
};

// A window that places itself as the start page does.
class PlacedWindow : public Form {
    Q_OBJECT
public:
    PlacedWindow(WindowRegistry& windows, int top) : Form(windows, WindowKey::About, QStringLiteral("Placed")), top_(top) {}
    // Places itself from top_ on load; the placement test passes 5000 to push it far below the
    // area.
    void load() override { centreAcross(top_); }

private:
    int top_;
};

} // namespace

class WindowRegistryTest : public QObject {
    Q_OBJECT

private:
    static ProbeWindow* probe(FarmFixture& farm, WindowKey key)
    {
        // Null when the opened form is not a ProbeWindow.
        return qobject_cast<ProbeWindow*>(farm.open(key));
    }
    // The active window of the main window's area, which must also lie on
    // top of the others.
    static Form* frontWindow(MainWindow& main)
    {
        QMdiSubWindow* active = main.area().activeSubWindow();
        const QList<QMdiSubWindow*> stacked = main.area().subWindowList(QMdiArea::StackingOrder);
        // Null unless the active sub-window is also last in the stacking order, so a window that
        // is active but lies under another never matches.
        if (!active || stacked.isEmpty() || stacked.last() != active)
            return nullptr;
        return qobject_cast<Form*>(active->widget());
    }
    static void addProbes(FarmFixture& farm, int* unloads = nullptr)
    {
        // Journal gets its own window and the others become children of the area; unloads, when
        // given, gathers every probe's unloads in one count.
        for (WindowKey key : {WindowKey::About, WindowKey::DatePicker, WindowKey::Journal}) {
            farm.mainWindow().windows().add(key, [key, unloads](WindowRegistry& r) {
                auto* form = new ProbeWindow(r, key);
                if (unloads)
                    form->unloads = unloads;
                return form;
            }, key == WindowKey::Journal ? WindowRegistry::Placement::OwnWindow : WindowRegistry::Placement::Child);
        }
    }

private slots:
    void mainWindowCarriesItsCaption()
    {
        FarmFixture farm;
        QCOMPARE(farm.mainWindow().windowTitle(), QStringLiteral("Brindlewick Software"));
        QVERIFY(farm.mainWindow().findChild<QMdiArea*>(QStringLiteral("mdiArea")));
    }

    void windowsAreSingleInstances()
    {
        FarmFixture farm;
        addProbes(farm);
        ProbeWindow* first = probe(farm, WindowKey::About);
        QVERIFY(first);
        // Opening again returns the same form and does not load it a second time.
        QCOMPARE(probe(farm, WindowKey::About), first);
        QCOMPARE(first->loads, 1);
        QVERIFY(first->activations >= 1);
        QCOMPARE(farm.mainWindow().area().subWindowList().size(), 1);
        QVERIFY(first->isVisible());

        // After an unload, opening builds a new form whose loads count starts at 1 again.
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::About));
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::About));
        ProbeWindow* second = probe(farm, WindowKey::About);
        QCOMPARE(second->loads, 1);
    }

    // The frames of the windows show the style's title-bar icons, made once
    // for all of them rather than read from their image files for each.
    void windowFramesShareTheTitleBarIcons()
    {
        FarmFixture farm;
        addProbes(farm);
        const auto menuIcons = [&](WindowKey key) {
            // The form's parent widget is its QMdiSubWindow frame; equal icon cache keys show that
            // both frames share the same icon data.
            auto* frame = qobject_cast<QMdiSubWindow*>(probe(farm, key)->parentWidget());
            QList<qint64> icons;
            for (const QAction* action : frame->systemMenu()->actions())
                if (!action->icon().isNull())
                    icons << action->icon().cacheKey();
            return icons;
        };
        const QList<qint64> first = menuIcons(WindowKey::About);
        QVERIFY(!first.isEmpty());
        QCOMPARE(menuIcons(WindowKey::DatePicker), first);
    }

    void aDialogDisablesItsOpenerUntilItUnloads()
    {
        FarmFixture farm;
        addProbes(farm);
        WindowRegistry& windows = farm.mainWindow().windows();
        Form* opener = farm.open(WindowKey::About);
        windows.showAsDialog(WindowKey::DatePicker, WindowKey::About);
        // showAsDialog disables the opener while the dialog is loaded.
        QVERIFY(!opener->isEnabled());
        // Another window came in front of the opener meanwhile.
        farm.open(WindowKey::StartPage);
        QVERIFY(windows.unload(WindowKey::DatePicker));
        // Unloading the dialog enables the opener again and makes it the active window, though the
        // start page was opened after it.
        QVERIFY(opener->isEnabled());
        QCOMPARE(windows.find(WindowKey::About), opener);
        QCOMPARE(farm.mainWindow().area().activeSubWindow()->widget(), opener);
    }

    // After a message, the window the user was in stays in front, with the
    // keys; closing a window brings back the one it was opened from. The
    // start page, made first, never comes forward in between to read its
    // lists again, which on a busy farm would show a second message. A
    // window manager gives the main window back only after the window that
    // told has closed itself, as the export does after "No Records To
    // Export!".
    void theWindowTheUserWasInStaysInFront_data()
    {
        using Back = ScriptedDialogs::ActivationBack;
        QTest::addColumn<bool>("asDialog");  // opened as a dialog of the window in front
        QTest::addColumn<bool>("opens");     // false: its opening fails
        QTest::addColumn<bool>("closesItself");  // its action tells, then closes it
        QTest::addColumn<Back>("back");      // when the main window is active again after a box
        // Each row pairs dialog or window, whether opening fails, and whether the action closes
        // its own window, with boxes giving the main window back at once or later.
        QTest::newRow("a dialog whose opening fails") << true << false << false << Back::AtOnce;
        QTest::newRow("a window whose opening fails") << false << false << false << Back::AtOnce;
        QTest::newRow("a dialog closed after a failed action") << true << true << false << Back::AtOnce;
        QTest::newRow("a window closed after a failed action") << false << true << false << Back::AtOnce;
        QTest::newRow("a dialog that tells, then closes itself") << true << true << true << Back::AtOnce;
        QTest::newRow("a window that tells, then closes itself") << false << true << true << Back::AtOnce;
        QTest::newRow("a dialog whose opening fails, window manager") << true << false << false << Back::Later;
        QTest::newRow("a window whose opening fails, window manager") << false << false << false << Back::Later;
        QTest::newRow("a dialog that tells, then closes itself, window manager")
            << true << true << true << Back::Later;
        QTest::newRow("a window that tells, then closes itself, window manager")
            << false << true << true << Back::Later;
    }
    void theWindowTheUserWasInStaysInFront()
    {
        QFETCH(bool, asDialog);
        QFETCH(bool, opens);
        QFETCH(bool, closesItself);
        QFETCH(ScriptedDialogs::ActivationBack, back);
        FarmFixture farm;
        MainWindow& main = farm.mainWindow();
        WindowRegistry& windows = main.windows();
        for (WindowKey key : {WindowKey::StartPage, WindowKey::About})
            windows.add(key, [key](WindowRegistry& r) { return new ProbeWindow(r, key); });
        windows.add(WindowKey::DatePicker, [opens](WindowRegistry& r) -> Form* {
            if (opens)
                return new ProbeWindow(r, WindowKey::DatePicker);
            return new UnopenableWindow(r, WindowKey::DatePicker);
        });
        main.activateWindow();
        // The main window must be active before the boxes are scripted, so the final wait means
        // activation came back.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        farm.dialogs.putBoxesOnScreen(back);
        const ProbeWindow* start = probe(farm, WindowKey::StartPage);
        Form* opener = probe(farm, WindowKey::About);
        // The user was typing in it.
        auto* typedIn = new QLineEdit(opener);
        typedIn->show();
        typedIn->setFocus();
        QVERIFY(typedIn->hasFocus());
        // Baseline for the last check: the start page must not be activated again by anything
        // below.
        const int startActivations = start->activations;

        Form* other = asDialog ? windows.showAsDialog(WindowKey::DatePicker, WindowKey::About)
                               : windows.show(WindowKey::DatePicker);
        // show and showAsDialog return nullptr when opening fails.
        QCOMPARE(other != nullptr, opens);
        if (opens && closesItself) {
            // As an export that found nothing to export.
            QVERIFY(other->guard(QStringLiteral("Export"), [&] {
                farm.dialogs.message(errorboundary::BusyText);
                other->unloadSelf();
            }));
            QVERIFY(!windows.isLoaded(WindowKey::DatePicker));
        } else if (opens) {
            // guard returns false when the action throws, and the window that failed stays in
            // front until it is unloaded.
            QVERIFY(!other->guard(QStringLiteral("Save"), [] {
                throw db::DbError("database is locked", db::DbError::Kind::Busy);
            }));
            QCOMPARE(frontWindow(main), other);
            QVERIFY(windows.unload(WindowKey::DatePicker));
        }
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Lets queued activation and focus events run before the checks.
        QApplication::processEvents();
        // Every row shows exactly one message, whichever way it was shown.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{errorboundary::BusyText});
        QCOMPARE(frontWindow(main), opener);
        QVERIFY(opener->isEnabled());
        const QWidget* focused = QApplication::focusWidget();
        // Focus must be on the opener's frame or inside it, such as the line edit typed in.
        QVERIFY2(focused && (focused == opener->parentWidget() || opener->parentWidget()->isAncestorOf(focused)),
                 focused ? focused->metaObject()->className() : "no focus");
        QCOMPARE(start->activations, startActivations);
    }

    // File > Exit ends the event loop once the program's windows have
    // closed, whatever else is left on the screen, even a window that will
    // not close.
    void exitEndsTheEventLoopWhateverIsLeftOpen()
    {
        FarmFixture farm;
        addProbes(farm);
        farm.open(WindowKey::About);
        farm.mainWindow().show();
        RefusingToClose leftOpen;
        leftOpen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&leftOpen));
        // A zero-delay timer runs the menu action inside the exec below.
        QTimer::singleShot(0, &farm.mainWindow(), [&farm] {
            control<QAction>(&farm.mainWindow(), QStringLiteral("mnuEnd"))->trigger();
        });
        // Only a guard against a loop that never ends: its time is no measure.
        QTimer guard;
        guard.setSingleShot(true);
        // Exiting with 1 makes the compare below fail instead of hanging.
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(60000);
        // exec returns 0 only when Exit ended the loop, even with leftOpen still shown.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::About));
    }

    void childWindowsOpenInsideTheMainWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("top");
        // One window is larger than the area, the other is placed 5000 pixels below the top.
        QTest::newRow("larger than the area") << QSize(4000, 3000) << 0;
        QTest::newRow("placed below the edge") << QSize(300, 200) << 5000;
    }
    void childWindowsOpenInsideTheMainWindow()
    {
        QFETCH(QSize, size);
        QFETCH(int, top);
        FarmFixture farm;
        farm.mainWindow().resize(1024, 700);
        farm.mainWindow().windows().add(WindowKey::About, [size, top](WindowRegistry& r) {
            auto* form = new PlacedWindow(r, top);
            form->resize(size);
            return form;
        });
        Form* window = farm.open(WindowKey::About);
        QTest::qWait(20);   // the window places itself once shown
        const QWidget* frame = window->parentWidget();
        const QRect room = farm.mainWindow().area().viewport()->rect();
        // The frame's geometry, in the area's viewport coordinates, must lie wholly in the
        // viewport rectangle.
        QVERIFY2(room.contains(frame->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame->x()).arg(frame->y()).arg(frame->width()).arg(frame->height())));
    }

    void placeInsideKeepsTheFrameInTheRoom_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QSize>("smallest");
        QTest::addColumn<QRect>("placed");
        const QSize none(0, 0);
        // Room is 1000x700. Past the right edge, 900+300 exceeds 1000, so x becomes 1000-300=700;
        // past the bottom, 650+200 exceeds 700, so y becomes 500. Too wide, 1400 shrinks to 1000
        // at x 0; a smallest size of 1100x600 keeps the width 1100 while the height still shrinks
        // to 700.
        QTest::newRow("inside stays") << QRect(10, 20, 300, 200) << none << QRect(10, 20, 300, 200);
        QTest::newRow("past the right edge") << QRect(900, 20, 300, 200) << none << QRect(700, 20, 300, 200);
        QTest::newRow("past the bottom") << QRect(10, 650, 300, 200) << none << QRect(10, 500, 300, 200);
        QTest::newRow("past both, to the corner") << QRect(950, 650, 300, 200) << none << QRect(700, 500, 300, 200);
        QTest::newRow("above and left") << QRect(-40, -5, 300, 200) << none << QRect(0, 0, 300, 200);
        QTest::newRow("wider than the room") << QRect(100, 20, 1400, 200) << none << QRect(0, 20, 1000, 200);
        QTest::newRow("larger than the room") << QRect(50, 50, 1400, 900) << none << QRect(0, 0, 1000, 700);
        QTest::newRow("no smaller than it can be") << QRect(50, 50, 1400, 900) << QSize(1100, 600)
                                                   << QRect(0, 0, 1100, 700);
    }
    void placeInsideKeepsTheFrameInTheRoom()
    {
        QFETCH(QRect, frame);
        QFETCH(QSize, smallest);
        QFETCH(QRect, placed);
        QCOMPARE(WindowRegistry::placeInside(frame, QSize(1000, 700), smallest), placed);
    }

    // Windows opened on a large main window come back into view, whole, when
    // it shrinks; one that cannot shrink so far is reached by scrolling.
    void windowsComeBackIntoViewWhenTheMainWindowShrinks()
    {
        FarmFixture farm;
        MainWindow& main = farm.mainWindow();
        main.resize(1280, 800);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        for (WindowKey key : {WindowKey::About, WindowKey::DatePicker}) {
            main.windows().add(key, [key](WindowRegistry& r) {
                auto* form = new ProbeWindow(r, key);
                form->resize(500, 400);
                if (key == WindowKey::DatePicker)
                    form->setMinimumSize(1100, 300);
                return form;
            });
        }
        // The About frame is moved into the bottom-right corner of the large viewport.
        QWidget* corner = farm.open(WindowKey::About)->parentWidget();
        const QSize room = main.area().viewport()->size();
        corner->move(room.width() - corner->width(), room.height() - corner->height());
        const QSize cornerSize = corner->size();
        // DatePicker's minimum width of 1100 cannot fit once the main window shrinks.
        QWidget* wide = farm.open(WindowKey::DatePicker)->parentWidget();

        main.resize(1024, 740);
        // QTRY waits for the layout to apply the smaller size.
        QTRY_VERIFY(main.area().viewport()->width() < room.width());
        const QRect shrunk = main.area().viewport()->rect();
        // The corner frame must come back into view whole, moved but not resized.
        QTRY_VERIFY2(shrunk.contains(corner->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
            .arg(corner->x()).arg(corner->y()).arg(corner->width()).arg(corner->height())));
        QCOMPARE(corner->size(), cornerSize);
        // The wide frame is pinned to the left edge and reached through the horizontal scroll bar.
        QCOMPARE(wide->pos(), QPoint(0, wide->y()));
        QVERIFY(wide->width() > shrunk.width());
        QTRY_VERIFY(main.area().horizontalScrollBar()->maximum() > 0);
    }

    // A small dialog's frame is as wide as its whole title beside its button.
    void aFrameShowsItsWholeTitle()
    {
        FarmFixture farm;
        farm.mainWindow().resize(1024, 740);
        farm.mainWindow().windows().add(WindowKey::About, [](WindowRegistry& r) {
            auto* form = new ProbeWindow(r, WindowKey::About);
            form->setWindowTitle(QStringLiteral("Service Provided to the horse"));
            form->resize(60, 40);
            return form;
        });
        auto* frame = qobject_cast<QMdiSubWindow*>(farm.open(WindowKey::About)->parentWidget());
        QVERIFY(frame);
        // Builds the option the frame's title bar paints with, so the style reports the label's
        // rectangle.
        QStyleOptionTitleBar bar;
        bar.initFrom(frame);
        bar.titleBarFlags = frame->windowFlags();
        bar.text = frame->windowTitle();
        bar.rect = QRect(0, 0, frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame));
        const QRect label = frame->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, frame);
        // Bold title-bar font; the label must be at least as wide as the title's text advance.
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        QVERIFY2(label.width() >= QFontMetrics(font).horizontalAdvance(frame->windowTitle()),
                 qPrintable(QStringLiteral("%1 wide").arg(frame->width())));
    }

    void aClosedOpenerIsOpenedAgain()
    {
        FarmFixture farm;
        addProbes(farm);
        WindowRegistry& windows = farm.mainWindow().windows();
        farm.open(WindowKey::About);
        windows.showAsDialog(WindowKey::DatePicker, WindowKey::About);
        // The opener is unloaded while its dialog is still open; unloading the dialog then opens
        // the opener again, enabled and visible.
        QVERIFY(windows.unload(WindowKey::About));
        QVERIFY(windows.unload(WindowKey::DatePicker));
        Form* reopened = windows.find(WindowKey::About);
        QVERIFY(reopened);
        QVERIFY(reopened->isEnabled());
        QVERIFY(reopened->isVisible());
    }

    // However the open windows come to be closed, a dialog that closes after
    // its opener does not open the opener again.
    void closingTheMainWindowOpensNoOpenerAgain_data()
    {
        QTest::addColumn<WindowKey>("opener");
        QTest::addColumn<WindowKey>("dialog");
        QTest::newRow("about opens the date picker") << WindowKey::About << WindowKey::DatePicker;
        // Each key takes the opener's part once.
        QTest::newRow("the date picker opens about") << WindowKey::DatePicker << WindowKey::About;
    }
    void closingTheMainWindowOpensNoOpenerAgain()
    {
        QFETCH(WindowKey, opener);
        QFETCH(WindowKey, dialog);
        FarmFixture farm;
        int unloads = 0;
        addProbes(farm, &unloads);
        WindowRegistry& windows = farm.mainWindow().windows();
        farm.open(opener);
        windows.showAsDialog(dialog, opener);
        // Two unloads and nothing loaded afterwards show the opener was not opened again when its
        // dialog closed.
        QVERIFY(farm.mainWindow().close());
        QCOMPARE(unloads, 2);
        QVERIFY(windows.loadedNames().isEmpty());
    }

    void aWindowMayRefuseToClose()
    {
        FarmFixture farm;
        addProbes(farm);
        ProbeWindow* form = probe(farm, WindowKey::About);
        form->mayClose = false;
        // A refusing queryUnload stops both the unload and the main window's close, and unload is
        // never called.
        QVERIFY(!farm.mainWindow().windows().unload(WindowKey::About));
        QVERIFY(!farm.mainWindow().close());
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::About));
        QCOMPARE(*form->unloads, 0);
        // Allowed again, so the fixture can close it when it is torn down.
        form->mayClose = true;
    }

    void closingTheMainWindowUnloadsEveryWindow()
    {
        FarmFixture farm;
        int unloads = 0;
        addProbes(farm, &unloads);
        farm.open(WindowKey::About);
        farm.open(WindowKey::Journal);
        QVERIFY(farm.mainWindow().close());
        // The Journal, though a window of its own, is unloaded with the rest.
        QCOMPARE(unloads, 2);
        QVERIFY(farm.mainWindow().windows().loadedNames().isEmpty());
    }

    void theJournalIsAWindowOfItsOwn()
    {
        FarmFixture farm;
        addProbes(farm);
        Form* journal = farm.open(WindowKey::Journal);
        QVERIFY(journal->isWindow());
        // A window of its own does not appear among the area's sub-windows.
        QVERIFY(farm.mainWindow().area().subWindowList().isEmpty());
        Form* child = farm.open(WindowKey::About);
        QVERIFY(!child->isWindow());
        QVERIFY(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
    }

    // Windows hand values over through the shared state and typed methods;
    // one that looks up another window's control by its object name breaks
    // silently when that window is rebuilt.
    void noWindowLooksUpAnotherWindowsControl()
    {
        // Matches findChild called through "->" on some pointer; lookups through "." or on the
        // object itself do not match.
        const QRegularExpression lookUp(QStringLiteral("->\\s*findChild\\s*<"));
        QStringList offenders;
        QDirIterator files(QStringLiteral(BRINDLEWICK_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        int read = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++read;
            if (lookUp.match(QString::fromUtf8(file.readAll())).hasMatch())
                offenders << file.fileName();
        }
        // More than 100 files must have been read, so a wrong source path cannot pass with no
        // offenders.
        QVERIFY(read > 100);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char(' '))));
    }
};

BRINDLEWICK_TEST_CLASS(WindowRegistryTest)
#include "tst_window_registry.moc"
