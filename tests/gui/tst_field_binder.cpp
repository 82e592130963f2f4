/*
 * Exercises FieldBinder, which links input boxes to named columns of a row map. A Boxes fixture
 * binds one box of each kind. show() fills the boxes from a stored row. shown() reads every box
 * back as a stored value, changes() gives only the columns whose read value differs from what was
 * shown, and texts() and checks() expose the raw box state. Two static helpers rewrite an amount
 * as currency and size a box for the widest fee. The tests that read changes call show() first,
 * since changes are measured against the row last shown.
 */
#include "DeskLocale.h"
#include "RecordingShell.h"
#include "TestMain.h"

#include "gui/DateBox.h"
#include "gui/FieldBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <QtTest>

namespace {

using Form = FieldBinder::Form;

// One box of each kind, bound to the columns of a small owner row.
struct Boxes {
    // The clock is declared before born because members initialise in declaration order and the
    // date box takes the clock at construction; with the clock in 2026, the tests expect a typed
    // year 45 to store as 2045.
    FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
    // Every box is a child of window, so the window deletes them; fields, declared last, is
    // destroyed first, while the boxes still exist.
    QWidget window;
    QLineEdit* name = new QLineEdit(&window);
    QLineEdit* fee = new QLineEdit(&window);
    DateBox* born = new DateBox(clock, &window);
    QPlainTextEdit* notes = new QPlainTextEdit(&window);
    QComboBox* breed = new QComboBox(&window);
    QCheckBox* insured = new QCheckBox(&window);
    FieldBinder fields;

    Boxes()
    {
        // Made editable so type() can set its text with setEditText.
        breed->setEditable(true);
        breed->addItems({QStringLiteral("Arabian"), QStringLiteral("Morgan")});
        fields.bind(name, QStringLiteral("Name"));
        // Only Fee is bound with Form::Money; the other binds pass no form.
        fields.bind(fee, QStringLiteral("Fee"), Form::Money);
        fields.bind(born, QStringLiteral("Born"));
        fields.bind(notes, QStringLiteral("Notes"));
        fields.bind(breed, QStringLiteral("Breed"));
        fields.bind(insured, QStringLiteral("Insured"));
    }

    // Routes text to the box bound to column: Notes and Breed use their own setters, Name and Fee
    // go to their line edits, and every other column name reaches the date box.
    void type(const QString& column, const QString& text)
    {
        if (column == QLatin1String("Notes"))
            notes->setPlainText(text);
        else if (column == QLatin1String("Breed"))
            breed->setEditText(text);
        else
            (column == QLatin1String("Name") ? name : column == QLatin1String("Fee") ? fee : born)->setText(text);
    }
};

QVariantMap storedRow()
{
    // Each value is in its stored form: Fee a number, Born an ISO date string, Notes Null, and
    // Insured -1, which the checkbox shows as checked.
    return {{QStringLiteral("Name"), QStringLiteral("Dusty")},
            {QStringLiteral("Fee"), 1234.5},
            {QStringLiteral("Born"), QStringLiteral("2004-03-09")},
            {QStringLiteral("Notes"), QVariant()},
            {QStringLiteral("Breed"), QStringLiteral("Morgan")},
            {QStringLiteral("Insured"), -1}};
}

} // namespace

