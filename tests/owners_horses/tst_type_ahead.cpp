/*
 * Drives type-ahead completion in editable combo boxes with real key clicks, then checks the edit
 * text, the selected remainder and, for one box, every edit-text change in order. The horse-window
 * rows go through a fixture that adds two locations and then opens that window. The other tests
 * build a bare QComboBox and attach TypeAhead to it directly. Each test seeds the starting text
 * before any key, so a row describes what its keys do to text already in the box. press turns each
 * row's key names into clicks.
 */
#include "FarmFixture.h"
#include "FarmBuilder.h"
#include "TestMain.h"

#include "owners_horses/ui/TypeAhead.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace {

// A key typed into a box: a character, or a named key.
void press(QComboBox& box, const QString& key)
{
    // Built once, on the first call, and shared by every later press.
    static const QHash<QString, Qt::Key> named = {
        {QStringLiteral("<Tab>"), Qt::Key_Tab},         {QStringLiteral("<Delete>"), Qt::Key_Delete},
        {QStringLiteral("<Backspace>"), Qt::Key_Backspace}, {QStringLiteral("<End>"), Qt::Key_End},
        {QStringLiteral("<Home>"), Qt::Key_Home},       {QStringLiteral("<Right>"), Qt::Key_Right}};
    // Names in angle brackets click their key; any other string clicks only its first character as
    // a Latin-1 key, so a key must not be empty and longer text is never typed whole.
    if (named.contains(key))
        QTest::keyClick(&box, named.value(key));
    else
        QTest::keyClick(&box, key.at(0).toLatin1());
}

} // namespace

