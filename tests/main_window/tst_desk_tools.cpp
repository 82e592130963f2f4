/*
 * Exercises the small tools reached from the main window: the date picker, the mailto builder, the
 * owner email picker, the web-links editor and the About box. Each test builds a fresh
 * FarmFixture, opens a window through the main window's registry, and drives its named controls
 * directly. It then checks the visible result, the database rows, the recorded shell calls
 * (farm.shell) and the messages the fixture caught (farm.dialogs). Several tests rename or drop a
 * table around a step so that one read or one save fails, then check that a single error-boundary
 * message appears and that the window's loaded state is as expected.
 */
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "gui/DateBox.h"
#include "gui/ErrorBoundary.h"
#include "main_window/EmailList.h"
#include "main_window/ui/MainWindow.h"
#include "main_window/ui/AboutWindow.h"
#include "platform/Database.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

namespace {

// Adds an owner whose Email column holds the given value, which may be an empty string or a null
// QVariant.
void addOwner(const QString& name, const QVariant& email)
{
    farmbuilder::addOwner(name, {{QStringLiteral("Email"), email}});
}

// Collects the item texts of a list widget in row order, giving an empty list for an empty widget.
QStringList lines(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Reads the five link values of the row with the highest RowID, skipping the first column. It
// returns an empty list when the table has no rows.
QStringList lastLinks()
{
    QSqlQuery query = db::run(QStringLiteral("SELECT * FROM tblLinks ORDER BY RowID DESC LIMIT 1"));
    QStringList links;
    if (query.next())
        for (int i = 1; i <= 5; ++i)
            links << query.value(i).toString();
    return links;
}

int linkRows()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblLinks")).toInt();
}

// Reads the editor's five boxes txtValue(0) to txtValue(4), in the same order as lastLinks, so the
// two lists compare position by position.
QStringList boxTexts(Form* window)
{
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << control<QLineEdit>(window, QStringLiteral("txtValue(%1)").arg(i))->text();
    return texts;
}

} // namespace

class DeskToolsTest : public QObject {
    Q_OBJECT

private slots:
    void datePickerPastesIntoTheFieldThatHadTheFocus()
    {
        FarmFixture farm;
        Form* other = farm.open(WindowKey::ExportSettings);
        // Keyboard focus only takes effect once the main window is active, so the test waits for
        // that before focusing the field.
        QVERIFY(QTest::qWaitForWindowActive(&farm.mainWindow()));
        auto* field = control<QLineEdit>(other, QStringLiteral("txtBank"));
        field->setFocus();
        // "Due  by" has two spaces, and position 4 puts the cursor between them. The pasted date
        // therefore lands as "Due <date> by", which shows the paste goes in at the cursor rather
        // than at the end.
        QTest::keyClicks(field, QStringLiteral("Due  by"));
        field->setCursorPosition(4);

        Form* calendar = farm.open(WindowKey::DatePicker);
        auto* picker = control<DateBox>(calendar, QStringLiteral("DTPicker1"));
        // The picker opens on the fixture's fixed today rather than the machine's clock.
        QCOMPARE(picker->date(), FarmFixture::today());
        // Focus moves into the picker here, so the later check proves that it goes back to the
        // field that had it.
        picker->setFocus();
        picker->setDate(QDate(2026, 3, 9));
        QTest::mouseClick(control<QPushButton>(calendar, QStringLiteral("Command1")), Qt::LeftButton);

        // QTRY_COMPARE polls while events run, so a paste delivered through the event loop is
        // still seen.
        QTRY_COMPARE(field->text(), QStringLiteral("Due 3/9/2026 by"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3/9/2026"));
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::DatePicker));
        QVERIFY(field->hasFocus());
    }