class FieldBinderTest : public QObject {
    Q_OBJECT

private slots:
    void showsEachColumnInItsForm()
    {
        Boxes boxes;
        boxes.fields.show(storedRow());
        QCOMPARE(boxes.name->text(), QStringLiteral("Dusty"));
        // 1234.5 shows with a dollar sign, grouping and two decimals, and 2004-03-09 shows as
        // month/day/year.
        QCOMPARE(boxes.fee->text(), QStringLiteral("$1,234.50"));
        QCOMPARE(boxes.born->text(), QStringLiteral("3/9/2004"));
        QCOMPARE(boxes.notes->toPlainText(), QString());
        QCOMPARE(boxes.breed->currentText(), QStringLiteral("Morgan"));
        QVERIFY(boxes.insured->isChecked());
        // Showing a row sets the baseline, so nothing counts as changed yet.
        QVERIFY(boxes.fields.changes().isEmpty());

        // A value not of its column's form shows as it is stored.
        QVariantMap odd = storedRow();
        odd.insert(QStringLiteral("Fee"), QStringLiteral("ask Ann"));
        odd.insert(QStringLiteral("Born"), QStringLiteral("spring 2004"));
        boxes.fields.show(odd);
        QCOMPARE(boxes.fee->text(), QStringLiteral("ask Ann"));
        QCOMPARE(boxes.born->text(), QStringLiteral("spring 2004"));

        // An empty row clears every box.
        boxes.fields.show({});
        QCOMPARE(boxes.name->text(), QString());
        QCOMPARE(boxes.fee->text(), QString());
        QCOMPARE(boxes.breed->currentText(), QString());
        QVERIFY(!boxes.insured->isChecked());
    }

    void shownGivesTheValuesAsStored()
    {
        Boxes boxes;
        boxes.fields.show(storedRow());
        // "($25)" reads as a negative amount, and Born is emptied.
        boxes.type(QStringLiteral("Fee"), QStringLiteral("($25)"));
        boxes.type(QStringLiteral("Born"), QString());
        boxes.insured->setChecked(false);
        const QVariantMap shown = boxes.fields.shown();
        QCOMPARE(shown.value(QStringLiteral("Name")), QVariant(QStringLiteral("Dusty")));
        // A whole amount comes back as a qlonglong, here -25, not as a double.
        QCOMPARE(shown.value(QStringLiteral("Fee")), QVariant(qlonglong(-25)));
        // A cleared date is kept in the map as Null rather than dropped.
        QVERIFY(shown.contains(QStringLiteral("Born")) && shown.value(QStringLiteral("Born")).isNull());
        QCOMPARE(shown.value(QStringLiteral("Notes")).toString(), QString());
        QCOMPARE(shown.value(QStringLiteral("Breed")), QVariant(QStringLiteral("Morgan")));
        // An unchecked box stores 0, against -1 for checked.
        QCOMPARE(shown.value(QStringLiteral("Insured")), QVariant(0));
    }

