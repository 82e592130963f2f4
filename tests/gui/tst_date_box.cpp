/*
 * Drives a DateBox through the keyboard, its calendar and direct calls, and checks its date, its
 * text and the messages shown. Most tests show the box on an active window beside a button, so Tab
 * really moves the focus away and the box's leaving check runs. FarmFixture supplies the services
 * the box reports through, and its dialogs record every message, so a test can compare their texts
 * or expect none. Dates are typed by selecting everything and typing over it. DeskLocale switches
 * the short date form between the default, German and US desks.
 */
#include "DeskLocale.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "gui/DateBox.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A date box of a window, beside a button the focus can go to.
struct BoxOnWindow {
    // The window owns the layout, box and button through Qt parenting, so they go when the struct
    // goes. Box then button in the layout puts the button next in the Tab order.
    explicit BoxOnWindow(FarmFixture& farm)
    {
        auto* layout = new QVBoxLayout(&window);
        box = new DateBox(farm.services, &window);
        next = new QPushButton(QStringLiteral("Next"), &window);
        layout->addWidget(box);
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        // Kept rather than checked here, since keys reach the box only in an active window; every
        // test verifies it before typing.
        active = QTest::qWaitForWindowActive(&window);
        box->setFocus();
    }

    // Leaves the box for the button, as Tab does.
    void leave()
    {
        // QTRY_VERIFY waits until the button really has the focus, so the box has finished its
        // leaving check before the test reads it.
        QTest::keyClick(box, Qt::Key_Tab);
        QTRY_VERIFY(next->hasFocus());
    }

    QWidget window;
    DateBox* box = nullptr;
    QPushButton* next = nullptr;
    bool active = false;
};

void selectAllAndType(DateBox& box, const QString& typed)
{
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    // Checks that the whole text is selected, so the keys typed next replace all of it.
    QCOMPARE(box.selectedText(), box.text());
    QTest::keyClicks(&box, typed);
}

} // namespace

class DateBoxTest : public QObject {
    Q_OBJECT

private slots:
    // A date typed whole replaces the one selected, whatever the months and
    // days of the two; so does one typed into a box emptied first.
    void aWholeDateTypedIsTheDate_data()
    {
        QTest::addColumn<QDate>("before");
        QTest::addColumn<bool>("emptiedFirst");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("after");
        QTest::newRow("over 12/30") << QDate(2026, 12, 30) << false << "11/30/2026" << QDate(2026, 11, 30);
        QTest::newRow("over 10/5") << QDate(2026, 10, 5) << false << "11/05/2026" << QDate(2026, 11, 5);
        QTest::newRow("one-digit month and day") << QDate(2026, 12, 30) << false << "1/5/2027" << QDate(2027, 1, 5);
        QTest::newRow("into an emptied box") << QDate(2026, 12, 30) << true << "11/30/2026" << QDate(2026, 11, 30);
        QTest::newRow("leap day") << QDate(2027, 3, 1) << true << "2/29/2028" << QDate(2028, 2, 29);
        QTest::newRow("century year") << QDate(2026, 12, 31) << false << "1/1/2000" << QDate(2000, 1, 1);
    }
    void aWholeDateTypedIsTheDate()
    {
        QFETCH(QDate, before);
        QFETCH(bool, emptiedFirst);
        QFETCH(QString, typed);
        QFETCH(QDate, after);
        FarmFixture farm;
        BoxOnWindow shown(farm);
        QVERIFY(shown.active);
        shown.box->setDate(before);
        if (emptiedFirst) {
            QTest::keyClick(shown.box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(shown.box, Qt::Key_Delete);
            QCOMPARE(shown.box->text(), QString());
            QTest::keyClicks(shown.box, typed);
        } else {
            selectAllAndType(*shown.box, typed);
        }
        // Read while still typing, as a button's shortcut would.
        QCOMPARE(shown.box->date(), after);
        // Leaving must not change a date that already read right while typing; it only rewrites
        // the text as M/d/yyyy, with no leading zeros.
        shown.leave();
        QCOMPARE(shown.box->date(), after);
        QCOMPARE(shown.box->text(), after.toString(QStringLiteral("M/d/yyyy")));
        // A good date shows no message.
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // What reads as no date is no date while it is typed, and is refused
    // as the box is left, which shows the date it held again; an emptied
    // box holds no date and stays empty.
    void textThatIsNoDateIsRefusedOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QDate>("after");
        QTest::newRow("no such day") << "2/30/2026" << QStringList{"\"2/30/2026\" is not a date."}
                                     << QDate(2026, 12, 30);
        QTest::newRow("no such month") << "13/1/2026" << QStringList{"\"13/1/2026\" is not a date."}
                                       << QDate(2026, 12, 30);
        QTest::newRow("words") << "next week" << QStringList{"\"next week\" is not a date."} << QDate(2026, 12, 30);
        QTest::newRow("left empty") << "" << QStringList{} << QDate();
        QTest::newRow("only blanks") << "   " << QStringList{} << QDate();
    }
    void textThatIsNoDateIsRefusedOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QDate, after);
        FarmFixture farm;
        BoxOnWindow shown(farm);
        QVERIFY(shown.active);
        shown.box->setDate(QDate(2026, 12, 30));
        QTest::keyClick(shown.box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(shown.box, Qt::Key_Delete);
        QTest::keyClicks(shown.box, typed);
        // Text that is no date reads as no date while it is still being typed.
        QCOMPARE(shown.box->date(), QDate());
        shown.leave();
        // Leaving shows one "is not a date." message and puts back 12/30/2026. Empty or blank text
        // shows nothing and leaves the box empty with no date.
        QCOMPARE(farm.dialogs.messageTexts(), messages);
        QCOMPARE(shown.box->text(), after.isValid() ? QStringLiteral("12/30/2026") : QString());
        QCOMPARE(shown.box->date(), after);
    }