class TypeAheadTest : public QObject {
    Q_OBJECT

private slots:
    // In each row, text is the whole edit text after the keys and selected is the highlighted
    // completed remainder the next key would replace; "a" in cboBreed gives "american Paint Horse"
    // with "merican Paint Horse" selected, keeping the typed case.
    void horseBoxesComplete_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("start");      // the box's text before the keys
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("breed a") << "cboBreed" << "" << QStringList{"a"} << "american Paint Horse"
                                 << "merican Paint Horse";
        QTest::newRow("breed ap") << "cboBreed" << "" << QStringList{"a", "p"} << "appaloosa" << "paloosa";
        QTest::newRow("breed ar") << "cboBreed" << "" << QStringList{"a", "r"} << "arabian" << "abian";
        // Typing that finishes a whole entry leaves nothing selected and keeps the typed case,
        // here "ARABIAN".
        QTest::newRow("breed same but case") << "cboBreed" << "ARABIA" << QStringList{"N"} << "ARABIAN" << "";
        QTest::newRow("breed begins nothing") << "cboBreed" << "" << QStringList{"q"} << "q" << "";
        // Backspace and Delete remove the selected remainder without completing again, leaving
        // just "ar"; the row "next key completes again" shows that the following key, even End,
        // completes once more.
        QTest::newRow("backspace") << "cboBreed" << "" << QStringList{"a", "r", "<Backspace>"} << "ar" << "";
        QTest::newRow("delete") << "cboBreed" << "" << QStringList{"a", "r", "<Delete>"} << "ar" << "";
        QTest::newRow("next key completes again") << "cboBreed" << ""
                                                  << QStringList{"a", "r", "<Backspace>", "<End>"} << "arabian"
                                                  << "abian";
        // Tab and Home leave the seeded text as it was, with nothing selected.
        QTest::newRow("tab") << "cboBreed" << "ara" << QStringList{"<Tab>"} << "ara" << "";
        QTest::newRow("arrow on whole entry") << "cboBreed" << "Morgan" << QStringList{"<Home>"} << "Morgan" << "";
        QTest::newRow("color") << "cboColor" << "" << QStringList{"b", "l"} << "black" << "ack";
        // Both locations begin with "b"; "Barn", added with the second argument true, is the
        // expected pick for "b", while "bac" narrows it to "back Pasture".
        QTest::newRow("location default first") << "cboLocation" << "" << QStringList{"b"} << "barn" << "arn";
        QTest::newRow("location by order") << "cboLocation" << "" << QStringList{"b", "a", "c"} << "back Pasture"
                                           << "k Pasture";
        // Unlike the breed and color rows, the sex rows expect the entry's own case, "Mare" for
        // "m"; "MA" and "x" stay as typed with nothing selected.
        QTest::newRow("sex m") << "cboSex" << "" << QStringList{"m"} << "Mare" << "are";
        QTest::newRow("sex f") << "cboSex" << "" << QStringList{"f"} << "Filly" << "illy";
        QTest::newRow("sex s") << "cboSex" << "" << QStringList{"s"} << "Stallion" << "tallion";
        QTest::newRow("sex two letters") << "cboSex" << "" << QStringList{"m", "A"} << "MA" << "";
        QTest::newRow("sex x") << "cboSex" << "" << QStringList{"x"} << "x" << "";
        QTest::newRow("sex word") << "cboSex" << "Col" << QStringList{"t"} << "Colt" << "";
        QTest::newRow("sex tab") << "cboSex" << "g" << QStringList{"<Tab>"} << "g" << "";
    }
    void horseBoxesComplete()
    {
        QFETCH(QString, box);
        QFETCH(QString, start);
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        // The locations are added before the window opens, so its location box can offer them.
        FarmFixture farm;
        farm.upgradeOwnership();
        farmbuilder::addLocation(QStringLiteral("Back Pasture"));
        farmbuilder::addLocation(QStringLiteral("Barn"), true);
        Form* window = farm.open(WindowKey::Horse);
        // control returns a box looked up by object name; QVERIFY turns a missing box into a
        // failed test instead of a null dereference below.
        auto* combo = control<QComboBox>(window, box);
        QVERIFY(combo);
        combo->setFocus();
        combo->setEditText(start);
        for (const QString& key : keys)
            press(*combo, key);
        QCOMPARE(combo->currentText(), text);
        QCOMPARE(combo->lineEdit()->selectedText(), selected);
    }

    // Uses a bare box holding "Smith" and "Smithson"; changes lists every edit-text value in
    // order, so one key can add three: the typed text, its recasing to the stored case, and the
    // completion, as "s" gives s, S, Smith.
    void ownerBoxTakesTheStoredCase_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("changes");
        // Both items begin with "s"; the first in the list wins.
        QTest::newRow("first of two") << "" << QStringList{"s"} << "Smith" << "mith" << QStringList{"s", "S", "Smith"};
        QTest::newRow("typed part recased") << "" << QStringList{"s", "m", "i", "t", "h", "s"} << "Smithson" << "on"
                                            << QStringList{"s", "S", "Smith", "Sm", "Smith", "Smi", "Smith", "Smit",
                                                           "Smith", "Smith", "Smiths", "Smithson"};
        // Text that already spells an entry is only recased, one change.
        QTest::newRow("whole entry") << "smith" << QStringList{"<End>"} << "Smith" << "" << QStringList{"Smith"};
        QTest::newRow("tab") << "smi" << QStringList{"<Tab>"} << "smi" << "" << QStringList{};
        QTest::newRow("none") << "" << QStringList{"x"} << "x" << "" << QStringList{"x"};
    }
    void ownerBoxTakesTheStoredCase()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QStringList, changes);
        QComboBox box;
        box.addItems({QStringLiteral("Smith"), QStringLiteral("Smithson")});
        TypeAhead::attach(box, typeahead::Style::StoredCase);
        box.setEditText(start);
        // Shown and waited on until exposed before any key is clicked.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QStringList seen;
        // Connected only after the start text is set, so seeding is not recorded among the
        // changes.
        connect(&box, &QComboBox::editTextChanged, this, [&seen](const QString& t) { seen << t; });
        for (const QString& key : keys)
            press(box, key);
        QCOMPARE(box.currentText(), text);
        QCOMPARE(box.lineEdit()->selectedText(), selected);
        QCOMPARE(seen.join(QLatin1Char(',')), changes.join(QLatin1Char(',')));
    }

    // With no items there is nothing to complete: the typed text stays and no item is added.
    void anEmptyListCompletesNothing()
    {
        QComboBox box;
        TypeAhead::attach(box, typeahead::Style::KeepTyped);
        press(box, QStringLiteral("a"));
        QCOMPARE(box.currentText(), QStringLiteral("a"));
        QCOMPARE(box.count(), 0);
    }
};

BRINDLEWICK_TEST_CLASS(TypeAheadTest)
#include "tst_type_ahead.moc"