    void changesAreOnlyTheColumnsTheUserChanged_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QVariant>("stored");
        // Each row types into one column after storedRow() is shown; changed says whether that
        // column alone should appear in changes(), and stored is its expected value.
        QTest::newRow("text") << "Name" << "Dusty Rose" << true << QVariant(QStringLiteral("Dusty Rose"));
        QTest::newRow("text emptied") << "Name" << "" << true << QVariant(QString());
        QTest::newRow("notes typed into a Null column") << "Notes" << "Pays early" << true
                                                        << QVariant(QStringLiteral("Pays early"));
        // Empty text in a column shown from Null reads the same as before, so it is no change.
        QTest::newRow("notes left empty") << "Notes" << "" << false << QVariant();
        QTest::newRow("combo") << "Breed" << "Arabian" << true << QVariant(QStringLiteral("Arabian"));
        // Both retypings read as 1234.5, the amount already shown, so neither counts as a change.
        QTest::newRow("money retyped plainly") << "Fee" << "1234.5" << false << QVariant();
        QTest::newRow("money retyped grouped") << "Fee" << "1,234.50" << false << QVariant();
        // A whole amount is stored as the qlonglong 350, while one with cents is stored as the
        // double 99.95.
        QTest::newRow("money") << "Fee" << "350" << true << QVariant(qlonglong(350));
        QTest::newRow("money with cents") << "Fee" << "$99.95" << true << QVariant(99.95);
        // Clearing money stores Null, whereas emptying a text column stores an empty string.
        QTest::newRow("money cleared") << "Fee" << "" << true << QVariant();
        QTest::newRow("date as shown") << "Born" << "3/9/2004" << false << QVariant();
        QTest::newRow("date") << "Born" << "12/1/2026" << true << QVariant(QStringLiteral("2026-12-01"));
        // Year 45 is expected to become 2045 with the fixture clock in 2026.
        QTest::newRow("date with a two-digit year") << "Born" << "3/9/45" << true << QVariant(QStringLiteral("2045-03-09"));
        QTest::newRow("date cleared") << "Born" << "" << true << QVariant();
    }
    void changesAreOnlyTheColumnsTheUserChanged()
    {
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(bool, changed);
        QFETCH(QVariant, stored);
        Boxes boxes;
        boxes.fields.show(storedRow());
        boxes.type(column, typed);
        const QVariantMap changes = boxes.fields.changes();
        // The keys must be exactly the typed column or nothing, so no other column may report a
        // change.
        QCOMPARE(changes.keys(), changed ? QStringList{column} : QStringList{});
        if (changed) {
            // Nullness is compared on its own so that a Null and an empty string cannot pass as
            // equal.
            QCOMPARE(changes.value(column).isNull(), stored.isNull());
            QCOMPARE(changes.value(column), stored);
        }
    }

    void aCheckBoxChangesByItsTruth()
    {
        Boxes boxes;
        QVariantMap row = storedRow();
        row.insert(QStringLiteral("Insured"), QVariant());   // Null counts as No
        boxes.fields.show(row);
        QVERIFY(!boxes.insured->isChecked());
        QVERIFY(boxes.fields.changes().isEmpty());
        boxes.insured->setChecked(true);
        // Checking gives -1; unchecking returns to what Null showed as, so changes() is empty
        // again.
        QCOMPARE(boxes.fields.changes(), (QVariantMap{{QStringLiteral("Insured"), -1}}));
        boxes.insured->setChecked(false);
        QVERIFY(boxes.fields.changes().isEmpty());
    }

    void textNotOfItsFormIsUnreadable()
    {
        Boxes boxes;
        boxes.fields.show(storedRow());
        boxes.type(QStringLiteral("Fee"), QStringLiteral("abc"));
        boxes.type(QStringLiteral("Born"), QStringLiteral("spring"));
        boxes.type(QStringLiteral("Name"), QStringLiteral("Dusty Rose"));
        // Only what reads in its form is handed on to be written.
        QCOMPARE(boxes.fields.changes().keys(), QStringList{"Name"});
        // An unreadable amount is left out of shown() entirely, unlike a cleared date, which is
        // kept as Null.
        QVERIFY(!boxes.fields.shown().contains(QStringLiteral("Fee")));
        // The window's own checks see the boxes as typed.
        QCOMPARE(boxes.fields.texts().value(QStringLiteral("Fee")), QStringLiteral("abc"));
        // Insured is the only checkbox and is still checked from storedRow's -1.
        QCOMPARE(boxes.fields.checks(), (QHash<QString, bool>{{QStringLiteral("Insured"), true}}));
    }

    void amountsAreRewrittenAsCurrency_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number") << "1200" << "$1,200.00";
        // Parentheses mark a negative, shown as -$25.00; text that reads as no amount is left as
        // typed.
        QTest::newRow("negative in parentheses") << "($25)" << "-$25.00";
        QTest::newRow("not an amount") << "paid cash" << "paid cash";
    }
    void amountsAreRewrittenAsCurrency()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit box;
        box.setText(typed);
        FieldBinder::showAmountAsCurrency(box);
        QCOMPARE(box.text(), shown);
    }

    // A fee box is wide enough for the widest fee in the desk's form.
    void feeBoxesFitTheWidestFee_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("widest");
        QTest::newRow("us") << DeskLocale::us() << "$99,999.99";
        QTest::newRow("de") << DeskLocale::german() << "99.999,99\u00a0\u20ac";
    }
    void feeBoxesFitTheWidestFee()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, widest);
        // onDesk stays alive across the call to fitAmounts, so the width is set while it exists.
        const DeskLocale onDesk(desk);
        QLineEdit box;
        FieldBinder::fitAmounts(box);
        // The minimum width must exceed the pixel advance of the widest fee text in the box's own
        // font.
        QVERIFY(box.minimumWidth() > box.fontMetrics().horizontalAdvance(widest));
    }
};

BRINDLEWICK_TEST_CLASS(FieldBinderTest)
#include "tst_field_binder.moc"
