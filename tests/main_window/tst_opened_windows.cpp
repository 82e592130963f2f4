/*
 * Qt Test cases that open child windows of the main window on a temporary farm and check what each
 * one shows. Each test builds its own FarmFixture and adds horses through farmbuilder::addHorse.
 * It then sets the current owner and horse names in the fixture's state before opening a window,
 * either directly or through the main window's window list. Results are read from named controls,
 * from the MDI area's geometry, or from the messages the fixture's dialogs recorded. The data
 * function makes one row for every WindowKey except Journal.
 */
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "common/General.h"
#include "common/SystemInfo.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/OwnerHorseRecords.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using farmbuilder::addHorse;

class OpenedWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void breedingWindowSelectsTheHorse()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        addHorse(QStringLiteral("Belle"), QStringLiteral("Ann"));
        const int star = addHorse(QStringLiteral("Star"), QStringLiteral("Bob"));
        // Three horses under two owners; the checks below expect the list to hold two rows with
        // Star current.
        addHorse({.name = QStringLiteral("Duke"), .creator = QStringLiteral("Bob"), .sex = QStringLiteral("Stallion")});
        farm.state.CurOwnerName = QStringLiteral("Bob");
        farm.state.CurHorseName = QStringLiteral("Star");
        Form* breeding = farm.open(WindowKey::Breeding);
        // Opening the window is expected to turn the current horse name into the id addHorse
        // returned for Star.
        QCOMPARE(farm.state.CurHorseID, star);
        QVERIFY(control<QRadioButton>(breeding, QStringLiteral("optSex(1)"))->isChecked());
        auto* list = control<QListView>(breeding, QStringLiteral("lstHorses"));
        QCOMPARE(list->model()->rowCount(), 2);
        // The row text joins name and creator with fixed spacing, so any change to that padding
        // fails this comparison.
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Star          --          Bob"));
    }

    // On a main window of 1024 x 740 every child window opens whole inside
    // its area: none needs more room than the area has, so no button of
    // it is out of reach. None has a date box that takes typing section by
    // section.
    void everyWindowFitsASmallMainWindow_data()
    {
        QTest::addColumn<WindowKey>("key");
        for (int i = 0; i < WindowKeyCount; ++i) {
            const auto key = WindowKey(i);
            if (key != WindowKey::Journal)
                QTest::newRow(qPrintable(windowName(key))) << key;
        }
    }
    void everyWindowFitsASmallMainWindow()
    {
        QFETCH(WindowKey, key);
        FarmFixture farm;
        farm.upgradeOwnership();
        addHorse(QStringLiteral("Star"), QStringLiteral("Ann"));
        farm.state.CurOwnerName = QStringLiteral("Ann");
        farm.state.CurHorseName = QStringLiteral("Star");
        MainWindow& main = farm.mainWindow();
        main.resize(1024, 740);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        Form* window = main.windows().show(key);
        QTest::qWait(20);   // windows place themselves once shown
        if (!main.windows().isLoaded(key))
            return;
        const QWidget* area = main.area().viewport();
        // The form sits inside an MDI subwindow, so that frame's geometry is compared with the
        // viewport, not the form's own.
        const QRect frame = window->parentWidget()->geometry();
        QVERIFY2(area->rect().contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(frame.x())
            .arg(frame.y()).arg(frame.width()).arg(frame.height()).arg(area->width()).arg(area->height())));
        // expandedTo leaves the size unchanged only when both its width and height already reach
        // the minimum size hint.
        QVERIFY(window->size().expandedTo(window->minimumSizeHint()) == window->size());
        // Dates are typed into the kit's date box, which takes a whole date.
        QVERIFY(window->findChildren<QDateTimeEdit*>().isEmpty());
    }

    void facilityWindowReportsAMissingPicture()
    {
        FarmFixture farm;
        QFile file(farm.path(QStringLiteral("Picture2.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The picture file names a quoted path that does not exist, ending in CRLF.
        file.write("\"/no/such/barn.jpg\"\r\n");
        file.close();
        farm.open(WindowKey::Facility);
        // The fixture's dialogs record messages instead of showing them, so the last one can be
        // inspected here.
        const auto* shown = farm.dialogs.lastMessage();
        QVERIFY(shown);
        QCOMPARE(shown->title, QStringLiteral("Picture Missing"));
        QCOMPARE(shown->icon, dialogs::Icon::Critical);
        QVERIFY(shown->text.startsWith(QStringLiteral("The picture for this page is missing.\r")));
    }
};

BRINDLEWICK_TEST_CLASS(OpenedWindowsTest)
#include "tst_opened_windows.moc"