    // A window reads a date it needs as the box shows it: an emptied box,
    // or text that is no date, is refused with the box's own message.
    void aWindowReadsTheDateTheBoxShows_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::newRow("a date") << "3/1/26" << QDate(2026, 3, 1);
        QTest::newRow("emptied") << "" << QDate();
        QTest::newRow("blanks") << "  " << QDate();
        QTest::newRow("no date") << "2/30/2026" << QDate();
    }
    void aWindowReadsTheDateTheBoxShows()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        FarmFixture farm;
        DateBox box(farm.services);
        box.setDate(QDate(2026, 12, 1));
        // setText needs no window or focus, so no leaving check runs; "3/1/26" reads as 2026.
        box.setText(typed);
        QCOMPARE(box.date(), date);
        // requiredDate gives no value for an empty box or a non-date and shows one message naming
        // the field. A date needs no message.
        const std::optional<QDate> required = box.requiredDate(QStringLiteral("Date Paid"));
        QCOMPARE(required.has_value(), date.isValid());
        QCOMPARE(required.value_or(QDate()), date);
        const QString refused = QStringLiteral("The Date Paid must be a date, for example 3/9/2004.");
        QCOMPARE(farm.dialogs.messageTexts(), date.isValid() ? QStringList() : QStringList{refused});
        // Reading tells the user why; it leaves what was typed.
        QCOMPARE(box.text(), typed);
    }

    // On every desk a date is typed in its short form, the day and month
    // with or without a leading zero; what is no date keeps its message and
    // the box its date.
    void aDateTypedAsTheDeskWritesIt_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("after");   // invalid: refused
        QTest::addColumn<QString>("shown");
        // Two-digit years split at 45 to 46: "31.12.45" is 2045 and "1.1.46" is 1946, on both
        // desks. German dates show with leading zeros (01.03.2026); US dates show without them
        // (3/1/2026). A refused entry shows the old date in the desk's own form, so a German
        // refusal shows 30.12.2026. The US desk refuses the German "1.3.2026".
        const QLocale german = DeskLocale::german();
        const QLocale us = DeskLocale::us();
        QTest::newRow("de: 1.3.2026") << german << "1.3.2026" << QDate(2026, 3, 1) << "01.03.2026";
        QTest::newRow("de: 01.03.2026") << german << "01.03.2026" << QDate(2026, 3, 1) << "01.03.2026";
        QTest::newRow("de: 1.12.2026") << german << "1.12.2026" << QDate(2026, 12, 1) << "01.12.2026";
        QTest::newRow("de: 30.2.2026") << german << "30.2.2026" << QDate() << "30.12.2026";
        QTest::newRow("de: 05.12.26") << german << "05.12.26" << QDate(2026, 12, 5) << "05.12.2026";
        QTest::newRow("de: 1.3.26") << german << "1.3.26" << QDate(2026, 3, 1) << "01.03.2026";
        QTest::newRow("de: 31.12.45") << german << "31.12.45" << QDate(2045, 12, 31) << "31.12.2045";
        QTest::newRow("de: 1.1.46") << german << "1.1.46" << QDate(1946, 1, 1) << "01.01.1946";
        QTest::newRow("us: 3/1/2026") << us << "3/1/2026" << QDate(2026, 3, 1) << "3/1/2026";
        QTest::newRow("us: 03/01/2026") << us << "03/01/2026" << QDate(2026, 3, 1) << "3/1/2026";
        QTest::newRow("us: 1.3.2026") << us << "1.3.2026" << QDate() << "12/30/2026";
        QTest::newRow("us: 11/30/26") << us << "11/30/26" << QDate(2026, 11, 30) << "11/30/2026";
        QTest::newRow("us: 3/1/26") << us << "3/1/26" << QDate(2026, 3, 1) << "3/1/2026";
        QTest::newRow("us: 12/31/45") << us << "12/31/45" << QDate(2045, 12, 31) << "12/31/2045";
        QTest::newRow("us: 1/1/46") << us << "1/1/46" << QDate(1946, 1, 1) << "1/1/1946";
    }
    void aDateTypedAsTheDeskWritesIt()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, typed);
        QFETCH(QDate, after);
        QFETCH(QString, shown);
        FarmFixture farm;
        // Made before the box is built, and held to the test's end.
        const DeskLocale onDesk(desk);
        BoxOnWindow onWindow(farm);
        QVERIFY(onWindow.active);
        const QDate before(2026, 12, 30);
        onWindow.box->setDate(before);
        selectAllAndType(*onWindow.box, typed);
        onWindow.leave();
        QCOMPARE(onWindow.box->date(), after.isValid() ? after : before);
        QCOMPARE(onWindow.box->text(), shown);
        const QStringList refused{QStringLiteral("\"%1\" is not a date.").arg(typed)};
        QCOMPARE(farm.dialogs.messageTexts(), after.isValid() ? QStringList() : refused);
    }

    void enterShowsTheDateTyped()
    {
        FarmFixture farm;
        BoxOnWindow shown(farm);
        QVERIFY(shown.active);
        shown.box->setDate(QDate(2026, 12, 30));
        selectAllAndType(*shown.box, QStringLiteral("03/09/2004"));
        // Return rewrites "03/09/2004" as 3/9/2004 without moving the focus.
        QTest::keyClick(shown.box, Qt::Key_Return);
        QCOMPARE(shown.box->text(), QStringLiteral("3/9/2004"));
        QVERIFY(shown.box->hasFocus());
    }

    // Up and Down move a day, across the ends of months and years.
    void arrowsMoveADay_data()
    {
        QTest::addColumn<QDate>("from");
        // The key is kept as an int in the data table and cast back to Qt::Key where it is
        // clicked.
        QTest::addColumn<int>("key");
        QTest::addColumn<QDate>("to");
        QTest::newRow("up into January") << QDate(2026, 12, 31) << int(Qt::Key_Up) << QDate(2027, 1, 1);
        QTest::newRow("down into December") << QDate(2027, 1, 1) << int(Qt::Key_Down) << QDate(2026, 12, 31);
        QTest::newRow("down into a leap February") << QDate(2028, 3, 1) << int(Qt::Key_Down) << QDate(2028, 2, 29);
    }
    void arrowsMoveADay()
    {
        QFETCH(QDate, from);
        QFETCH(int, key);
        QFETCH(QDate, to);
        FarmFixture farm;
        BoxOnWindow shown(farm);
        QVERIFY(shown.active);
        shown.box->setDate(from);
        QTest::keyClick(shown.box, Qt::Key(key));
        QCOMPARE(shown.box->date(), to);
        QCOMPARE(shown.box->text(), to.toString(QStringLiteral("M/d/yyyy")));
    }

    void theCalendarPicksADay()
    {
        FarmFixture farm;
        BoxOnWindow shown(farm);
        QVERIFY(shown.active);
        shown.box->setDate(QDate(2026, 12, 30));
        // Alt+Down opens the calendar on the box's date.
        QTest::keyClick(shown.box, Qt::Key_Down, Qt::AltModifier);
        QCalendarWidget* calendar = shown.box->calendar();
        QVERIFY(calendar);
        QTRY_VERIFY(calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 30));
        // Emitting clicked acts as a pick: the calendar closes and the box takes the day, with no
        // message.
        emit calendar->clicked(QDate(2027, 5, 10));
        QVERIFY(!calendar->isVisible());
        QCOMPARE(shown.box->text(), QStringLiteral("5/10/2027"));
        QCOMPARE(shown.box->date(), QDate(2027, 5, 10));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // A box whose owner judges the text keeps what was typed, a date or not,
    // and an empty one opens its calendar on today.
    void aBoxItsOwnerJudgesKeepsTheText()
    {
        FarmFixture farm;
        QWidget window;
        // This box is built on the clock alone, and it keeps "2/30/2026" after Tab with no message
        // and no valid date.
        auto* box = new DateBox(farm.clock, &window);
        auto* other = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("2/30/2026"));
        QTest::keyClick(box, Qt::Key_Tab);
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(box->text(), QStringLiteral("2/30/2026"));
        QVERIFY(!box->date().isValid());
        QVERIFY(farm.dialogs.shown().isEmpty());

        box->clear();
        box->showCalendar();
        // After clear, an empty box opens its calendar on the fixture's today.
        QCOMPARE(box->calendar()->selectedDate(), FarmFixture::today());
    }
};

BRINDLEWICK_TEST_CLASS(DateBoxTest)
#include "tst_date_box.moc"
