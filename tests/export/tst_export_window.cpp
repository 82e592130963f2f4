/*
 * Drives the export window through the ExportFarm fixture as a user would, and checks the files it
 * writes, the messages it shows and the account names it keeps. Each test builds a fresh farm,
 * adds rows, opens the window from an expenses, performance or breeding window, and picks a format
 * and a date range. The scripted dialogs supply the chosen file name and record every dialog
 * shown. The tests then read the file back with the export readers and read the stored names with
 * systeminfo. The opener stays disabled while the export is open and is enabled again once it
 * closes.
 */
#include "DeskLocale.h"
#include "ExportFarm.h"
#include "ExportReaders.h"
#include "ExportRowsFixture.h"
#include "TestMain.h"

#include "common/SystemInfo.h"
#include "gui/DateBox.h"
#include "gui/ErrorBoundary.h"
#include "platform/AppFolder.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"

#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using exportfarm::ExportFarm;
using exportfarm::Stored;
using exportreaders::fileBytes;

// Each slot starts from its own ExportFarm, so no test depends on rows, names or dialogs left by
// another.
class ExportWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Opened from the expenses window, the export window shows the opener's location in its label,
    // picks the first format and the first date choice, and sets both date boxes to today.
    void opensOnTheOpenersLocation()
    {
        ExportFarm f;
        f.openForExpenses();
        QCOMPARE(control<QLabel>(f.exportWindow, QStringLiteral("lblMessage"))->text(),
                 QStringLiteral("Export Monthly Expenses, for Home Barn"));
        QVERIFY(control<QRadioButton>(f.exportWindow, QStringLiteral("optExport(0)"))->isChecked());
        QVERIFY(control<QRadioButton>(f.exportWindow, QStringLiteral("ChkDates(0)"))->isChecked());
        for (const char* picker : {"DTPicker1", "DTPicker2"})
            QCOMPARE(control<DateBox>(f.exportWindow, QString::fromLatin1(picker))->date(), FarmFixture::today());
        QCOMPARE(f.name("txtBank")->text(), Stored.bank);
        QCOMPARE(f.name("txtIncome")->text(), Stored.income);
        // The opener stays disabled for as long as the export window is open.
        QVERIFY(!f.farm.find(QStringLiteral("frmExpenses"))->isEnabled());

        // Close keeps the stored names and gives the opener back.
        f.setNames(QStringLiteral("Other"), {}, {});
        // Command1 closes without exporting, so the "Other" typed above must not reach
        // readExportAccounts.
        f.press("Command1");
        QVERIFY(!f.exportOpen());
        QCOMPARE(systeminfo::readExportAccounts(), Stored);
        QVERIFY(f.farm.find(QStringLiteral("frmExpenses"))->isEnabled());
    }

    void writesTheLocationsRowsWithinTheDays()
    {
        ExportFarm f;
        // Only the 3/1 and 3/31 rows fall inside the chosen days at f.home; 2/28 and 4/1 lie
        // outside the range and the 3/2 row belongs to the next location, so two transactions are
        // expected.
        f.addExpense(f.home, QStringLiteral("2026-02-28"), QStringLiteral("Feed"), 90);
        f.addExpense(f.home, QStringLiteral("2026-03-01"), QStringLiteral("Hay"), 300);
        f.addExpense(f.home + 1, QStringLiteral("2026-03-02"), QStringLiteral("Straw"), 40);
        f.addExpense(f.home, QStringLiteral("2026-03-31"), QStringLiteral("Farrier \"Sam\""), 45.5);
        f.addExpense(f.home, QStringLiteral("2026-04-01"), QStringLiteral("Vet"), 120);
        f.openForExpenses();
        // ChkDates(1) turns on the date range; with ChkDates(0) the pickers' dates are not used.
        f.choose(QStringLiteral("ChkDates(1)"));
        control<DateBox>(f.exportWindow, QStringLiteral("DTPicker1"))->setDate(QDate(2026, 3, 1));
        control<DateBox>(f.exportWindow, QStringLiteral("DTPicker2"))->setDate(QDate(2026, 3, 31));
        f.setNames(QStringLiteral("Bank"), QStringLiteral("Costs"), QStringLiteral("Sales"));
        // The file name is queued before cmdSave because the scripted save dialog hands back the
        // next queued file.
        f.farm.dialogs.queueFile(f.path(QStringLiteral("march.iif")));
        f.press("cmdSave");

        // The last dialog shown is the save dialog, and it must ask before replacing a file.
        const ScriptedDialogs::Shown& dialog = f.farm.dialogs.shown().last();
        QCOMPARE(dialog.kind, ScriptedDialogs::Shown::Kind::SaveFile);
        QCOMPARE(dialog.text, QStringLiteral("Save QuickBooks File"));
        QCOMPARE(dialog.filter, QStringLiteral("QuickBooks (*.iif)"));
        QVERIFY(!dialog.replaceWithoutAsking);
        const exportreaders::IifReader file(fileBytes(f.path(QStringLiteral("march.iif"))));
        QVERIFY2(file.ok(), qPrintable(file.error()));
        QCOMPARE(file.transactions().size(), 2);
        // An expense is paid out, so the bank line carries -300.00, and the class is "Payment
        // Made" followed by the subject with no space.
        QCOMPARE(file.transactions().first().trns,
                 (QStringList{"TRNS", "3/1/2026", "Bank", "Hay", "Payment MadeHay", "-300.00", "Expense Hay Home Barn"}));
        // Double quotes in a subject are written as single quotes, and the split line carries the
        // amount as a positive 45.50.
        QCOMPARE(file.transactions().last().splits.first(),
                 (QStringList{"SPL", "3/31/2026", "Costs", "Farrier 'Sam'", "45.50", "Expense"}));
        QVERIFY(!f.exportOpen());
        QVERIFY(f.farm.find(QStringLiteral("frmExpenses"))->isEnabled());
        // After a written QuickBooks file, the three typed names become the stored ones.
        QCOMPARE(systeminfo::readExportAccounts(),
                 (systeminfo::ExportAccounts{QStringLiteral("Bank"), QStringLiteral("Costs"), QStringLiteral("Sales")}));
    }

    // A range whose first or last day is emptied, or typed as no date,
    // exports nothing and asks for no file, naming the box; a two-digit year
    // is the year near today.
    void aRangeOfDaysThatAreNoDatesExportsNothing_data()
    {
        QTest::addColumn<QString>("first");     // as this desk types them
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");   // empty: exported
        // Dates are typed in the desk's own order, month/day/year on a US desk and day.month.year
        // elsewhere.
        const bool us = desk::isUs();
        // "26" is read as 2026, so the range 3/1 to 3/31 keeps Hay and leaves out the Vet row of
        // 4/1.
        QTest::newRow("two-digit years") << (us ? "3/1/26" : "1.3.26") << (us ? "3/31/26" : "31.3.26") << "";
        QTest::newRow("first emptied") << "" << (us ? "3/31/2026" : "31.3.2026")
                                       << "The From date must be a date, for example 3/9/2004.";
        QTest::newRow("last emptied") << (us ? "3/1/2026" : "1.3.2026") << ""
                                      << "The To date must be a date, for example 3/9/2004.";
        QTest::newRow("last no date") << (us ? "3/1/2026" : "1.3.2026") << (us ? "3/32/2026" : "32.3.2026")
                                      << "The To date must be a date, for example 3/9/2004.";
    }
    void aRangeOfDaysThatAreNoDatesExportsNothing()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, message);
        ExportFarm f;
        f.addExpense(f.home, QStringLiteral("2026-03-01"), QStringLiteral("Hay"), 300);
        f.addExpense(f.home, QStringLiteral("2026-04-01"), QStringLiteral("Vet"), 120);
        f.openForExpenses();
        f.choose(QStringLiteral("ChkDates(1)"));
        // setText, not setDate, so that an empty or impossible text such as day 32 reaches the
        // window's own date check.
        control<DateBox>(f.exportWindow, QStringLiteral("DTPicker1"))->setText(first);
        control<DateBox>(f.exportWindow, QStringLiteral("DTPicker2"))->setText(last);
        f.setNames(QStringLiteral("Bank"), QStringLiteral("Costs"), QStringLiteral("Sales"));
        // An empty message means the range is valid, and exactly one transaction, the Hay row,
        // must be written.
        if (message.isEmpty()) {
            f.farm.dialogs.queueFile(f.path(QStringLiteral("march.iif")));
            f.press("cmdSave");
            const exportreaders::IifReader file(fileBytes(f.path(QStringLiteral("march.iif"))));
            QVERIFY2(file.ok(), qPrintable(file.error()));
            QCOMPARE(file.transactions().size(), 1);
            return;
        }
        // With a bad range, the only dialog shown is the message: no save dialog opens and the
        // window stays open for a correction.
        f.press("cmdSave");
        QCOMPARE(f.farm.dialogs.messageTexts(), QStringList{desk::shown(message)});
        QCOMPARE(f.farm.dialogs.shown().size(), 1);
        QVERIFY(f.exportOpen());
    }

    void accountNamesAreKeptAfterEveryQuickBooksExport_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("chosenFile");
        QTest::addColumn<bool>("stored");
        // QuickBooks keeps the typed names whether the file is written or the dialog is cancelled,
        // while the Quicken and text formats leave the stored names as they were.
        QTest::newRow("written") << "optExport(0)" << "out.iif" << true;
        QTest::newRow("dialog cancelled") << "optExport(0)" << "" << true;
        QTest::newRow("Quicken") << "optExport(1)" << "out.qif" << false;
        QTest::newRow("text") << "optExport(3)" << "out.txt" << false;
    }
    void accountNamesAreKeptAfterEveryQuickBooksExport()
    {
        QFETCH(QString, format);
        QFETCH(QString, chosenFile);
        QFETCH(bool, stored);
        ExportFarm f;
        f.addExpense(f.home, QStringLiteral("2026-03-01"), QStringLiteral("Hay"), 300);
        f.openForExpenses();
        f.choose(format);
        // Blanks are a name; empty names go into the file empty.
        f.setNames(QStringLiteral(" "), {}, {});
        // An empty queued name stands for a cancelled save dialog, which leaves the folder without
        // files.
        f.farm.dialogs.queueFile(chosenFile.isEmpty() ? QString() : f.path(chosenFile));
        f.press("cmdSave");
        QVERIFY(!f.exportOpen());
        QVERIFY(f.farm.dialogs.messageTexts().isEmpty());
        const systeminfo::ExportAccounts typed{QStringLiteral(" "), {}, {}};
        // No message is shown in any row, so a cancelled dialog is not reported as an error.
        QCOMPARE(systeminfo::readExportAccounts(), stored ? typed : Stored);
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files).size(), chosenFile.isEmpty() ? 0 : 1);
    }

    void theFirstExportAddsTheNamesRow()
    {
        ExportFarm f;
        // Deletes every tblSystemInfo row but the first, so the farm has no row of account names
        // yet.
        db::run(QStringLiteral("DELETE FROM tblSystemInfo WHERE rowid > (SELECT MIN(rowid) FROM tblSystemInfo)"));
        f.addExpense(f.home, QStringLiteral("2026-03-01"), QStringLiteral("Hay"), 300);
        f.openForExpenses();
        QCOMPARE(f.name("txtBank")->text(), QString());
        // With no names row and every name box empty, a QuickBooks save is refused with "Error
        // with selections", and no row is added.
        f.press("cmdSave");
        QCOMPARE(f.farm.dialogs.lastMessage()->text, QStringLiteral("Error with selections"));
        QCOMPARE(f.farm.dialogs.lastMessage()->title, QStringLiteral("Error"));
        QVERIFY(f.exportOpen());
        QCOMPARE(systeminfo::rowCount(), 1);

        // One name is enough: the next save writes the file and adds the names row, so the row
        // count goes from 1 to 2.
        f.name("txtIncome")->setText(QStringLiteral("Sales"));
        f.farm.dialogs.queueFile(f.path(QStringLiteral("hay.iif")));
        f.press("cmdSave");
        QCOMPARE(systeminfo::rowCount(), 2);
        QCOMPARE(systeminfo::readExportAccounts(), (systeminfo::ExportAccounts{{}, {}, QStringLiteral("Sales")}));
        QVERIFY(exportreaders::IifReader(fileBytes(f.path(QStringLiteral("hay.iif")))).ok());
    }

    void nothingToExportAsksForNoFile()
    {
        ExportFarm f;
        // The only expense belongs to another location, so there is nothing at f.home to export.
        f.addExpense(f.home + 1, QStringLiteral("2026-03-01"), QStringLiteral("Hay"), 300);
        f.openForExpenses();
        f.setNames(QStringLiteral("New"), {}, {});
        f.press("cmdSave");
        // Only the "No Records To Export!" message is shown, with no save dialog before it, and
        // the window closes.
        QCOMPARE(f.farm.dialogs.shown().size(), 1);
        QCOMPARE(f.farm.dialogs.lastMessage()->text, QStringLiteral("No Records To Export!"));
        QCOMPARE(f.farm.dialogs.lastMessage()->title, QStringLiteral("Done"));
        QVERIFY(!f.exportOpen());
        // The typed "New" is not kept when nothing was exported.
        QCOMPARE(systeminfo::readExportAccounts(), Stored);
    }

    void aFileThatCannotBeWrittenIsReported()
    {
        ExportFarm f;
        f.addExpense(f.home, QStringLiteral("2026-03-01"), QStringLiteral("Hay"), 300);
        f.openForExpenses();
        // The folder named in the path does not exist, so the file cannot be created.
        const QString path = f.path(QStringLiteral("no such folder/hay.iif"));
        f.farm.dialogs.queueFile(path);
        f.press("cmdSave");
        const ScriptedDialogs::Shown* shown = f.farm.dialogs.lastMessage();
        QVERIFY(shown);
        QVERIFY2(shown->text.startsWith(QStringLiteral("The file %1 could not be written: ").arg(path)),
                 qPrintable(shown->text));
        // The failure is shown with a critical icon, no partial file is left behind, and the
        // window closes rather than staying open.
        QCOMPARE(shown->icon, dialogs::Icon::Critical);
        QVERIFY(!QFile::exists(path));
        QVERIFY(!f.exportOpen());
    }

    // A farm whose data base is busy with another program or may only be
    // read: a QuickBooks file written whole stands, and only the names are
    // said to be lost; without a file the export may be tried again.
    void aWrittenFileStandsWhenTheNamesCannotBeKept_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("chosenFile");
        QTest::addColumn<QString>("why"); // the names were not kept; empty: the message is the data base's
        // Each row names how the names store fails; "why" is the reason text expected after the
        // written-file sentence.
        QTest::newRow("busy") << "busy" << "hay.iif" << "another program was writing to the farm data base.";
        QTest::newRow("read-only") << "read-only" << "hay.iif" << "the farm data base can only be read.";
        QTest::newRow("busy, no file chosen") << "busy" << "" << "";
    }
    void aWrittenFileStandsWhenTheNamesCannotBeKept()
    {
        QFETCH(QString, cause);
        QFETCH(QString, chosenFile);
        QFETCH(QString, why);
        ExportFarm f;
        f.addExpense(f.home, QStringLiteral("2026-03-01"), QStringLiteral("Hay"), 300);
        f.openForExpenses();
        f.setNames(QStringLiteral("Bank"), QStringLiteral("Costs"), QStringLiteral("Sales"));
        const QString path = chosenFile.isEmpty() ? QString() : f.path(chosenFile);
        f.farm.dialogs.queueFile(path);
        // A short busy timeout of 50 ms makes the blocked write give up quickly instead of
        // stalling the test.
        db::run(QStringLiteral("PRAGMA busy_timeout = 50"));
        // A second connection to the same database file lets the test hold a write lock that the
        // window's connection cannot take.
        db::SideConnection other(appfolder::databasePath(f.farm.folder()), db::SideConnection::Mode::ReadWrite);
        QSqlQuery hold(other.connection());
        // BEGIN IMMEDIATE takes the write lock at once, so the names store finds the database
        // busy; otherwise query_only makes the window's own connection refuse writes.
        if (cause == QLatin1String("busy"))
            QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        else
            db::run(QStringLiteral("PRAGMA query_only = ON"));
        f.press("cmdSave");
        // The lock and query_only are undone right after the save, before the stored names are
        // read back, so those reads are not blocked.
        hold.exec(QStringLiteral("ROLLBACK"));
        db::run(QStringLiteral("PRAGMA query_only = OFF"));

        // With a file written, the message says the file stands and only the names were lost; with
        // no file, the shared BusyText is shown instead.
        const QString message =
            why.isEmpty() ? errorboundary::BusyText
                          : QStringLiteral("The file %1 was written.\r"
                                           "The account names were not kept for the next export: %2").arg(path, why);
        QCOMPARE(f.farm.dialogs.messageTexts(), QStringList{message});
        QVERIFY(f.farm.dialogs.lastMessage()->details.startsWith(QLatin1String("The farm data base reported:")));
        // Told it failed, a user exports again: only where there is no file.
        QCOMPARE(f.exportOpen(), why.isEmpty());
        QCOMPARE(systeminfo::readExportAccounts(), Stored);
        if (!path.isEmpty()) {
            const exportreaders::IifReader file(fileBytes(path));
            QVERIFY2(file.ok(), qPrintable(file.error()));
            QCOMPARE(file.transactions().size(), 1);
        }
    }

    void undatedRowsAreToldAfterwards()
    {
        ExportFarm f;
        f.addExpense(f.home, QStringLiteral("2026-03-01"), QStringLiteral("Hay"), 300);
        // Rows added with an empty date count as undated.
        f.addExpense(f.home, {}, QStringLiteral("Straw"), 40);
        f.addExpense(f.home, {}, QStringLiteral("Feed"), 90);
        f.openForExpenses();
        // optExport(2) writes comma-separated lines, which readCsv reads back.
        f.choose(QStringLiteral("optExport(2)"));
        f.farm.dialogs.queueFile(f.path(QStringLiteral("hay.csv")));
        f.press("cmdSave");
        QCOMPARE(exportreaders::readCsv(f.path(QStringLiteral("hay.csv"))),
                 desk::shown(QList<QStringList>{{"3/1/2026", "Hay", "-300.00"}}));
        // The two undated rows are skipped in the file and counted in one message after the
        // export.
        QCOMPARE(f.farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("2 records have no date and were not exported.")});

        // Rows without a date alone are nothing to export, and said so.
        db::run(QStringLiteral("DELETE FROM tblExpenseMonthly WHERE DatePaid IS NOT NULL"));
        // forgetShown clears the dialog log, so the next check sees only the dialogs of the second
        // export.
        f.farm.dialogs.forgetShown();
        // The first export closed the window, so it is opened again.
        f.openForExpenses();
        f.press("cmdSave");
        // With only undated rows, "No Records To Export!" comes first and the undated count
        // follows it.
        QCOMPARE(f.farm.dialogs.messageTexts(),
                 (QStringList{QStringLiteral("No Records To Export!"),
                              QStringLiteral("2 records have no date and were not exported.")}));
    }

    void everyFormatProposesTheLastFile_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::newRow("Quicken") << "optExport(1)" << "Save Quicken File" << "Quicken (*.qif)";
        QTest::newRow("CSV") << "optExport(2)" << "Save CVS File" << "Comma-Separated Variable (*.CSV)";
        QTest::newRow("text") << "optExport(3)" << "Save Text File" << "Text (*.txt)";
    }
    void everyFormatProposesTheLastFile()
    {
        QFETCH(QString, format);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        ExportFarm f;
        f.addExpense(f.home, QStringLiteral("2026-03-01"), QStringLiteral("Hay"), 300);
        // ExportPath holds the last file written, here an IIF name, to check that every other
        // format still proposes it.
        f.farm.state.ExportPath = f.path(QStringLiteral("last.iif"));
        f.openForExpenses();
        f.choose(format);
        // The chosen name has no extension, and the file must be written at exactly that path.
        f.farm.dialogs.queueFile(f.path(QStringLiteral("books")));
        f.press("cmdSave");
        const ScriptedDialogs::Shown& dialog = f.farm.dialogs.shown().last();
        QCOMPARE(dialog.text, title);
        QCOMPARE(dialog.filter, filter);
        // The save dialog opens in the last file's folder with its file name, whatever format is
        // picked.
        QCOMPARE(QDir(dialog.folder), QDir(f.folder.path()));
        QCOMPARE(dialog.fileName, QStringLiteral("last.iif"));
        QVERIFY(!dialog.replaceWithoutAsking);
        // The chosen path becomes the new ExportPath.
        QCOMPARE(f.farm.state.ExportPath, f.path(QStringLiteral("books")));
        QVERIFY(QFile::exists(f.path(QStringLiteral("books"))));
    }

    // The performance window hands over the horse its boxes show now.
    void racesOfTheHorseThePerformanceWindowShows_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("file");
        QTest::newRow("IIF") << "optExport(0)" << "races.iif";
        QTest::newRow("QIF") << "optExport(1)" << "races.qif";
        QTest::newRow("CSV") << "optExport(2)" << "races.csv";
        QTest::newRow("text") << "optExport(3)" << "races.txt";
    }
    void racesOfTheHorseThePerformanceWindowShows()
    {
        QFETCH(QString, format);
        QFETCH(QString, file);
        ExportFarm f;
        // Two horses race, and only the horse shown in the performance window at export time is
        // exported.
        f.addRace(f.star, QStringLiteral("2026-04-12"), QStringLiteral("Belmont"), 500);
        f.addRace(f.dusty, QStringLiteral("2026-05-01"), QStringLiteral("Aqueduct"), 80);
        f.farm.state.CurOwnerName = QStringLiteral("Ann");
        f.farm.state.CurHorseName = QStringLiteral("Star");
        f.window = f.farm.open(WindowKey::Performance);
        // Star is current when the window opens, but picking Dusty in the horse box makes Dusty's
        // race the one exported.
        f.pick("dCboHorse", QStringLiteral("Dusty"));
        f.showLog(3);
        f.click(QStringLiteral("cmdExport(0)"));
        // The export window is found by its form name, because cmdExport(0) opens it from the
        // performance window.
        f.exportWindow = f.farm.find(QStringLiteral("frmExportSettings"));
        QVERIFY(!f.window->isEnabled());
        QCOMPARE(control<QLabel>(f.exportWindow, QStringLiteral("lblMessage"))->text(),
                 QStringLiteral("Export Expensses/Income For Racing"));
        f.choose(format);
        f.farm.dialogs.queueFile(f.path(file));
        f.press("cmdSave");
        QVERIFY(f.window->isEnabled());

        const QString path = f.path(file);
        if (file.endsWith(QLatin1String(".iif"))) {
            const exportreaders::IifReader iif(fileBytes(path));
            QVERIFY2(iif.ok(), qPrintable(iif.error()));
            QCOMPARE(iif.transactions().size(), 1);
            // Dusty's 80.00 winnings less the 50.00 entry fee and the 25.50 purse leave 4.50 on
            // the bank line, under the Checking account and the current owner Ann.
            QCOMPARE(iif.transactions().first().trns,
                     (QStringList{"TRNS", "5/1/2026", "Checking", "Ann", "Horse Race Dusty", "4.50", "Race: Aqueduct"}));
        } else if (file.endsWith(QLatin1String(".qif"))) {
            // The entry fee and the jockey's purse (above zero) are paid out.
            QCOMPARE(exportreaders::readQif(path),
                     (QList<QStringList>{{"Type:Cash", "5/1/2026", "-50.00", "X", "Entry Fee: 5/1/2026", "Ann"},
                                         {"Type:Cash", "5/1/2026", "-25.50", "X", "Jocky Purse: 5/1/2026", "Ann"},
                                         {"Type:Cash", "5/1/2026", "80.00", "X", "Winnings: 5/1/2026", "Ann"}}));
        } else if (file.endsWith(QLatin1String(".csv"))) {
            // Each race gives three lines in the list formats: the two fees paid out as negative
            // amounts and the winnings as a positive amount.
            QCOMPARE(exportreaders::readCsv(path),
                     desk::shown(QList<QStringList>{{"5/1/2026", "Ann", "-50.00", "Entry Fee"},
                                                    {"5/1/2026", "Ann", "-25.50", "Jocky Purse"},
                                                    {"5/1/2026", "Ann", "80.00", "Winnings"}}));
        } else {
            // The text file writes amounts in the desk's money form with CRLF line ends.
            QCOMPARE(fileBytes(path), desk::shown(QByteArray("5/1/2026, Ann, -$50.00, Entry Fee\r\n"
                                                              "5/1/2026, Ann, -$25.50, Jocky Purse\r\n"
                                                              "5/1/2026, Ann, $80.00, Winnings\r\n")));
        }
    }

    // Asked again from another window, the open export keeps what it took
    // over and gives back its own opener.
    void aSecondOpenerOnlyBringsItForward()
    {
        ExportFarm f;
        f.addRace(f.star, QStringLiteral("2026-04-12"), QStringLiteral("Belmont"), 500);
        // The export is opened from the performance window through cmdExport(1), the showing
        // export.
        f.openFromPerformance(2, QStringLiteral("cmdExport(1)"));
        Form* expenses = f.farm.open(WindowKey::Expenses);
        // Setting ModeStr to Expenses and showing the export again stands for a second window
        // asking for it.
        f.farm.state.ModeStr = OpenMode::Expenses;
        // Showing a window that is already open brings it forward; it does not reopen it.
        f.farm.mainWindow().windows().show(WindowKey::ExportSettings);
        // The second opener is not disabled, and the label still shows the showing export, so the
        // window kept what it took over.
        QVERIFY(expenses->isEnabled());
        QCOMPARE(control<QLabel>(f.exportWindow, QStringLiteral("lblMessage"))->text(),
                 QStringLiteral("Export Expenses/Income For Showing"));
        f.press("Command1");
        QVERIFY(f.window->isEnabled());
    }

    void studFeesOfTheBreedingWindowsStallion()
    {
        ExportFarm f;
        const int duke = farmbuilder::addHorse({.name = QStringLiteral("Duke"), .creator = QStringLiteral("Ann"),
                                                .sex = QStringLiteral("Stallion")});
        // One booking for Duke and one for Star; only Duke's should be exported.
        for (const auto& [horse, paid] : {std::pair{duke, "2026-06-01"}, std::pair{f.star, "2026-06-02"}})
            sql::insert(QStringLiteral("tblStudBooking"),
                        {{QStringLiteral("HorseID"), horse}, {QStringLiteral("Owner"), QStringLiteral("Bob")},
                         {QStringLiteral("DateBookingFeePaid"), QString::fromLatin1(paid)},
                         {QStringLiteral("BookingFee"), 250}, {QStringLiteral("StudFee"), 800}});
        f.farm.state.CurOwnerName = QStringLiteral("Ann");
        f.farm.state.CurHorseName = QStringLiteral("Duke");
        Form* breeding = f.farm.open(WindowKey::Breeding);
        // Opening the breeding window sets CurHorseID from CurHorseName.
        QCOMPARE(f.farm.state.CurHorseID, duke);
        QTest::mouseClick(control<QPushButton>(breeding, QStringLiteral("cmdExport")), Qt::LeftButton);
        f.exportWindow = f.farm.find(QStringLiteral("frmExportSettings"));
        QCOMPARE(control<QLabel>(f.exportWindow, QStringLiteral("lblMessage"))->text(),
                 QStringLiteral("Export Stud Income, for Duke"));
        QVERIFY(!breeding->isEnabled());
        f.farm.dialogs.queueFile(f.path(QStringLiteral("stud.iif")));
        f.press("cmdSave");
        const exportreaders::IifReader file(fileBytes(f.path(QStringLiteral("stud.iif"))));
        QVERIFY2(file.ok(), qPrintable(file.error()));
        QCOMPARE(file.transactions().size(), 1);
        // No stud fee date is set, so only the 250.00 booking fee is written as income.
        QCOMPARE(file.transactions().first().trns,
                 (QStringList{"TRNS", "6/1/2026", "Checking", "Bob", "Booking Fee", "250.00", "Booking Fee"}));
        QVERIFY(breeding->isEnabled());
    }
};

BRINDLEWICK_TEST_CLASS(ExportWindowTest)
#include "tst_export_window.moc"
