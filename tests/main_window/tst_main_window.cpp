/*
 * Tests the registry that loads, shows and unloads named windows for the main window. frmProbe
 * counts loads, activations and unloads, and can refuse to close. addProbes registers three probes
 * by name: two as MDI children and frmJournal as a top-level window. Each test opens them through
 * the fixture and checks single instances, dialogs that disable their opener, refusal to close,
 * and full unloading when the main window closes.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "main_window/Form.h"
#include "main_window/MDIForm1.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

namespace {

// A window that counts what happens to it.
class frmProbe : public Form {
    Q_OBJECT
public:
    // The same name serves as the registry name and the caption.
    frmProbe(WindowRegistry& windows, const QString& name) : Form(windows, name, name) {}
    void load() override { ++loads; }
    void activate() override { ++activations; }
    bool queryUnload() override { return mayClose; }
    // Counts through a pointer so several probes can share one counter.
    void unload() override { ++(*unloads); }

    int loads = 0;
    int activations = 0;
    bool mayClose = true;
    int* unloads = &ownUnloads;

private:
    int ownUnloads = 0;
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    static frmProbe* probe(FarmFixture& farm, const QString& name)
    {
        return qobject_cast<frmProbe*>(farm.open(name));
    }
    // Registers a factory per name. A non-null unloads points every probe at that shared counter.
    static void addProbes(FarmFixture& farm, int* unloads = nullptr)
    {
        for (const QString& name : {QStringLiteral("frmOpener"), QStringLiteral("frmDialog"), QStringLiteral("frmJournal")}) {
            farm.mainWindow().windows().add(name, [name, unloads](WindowRegistry& r) {
                auto* form = new frmProbe(r, name);
                if (unloads)
                    form->unloads = unloads;
                return form;
            }, name == QLatin1String("frmJournal") ? WindowRegistry::Placement::OwnWindow
                                                   : WindowRegistry::Placement::Child);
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
        frmProbe* first = probe(farm, QStringLiteral("frmOpener"));
        QVERIFY(first);
        QCOMPARE(probe(farm, QStringLiteral("frmOpener")), first);
        QCOMPARE(first->loads, 1);
        // Activation runs at least once, since the window is opened twice; the exact count is not
        // fixed.
        QVERIFY(first->activations >= 1);
        // Two opens give only one MDI subwindow.
        QCOMPARE(farm.mainWindow().area().subWindowList().size(), 1);
        QVERIFY(first->isVisible());

        QVERIFY(farm.mainWindow().windows().unload(QStringLiteral("frmOpener")));
        QVERIFY(!farm.mainWindow().windows().isLoaded(QStringLiteral("frmOpener")));
        frmProbe* second = probe(farm, QStringLiteral("frmOpener"));
        // Reopening after an unload creates a new probe, whose load count starts again at 1.
        QCOMPARE(second->loads, 1);
    }

    void aDialogDisablesItsOpenerUntilItUnloads()
    {
        FarmFixture farm;
        addProbes(farm);
        WindowRegistry& windows = farm.mainWindow().windows();
        Form* opener = farm.open(QStringLiteral("frmOpener"));
        // Showing frmDialog as a dialog disables frmOpener until the dialog unloads.
        windows.showAsDialog(QStringLiteral("frmDialog"), QStringLiteral("frmOpener"));
        QVERIFY(!opener->isEnabled());
        QVERIFY(windows.unload(QStringLiteral("frmDialog")));
        QVERIFY(opener->isEnabled());
        QCOMPARE(windows.find(QStringLiteral("frmOpener")), opener);
    }

    void aClosedOpenerIsOpenedAgain()
    {
        FarmFixture farm;
        addProbes(farm);
        WindowRegistry& windows = farm.mainWindow().windows();
        farm.open(QStringLiteral("frmOpener"));
        windows.showAsDialog(QStringLiteral("frmDialog"), QStringLiteral("frmOpener"));
        // If the opener is unloaded first, unloading the dialog brings it back, enabled and
        // visible.
        QVERIFY(windows.unload(QStringLiteral("frmOpener")));
        QVERIFY(windows.unload(QStringLiteral("frmDialog")));
        Form* reopened = windows.find(QStringLiteral("frmOpener"));
        QVERIFY(reopened);
        QVERIFY(reopened->isEnabled());
        QVERIFY(reopened->isVisible());
    }

    void aWindowMayRefuseToClose()
    {
        FarmFixture farm;
        addProbes(farm);
        frmProbe* form = probe(farm, QStringLiteral("frmOpener"));
        form->mayClose = false;
        QVERIFY(!farm.mainWindow().windows().unload(QStringLiteral("frmOpener")));
        // A refusing window also blocks closing the main window.
        QVERIFY(!farm.mainWindow().close());
        QVERIFY(farm.mainWindow().windows().isLoaded(QStringLiteral("frmOpener")));
        QCOMPARE(*form->unloads, 0);
        // Lets the window close again once the checks are done.
        form->mayClose = true;
    }

    void closingTheMainWindowUnloadsEveryWindow()
    {
        FarmFixture farm;
        int unloads = 0;
        addProbes(farm, &unloads);
        farm.open(QStringLiteral("frmOpener"));
        farm.open(QStringLiteral("frmJournal"));
        // Only the two opened probes are unloaded, counted through the shared counter.
        QVERIFY(farm.mainWindow().close());
        QCOMPARE(unloads, 2);
        QVERIFY(farm.mainWindow().windows().loadedNames().isEmpty());
    }

    void theJournalIsAWindowOfItsOwn()
    {
        FarmFixture farm;
        addProbes(farm);
        Form* journal = farm.open(QStringLiteral("frmJournal"));
        QVERIFY(journal->isWindow());
        QVERIFY(farm.mainWindow().area().subWindowList().isEmpty());
        Form* child = farm.open(QStringLiteral("frmOpener"));
        QVERIFY(!child->isWindow());
        // A child window is wrapped in a QMdiSubWindow, which becomes its parent.
        QVERIFY(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
    }
};

BRINDLEWICK_TEST_CLASS(MainWindowTest)
#include "tst_main_window.moc"
