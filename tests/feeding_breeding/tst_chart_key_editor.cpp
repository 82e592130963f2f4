/*
 * Tests the chart key editor in two ways. ChartKeyLines is tested directly: it keeps lines sorted
 * without regard to case, and it holds one line aside while that line is edited. The
 * frmBreedChartKey window is tested as it is opened from the chart tab with cmdEditKey. KeyEditor
 * pairs the chart tab with that window and wraps selecting, typing, clicking and reading the key
 * file back from disk. While the editor is open the chart window is disabled. Only cmdClose writes
 * the file and refreshes the chart's lstKey list, so file checks come after closing.
 */
#include "ChartFarm.h"
#include "TestMain.h"

#include "common/TextFiles.h"
#include "feeding_breeding/ChartKeyLines.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

using chartfarm::ChartTab;

namespace {

// The default lines in the order the editor sorts them; "#" and "/" sort ahead of the letters.
const QStringList SortedDefaults = {"# = Palpate",   "/ = Out of Heat", "C = Checkup",  "F = Foaled",
                                    "H = In Heat",   "M = Medication",  "O = Open",     "P = Pregnate",
                                    "T = Treatment", "U = Aborted",     "W = Weaned"};

QStringList linesOf(const QListWidget* list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

// The key editor opened from the chart tab.
struct KeyEditor {
    ChartTab chart;
    Form* window;

    QListWidget* list() const { return control<QListWidget>(window, QStringLiteral("DBList1")); }
    // Fails unless exactly one item matches the whole text; QVERIFY2 then returns from select
    // only, and names the line in the message.
    void select(const QString& line) const
    {
        const QList<QListWidgetItem*> found = list()->findItems(line, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(line));
        list()->setCurrentItem(found.first());
    }
    void type(const QString& text) const { control<QLineEdit>(window, QStringLiteral("txtNew"))->setText(text); }
    void click(const QString& name) const { ChartTab::clickIn(window, name); }
    // Reads the file from disk, so it shows only what the editor has written so far.
    QStringList fileLines() const { return chartkey::read(chart.farm.folder()); }
};

KeyEditor openEditor(FarmFixture& farm)
{
    const ChartTab chart = chartfarm::openOnBelle(farm);
    chart.click(QStringLiteral("cmdEditKey"));
    // find can return null when no form of that name is open; callers check the window before
    // using it.
    return {chart, farm.find(QStringLiteral("frmBreedChartKey"))};
}

bool putBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray bytesIn(const QString& path)
{
    QFile file(path);
    // An unreadable file gives a marker rather than empty bytes, so it cannot pass for an empty
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class ChartKeyEditorTest : public QObject {
    Q_OBJECT

private slots:
    void linesSortWithoutRegardToLetterCase()
    {
        ChartKeyLines lines({"b = two", "A = one", "c = three", "a = one"});
        // Case is ignored: "A = one" and "a = one" sort before "b = two". save returns the row of
        // the new line: "B = Bred" goes to 2, after both "a" lines and before "b = two".
        QCOMPARE(lines.lines(), (QStringList{"A = one", "a = one", "b = two", "c = three"}));
        QCOMPARE(lines.save(QStringLiteral("B = Bred")), 2);
        QCOMPARE(lines.lines(), (QStringList{"A = one", "a = one", "B = Bred", "b = two", "c = three"}));
    }

    void aLineTakenForEditIsKeptUntilSavedAgain()
    {
        ChartKeyLines lines({"H = In Heat", "O = Open", "P = Pregnate"});
        // takeForEdit removes the line from the shown list, but linesToKeep still holds it, so an
        // edit never saved is not lost.
        QCOMPARE(lines.takeForEdit(2), QStringLiteral("P = Pregnate"));
        QCOMPARE(lines.lines(), (QStringList{"H = In Heat", "O = Open"}));
        QCOMPARE(lines.linesToKeep(), (QStringList{"H = In Heat", "O = Open", "P = Pregnate"}));

        // Taking another line puts the first back; its row is the one shown.
        QCOMPARE(lines.takeForEdit(0), QStringLiteral("H = In Heat"));
        QCOMPARE(lines.lines(), (QStringList{"O = Open", "P = Pregnate"}));

        // The saved text replaces the taken line and sorts to row 0. startNew puts a line that was
        // taken but not saved back into the list.
        QCOMPARE(lines.save(QStringLiteral("H = In heat, strong")), 0);
        QCOMPARE(lines.linesToKeep(), (QStringList{"H = In heat, strong", "O = Open", "P = Pregnate"}));

        lines.takeForEdit(1);
        lines.startNew();
        QCOMPARE(lines.lines(), (QStringList{"H = In heat, strong", "O = Open", "P = Pregnate"}));
    }

    void theEditorListsTheKeySortedAndWritesItOnClose()
    {
        FarmFixture farm;
        const KeyEditor editor = openEditor(farm);
        QVERIFY(editor.window);
        // The editor disables the chart window. txtNew and cmdSave stay hidden until an edit or a
        // new line starts, and the file keeps its unsorted default order until close.
        QVERIFY(!editor.chart.window->isEnabled());
        QCOMPARE(linesOf(editor.list()), SortedDefaults);
        QVERIFY(!control<QLineEdit>(editor.window, QStringLiteral("txtNew"))->isVisible());
        QVERIFY(!control<QAbstractButton>(editor.window, QStringLiteral("cmdSave"))->isVisible());
        QCOMPARE(editor.fileLines(), chartkey::defaultLines());

        editor.click(QStringLiteral("cmdClose"));

        // Closing removes the form, enables the chart again, writes the sorted lines and reloads
        // the chart's key list.
        QVERIFY(!farm.find(QStringLiteral("frmBreedChartKey")));
        QVERIFY(editor.chart.window->isEnabled());
        QCOMPARE(editor.fileLines(), SortedDefaults);
        QCOMPARE(linesOf(control<QListWidget>(editor.chart.window, QStringLiteral("lstKey"))), SortedDefaults);
    }

    void anEditedLineTakesItsSortedPlace()
    {
        FarmFixture farm;
        const KeyEditor editor = openEditor(farm);
        editor.select(QStringLiteral("P = Pregnate"));
        editor.click(QStringLiteral("cmdEdit"));
        QCOMPARE(control<QLineEdit>(editor.window, QStringLiteral("txtNew"))->text(), QStringLiteral("P = Pregnate"));
        QVERIFY(!linesOf(editor.list()).contains(QStringLiteral("P = Pregnate")));

        editor.type(QStringLiteral("P = Pregnant"));
        editor.click(QStringLiteral("cmdSave"));
        editor.click(QStringLiteral("cmdClose"));

        QStringList expected = SortedDefaults;
        // Row 7 held "P = Pregnate", and the edited text sorts into the same place.
        expected[7] = QStringLiteral("P = Pregnant");
        QCOMPARE(editor.fileLines(), expected);
    }

    void aLineEditedAndNotSavedIsKept()
    {
        FarmFixture farm;
        const KeyEditor editor = openEditor(farm);
        editor.select(QStringLiteral("C = Checkup"));
        editor.click(QStringLiteral("cmdEdit"));
        editor.type(QStringLiteral("C = Check"));

        editor.click(QStringLiteral("cmdClose"));

        // The line taken for edit goes back unchanged when the editor closes without saving.
        QCOMPARE(editor.fileLines(), SortedDefaults);
    }

    void savingTwiceAddsTheLineOnce()
    {
        FarmFixture farm;
        const KeyEditor editor = openEditor(farm);
        editor.click(QStringLiteral("cmdAddNew"));
        QCOMPARE(control<QLineEdit>(editor.window, QStringLiteral("txtNew"))->text(), QString());
        editor.type(QStringLiteral("B = Bred"));
        editor.click(QStringLiteral("cmdSave"));
        // A second save of the same text adds no copy. The text stays in txtNew and the saved line
        // stays selected.
        editor.click(QStringLiteral("cmdSave"));
        QCOMPARE(control<QLineEdit>(editor.window, QStringLiteral("txtNew"))->text(), QStringLiteral("B = Bred"));
        QCOMPARE(linesOf(editor.list()).count(QStringLiteral("B = Bred")), 1);
        QCOMPARE(editor.list()->currentItem()->text(), QStringLiteral("B = Bred"));

        editor.click(QStringLiteral("cmdClose"));

        QStringList expected = SortedDefaults;
        // "B = Bred" sorts between "/ = Out of Heat" and "C = Checkup", at row 2.
        expected.insert(2, QStringLiteral("B = Bred"));
        QCOMPARE(editor.fileLines(), expected);
    }

    void deletingEveryLineLeavesAnEmptyKey()
    {
        FarmFixture farm;
        const KeyEditor editor = openEditor(farm);
        // Nothing selected: nothing goes.
        editor.list()->setCurrentRow(-1);
        // With no current row, Command4 removes nothing and cmdEdit takes nothing, so the count is
        // unchanged.
        editor.click(QStringLiteral("Command4"));
        editor.click(QStringLiteral("cmdEdit"));
        QCOMPARE(editor.list()->count(), SortedDefaults.size());

        // Deleting row 0 each pass empties the list. Closing then writes a file of zero bytes and
        // empties the chart's key list.
        while (editor.list()->count() > 0) {
            editor.list()->setCurrentRow(0);
            editor.click(QStringLiteral("Command4"));
        }
        editor.click(QStringLiteral("cmdClose"));

        QCOMPARE(QFileInfo(chartkey::filePath(farm.folder())).size(), 0);
        QCOMPARE(control<QListWidget>(editor.chart.window, QStringLiteral("lstKey"))->count(), 0);
    }

    // Opened and closed, a key file another farm wrote is byte for byte what
    // it was: its letters read in their encoding and written back in it, or
    // the file refused, named, and not written at all.
    void aKeyFileIsWrittenBackAsItWasSpelt_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("text");
        QTest::newRow("Windows code page")
            << QByteArray("\"C = Checkup\"\r\n\"M = Visita del m\xe9" "dico\"\r\n\"P = Pre\xf1" "ada\"\r\n") << true;
        QTest::newRow("UTF-16") << QByteArray::fromHex("fffe2200500020003d002000500072006500f10061006400610022000d000a00") << true;
        // The explicit length keeps the NUL bytes that a plain C string would cut off.
        QTest::newRow("binary") << QByteArray("\"H = In Heat\"\r\n\0\0\x89PNG", 21) << false;
        // One byte more than TextFiles::MaxTextBytes.
        QTest::newRow("larger than a megabyte") << QByteArray(TextFiles::MaxTextBytes + 1, 'H') << false;
    }
    void aKeyFileIsWrittenBackAsItWasSpelt()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, text);
        FarmFixture farm;
        const QString path = chartkey::filePath(farm.folder());
        QVERIFY(putBytes(path, file));
        const KeyEditor editor = openEditor(farm);
        const QStringList told = farm.dialogs.messageTexts();
        // A readable file is listed with no message. A refused one leaves the list empty, disables
        // cmdAddNew and gives a message naming the file's native path.
        if (text) {
            QVERIFY(linesOf(editor.list()).contains(QStringLiteral("P = Pre\u00f1ada")));
            QVERIFY(told.isEmpty());
        } else {
            QCOMPARE(editor.list()->count(), 0);
            QVERIFY(!control<QAbstractButton>(editor.window, QStringLiteral("cmdAddNew"))->isEnabled());
            QVERIFY(!told.isEmpty());
            QVERIFY2(told.constLast().contains(QDir::toNativeSeparators(path)), qPrintable(told.constLast()));
        }

        editor.click(QStringLiteral("cmdClose"));

        // In both cases closing the editor leaves the file exactly as it was put there.
        QCOMPARE(bytesIn(path), file);
        // The breeding window told of a refused file once, not again as it came forward.
        QCOMPARE(farm.dialogs.messageTexts().size(), told.size());
    }
};

BRINDLEWICK_TEST_CLASS(ChartKeyEditorTest)
#include "tst_chart_key_editor.moc"
