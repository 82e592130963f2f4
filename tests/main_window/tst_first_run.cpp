/*
 * Covers the first-run set-up window and the main window's two stored switches, start-at-login and
 * tray. FirstRunTest fills the set-up's name, location and agreement boxes and presses Done. It
 * then checks that the entries are tested in a fixed order, and that a complete set-up stores one
 * owner and one default location. It also checks that a failed or abandoned set-up stores nothing
 * and leaves the FirstRun switch at "True". SwitchesTest first puts the stored switches, the menu
 * ticks and the autostart entry into an agreed state with setSwitches. It then triggers the menu
 * items and compares all three, plus the settings row and the shell's started programs, against
 * what each toggle should leave behind.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "common/StartUp.h"
#include "common/SystemInfo.h"
#include "facilities/Locations.h"
#include "gui/ErrorBoundary.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Holds pointers to the set-up window and the controls the tests drive, all looked up by object
// name once by openSetUp.
struct SetUpWindow {
    Form* window;
    QLineEdit* name;
    QLineEdit* location;
    QCheckBox* agree;
    QPushButton* done;
};

SetUpWindow openSetUp(FarmFixture& farm)
{
    Form* window = farm.open(WindowKey::FirstRun);
    return {window, control<QLineEdit>(window, QStringLiteral("txtName")),
            control<QLineEdit>(window, QStringLiteral("txtLocation")),
            control<QCheckBox>(window, QStringLiteral("chkAgree")),
            control<QPushButton>(window, QStringLiteral("cmdDone"))};
}

using systeminfo::Switch;

// A switch's text as stored.
QString stored(Switch which)
{
    // Switches are stored as the texts "True" and "False", so the tests compare those texts and
    // not booleans.
    return systeminfo::readSwitches()->text(which);
}

int rows(const QString& table)
{
    // The table name is quoted as an identifier because it is joined into the SQL text.
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sql::quoteIdentifier(table)).toInt();
}

} // namespace

class FirstRunTest : public QObject {
    Q_OBJECT

private slots:
    void setUpChecksInOrder_data()
    {
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("title");
        // Agreement is tested before anything else: even with name and location typed, the only
        // message is about the terms. After that, a missing name is reported before a missing
        // location.
        QTest::newRow("not agreed, nothing typed") << false << "" << "" << "Terms of Use";
        QTest::newRow("not agreed, all typed") << false << "Ann" << "Home Barn" << "Terms of Use";
        QTest::newRow("no name") << true << "" << "" << "Name";
        QTest::newRow("no location") << true << "Ann" << "" << "Location Name";
    }
    void setUpChecksInOrder()
    {
        QFETCH(bool, agreed);
        QFETCH(QString, name);
        QFETCH(QString, location);
        QFETCH(QString, title);
        FarmFixture farm;
        SetUpWindow setUp = openSetUp(farm);
        QVERIFY(setUp.done);
        setUp.agree->setChecked(agreed);
        setUp.name->setText(name);
        setUp.location->setText(location);
        QTest::mouseClick(setUp.done, Qt::LeftButton);
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QCOMPARE(farm.dialogs.lastMessage()->title, title);
        // A refused set-up writes neither the owner nor the location, leaves the switch at "True"
        // and keeps the window open.
        QCOMPARE(rows(QStringLiteral("tblHorseOwners")) + rows(QStringLiteral("tblLocation")), 0);
        QCOMPARE(stored(Switch::FirstRun), QStringLiteral("True"));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::FirstRun));
    }

    void termsMessageNamesWhereToWrite()
    {
        FarmFixture farm;
        SetUpWindow setUp = openSetUp(farm);
        QVERIFY(!control<QPlainTextEdit>(setUp.window, QStringLiteral("Text1"))->toPlainText().isEmpty());
        QTest::mouseClick(setUp.done, Qt::LeftButton);
        // The message uses \r\n line breaks.
        QVERIFY(farm.dialogs.lastMessage()->text.startsWith(
            QStringLiteral("You must read and agree to the terms of use, to use this program.\r\n"
                           "Issues with the terms of use can be addressed to ")));
    }

    void doneStoresTheFirstOwnerAndDefaultLocation()
    {
        FarmFixture farm;
        farm.upgradeOwnership();   // the start page that opens lists the owner's shares
        SetUpWindow setUp = openSetUp(farm);
        setUp.agree->setChecked(true);
        setUp.name->setText(QStringLiteral("A"));
        // The location is stored exactly as typed, spaces included, while the owner name "A" is
        // stored as given.
        setUp.location->setText(QStringLiteral(" B "));
        QTest::mouseClick(setUp.done, Qt::LeftButton);

        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(db::scalar(QStringLiteral("SELECT OwnersName FROM tblHorseOwners")).toString(), QStringLiteral("A"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT LocationName FROM tblLocation")).toString(), QStringLiteral(" B "));
        // The first location gets priority -1 and no owner, and its id 1 becomes the default
        // location.
        QCOMPARE(db::scalar(QStringLiteral("SELECT Priority FROM tblLocation")).toInt(), -1);
        QVERIFY(db::scalar(QStringLiteral("SELECT OwnerName FROM tblLocation")).isNull());
        QCOMPARE(locations::defaultLocationId(), std::optional<int>(1));
        // Only a complete set-up turns the switch off, and it replaces the set-up window with the
        // start page.
        QCOMPARE(stored(Switch::FirstRun), QStringLiteral("False"));
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::FirstRun));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::StartPage));
    }

    void aSetUpThatCannotBeStoredStoresNothing()
    {
        FarmFixture farm;
        SetUpWindow setUp = openSetUp(farm);
        setUp.agree->setChecked(true);
        setUp.name->setText(QStringLiteral("Ann"));
        setUp.location->setText(QStringLiteral("Home Barn"));
        // Only the location table is renamed, yet the owner count is also zero afterwards, so the
        // owner and location are written together or not at all.
        db::run(QStringLiteral("ALTER TABLE tblLocation RENAME TO tblLocationAway"));
        QTest::mouseClick(setUp.done, Qt::LeftButton);
        db::run(QStringLiteral("ALTER TABLE tblLocationAway RENAME TO tblLocation"));

        // The error boundary names the failed action after the button, Done, and its details name
        // the missing table.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{errorboundary::messageFor(QStringLiteral("Done"))});
        QVERIFY(farm.dialogs.lastMessage()->details.contains(QStringLiteral("tblLocation")));
        QCOMPARE(rows(QStringLiteral("tblHorseOwners")) + rows(QStringLiteral("tblLocation")), 0);
        QCOMPARE(stored(Switch::FirstRun), QStringLiteral("True"));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::FirstRun));
        // The typed name survives the failure, so the user can retry without typing it again.
        QCOMPARE(setUp.name->text(), QStringLiteral("Ann"));
    }

    void closingTheSetUpOpensTheStartPage()
    {
        FarmFixture farm;
        openSetUp(farm);
        // Unloading the set-up without Done still opens the start page, but stores no owner and
        // leaves the switch at "True".
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::FirstRun));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::StartPage));
        QCOMPARE(stored(Switch::FirstRun), QStringLiteral("True"));
        QCOMPARE(rows(QStringLiteral("tblHorseOwners")), 0);
    }
};

class SwitchesTest : public QObject {
    Q_OBJECT

private:
    // Sets the stored switches, the menu ticks and the autostart entry to the same state, so that
    // each toggle starts from a consistent state. The entry is only added when login is on.
    static void setSwitches(FarmFixture& farm, bool login, bool tray)
    {
        systeminfo::setSwitch(Switch::StartWithLogin, login);
        systeminfo::setSwitch(Switch::Tray, tray);
        farm.mainWindow().setSwitchTicks({login, tray});
        if (login)
            StartUp::AddToRunKey();
    }
    // Triggers a main-window menu action found by its object name.
    static void choose(FarmFixture& farm, const QString& item)
    {
        control<QAction>(&farm.mainWindow(), item)->trigger();
    }

private slots:
    void trayOffTurnsLoginOff()
    {
        FarmFixture farm;
        setSwitches(farm, true, true);
        // From both on, turning the tray off also turns login off and removes the autostart entry.
        // It shows one "System Tray" message and starts no program.
        choose(farm, QStringLiteral("mnuSystem"));
        QCOMPARE(stored(Switch::Tray), QStringLiteral("False"));
        QCOMPARE(stored(Switch::StartWithLogin), QStringLiteral("False"));
        QVERIFY(!farm.mainWindow().switchTicks().trayOn);
        QVERIFY(!farm.mainWindow().switchTicks().startAtLogin);
        QVERIFY(!StartUp::trayEntry().exists());
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("Brindlewick System Tray will no longer be displayed.")});
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("System Tray"));
        QVERIFY(farm.shell.started.isEmpty());
    }

    void trayOnStartsTheTrayProgram()
    {
        FarmFixture farm;
        setSwitches(farm, false, false);
        // Turning the tray on starts the tray program once through the shell stub, leaves login
        // off and shows no message.
        choose(farm, QStringLiteral("mnuSystem"));
        QCOMPARE(stored(Switch::Tray), QStringLiteral("True"));
        QCOMPARE(stored(Switch::StartWithLogin), QStringLiteral("False"));
        QVERIFY(farm.mainWindow().switchTicks().trayOn);
        QVERIFY(!farm.mainWindow().switchTicks().startAtLogin);
        QCOMPARE(farm.shell.started.size(), 1);
        QCOMPARE(farm.shell.started.first().program, StartUp::trayProgramPath());
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void loginSwitchGoesBackAndForth()
    {
        FarmFixture farm;
        setSwitches(farm, false, false);
        // Row 1 is snapshotted so the second toggle can be checked to restore it exactly.
        const QStringList before = systeminfo::row(1);

        choose(farm, QStringLiteral("mnuStartup"));
        QCOMPARE(stored(Switch::StartWithLogin), QStringLiteral("True"));
        QCOMPARE(stored(Switch::Tray), QStringLiteral("False"));
        QVERIFY(farm.mainWindow().switchTicks().startAtLogin);
        QVERIFY(StartUp::trayEntry().exists());
        // Turning login on writes the autostart entry and reports "Done" under the title
        // "Startup"; turning it off removes the entry.
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("Done"));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Startup"));

        choose(farm, QStringLiteral("mnuStartup"));
        QCOMPARE(systeminfo::row(1), before);
        QVERIFY(!farm.mainWindow().switchTicks().startAtLogin);
        QVERIFY(!StartUp::trayEntry().exists());
        QVERIFY(farm.dialogs.lastMessage()->text.startsWith(QStringLiteral("Brindlewick will no longer run at start up.")));
    }

    void anEntryThatCannotBeWrittenIsReported()
    {
        FarmFixture farm;
        setSwitches(farm, false, true);
        QVERIFY(QDir().mkpath(farm.configFolder()));
        // A plain file placed where the autostart folder would go keeps the entry from being
        // written, so the toggle warns instead of reporting "Done".
        QFile blocker(farm.configFolder() + QStringLiteral("/autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        choose(farm, QStringLiteral("mnuStartup"));
        QVERIFY(!farm.dialogs.messageTexts().contains(QStringLiteral("Done")));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Exclamation);
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Startup"));
    }

    void aSwitchOnAFarmThatCanOnlyBeReadSaysSo_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("login");
        QTest::addColumn<bool>("tray");
        // The rows cover turning each switch both on and off. Rows with login on also have the
        // autostart entry, which the last checks expect to survive.
        QTest::newRow("start at login, turning on") << "mnuStartup" << false << true;
        QTest::newRow("start at login, turning off") << "mnuStartup" << true << true;
        QTest::newRow("tray, turning on") << "mnuSystem" << false << false;
        QTest::newRow("tray, turning off") << "mnuSystem" << true << true;
    }
    void aSwitchOnAFarmThatCanOnlyBeReadSaysSo()
    {
        QFETCH(QString, item);
        QFETCH(bool, login);
        QFETCH(bool, tray);
        FarmFixture farm;
        setSwitches(farm, login, tray);
        const QStringList before = systeminfo::row(1);
        // With the connection set to query_only, the switch's own write fails. The single message
        // is then the boundary's read-only message for the menu item's action name.
        db::run(QStringLiteral("PRAGMA query_only = ON"));
        choose(farm, item);

        const QString what = errorboundary::actionName(control<QAction>(&farm.mainWindow(), item)->text());
        const db::DbError readOnly("", db::DbError::Kind::ReadOnly, {}, farm.state.ConnStr);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{errorboundary::messageFor(what, readOnly)});
        // A failed toggle changes nothing: not the stored row, the ticks, the autostart entry or
        // the started programs.
        QCOMPARE(systeminfo::row(1), before);
        QCOMPARE(farm.mainWindow().switchTicks().startAtLogin, login);
        QCOMPARE(farm.mainWindow().switchTicks().trayOn, tray);
        QCOMPARE(StartUp::trayEntry().exists(), login);
        QVERIFY(farm.shell.started.isEmpty());
    }

    void otherSettingsStayAsTheyWere()
    {
        FarmFixture farm;
        systeminfo::writeExportAccounts({QStringLiteral("Checking"), {}, {}});
        const QStringList exportRow = systeminfo::row(2);
        setSwitches(farm, true, true);
        // Two tray toggles from both on first turn both switches off, then turn the tray back on.
        // Row 2, holding the export accounts written above, stays as it was.
        choose(farm, QStringLiteral("mnuSystem"));
        choose(farm, QStringLiteral("mnuSystem"));
        QCOMPARE(systeminfo::row(1), (QStringList{"True", "", "", "True", "", "", "False"}));
        QCOMPARE(systeminfo::row(2), exportRow);
    }
};

BRINDLEWICK_TEST_CLASS(FirstRunTest)
BRINDLEWICK_TEST_CLASS(SwitchesTest)

#include "tst_first_run.moc"