    // An emptied box copies nothing: the picker says so and stays open.
    void datePickerWithoutADateCopiesNothing()
    {
        FarmFixture farm;
        // A known clipboard text makes it visible if the empty picker overwrote it.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        Form* calendar = farm.open(WindowKey::DatePicker);
        control<DateBox>(calendar, QStringLiteral("DTPicker1"))->clear();
        QTest::mouseClick(control<QPushButton>(calendar, QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{"The date you wish to enter must be a date, for example 3/9/2004."});
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::DatePicker));
    }

    void mailtoListIsEncoded_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QString>("mailto");
        // Entries are trimmed and joined by ", ", whose space is encoded as %20. Space, <, >, ?, #
        // and % are percent-encoded, while @ stays literal. An empty list, or one holding only
        // blanks, gives an empty string with no "mailto:" prefix.
        QTest::newRow("three addresses") << QStringList{"ann@x.com", "bob@y.org", "cy@z.net"}
                                         << "mailto:ann@x.com,%20bob@y.org,%20cy@z.net";
        QTest::newRow("one address") << QStringList{"ann@x.com"} << "mailto:ann@x.com";
        QTest::newRow("several in one entry") << QStringList{"ann@x.com, al@x.com", "bob@y.org"}
                                              << "mailto:ann@x.com,%20al@x.com,%20bob@y.org";
        QTest::newRow("name and address") << QStringList{"Ann Smith <ann@x.com>"}
                                          << "mailto:Ann%20Smith%20%3Cann@x.com%3E";
        QTest::newRow("blanks around trimmed") << QStringList{" ann@x.com ", "bob@y.org "}
                                               << "mailto:ann@x.com,%20bob@y.org";
        QTest::newRow("characters that would end the address") << QStringList{"a?b#c%d@x.com"}
                                                               << "mailto:a%3Fb%23c%25d@x.com";
        QTest::newRow("no addresses") << QStringList{} << "";
        QTest::newRow("only blanks") << QStringList{" "} << "";
    }
    void mailtoListIsEncoded()
    {
        QFETCH(QStringList, addresses);
        QFETCH(QString, mailto);
        QCOMPARE(emaillist::mailtoAddress(addresses), mailto);
    }

    void emailPickerListsOwnersWithAnAddress()
    {
        FarmFixture farm;
        // Bob's empty string and Cy's null both count as no address, so only Ann and Dee are
        // listed. List2 holds their addresses in the same order, and List3, the chosen list,
        // starts empty.
        addOwner(QStringLiteral("Ann"), QStringLiteral("ann@x.com"));
        addOwner(QStringLiteral("Bob"), QStringLiteral(""));
        addOwner(QStringLiteral("Cy"), QVariant());
        addOwner(QStringLiteral("Dee"), QStringLiteral("dee@y.org"));
        Form* picker = farm.open(WindowKey::EmailPicker);
        QCOMPARE(lines(control<QListWidget>(picker, QStringLiteral("List1"))), (QStringList{"Ann", "Dee"}));
        QCOMPARE(lines(control<QListWidget>(picker, QStringLiteral("List2"))), (QStringList{"ann@x.com", "dee@y.org"}));
        QVERIFY(lines(control<QListWidget>(picker, QStringLiteral("List3"))).isEmpty());
    }

    void emailPickerOpensEmptyWhenTheOwnersCannotBeRead()
    {
        FarmFixture farm;
        addOwner(QStringLiteral("Ann"), QStringLiteral("ann@x.com"));
        // Renaming the owner table away makes the picker's load fail. It is renamed back right
        // after opening, so only the load sees the missing table.
        db::run(QStringLiteral("ALTER TABLE tblHorseOwners RENAME TO tblHorseOwnersAway"));
        Form* picker = farm.open(WindowKey::EmailPicker);
        db::run(QStringLiteral("ALTER TABLE tblHorseOwnersAway RENAME TO tblHorseOwners"));

        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{errorboundary::messageFor(QStringLiteral("Opening Send Email"))});
        // A failed load still leaves the window shown and usable, with empty lists, and Command4
        // closes it.
        QVERIFY(picker->isVisible());
        QVERIFY(lines(control<QListWidget>(picker, QStringLiteral("List1"))).isEmpty());
        control<QPushButton>(picker, QStringLiteral("Command4"))->click();
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::EmailPicker));
    }

    void emailPickerHandsTheChosenAddressesToTheMailProgram()
    {
        FarmFixture farm;
        addOwner(QStringLiteral("Ann"), QStringLiteral("ann@x.com"));
        addOwner(QStringLiteral("Dee"), QStringLiteral("dee@y.org"));
        Form* picker = farm.open(WindowKey::EmailPicker);
        auto* names = control<QListWidget>(picker, QStringLiteral("List1"));
        auto* chosen = control<QListWidget>(picker, QStringLiteral("List3"));
        auto* add = control<QPushButton>(picker, QStringLiteral("Command1"));

        // Choosing a name chooses its address.
        names->setCurrentRow(1);
        add->click();
        // Adding the same name twice keeps both copies in the chosen list, and the mailto address
        // repeats them in that order.
        add->click();
        names->setCurrentRow(0);
        add->click();
        QCOMPARE(lines(chosen), (QStringList{"dee@y.org", "dee@y.org", "ann@x.com"}));
        control<QPushButton>(picker, QStringLiteral("Command5"))->click();

        // The shell stub records the URL instead of launching a mail program; sending also closes
        // the picker.
        QCOMPARE(farm.shell.opened, QStringList{"mailto:dee@y.org,%20dee@y.org,%20ann@x.com"});
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::EmailPicker));
    }

    void emailPickerWithoutChoiceWarnsAndSendsNothing()
    {
        FarmFixture farm;
        addOwner(QStringLiteral("Ann"), QStringLiteral("ann@x.com"));
        Form* picker = farm.open(WindowKey::EmailPicker);
        // With no row selected, Command1 warns with an exclamation icon under the title "Sending
        // email".
        control<QPushButton>(picker, QStringLiteral("Command1"))->click();
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{"The item selected is not an email address!"});
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Sending email"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Exclamation);

        // Choosing from List2, the address list, also adds an entry; Command2 then leaves the
        // chosen list empty again.
        control<QListWidget>(picker, QStringLiteral("List2"))->setCurrentRow(0);
        control<QPushButton>(picker, QStringLiteral("Command1"))->click();
        control<QPushButton>(picker, QStringLiteral("Command2"))->click();
        QVERIFY(lines(control<QListWidget>(picker, QStringLiteral("List3"))).isEmpty());
        // Sending with nothing chosen opens no URL, yet the picker still closes.
        control<QPushButton>(picker, QStringLiteral("Command5"))->click();
        QVERIFY(farm.shell.opened.isEmpty());
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::EmailPicker));
    }

    void linksEditorShowsAndAddsTheLastRow()
    {
        FarmFixture farm;
        // The fixture delivers the links table with at least one row, so the editor opens filled.
        const QStringList delivered = lastLinks();
        QCOMPARE(delivered.size(), 5);
        Form* editor = farm.open(WindowKey::WebLinks);
        QCOMPARE(boxTexts(editor), delivered);
        auto* western = control<QLineEdit>(editor, QStringLiteral("txtValue(1)"));
        western->setText(QStringLiteral("https://western.example/"));
        // Command1 saves and closes the editor.
        control<QPushButton>(editor, QStringLiteral("Command1"))->click();
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::WebLinks));

        editor = farm.open(WindowKey::WebLinks);
        QCOMPARE(boxTexts(editor).at(1), QStringLiteral("https://western.example/"));
        control<QPushButton>(editor, QStringLiteral("Command1"))->click();
        // Saving adds rows rather than overwriting: after the two saves the table holds three
        // rows. The newest row carries the edited second value and the other four as delivered.
        QCOMPARE(linkRows(), 3);
        QStringList expected = delivered;
        expected[1] = QStringLiteral("https://western.example/");
        QCOMPARE(lastLinks(), expected);
    }

    void linksEditorOnAnEmptyTable()
    {
        FarmFixture farm;
        // With no rows, lastLinks would be empty, so the editor opens on five blank boxes.
        db::run(QStringLiteral("DELETE FROM tblLinks"));
        Form* editor = farm.open(WindowKey::WebLinks);
        QCOMPARE(boxTexts(editor), QStringList(5, QString()));
        control<QLineEdit>(editor, QStringLiteral("txtValue(4)"))->setText(QStringLiteral("https://breeds.example/"));
        control<QPushButton>(editor, QStringLiteral("Command1"))->click();
        // The saved row stores the untouched boxes as empty strings, not nulls.
        QCOMPARE(lastLinks(), (QStringList{"", "", "", "", "https://breeds.example/"}));
    }

    void linksEditorReportsAFailedSave()
    {
        FarmFixture farm;
        Form* editor = farm.open(WindowKey::WebLinks);
        // The table is dropped after the editor has read it, so only the save fails. The failure
        // gives one message and leaves the editor open with its text.
        db::run(QStringLiteral("DROP TABLE tblLinks"));
        control<QPushButton>(editor, QStringLiteral("Command1"))->click();
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QVERIFY(farm.dialogs.lastMessage()->text.startsWith(QStringLiteral("The links could not be saved")));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::WebLinks));
    }

    void linksEditorSaysWhenItCannotReadTheLinks()
    {
        FarmFixture farm;
        // Dropping the table before opening makes the read fail. The message names the opening
        // action, its details name the table, and the boxes stay blank.
        db::run(QStringLiteral("DROP TABLE tblLinks"));
        Form* editor = farm.open(WindowKey::WebLinks);
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QCOMPARE(farm.dialogs.lastMessage()->text, errorboundary::messageFor(QStringLiteral("Opening Change Links")));
        QVERIFY(farm.dialogs.lastMessage()->details.contains(QLatin1String("tblLinks")));
        QCOMPARE(boxTexts(editor), QStringList(5, QString()));
    }

    void aboutBoxOpensTheSuppliersPage()
    {
        FarmFixture farm;
        Form* about = farm.open(WindowKey::About);
        QCOMPARE(about->windowTitle(), QStringLiteral("About Brindlewick"));
        QCOMPARE(control<QLabel>(about, QStringLiteral("Label1"))->text(),
                 QStringLiteral("Brindlewick Version %1").arg(QStringLiteral(PROJECT_VERSION_TEXT)));
        // The About box's frame is placed at the top-left of the workspace.
        QCOMPARE(about->parentWidget()->pos(), QPoint(0, 0));
        QVERIFY(!control<QLabel>(about, QStringLiteral("Label2"))->text().isEmpty());
        // The link label responds to a mouse click, and the shell stub records the supplier
        // address it opens.
        QTest::mouseClick(control<QLabel>(about, QStringLiteral("Label3")), Qt::LeftButton);
        QCOMPARE(farm.shell.opened, QStringList{AboutWindow::SupplierAddress});
        control<QPushButton>(about, QStringLiteral("cmdClose"))->click();
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::About));
    }
};

BRINDLEWICK_TEST_CLASS(DeskToolsTest)
#include "tst_desk_tools.moc"
