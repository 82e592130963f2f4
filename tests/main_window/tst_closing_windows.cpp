/*
 * Runs each editing window against a farm database that breaks while the window is open, and
 * checks how the window closes. The database breaks in one of two ways: its file is deleted, or
 * the connection is made read-only. A data table crosses seven window set-ups with four ways of
 * closing and both kinds of breakage. Each row opens a window, types text into it, and may press a
 * button before the farm breaks and another after it. It then checks that at most one message
 * names what became of the farm, that no window stays loaded, and that the end-of-program hook
 * runs only for File > Exit. A second test closes two windows that both lose their text at once
 * and expects a single combined message.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// A farm that takes no more writes while the program runs: each window,
// whether the kit or the window itself tells the failure, can be closed in
// every way, after one message that says what was lost; and the program
// ends after it.
namespace {

// The two ways the farm stops taking writes: its file is removed from disk, or the open connection
// is switched to query_only.
enum class Mishap { FileDeleted, ReadOnly };
// OwnButton and CloseBox close only the one window; MainWindow and Exit close the whole program,
// so closeWindow never touches the window or row for those two.
enum class CloseBy { OwnButton, CloseBox, MainWindow, Exit };

// One window of the table: the boxes a test types into ("name=text"), the
// button pressed before the farm fails (empty: none) and after it (empty:
// none), the window's own button that closes it, and whether closing it
// stores what it holds (and so says that it was lost).
struct WindowRow {
    QString window;
    QStringList typed;
    QString before;
    QString action;
    QString closeButton;
    bool closingStores;
};

// Seeds owner Smith and her mare Amber so that the owner and horse windows open on real records.
void addOwnerWithHorse()
{
    // The owner row goes in before the horse row, because the horse refers to her by name in
    // OwnerName.
    sql::insert(QStringLiteral("tblHorseOwners"), {{QStringLiteral("OwnersName"), QStringLiteral("Smith")}});
    const qint64 horse = sql::insert(QStringLiteral("tblHorseInfo"),
                                     {{QStringLiteral("HorseName"), QStringLiteral("Amber")},
                                      {QStringLiteral("OwnerName"), QStringLiteral("Smith")},
                                      {QStringLiteral("Sex"), QStringLiteral("Mare")},
                                      {QStringLiteral("Breed"), QStringLiteral("Arabian")},
                                      {QStringLiteral("LocationID"), QStringLiteral("Home Barn")},
                                      {QStringLiteral("BoardingFee"), 250}});
    // The row id from the insert is narrowed to int to give Amber her first ownership share.
    ownerhorse::addFirstShare(QStringLiteral("Smith"), int(horse));
}

// Opens the window of the row, on Smith and Amber where it shows them.
Form* openWindow(FarmFixture& farm, const QString& name)
{
    // Windows that show an owner read the current owner from the shared state, so it must be set
    // before any window opens.
    farm.state.CurOwnerName = QStringLiteral("Smith");
    // The lookup-list editor has no direct key: it is reached through the mnuBreed menu item, and
    // Command2 is clicked on the form that opens before the test uses it.
    if (name == QLatin1String("frmAdd")) {
        control<QAction>(&farm.mainWindow(), QStringLiteral("mnuBreed"))->trigger();
        Form* editor = farm.find(name);
        QTest::mouseClick(control<QPushButton>(editor, QStringLiteral("Command2")), Qt::LeftButton);
        return editor;
    }
    return farm.open(name);
}

// What the message names as what became of the farm, and what to do.
QString stateOf(Mishap mishap, const FarmFixture& farm)
{
    // Native separators make the path match the form in which the message prints it, so the
    // startsWith checks compare equal strings.
    const QString file = QDir::toNativeSeparators(farm.state.ConnStr);
    return mishap == Mishap::FileDeleted
               ? QStringLiteral("The farm data base %1 is gone, moved or deleted while Brindlewick ran").arg(file)
               : QStringLiteral("The farm data base %1 can only be read").arg(file);
}

void closeWindow(FarmFixture& farm, Form* window, const WindowRow& row, CloseBy way)
{
    switch (way) {
    case CloseBy::OwnButton: QTest::mouseClick(control<QPushButton>(window, row.closeButton), Qt::LeftButton); return;
    // The close box belongs to the sub-window frame that hosts the form, so the form's parent
    // widget is the one closed.
    case CloseBy::CloseBox: window->parentWidget()->close(); return;
    // The main window must accept the close even though its windows could not save.
    case CloseBy::MainWindow: QVERIFY(farm.mainWindow().close()); return;
    case CloseBy::Exit: control<QAction>(&farm.mainWindow(), QStringLiteral("mnuEnd"))->trigger(); return;
    }
}

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the file's own types in the data table.
Q_DECLARE_METATYPE(Mishap)
Q_DECLARE_METATYPE(CloseBy)
Q_DECLARE_METATYPE(WindowRow)

class ClosingWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void eachWindowClosesAfterOneMessageAndTheProgramEnds_data()
    {
        QTest::addColumn<WindowRow>("row");
        QTest::addColumn<CloseBy>("way");
        QTest::addColumn<Mishap>("mishap");
        // In each tuple the fields are the window, the typed boxes, the button pressed before the
        // failure, the button pressed after it, the close button, and whether closing stores. The
        // emergency-contact and lookup-list rows expect no message on close, while the services
        // row presses cmdAdd before the farm fails.
        const QList<std::pair<const char*, WindowRow>> windows{
            {"owner", {"frmOwner", {"Text7=Dale"}, "", "", "cmdClose", true}},
            // The user's Save tells the failure first, in the window's words.
            {"owner after Save", {"frmOwner", {"Text7=Dale"}, "", "cmdSave", "cmdClose", true}},
            {"emergency contact after Save",
             {"frmEmergenyContact", {"txtEmergencyContact=Dale"}, "", "cmdSave", "cmdClose", false}},
            {"horse", {"frmAddHorse", {"Text10=Snip"}, "", "", "cmdClose", true}},
            {"horse after Save", {"frmAddHorse", {"Text10=Snip"}, "", "cmdSave", "cmdClose", true}},
            {"lookup-list editor after Save", {"frmAdd", {"Text1=Dale"}, "", "Command1", "cmdClose", false}},
            {"services", {"frmBillable", {"txtService=Lesson", "txtCharge=25"}, "cmdAdd", "", "Command3", true}},
        };
        const QList<std::pair<const char*, CloseBy>> ways{{"its Close", CloseBy::OwnButton},
                                                          {"its close box", CloseBy::CloseBox},
                                                          {"the main window's close", CloseBy::MainWindow},
                                                          {"File > Exit", CloseBy::Exit}};
        // Seven windows times four ways times two mishaps gives 56 rows, named for example "owner,
        // its Close, farm gone".
        for (const auto& [windowName, row] : windows)
            for (const auto& [wayName, way] : ways)
                for (const Mishap mishap : {Mishap::FileDeleted, Mishap::ReadOnly})
                    QTest::addRow("%s, %s, %s", windowName, wayName,
                                  mishap == Mishap::FileDeleted ? "farm gone" : "read only")
                        << row << way << mishap;
    }
    void eachWindowClosesAfterOneMessageAndTheProgramEnds()
    {
        QFETCH(WindowRow, row);
        QFETCH(CloseBy, way);
        QFETCH(Mishap, mishap);
        FarmFixture farm;
        farm.upgradeOwnership();
        addOwnerWithHorse();
        // The end hook only counts its calls, so the test process keeps running and can check what
        // the program would have done.
        int ends = 0;
        farm.mainWindow().setEndProgram([&ends] { ++ends; });
        Form* window = openWindow(farm, row.window);
        QVERIFY(window);
        for (const QString& typed : row.typed)
            control<QLineEdit>(window, typed.section(QLatin1Char('='), 0, 0))->setText(typed.section(QLatin1Char('='), 1));
        if (!row.before.isEmpty())
            QTest::mouseClick(control<QPushButton>(window, row.before), Qt::LeftButton);
        // Messages from opening and typing are cleared, so every later count holds only what the
        // failure caused.
        farm.dialogs.forgetShown();

        // The file removal must succeed, or the row would test a farm that still takes writes.
        if (mishap == Mishap::FileDeleted)
            QVERIFY(QFile::remove(farm.state.ConnStr));
        else
            db::run(QStringLiteral("PRAGMA query_only = ON"));
        const QString state = stateOf(mishap, farm);
        // An explicit Save reports the failure itself: exactly one message starting with the
        // farm's state, with the window left open. The messages are then cleared, so closing is
        // judged on its own.
        if (!row.action.isEmpty()) {
            QTest::mouseClick(control<QPushButton>(window, row.action), Qt::LeftButton);
            QCOMPARE(farm.dialogs.messageTexts().size(), 1);
            QVERIFY2(farm.dialogs.lastMessage()->text.startsWith(state), qPrintable(farm.dialogs.lastMessage()->text));
            QVERIFY(farm.find(row.window));
            farm.dialogs.forgetShown();
        }

        // Closing must unload the window whether or not it could store its contents.
        closeWindow(farm, window, row, way);
        QVERIFY(!farm.find(row.window));
        const QStringList told = farm.dialogs.messageTexts();
        // A window whose closing stores says once what was lost; a window that stores nothing on
        // close stays silent.
        QCOMPARE(told.size(), row.closingStores ? 1 : 0);
        if (row.closingStores) {
            // Message lines are joined with carriage returns, so the checks include the \r
            // separators.
            QVERIFY2(told.first().startsWith(state + QStringLiteral(": nothing was saved.\r")), qPrintable(told.first()));
            QVERIFY2(told.first().contains(
                         QStringLiteral("\rThe window was closed; what it held that was not saved is lost.\r")),
                     qPrintable(told.first()));
        }
        // The program ends, with nothing more to say.
        if (way != CloseBy::MainWindow && way != CloseBy::Exit)
            QVERIFY(farm.mainWindow().close());
        // Only the Exit menu item calls the end hook; closing the main window does not.
        QCOMPARE(ends, way == CloseBy::Exit ? 1 : 0);
        // Comparing with the list taken just after the window closed shows that ending the program
        // added nothing.
        QCOMPARE(farm.dialogs.messageTexts(), told);
        QVERIFY(farm.mainWindow().windows().loadedNames().isEmpty());
    }

    // Closing the program is one action, which says a thing once however
    // many of its windows lose what they held.
    void theProgramSaysOnceWhatItsWindowsLost_data()
    {
        // The action column is the name the combined message puts in quotes for the closing step.
        QTest::addColumn<CloseBy>("way");
        QTest::addColumn<QString>("action");
        QTest::newRow("the main window's close") << CloseBy::MainWindow << "Closing Brindlewick Software";
        QTest::newRow("File > Exit") << CloseBy::Exit << "Exit";
    }
    void theProgramSaysOnceWhatItsWindowsLost()
    {
        QFETCH(CloseBy, way);
        QFETCH(QString, action);
        FarmFixture farm;
        farm.upgradeOwnership();
        addOwnerWithHorse();
        int ends = 0;
        farm.mainWindow().setEndProgram([&ends] { ++ends; });
        // Both windows are left holding typed text, and neither is saved before the file is
        // removed.
        control<QLineEdit>(openWindow(farm, QStringLiteral("frmOwner")), QStringLiteral("Text7"))->setText(QStringLiteral("Dale"));
        control<QLineEdit>(openWindow(farm, QStringLiteral("frmAddHorse")), QStringLiteral("Text10"))->setText(QStringLiteral("Snip"));
        QVERIFY(QFile::remove(farm.state.ConnStr));

        // A null window and an empty row are enough here, because both ways close the program
        // without touching either.
        closeWindow(farm, nullptr, {}, way);
        QCOMPARE(ends, way == CloseBy::Exit ? 1 : 0);
        QVERIFY(farm.mainWindow().windows().loadedNames().isEmpty());
        // Two windows lose their text, yet the list holds one message, with the action's name
        // filled in at %1.
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{stateOf(Mishap::FileDeleted, farm)
                             + QStringLiteral(": nothing was saved.\r\"%1\" could not be completed.\r"
                                              "The window was closed; what it held that was not saved is lost.\r"
                                              "Put it back in its place, then start Brindlewick again.")
                                   .arg(action)});
    }
};

BRINDLEWICK_TEST_CLASS(ClosingWindowsTest)
#include "tst_closing_windows.moc"
