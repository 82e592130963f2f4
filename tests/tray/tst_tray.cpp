/*
 * Tests the daily reminders and the tray program, each test function and data row on a fresh
 * FarmFixture built in init and dropped in cleanup. Events are inserted straight into tblEvent; an
 * event is due when its RemindDate equals the fixture's today in database form, and showing it
 * sets RemindDate to null, which remindDateOf reads back. Message boxes go to the fixture's
 * scripted dialogs, or to CallbackDialogs when a test must act while a box is up, and started
 * programs go to the fixture's shell. Tray tests build a TrayProgram on a farm folder, call start,
 * and check its outcome, icon, menu, boxes and the login entry.
 */
#include "BrokenPage.h"
#include "DeskLocale.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "FileSizeLimit.h"
#include "ScopedEnvironment.h"
#include "TestMain.h"

#include "common/StartUp.h"

#include "common/Reminders.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "tray/ui/TrayProgram.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

using dialogs::Buttons;
using dialogs::Icon;

namespace {

// A dialog service that hands each message box to a test's own code.
class CallbackDialogs : public dialogs::DialogService {
public:
    // The callback runs in place of each message box; whatever it throws leaves showMessage and
    // reaches the caller of the dialog service.
    explicit CallbackDialogs(std::function<void()> onMessage) : onMessage_(std::move(onMessage)) {}
    QString openFile(const dialogs::FileChoice&) override { return {}; }
    QString saveFile(const dialogs::FileChoice&) override { return {}; }

protected:
    // Answers Ok only once the callback has returned.
    dialogs::Answer showMessage(const dialogs::Message&) override
    {
        onMessage_();
        return dialogs::Answer::Ok;
    }
    QString showInput(const dialogs::Input&) override { return {}; }

private:
    std::function<void()> onMessage_;
};

// Each value is bound as given, so a null QVariant stores NULL. Returns the new row's id as
// lastInsertId reports it.
qint64 addEvent(const QVariant& text, const QVariant& eventDate, const QVariant& remindDate)
{
    return db::run(QStringLiteral("INSERT INTO tblEvent (EventText, EventDate, RemindDate) VALUES (?, ?, ?)"),
                   {text, eventDate, remindDate}).lastInsertId().toLongLong();
}

// The remind date is the fixture's today in the database's date form, so the next showTodays finds
// this event.
qint64 addDueToday(const QString& text)
{
    return addEvent(text, QStringLiteral("2026-12-20"), db::toDbDate(FarmFixture::today()));
}

// Null once the reminder has been shown, or when none was set.
QVariant remindDateOf(qint64 eventId)
{
    return db::scalar(QStringLiteral("SELECT RemindDate FROM tblEvent WHERE EventID = ?"), {eventId});
}

QStringList captions(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// The box text expected for a single reminder: heading, a blank line, then the line, each ended by
// CRLF.
QString messageLine(const QString& text)
{
    return reminders::Heading + QStringLiteral("\r\n\r\n") + text + QStringLiteral("\r\n");
}

// Each value picks the setup steps of unreadableFarmIsReported.
enum class FarmDamage { DatabaseMissing, FolderMissing, NotADatabase, FilesCannotGrow, FolderInItsPlace, LinkToNowhere,
                        OnlyOtherFiles };

} // namespace

// These types are used as Qt Test data columns, which QTest::addColumn and QFETCH need declared as
// metatypes.
Q_DECLARE_METATYPE(QSystemTrayIcon::ActivationReason)
Q_DECLARE_METATYPE(FarmDamage)
Q_DECLARE_METATYPE(TrayProgram::Outcome)

class TrayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FarmFixture> farm;

    // The program shares the fixture's shell, dialogs and clock, so the tests read what it did
    // from them.
    std::unique_ptr<TrayProgram> newTray(const QString& folder)
    {
        return std::make_unique<TrayProgram>(farm->shell, farm->dialogs, farm->clock, folder);
    }
    // Starts with tray mode asked for, on the fixture's own farm.
    std::unique_ptr<TrayProgram> startedTray()
    {
        auto tray = newTray(farm->folder());
        const TrayProgram::Outcome outcome = tray->start(true);
        // qFail records the failure without returning, so the test goes on with the tray it gets.
        if (outcome != TrayProgram::Outcome::Running || !tray->icon())
            QTest::qFail("the tray program did not start", __FILE__, __LINE__);
        return tray;
    }
    // True when a box was shown; it uses the fixture's scripted dialogs and today.
    bool showTodays() { return reminders::showTodays(farm->dialogs, FarmFixture::today()); }

private slots:
    // Runs before every test function and every data row, so no row sees another's events.
    void init()
    {
        farm = std::make_unique<FarmFixture>();
        QVERIFY(farm->ok());
    }
    // Drops the fixture after each test so that the next one starts from a new one.
    void cleanup() { farm.reset(); }

    // Today's reminders

    void todaysRemindersShownOnceInOneBox()
    {
        // Three events due today, whose event dates are neither in insertion order nor in date
        // order.
        const QList<qint64> due = {
            addEvent(QStringLiteral("Farrier visit"), QStringLiteral("2026-12-20"), QStringLiteral("2026-12-14")),
            addEvent(QStringLiteral("Worming"), QStringLiteral("2026-12-14"), QStringLiteral("2026-12-14")),
            addEvent(QStringLiteral("Show in Lexington"), QStringLiteral("2027-01-09"), QStringLiteral("2026-12-14")),
        };
        // All three share one box; its lines follow insertion order, and each date is a US short
        // date without leading zeros.
        QVERIFY(showTodays());

        QCOMPARE(farm->dialogs.shown().size(), 1);
        const auto* box = farm->dialogs.lastMessage();
        QCOMPARE(box->text, QStringLiteral("Brindlewick Event Remember:\r\n\r\n"
                                           "Farrier visit is on:  12/20/2026\r\n"
                                           "Worming is on:  12/14/2026\r\n"
                                           "Show in Lexington is on:  1/9/2027\r\n"));
        QCOMPARE(box->title, QStringLiteral("Reminder"));
        QCOMPARE(box->icon, Icon::Information);
        QCOMPARE(box->buttons, Buttons::Ok);
        // Every shown reminder is claimed, so none is due again.
        for (qint64 id : due)
            QVERIFY(remindDateOf(id).isNull());

        // With nothing left due the call returns false and shows no box.
        QVERIFY(!showTodays());
        QCOMPARE(farm->dialogs.shown().size(), 1);
    }

    // Only a remind date equal to today's database date is due; every other value must stay as it
    // was.
    void otherRemindDatesAreLeftAlone_data()
    {
        QTest::addColumn<QVariant>("remindDate");
        QTest::newRow("yesterday") << QVariant(QStringLiteral("2026-12-13"));
        QTest::newRow("tomorrow") << QVariant(QStringLiteral("2026-12-15"));
        // Today's date with a time part is not an exact match and so is not due.
        QTest::newRow("today with a time") << QVariant(QStringLiteral("2026-12-14 08:00:00"));
        QTest::newRow("a year before") << QVariant(QStringLiteral("2025-12-14"));
        QTest::newRow("none pending") << QVariant();
    }
    // Rows differ only in the remind date; a null one comes back null.
    void otherRemindDatesAreLeftAlone()
    {
        QFETCH(QVariant, remindDate);
        const qint64 id = addEvent(QStringLiteral("Vet"), QStringLiteral("2026-12-20"), remindDate);
        QVERIFY(!showTodays());
        QVERIFY(farm->dialogs.shown().isEmpty());
        // Compares null-ness first, because a null and an empty string give the same toString.
        QCOMPARE(remindDateOf(id).isNull(), remindDate.isNull());
        QCOMPARE(remindDateOf(id).toString(), remindDate.toString());
    }

    // The event date is written as the locale's short date, placed after "is on:" and two spaces.
    void lineHoldsTextAndShortDate_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QVariant>("eventDate");
        QTest::addColumn<QString>("line");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QVariant vet(QStringLiteral("Vet's visit"));
        QTest::newRow("en_US") << us << vet << QVariant(QStringLiteral("2027-03-07")) << "Vet's visit is on:  3/7/2027";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << vet
                               << QVariant(QStringLiteral("2027-03-07")) << "Vet's visit is on:  07.03.2027";
        // A null text leaves the line starting at " is on:".
        QTest::newRow("no text") << us << QVariant() << QVariant(QStringLiteral("2027-03-07")) << " is on:  3/7/2027";
        // A null date leaves nothing after the two spaces.
        QTest::newRow("no date") << us << vet << QVariant() << "Vet's visit is on:  ";
    }
    // Each row adds one reminder due today, so the box holds that one line.
    void lineHoldsTextAndShortDate()
    {
        QFETCH(QLocale, locale);
        QFETCH(QVariant, text);
        QFETCH(QVariant, eventDate);
        QFETCH(QString, line);
        const DeskLocale desk{locale};
        addEvent(text, eventDate, db::toDbDate(FarmFixture::today()));
        QVERIFY(showTodays());
        QCOMPARE(farm->dialogs.lastMessage()->text, messageLine(line));
    }

    // Reminders are claimed before their box shows: a check run from inside the box finds nothing,
    // and an event added meanwhile stays due.
    void checkWhileTheBoxIsUpFindsNothing()
    {
        const qint64 shown = addDueToday(QStringLiteral("Farrier"));
        qint64 addedMeanwhile = 0;
        bool foundMeanwhile = true;
        // Runs while the outer box is up, between the claim and the end of the show.
        CallbackDialogs dialogs([&] {
            foundMeanwhile = showTodays();
            addedMeanwhile = addDueToday(QStringLiteral("Hay delivery"));
        });
        QVERIFY(reminders::showTodays(dialogs, FarmFixture::today()));
        // The first reminder was already claimed when the box appeared.
        QVERIFY(!foundMeanwhile);
        QVERIFY(remindDateOf(shown).isNull());
        // Added after the claim, so it keeps today's remind date for the next check.
        QCOMPARE(remindDateOf(addedMeanwhile), db::toDbDate(FarmFixture::today()));
    }

    // A reminder on a page broken further in than the first rows is never
    // left out unsaid: the read fails as damaged, and nothing is claimed.
    void aBrokenPageAmongTheRemindersFailsTheirRead()
    {
        // A due reminder near the start of the table, then 600 built events so that the broken
        // page lies further in than the first rows.
        addDueToday(QStringLiteral("Farrier"));
        farmbuilder::addEvents(600, {300, FarmFixture::today()});
        const QString database = appfolder::databasePath(farm->folder());
        // The connection is closed while the file is changed on disk and reopened after, so the
        // read goes to the broken page.
        db::close();
        QVERIFY(brokenpage::breakTablePageHolding(database, farmbuilder::eventText(300)));
        QVERIFY(db::open(database));
        // Starts at Failed, so a read that throws nothing, or throws another kind, fails the
        // compare.
        db::DbError::Kind kind = db::DbError::Kind::Failed;
        try {
            reminders::dueOn(FarmFixture::today());
        } catch (const db::DbError& e) {
            kind = e.kind();
        }
        QCOMPARE(kind, db::DbError::Kind::Damaged);
    }

    // When showing the box throws, the claimed reminders get their remind date back and are shown
    // by the next check.
    void boxThatFailsPutsRemindersBack()
    {
        const qint64 id = addDueToday(QStringLiteral("Farrier"));
        // The exception escapes showMessage as a failing display would.
        CallbackDialogs failing([] { throw std::runtime_error("no display"); });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, reminders::showTodays(failing, FarmFixture::today()));
        // The remind date is back to today's, not left null.
        QCOMPARE(remindDateOf(id), db::toDbDate(FarmFixture::today()));

        QVERIFY(showTodays());
        QCOMPARE(farm->dialogs.lastMessage()->text, messageLine(QStringLiteral("Farrier is on:  12/20/2026")));
    }

    // The tray program

    void iconHasTipAndMenu()
    {
        // startedTray has started the program in tray mode.
        const auto tray = startedTray();
        QCOMPARE(tray->icon()->toolTip(), QStringLiteral("Brindlewick"));
        QVERIFY(tray->icon()->isVisible());
        // The icon's picture is read from the program's resources.
        QVERIFY(QFile::exists(QStringLiteral(":/pictures/wicktray.png")));
        QVERIFY(!tray->icon()->icon().isNull());
        QCOMPARE(tray->icon()->contextMenu(), tray->menu());
        // The menu's captions, in this order.
        QCOMPARE(captions(tray->menu()), (QStringList{QStringLiteral("Close Brindlewick"),
                                                      QStringLiteral("Display Brindlewick"),
                                                      QStringLiteral("Check for Reminders")}));
    }

    void startShowsTodaysRemindersAndMenuChecksAgain()
    {
        const qint64 atStart = addDueToday(QStringLiteral("Farrier"));
        const auto tray = startedTray();
        QCOMPARE(farm->dialogs.messageTexts(), QStringList{messageLine(QStringLiteral("Farrier is on:  12/20/2026"))});
        QCOMPARE(farm->dialogs.lastMessage()->title, QStringLiteral("Reminder"));
        QVERIFY(remindDateOf(atStart).isNull());

        // Right after start the reminder has been claimed, so checking again finds nothing and
        // adds no box.
        QAction* check = control<QAction>(tray->menu(), QStringLiteral("mnuCheck"));
        check->trigger();
        QCOMPARE(farm->dialogs.shown().size(), 1);

        // A reminder added later is found by the next check from the menu, and only that one is
        // shown.
        const qint64 later = addDueToday(QStringLiteral("Hay delivery"));
        check->trigger();
        QCOMPARE(farm->dialogs.lastMessage()->text, messageLine(QStringLiteral("Hay delivery is on:  12/20/2026")));
        QVERIFY(remindDateOf(later).isNull());
    }

    // Display starts the program found by Shell::siblingProgram for "brindlewick", with no
    // arguments.
    void displayStartsMainProgram()
    {
        const auto tray = startedTray();
        control<QAction>(tray->menu(), QStringLiteral("mnuDisplay"))->trigger();
        QCOMPARE(farm->shell.started.size(), 1);
        QCOMPARE(farm->shell.started.first().program, Shell::siblingProgram(QStringLiteral("brindlewick")));
        QVERIFY(farm->shell.started.first().arguments.isEmpty());
    }

    // Only a left click starts the main program; no click shows a box.
    void clickOnIcon_data()
    {
        QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
        QTest::addColumn<bool>("startsMainProgram");
        QTest::newRow("left click") << QSystemTrayIcon::Trigger << true;
        QTest::newRow("right click") << QSystemTrayIcon::Context << false;
        QTest::newRow("middle click") << QSystemTrayIcon::MiddleClick << false;
    }
    void clickOnIcon()
    {
        QFETCH(QSystemTrayIcon::ActivationReason, reason);
        QFETCH(bool, startsMainProgram);
        const auto tray = startedTray();
        emit tray->icon()->activated(reason);
        QCOMPARE(farm->shell.started.size(), startsMainProgram ? 1 : 0);
        QVERIFY(farm->dialogs.shown().isEmpty());
    }

    void mainProgramThatWillNotStartIsReported()
    {
        const auto tray = startedTray();
        // Makes the fixture's shell report that the program did not start.
        farm->shell.succeeds = false;
        control<QAction>(tray->menu(), QStringLiteral("mnuDisplay"))->trigger();
        QCOMPARE(farm->dialogs.lastMessage()->icon, Icon::Critical);
        QVERIFY(farm->dialogs.lastMessage()->text.contains(Shell::siblingProgram(QStringLiteral("brindlewick"))));
    }

    // Close emits closeRequested once and hides the icon.
    void closeRemovesIcon()
    {
        const auto tray = startedTray();
        QSignalSpy closing(tray.get(), &TrayProgram::closeRequested);
        control<QAction>(tray->menu(), QStringLiteral("mnuExit"))->trigger();
        QCOMPARE(closing.size(), 1);
        QVERIFY(!tray->icon()->isVisible());
    }

    // A second copy on the same farm while the first runs ends at once: no icon, no box, and the
    // reminder stays due for the first copy.
    void secondCopyEndsSilently()
    {
        const auto first = startedTray();
        const qint64 id = addDueToday(QStringLiteral("Farrier"));
        const auto second = newTray(farm->folder());
        QCOMPARE(second->start(true), TrayProgram::Outcome::Ended);
        QVERIFY(!second->icon());
        QVERIFY(farm->dialogs.shown().isEmpty());
        // Still due, so the running copy will show it.
        QCOMPARE(remindDateOf(id), db::toDbDate(FarmFixture::today()));
        QVERIFY(first->icon()->isVisible());
    }

    // Without the tray the program shows today's reminders, claims them, and ends with no icon.
    void withoutTrayShowsRemindersAndEnds()
    {
        const qint64 id = addDueToday(QStringLiteral("Farrier"));
        const auto tray = newTray(farm->folder());
        QCOMPARE(tray->start(false), TrayProgram::Outcome::Ended);
        QVERIFY(!tray->icon());
        QCOMPARE(farm->dialogs.messageTexts(), QStringList{messageLine(QStringLiteral("Farrier is on:  12/20/2026"))});
        QVERIFY(remindDateOf(id).isNull());
    }

    // Each row sets up one damage, gives the outcome start must return, and a text the box must
    // contain. In that text %1 stands for the database path and %2 for the farm folder, both with
    // native separators.
    void unreadableFarmIsReported_data()
    {
        QTest::addColumn<FarmDamage>("damage");
        QTest::addColumn<TrayProgram::Outcome>("outcome");
        QTest::addColumn<QString>("named");
        // A missing database alone does not stop the tray from running.
        QTest::newRow("data base missing") << FarmDamage::DatabaseMissing << TrayProgram::Outcome::Running
                                           << "BrindlewickProgram97.db\" is missing";
        // The folder given is a path under the fixture that is never made, and only this row fails
        // the start.
        QTest::newRow("farm folder missing") << FarmDamage::FolderMissing << TrayProgram::Outcome::Failed
                                             << "elsewhere\" is missing";
        QTest::newRow("not a data base") << FarmDamage::NotADatabase << TrayProgram::Outcome::Running
                                         << "The farm data base %1 is damaged.";
        QTest::newRow("a disk that takes no more") << FarmDamage::FilesCannotGrow << TrayProgram::Outcome::Running
                                                   << "The disk that holds the farm could not be read or written.";
        // Named in the main program's words.
        QTest::newRow("a folder in its place")
            << FarmDamage::FolderInItsPlace << TrayProgram::Outcome::Running
            << "The farm data base %1 could not be opened: it is a folder, not a file.";
        QTest::newRow("a link to nowhere")
            << FarmDamage::LinkToNowhere << TrayProgram::Outcome::Running
            << "The farm data base %1 could not be opened: it is a link to %2/unplugged.db, which does not exist.";
        // The box text goes on after this line, as its CRLF shows.
        QTest::newRow("only other files")
            << FarmDamage::OnlyOtherFiles << TrayProgram::Outcome::Running
            << "The farm folder %2 holds files, but no farm data base (BrindlewickProgram97.db).\r\n";
    }
    // After the setup and the start, each row must show exactly one critical box and leave
    // checkFailed set.
    void unreadableFarmIsReported()
    {
        QFETCH(FarmDamage, damage);
        QFETCH(TrayProgram::Outcome, outcome);
        QFETCH(QString, named);
        const QString database = appfolder::databasePath(farm->folder());
        QString folder = farm->folder();
        // Only this row starts the tray on another folder; the fixture's farm is left whole.
        if (damage == FarmDamage::FolderMissing)
            folder = farm->path(QStringLiteral("elsewhere"));
        QFile file(database);
        if (damage == FarmDamage::DatabaseMissing)
            QVERIFY(file.remove());
        // These three need the database file out of the way first.
        if (damage == FarmDamage::FolderInItsPlace || damage == FarmDamage::LinkToNowhere
            || damage == FarmDamage::OnlyOtherFiles)
            QVERIFY(file.remove());
        if (damage == FarmDamage::FolderInItsPlace)
            QVERIFY(QDir().mkpath(database));
        if (damage == FarmDamage::LinkToNowhere)
            QVERIFY(QFile::link(farm->path(QStringLiteral("unplugged.db")), database));
        // Removes every file of the folder, then creates an empty letter.txt, so the folder holds
        // files but no database.
        if (damage == FarmDamage::OnlyOtherFiles) {
            for (const QString& name : QDir(folder).entryList(QDir::Files))
                QVERIFY(QFile::remove(QDir(folder).filePath(name)));
            QFile letter(QDir(folder).filePath(QStringLiteral("letter.txt")));
            QVERIFY(letter.open(QIODevice::WriteOnly));
        }
        // 4096 bytes of 'x' in place of the database file.
        if (damage == FarmDamage::NotADatabase) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(4096, 'x'));
            file.close();
        }

        // Every damage except FilesCannotGrow is in place before start.
        const auto tray = newTray(folder);
        QCOMPARE(tray->start(true), outcome);
        // This row starts cleanly and fails only in a later check, run while the FileSizeLimit of
        // 0 exists; the limit ends with this block.
        if (damage == FarmDamage::FilesCannotGrow) {
            addDueToday(QStringLiteral("Farrier"));
            const FileSizeLimit limit(0);
            QVERIFY(limit.ok());
            tray->checkReminders();
        }
        // checkFailed must be set whether start or the later check found the damage.
        QCOMPARE(tray->checkFailed(), true);
        QCOMPARE(farm->dialogs.shown().size(), 1);
        const auto* box = farm->dialogs.lastMessage();
        QCOMPARE(box->icon, Icon::Critical);
        QCOMPARE(box->title, QStringLiteral("Brindlewick"));
        QVERIFY(box->text.startsWith(QStringLiteral("Brindlewick could not check for reminders.\r\n")));
        // Puts the paths in for %1 and %2, then looks for the text anywhere in the box.
        QVERIFY2(box->text.contains(QString(named).replace(QLatin1String("%1"), QDir::toNativeSeparators(database))
                                        .replace(QLatin1String("%2"), QDir::toNativeSeparators(farm->folder()))),
                 qPrintable(box->text));
        // The tray must not create a missing farm folder, and must not remove one that exists.
        QCOMPARE(QFileInfo::exists(folder), damage != FarmDamage::FolderMissing);
    }

    // A login entry made for a farm folder that is gone is removed by the first failed start, and
    // the box says so once.
    void aLoginEntryForAFarmThatIsGoneGoesAfterOneNotice()
    {
        const QString gone = farm->path(QStringLiteral("gone"));
        {
            // The entry is made for the folder that BRINDLEWICK_HOME names during this block.
            const ScopedEnvironment home("BRINDLEWICK_HOME", gone.toLocal8Bit());
            StartUp::AddToRunKey();
        }
        QVERIFY(StartUp::trayEntry().exists());

        // The folder was never made, so start fails.
        QCOMPARE(newTray(gone)->start(true), TrayProgram::Outcome::Failed);
        QVERIFY(!StartUp::trayEntry().exists());
        QVERIFY(farm->dialogs.lastMessage()->text.endsWith(
            QStringLiteral("\r\nThe reminders will no longer start when you log in.")));

        // The entry of a farm that is still there is left alone.
        {
            // Now the entry names the fixture's farm, which exists.
            const ScopedEnvironment home("BRINDLEWICK_HOME", farm->folder().toLocal8Bit());
            StartUp::AddToRunKey();
        }
        // A start failing on another folder must not remove an entry whose farm still exists.
        QCOMPARE(newTray(farm->path(QStringLiteral("elsewhere")))->start(true), TrayProgram::Outcome::Failed);
        QVERIFY(StartUp::trayEntry().exists());
        // Removes the entry so that the next test does not find it.
        QVERIFY(StartUp::RemoveFromRunKeyFor(farm->folder()));
    }

    // Whether the login entry is this farm's is read without waiting: a pipe
    // in its place holds no tray whose farm is gone, and is left as it is.
    void aPipeWhereTheLoginEntryGoesHoldsNoTray()
    {
        // A pipe made where the login entry goes; the tray must decide whether the entry is this
        // farm's without reading from the pipe.
        const QString entry = StartUp::trayEntry().entryPath();
        QVERIFY(QDir().mkpath(QFileInfo(entry).path()));
        // Owner read and write only.
        QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
        const QString gone = farm->path(QStringLiteral("gone"));
        ::alarm(120);  // a start that waited would wait for ever: the test ends instead, failed
        const TrayProgram::Outcome outcome = newTray(gone)->start(true);
        ::alarm(0);
        // It fails because the folder is gone, and says nothing about the login entry.
        QCOMPARE(outcome, TrayProgram::Outcome::Failed);
        QCOMPARE(farm->dialogs.lastMessage()->text,
                 QStringLiteral("Brindlewick could not check for reminders.\r\nThe farm folder \"%1\" is missing."
                                "\r\nStart Brindlewick once to set up the farm.").arg(gone));
        // The pipe is left where it was, not removed and not replaced by a file.
        QVERIFY(QFileInfo(entry).exists() && !QFileInfo(entry).isFile());
    }

    // A farm folder made before the first start, or a disk not mounted yet,
    // holds no farm: the tray says to set it up, leaves its login entry, and
    // leaves nothing in the folder that would stand in the farm's way.
    void anEmptyFarmFolderIsToldToBeSetUp()
    {
        // An existing but empty folder, with a login entry made for it.
        const QString empty = farm->path(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(empty));
        {
            const ScopedEnvironment home("BRINDLEWICK_HOME", empty.toLocal8Bit());
            StartUp::AddToRunKey();
        }
        // The message says the folder holds no farm yet, not that it is missing.
        QCOMPARE(newTray(empty)->start(true), TrayProgram::Outcome::Failed);
        QCOMPARE(farm->dialogs.lastMessage()->text,
                 QStringLiteral("Brindlewick could not check for reminders.\r\nThe farm folder \"%1\" holds no farm yet."
                                "\r\nStart Brindlewick once to set up the farm.").arg(empty));
        // The entry stays, since the farm may still be set up; it is removed after.
        QVERIFY(StartUp::trayEntry().exists());
        QVERIFY(StartUp::RemoveFromRunKeyFor(empty));
        // The failed start left nothing in the folder.
        QVERIFY(programfolder::holdsNothing(empty));
        // The folder can still be set up as a farm afterwards.
        QVERIFY(appfolder::ensure(empty).ready());
    }
};

// Registers the class with the shared main, which runs it wrapped in Guarded.
BRINDLEWICK_TEST_CLASS(TrayTest)
#include "tst_tray.moc"
