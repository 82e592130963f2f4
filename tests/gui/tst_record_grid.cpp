/*
 * Tests a record grid and its model against a scratch table, tblGridProbe. Each test builds a
 * FarmFixture and creates the table, adds rows straight through sql::insert, reloads the model,
 * and then drives the grid as a user would: keys typed into editors, header clicks, check toggles
 * and tab changes. It then checks both the text the model shows and the values the table holds.
 * The fixture's dialogs object records every message and can be given queued answers, so tests
 * count messages and answer questions. The helpers address cells by the Column enum, so its order
 * must match the column list probeSource builds.
 */
#include "DeskLocale.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "gui/DateBox.h"
#include "gui/DateDelegate.h"
#include "gui/ErrorBoundary.h"
#include "gui/ListDelegate.h"
#include "gui/MoneyDelegate.h"
#include "gui/RecordGrid.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <functional>

namespace {

// The CREATE statement in createProbe and the SELECTs below spell this table name out literally,
// so a rename must change them all.
const QString Probe = QStringLiteral("tblGridProbe");
// These positions follow the column order of probeSource: Name, Fee, Given, Paid, Kind. The key
// column ID is not among them.
enum Column { NameColumn, FeeColumn, GivenColumn, PaidColumn, KindColumn };
// Each value is a separate route by which the grid reads or writes the table. The failing-write
// test runs each route with the table gone.
enum class Action { TypeFee, CheckPaid, ChooseKind, Add, Delete, HeaderClick, Reload };

// The statement has no IF NOT EXISTS, so the table must not already exist. The failing-write test
// drops it before it calls this again.
void createProbe()
{
    // Because Name uses NOCASE collation, a filter on "o'brien" finds "O'Brien". Paid holds -1 for
    // yes and 0 for no, as the check box test stores.
    db::run(QStringLiteral("CREATE TABLE tblGridProbe (ID INTEGER PRIMARY KEY AUTOINCREMENT, HorseID INTEGER, "
                           "Name TEXT COLLATE NOCASE, Fee NUMERIC, Given TEXT, Paid INTEGER, Kind TEXT)"));
}

// Adds one row and returns its new key. `given` is ISO text such as "2026-01-05". The tests pass
// an empty string for a row whose date cell should show blank.
qint64 addProbe(int horse, const QString& name, const QVariant& fee = {}, const QString& given = {},
                int paid = 0, const QString& kind = {})
{
    // The date is parsed and then passed through db::toDbDate, so the stored text takes the same
    // form as what the grid writes.
    const QVariant givenIso = db::toDbDate(QDate::fromString(given, Qt::ISODate));
    return sql::insert(Probe, {{QStringLiteral("HorseID"), horse}, {QStringLiteral("Name"), name},
                               {QStringLiteral("Fee"), fee}, {QStringLiteral("Given"), givenIso},
                               {QStringLiteral("Paid"), paid}, {QStringLiteral("Kind"), kind}});
}

// Reads one stored value straight from the table, past the model, so a test sees what was written
// rather than what is shown. The column name is pasted into the SQL and so is quoted; the key is
// bound.
QVariant storedIn(qint64 id, const QString& column)
{
    return db::scalar(QStringLiteral("SELECT %1 FROM tblGridProbe WHERE ID = ?").arg(sql::quoteIdentifier(column)), {id});
}

// The fixed drop-down items, in the order they are offered. Pressing Down on "Shoeing" therefore
// moves to "Dental".
const QStringList GivenKinds{QStringLiteral("Worming"), QStringLiteral("Shoeing"), QStringLiteral("Dental")};

// The message of the required fee column. The tests expect it wrapped by desk::refusedAmount when
// the grid shows it.
const QString EnterAFee = QStringLiteral("Enter the fee.");

// Builds the grid's source: the table, key column ID and five columns in Column order. An empty
// query gives the fixed kinds list. Otherwise the items come from the query with the single bound
// value -1, which matches Active = -1 in the drop-down test. With feeRequired, a blank fee is
// refused.
GridSource probeSource(const QString& kindsQuery = {}, bool feeRequired = false)
{
    const GridColumn kind = kindsQuery.isEmpty() ? GridColumn::list(QStringLiteral("Kind"), QStringLiteral("Kind"), GivenKinds)
                                                 : GridColumn::listFrom(QStringLiteral("Kind"), QStringLiteral("Kind"), kindsQuery, {-1});
    const GridColumn fee = GridColumn::money(QStringLiteral("Fee"), QStringLiteral("Fee"));
    return {Probe, QStringLiteral("ID"),
            {GridColumn::text(QStringLiteral("Name"), QStringLiteral("Name")),
             feeRequired ? fee.requiring(EnterAFee) : fee,
             GridColumn::date(QStringLiteral("Given"), QStringLiteral("Date Given")),
             GridColumn::yesNo(QStringLiteral("Paid"), QStringLiteral("Paid")), kind}};
}

// A farm with the probe table and a grid over it, shown.
struct ProbeFarm {
    // The table must exist before the grid is built over it. The grid is shown at 700 by 300 so
    // editors, header sections and scrolling have real geometry. Rows added later appear only
    // after records().reload().
    explicit ProbeFarm(const QString& kindsQuery = {}, bool feeRequired = false)
    {
        createProbe();
        grid = std::make_unique<RecordGrid>(farm.services, probeSource(kindsQuery, feeRequired));
        grid->resize(700, 300);
        grid->show();
    }
    RecordGridModel& records() { return grid->records(); }
    // The Column value converts to the model's column number.
    QModelIndex cell(int row, Column column) { return records().index(row, column); }
    // Collects the display text of one column for every row the model has read, in model order.
    // Rows the model has not yet fetched are not included.
    QStringList shown(Column column)
    {
        QStringList texts;
        for (int row = 0; row < records().rowCount(); ++row)
            texts << cell(row, column).data().toString();
        return texts;
    }

    // Declared before grid, so the farm is destroyed after the grid that was built from its
    // services.
    FarmFixture farm;
    std::unique_ptr<RecordGrid> grid;
};

// Makes the cell current and then asks the view to edit it. Returns the editor the view keeps for
// that index, or null when none opened.
QWidget* openEditor(RecordGrid& grid, const QModelIndex& index)
{
    grid.setCurrentIndex(index);
    grid.edit(index);
    return grid.indexWidget(index);
}

// Enter in an editor hands its value to the model once events run.
void commit(RecordGrid& grid, QWidget* editor, const QModelIndex& index)
{
    // The editor closes only once events run, so this waits until the index has no widget. A
    // refused value keeps the editor open, and the wait then times out.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!grid.indexWidget(index));
}

void typeInto(RecordGrid& grid, const QModelIndex& index, const QString& text)
{
    // The expected values in the tests assume that the typed text replaces the text the editor
    // opens with.
    auto* box = qobject_cast<QLineEdit*>(openEditor(grid, index));
    QVERIFY(box);
    QTest::keyClicks(box, text);
    commit(grid, box, index);
}

// The next item of the closed drop-down, as the Down key picks it.
void stepDropDown(RecordGrid& grid, const QModelIndex& index)
{
    // The editor must be a QComboBox. Down on the closed box picks the next item, and the wait
    // expects the editor to close by itself after that choice.
    auto* box = qobject_cast<QComboBox*>(openEditor(grid, index));
    QVERIFY(box);
    QTest::keyClick(box, Qt::Key_Down);
    QTRY_VERIFY(!grid.indexWidget(index));
}

void toggleCheck(RecordGrid& grid, const QModelIndex& index)
{
    // Space on the current cell toggles its check box without opening an editor.
    grid.setCurrentIndex(index);
    QTest::keyClick(&grid, Qt::Key_Space);
}

void clickHeader(RecordGrid& grid, int column)
{
    // Clicks the middle of the section in header viewport coordinates. For example, a section at x
    // 100 that is 80 wide is clicked at x 140, half-way down the header.
    QHeaderView* header = grid.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
}

} // namespace

// Each private slot is a test. A slot ending in _data supplies the rows for the slot of the same
// name, which reads them with QFETCH.
class RecordGridTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a column kind, the typed text, whether it is accepted, the value stored and
    // the text then shown. Money takes "$", commas and parentheses for a negative. A blank is
    // accepted as Null, which is different from being refused. Dates are month/day/year, and a
    // two-digit year becomes 2004 here.
    void typedValuesAreStoredInTheirKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        // The kinds are carried as int and cast back in the test.
        const int money = int(GridColumn::Kind::Money), date = int(GridColumn::Kind::Date);
        const int number = int(GridColumn::Kind::Number), text = int(GridColumn::Kind::Text);
        QTest::newRow("money text") << money << "$1,234.50" << true << QVariant(1234.5) << "$1,234.50";
        QTest::newRow("plain whole amount") << money << "350" << true << QVariant(350) << "$350.00";
        QTest::newRow("parenthesised negative") << money << "($25.00)" << true << QVariant(-25) << "-$25.00";
        // A refused text yields no value, so the stored and shown columns of this row are never
        // read.
        QTest::newRow("no amount") << money << "abc" << false << QVariant() << "";
        QTest::newRow("blank amount is Null") << money << "  " << true << QVariant() << "";
        QTest::newRow("short date") << date << "3/9/2004" << true << QVariant("2004-03-09") << "3/9/2004";
        QTest::newRow("no such day") << date << "2/30/2004" << false << QVariant() << "";
        QTest::newRow("two-digit year") << date << "3/9/04" << true << QVariant("2004-03-09") << "3/9/2004";
        // A number typed with a thousands comma is shown with no grouping.
        QTest::newRow("number") << number << "1,234.5" << true << QVariant(1234.5) << "1234.5";
        QTest::newRow("no number") << number << "12x" << false << QVariant() << "";
        QTest::newRow("text kept as typed") << text << "O'Brien" << true << QVariant("O'Brien") << "O'Brien";
    }
    // Starts from a text column and then overrides its kind, so storedValue and shownText follow
    // only the kind. storedValue returns an empty optional for a refused text, and a Null QVariant
    // for an accepted blank.
    void typedValuesAreStoredInTheirKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        // Held for the whole test so parsing and formatting follow US conventions: "3/9/2004" is
        // March 9.
        const DeskLocale desk{DeskLocale::us()};
        GridColumn column = GridColumn::text(QStringLiteral("C"), QStringLiteral("C"));
        column.kind = GridColumn::Kind(kind);
        const std::optional<QVariant> value = column.storedValue(typed, FarmFixture::today());
        QCOMPARE(value.has_value(), accepted);
        if (!accepted)
            return;
        // Nullness is compared on its own first, so a failure says which side was Null before the
        // value comparison.
        QCOMPARE(value->isNull(), stored.isNull());
        QCOMPARE(*value, stored);
        // Round trip: the stored value must come back as the expected shown text.
        QCOMPARE(column.shownText(*value), shown);
    }

    // A caption that is a stored column's name heads its column in words.
    void headingsAreWords()
    {
        // The grid is never shown; only the model's header data is read.
        FarmFixture farm;
        createProbe();
        RecordGrid grid(farm.services, {Probe, QStringLiteral("ID"),
                                        {GridColumn::text(QStringLiteral("Name"), QStringLiteral("Name_Of_Horse")),
                                         GridColumn::date(QStringLiteral("Given"), QStringLiteral("Date Given"))}});
        // The caption "Name_Of_Horse" comes back with its underscores turned into spaces.
        QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name Of Horse"));
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Date Given"));
    }

    // Checks that addRecord runs the stamp, stores the row, and then places the new row and the
    // cursor where the filter and order put it.
    void insertStampsTheRowAndShowsIt()
    {
        ProbeFarm probe;
        addProbe(7, QStringLiteral("Blaze"));
        addProbe(8, QStringLiteral("Other horse"));
        addProbe(7, QStringLiteral("Dancer"));
        // Gets a copy of the row as the stamp receives it, before the stamp adds to it. This shows
        // that the values passed to addRecord reach the stamp.
        QVariantMap seenByStamp;
        // The filter bound to horse 7 keeps "Other horse" out. Ordering by Name puts Comet between
        // Blaze and Dancer.
        probe.records().setFilter(QStringLiteral("HorseID = ?"), {7});
        probe.records().setOrder(QStringLiteral("Name"));
        // The stamp fills in the columns the caller did not give: the horse and the fixture
        // clock's day.
        probe.records().setStamp([&](QVariantMap& row) {
            seenByStamp = row;
            row[QStringLiteral("HorseID")] = 7;
            row[QStringLiteral("Given")] = db::toDbDate(probe.farm.clock.today());
        });
        QVERIFY(probe.records().reload());

        const std::optional<qint64> key = probe.grid->addRecord({{QStringLiteral("Name"), QStringLiteral("Comet")}});
        QVERIFY(key);
        QCOMPARE(seenByStamp.value(QStringLiteral("Name")).toString(), QStringLiteral("Comet"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT ID FROM tblGridProbe WHERE Name = ?"), {QStringLiteral("Comet")}).toLongLong(), *key);
        QCOMPARE(storedIn(*key, QStringLiteral("HorseID")).toInt(), 7);
        // The stamped day is stored as ISO text and, further down, shown as month/day/year.
        QCOMPARE(storedIn(*key, QStringLiteral("Given")).toString(), QStringLiteral("2026-12-14"));
        QCOMPARE(probe.shown(NameColumn), QStringList({"Blaze", "Comet", "Dancer"}));
        // The cursor follows the new row to its sorted place, row 1.
        QCOMPARE(probe.grid->currentIndex().row(), 1);
        QCOMPARE(probe.records().key(1).toLongLong(), *key);
        QCOMPARE(probe.cell(1, GivenColumn).data().toString(), QStringLiteral("12/14/2026"));
        QVERIFY(probe.farm.dialogs.shown().isEmpty());
    }

    // A horse with thousands of records: the grid reads a page at a time,
    // scrolling brings the rest in order, and a new row far down is found.
    void manyRowsAreReadPageByPage()
    {
        // Checks paging: a first reload reads only part of the rows, and scrolling reads the rest
        // in order.
        ProbeFarm probe;
        // Two pages plus ten, so the rows span three pages.
        const int total = RecordGridModel::PageSize * 2 + 10;
        {
            // All inserts are committed together in one transaction.
            db::Transaction transaction;
            for (int i = 0; i < total; ++i)
                addProbe(7, QStringLiteral("Horse %1").arg(i, 4, 10, QLatin1Char('0')));
            transaction.commit();
        }
        probe.records().setFilter(QStringLiteral("HorseID = ?"), {7});
        probe.records().setOrder(QStringLiteral("Name"));
        probe.records().setStamp([](QVariantMap& row) { row[QStringLiteral("HorseID")] = 7; });
        QVERIFY(probe.records().reload());
        // More rows are stored than the first reload reads.
        QVERIFY(probe.records().rowCount() < total);

        // Scrolling to the bottom lets the view fetch more rows, so the loop scrolls until the
        // model reports nothing left to fetch.
        probe.grid->scrollToBottom();
        while (probe.records().canFetchMore())
            probe.grid->scrollToBottom();
        QStringList expected;
        for (int i = 0; i < total; ++i)
            expected << QStringLiteral("Horse %1").arg(i, 4, 10, QLatin1Char('0'));
        QCOMPARE(probe.shown(NameColumn), expected);

        // Sorted last, so beyond the first page once the rows are read again.
        const std::optional<qint64> key = probe.grid->addRecord({{QStringLiteral("Name"), QStringLiteral("Zephyr")}});
        QVERIFY(key);
        QCOMPARE(probe.records().key(probe.grid->currentIndex().row()).toLongLong(), *key);
        QCOMPARE(probe.grid->currentIndex().row(), total);
    }

    // Past the first page, the next page follows the last row read, however
    // the rows shown changed meanwhile: every stored row is shown once, by
    // the key and by a date either way (Nulls first going up, last going
    // down, ties by the key). A row added elsewhere where the rows are read
    // shows once read again.
    void everyStoredRowIsShownOnceWhateverChangedBeforeTheNextPage_data()
    {
        // The 18 rows are three orders times six changes, and each change happens between the
        // first page and the rest.
        QTest::addColumn<int>("order");   // 0: by the key; else by the date going up, going down
        QTest::addColumn<QString>("change");
        for (const int order : {0, 1, 2})
            for (const char* change : {"a new row waiting first", "a new row stored", "a row added elsewhere",
                                       "a row deleted", "a row deleted elsewhere", "a row's date changed"})
                QTest::addRow("%s, %s", order == 0 ? "by key" : order == 1 ? "date up" : "date down", change)
                    << order << QString::fromLatin1(change);
    }
    // Stresses paging by changing rows between reading the first page and reading the rest. No
    // stored row may then be shown twice or be skipped.
    void everyStoredRowIsShownOnceWhateverChangedBeforeTheNextPage()
    {
        QFETCH(int, order);
        QFETCH(QString, change);
        // The fee is required here, so a new row with only a Name stays unstored at row 0 with a
        // Null key.
        ProbeFarm probe({}, true);
        {
            // A page and a little more of the rows sort before the others,
            // mixed with them by the key: going up the undated ones, going
            // down the dated. So the first page ends on a row of the kind
            // that sorts first, with rows of both kinds after it, and the
            // second page on a row of the other kind.
            db::Transaction transaction;
            // 2 × PageSize + 44 rows. Seven of every thirteen (i % 13 < 7) sort first: undated
            // ones when going up, since Nulls come first, and dated ones otherwise. Dates cycle
            // over 37 days from 2026-01-01, so many rows tie on the date and are ordered by the
            // key.
            for (int i = 0; i < 2 * RecordGridModel::PageSize + 44; ++i) {
                const bool sortsFirst = i % 13 < 7;
                const bool undated = order == 1 ? sortsFirst : !sortsFirst;
                addProbe(7, QStringLiteral("Horse %1").arg(i), 10,
                         undated ? QString() : QDate(2026, 1, 1).addDays(i % 37).toString(Qt::ISODate));
            }
            transaction.commit();
        }
        RecordGridModel& records = probe.records();
        records.setFilter(QStringLiteral("HorseID = ?"), {7});
        if (order != 0)
            records.setOrder(QStringLiteral("Given"), order == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
        records.setStamp([](QVariantMap& row) { row[QStringLiteral("HorseID")] = 7; });
        QVERIFY(records.reload());
        // With more rows than a page, the first reload reads exactly PageSize rows.
        QCOMPARE(records.rowCount(), RecordGridModel::PageSize);

        qint64 added = 0;
        if (change.startsWith(QLatin1String("a new row"))) {
            // The new row lacks its required fee, so insertRecord returns no key and the row waits
            // unstored at row 0.
            QVERIFY(!records.insertRecord({{QStringLiteral("Name"), QStringLiteral("Comet")}}));
            if (change.endsWith(QLatin1String("stored")))
                QVERIFY(records.setData(records.index(0, FeeColumn), QStringLiteral("12.50")));
        } else if (change == QLatin1String("a row added elsewhere")) {
            // Outside the grid: 2025-06-01 sorts before every stored date going up, and 2027-06-01
            // sorts before them going down. By key, the new key is the largest and sorts last.
            added = addProbe(7, QStringLiteral("Comet"), 10, order == 1 ? QStringLiteral("2025-06-01")
                                                                         : QStringLiteral("2027-06-01"));
        } else if (change == QLatin1String("a row deleted")) {
            // The grid deletes row 10 itself.
            QVERIFY(records.removeRecord(10));
        } else if (change == QLatin1String("a row deleted elsewhere")) {
            // Row 10's record is deleted straight from the table, so the model still holds it.
            sql::remove(Probe, {QStringLiteral("ID"), records.key(10)});
        } else {
            // The new date moves row 10 to the end of the order: 2030 when going up, 2000 when
            // going down. By key, the date does not change its place.
            const QDate further = order == 1 ? QDate(2030, 1, 1) : QDate(2000, 1, 1);
            QVERIFY(records.setData(records.index(10, GivenColumn), further));
        }
        while (records.canFetchMore())
            records.fetchMore();

        // Counts how many times each key is shown. The unstored row's Null key is skipped.
        QMap<qint64, int> shown;
        for (int row = 0; row < records.rowCount(); ++row)
            if (!records.key(row).isNull())
                ++shown[records.key(row).toLongLong()];
        QSqlQuery stored = db::run(QStringLiteral("SELECT ID FROM tblGridProbe"));
        while (stored.next()) {
            const qint64 id = stored.value(0).toLongLong();
            // take removes each stored key from the map, so what is left afterwards is keys shown
            // but no longer stored.
            const int times = shown.take(id);
            // A row added elsewhere may be shown once or not yet; every other stored row exactly
            // once.
            QVERIFY2(id == added ? times <= 1 : times == 1,
                     qPrintable(QStringLiteral("row %1 shown %2 times").arg(id).arg(times)));
        }
        // Keys that were shown but are no longer stored, such as a row deleted elsewhere, may
        // remain but never twice.
        for (auto left = shown.cbegin(); left != shown.cend(); ++left)
            QVERIFY2(left.value() == 1,
                     qPrintable(QStringLiteral("row %1 shown %2 times").arg(left.key()).arg(left.value())));
    }

    // A column is as wide as Qt's own measure of every cell would make it,
    // though each distinct text is measured once: repeated texts, a long
    // one far down, the header's caption and the check box all count.
    // Rows read while the grid was hidden are measured as it is shown.
    void columnsFitTheWidestTextOfTheRowsRead()
    {
        // distinctTexts calls the grid's own measure, which measures each distinct text once.
        // everyCell calls QTableView's measure of every cell, bypassing the override. The two must
        // agree.
        struct MeasuredGrid : RecordGrid {
            using RecordGrid::RecordGrid;
            int distinctTexts(int column) const { return sizeHintForColumn(column); }
            int everyCell(int column) const { return QTableView::sizeHintForColumn(column); }
        };
        FarmFixture farm;
        createProbe();
        const QString longest = QStringLiteral("Bay Roan Appaloosa Warmblood of the Lower Meadow");
        {
            db::Transaction transaction;
            // There are 200 rows with repeated texts, nine dates, alternating Paid values and the
            // three kinds in turn. After them comes one far longer row, so the widest Name, Fee
            // and Date texts lie at the bottom.
            for (int i = 0; i < 200; ++i)
                addProbe(7, QStringLiteral("Bay"), 12.5, QStringLiteral("2026-03-0%1").arg(i % 9 + 1), i % 2,
                         GivenKinds.at(i % 3));
            addProbe(7, longest, 1234567.89, QStringLiteral("2026-12-25"), 1, QStringLiteral("Dental"));
            transaction.commit();
        }
        MeasuredGrid grid(farm.services, probeSource());
        // A small window, so most rows lie outside the view.
        grid.resize(300, 120);
        // Read while hidden, as the grids of a window's other tabs are:
        // the columns are fitted as the grid comes forward.
        QVERIFY(grid.records().reload());
        grid.show();
        for (int column : {NameColumn, FeeColumn, GivenColumn, PaidColumn, KindColumn})
            QCOMPARE(grid.distinctTexts(column), grid.everyCell(column));
        // The column is wider than the long text's advance alone, because the cell margins count
        // too.
        QVERIFY(grid.columnWidth(NameColumn) > grid.fontMetrics().horizontalAdvance(longest));
        // The header caption "Date Given" counts, so the column is at least the header's hint.
        QVERIFY(grid.columnWidth(GivenColumn) >= grid.horizontalHeader()->sectionSizeHint(GivenColumn));

        // The same rows read again, then in a larger font: measured anew
        // where the font changed what a text takes.
        QVERIFY(grid.records().reload());
        QFont larger = grid.font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        // Doubling the font changes how wide every text is, so the cached measures must follow.
        grid.setFont(larger);
        for (int column : {NameColumn, FeeColumn, GivenColumn})
            QCOMPARE(grid.distinctTexts(column), grid.everyCell(column));
    }

    // The fill column takes the width the others leave, also on a tab that
    // was read before it was first shown and with a hidden key column after
    // it; where the others leave none, it keeps the width of its texts.
    void theFillColumnTakesTheWidthLeftOnAGridShownLater_data()
    {
        // "room left" is a window wide enough to leave width over. "no room left" is a window too
        // narrow for the columns' texts.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("roomLeft");
        QTest::newRow("room left") << 700 << true;
        QTest::newRow("no room left") << 160 << false;
    }

    // The grid sits on a second tab and is read while that tab is hidden. The window must be
    // exposed first, so the tab switch is what shows the grid.
    void theFillColumnTakesTheWidthLeftOnAGridShownLater()
    {
        QFETCH(int, width);
        QFETCH(bool, roomLeft);
        FarmFixture farm;
        createProbe();
        addProbe(7, QStringLiteral("Bay Roan Appaloosa of the Lower Meadow"), 12.5);
        QTabWidget tabs;
        tabs.resize(width, 300);
        tabs.addTab(new QWidget, QStringLiteral("First"));
        auto* grid = new RecordGrid(farm.services,
                                    {Probe, QStringLiteral("ID"),
                                     {GridColumn::text(QStringLiteral("Name"), QStringLiteral("Name")),
                                      GridColumn::money(QStringLiteral("Fee"), QStringLiteral("Fee Charged to the Owner")),
                                      GridColumn::key(QStringLiteral("HorseID"))}});
        tabs.addTab(grid, QStringLiteral("Grid"));
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QVERIFY(grid->records().reload());
        tabs.setCurrentWidget(grid);
        // Fee, column 1, is the fill column. The HorseID key column after it is not the one
        // chosen.
        QCOMPARE(grid->fillColumn(), 1);
        QHeaderView* header = grid->horizontalHeader();
        // Widths are set once events run, hence the retrying checks.
        QTRY_VERIFY(grid->columnWidth(0) >= header->sectionSizeHint(0));
        if (roomLeft)
            QTRY_COMPARE(header->sectionViewportPosition(1) + header->sectionSize(1), header->viewport()->width());
        else
            QTRY_VERIFY(grid->columnWidth(1) >= header->sectionSizeHint(1));
    }

    // Each condition uses ? placeholders bound to the values. Quotes inside a value stay part of
    // the value, so "x' OR '1'='1" matches no name. An empty condition reads every row.
    void filterReadsOnlyItsRows_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("one horse") << "HorseID = ?" << QVariantList{1} << QStringList{"Ann", "Bob"};
        QTest::newRow("another horse") << "HorseID = ?" << QVariantList{2} << QStringList{"O'Brien"};
        QTest::newRow("apostrophe in a value") << "Name = ?" << QVariantList{"o'brien"} << QStringList{"O'Brien"};
        QTest::newRow("quotes stay in the value") << "Name = ?" << QVariantList{"x' OR '1'='1"} << QStringList{};
        QTest::newRow("two values") << "HorseID = ? OR HorseID = ?" << QVariantList{1, 3} << QStringList{"Ann", "Bob", "Cid"};
        QTest::newRow("no filter") << "" << QVariantList{} << QStringList{"Ann", "Bob", "O'Brien", "Cid"};
    }
    void filterReadsOnlyItsRows()
    {
        QFETCH(QString, condition);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, names);
        ProbeFarm probe;
        addProbe(1, QStringLiteral("Ann"));
        addProbe(1, QStringLiteral("Bob"));
        addProbe(2, QStringLiteral("O'Brien"));
        addProbe(3, QStringLiteral("Cid"));
        probe.records().setFilter(condition, values);
        QVERIFY(probe.records().reload());
        QCOMPARE(probe.shown(NameColumn), names);
        // Filtering only reads, so all four stored rows remain.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblGridProbe")).toInt(), 4);
    }

    // Fees 9.5, 100 and 25 sort as text ("$100.00" < "$25.00" < "$9.50") into B, C, A, but as
    // amounts into A, C, B. The dates 1/5/2026, 12/31/2025 and 11/2/2026 sort as text into A, C,
    // B, but as dates into B, A, C.
    void headerClickSorts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("names");
        // Neither the money nor the dates come out right when sorted as shown text.
        QTest::newRow("fee ascending") << int(FeeColumn) << 1 << QStringList{"A", "C", "B"};
        QTest::newRow("fee descending") << int(FeeColumn) << 2 << QStringList{"B", "C", "A"};
        QTest::newRow("date ascending") << int(GivenColumn) << 1 << QStringList{"B", "A", "C"};
        QTest::newRow("date descending") << int(GivenColumn) << 2 << QStringList{"C", "A", "B"};
        QTest::newRow("third click ascending again") << int(GivenColumn) << 3 << QStringList{"B", "A", "C"};
    }
    // Each click on the same header flips the order, starting ascending, so odd click counts are
    // ascending. The model's order must match the header's indicator.
    void headerClickSorts()
    {
        QFETCH(int, column);
        QFETCH(int, clicks);
        QFETCH(QStringList, names);
        ProbeFarm probe;
        addProbe(1, QStringLiteral("A"), 9.5, QStringLiteral("2026-01-05"));
        addProbe(1, QStringLiteral("B"), 100, QStringLiteral("2025-12-31"));
        addProbe(1, QStringLiteral("C"), 25, QStringLiteral("2026-11-02"));
        QVERIFY(probe.records().reload());
        // The header has geometry only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(probe.grid.get()));
        for (int i = 0; i < clicks; ++i)
            clickHeader(*probe.grid, column);
        QCOMPARE(probe.shown(NameColumn), names);
        const Qt::SortOrder order = clicks % 2 == 1 ? Qt::AscendingOrder : Qt::DescendingOrder;
        QCOMPARE(probe.grid->horizontalHeader()->sortIndicatorSection(), column);
        QCOMPARE(probe.grid->horizontalHeader()->sortIndicatorOrder(), order);
        QCOMPARE(probe.records().order(), order);
    }

    // Typed currency text is stored as a number and shown in currency form. Parentheses make a
    // negative: "(25)" is stored as -25.
    void moneyIsTypedAsText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("currency text") << "$1,234.50" << QVariant(1234.5) << "$1,234.50" << QStringList{};
        QTest::newRow("negative") << "(25)" << QVariant(-25) << "-$25.00" << QStringList{};
    }
    // The money column uses a MoneyDelegate whose line editor opens with the stored 40 as
    // "$40.00".
    void moneyIsTypedAsText()
    {
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QFETCH(QStringList, messages);
        ProbeFarm probe;
        const qint64 id = addProbe(1, QStringLiteral("A"), 40);
        QVERIFY(probe.records().reload());
        const QModelIndex fee = probe.cell(0, FeeColumn);
        QVERIFY(qobject_cast<MoneyDelegate*>(probe.grid->itemDelegateForIndex(fee)));
        auto* box = qobject_cast<QLineEdit*>(openEditor(*probe.grid, fee));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("$40.00"));
        QTest::keyClicks(box, typed);
        commit(*probe.grid, box, fee);
        QCOMPARE(storedIn(id, QStringLiteral("Fee")), stored);
        QCOMPARE(fee.data().toString(), shown);
        // An accepted amount raises no message.
        QCOMPARE(probe.farm.dialogs.messageTexts(), messages);
    }

    // A cell opened and left as it is shown keeps its value as stored:
    // money of four decimals, shown to the cent, is not rounded to it.
    void aCellLeftAsShownKeepsItsValue()
    {
        ProbeFarm probe;
        // 200.125 has more decimals than the shown "$200.12". Committing the unchanged text must
        // leave 200.125 in the table, not write the shown text back.
        const qint64 id = addProbe(1, QStringLiteral("A"), 200.125);
        QVERIFY(probe.records().reload());
        const QModelIndex fee = probe.cell(0, FeeColumn);
        auto* box = qobject_cast<QLineEdit*>(openEditor(*probe.grid, fee));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("$200.12"));
        commit(*probe.grid, box, fee);
        QCOMPARE(storedIn(id, QStringLiteral("Fee")), QVariant(200.125));
        QVERIFY(probe.farm.dialogs.shown().isEmpty());
    }

    // A date typed whole replaces the one the cell's editor starts at, its
    // text selected; a cell without a date starts at today.
    void datesAreShownShortAndStoredIso_data()
    {
        // An empty `given` stores a row with no date. Its editor must then start at the fixture's
        // today.
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shownBefore");
        QTest::addColumn<QDate>("editorStarts");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a date") << "2026-01-05" << "1/5/2026" << QDate(2026, 1, 5) << "3/9/2004" << "2004-03-09";
        QTest::newRow("over 12/30") << "2026-12-30" << "12/30/2026" << QDate(2026, 12, 30) << "11/30/2026"
                                    << "2026-11-30";
        QTest::newRow("no date starts at today") << "" << "" << FarmFixture::today() << "11/30/2026" << "2026-11-30";
    }
    // The date cell shows month/day/year, uses a DateDelegate and opens a DateBox with its whole
    // text selected, so typed keys replace it. The value is stored as ISO text.
    void datesAreShownShortAndStoredIso()
    {
        QFETCH(QString, given);
        QFETCH(QString, shownBefore);
        QFETCH(QDate, editorStarts);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ProbeFarm probe;
        const qint64 id = addProbe(1, QStringLiteral("A"), {}, given);
        QVERIFY(probe.records().reload());
        const QModelIndex cell = probe.cell(0, GivenColumn);
        QCOMPARE(cell.data().toString(), shownBefore);
        QVERIFY(qobject_cast<DateDelegate*>(probe.grid->itemDelegateForIndex(cell)));
        auto* box = qobject_cast<DateBox*>(openEditor(*probe.grid, cell));
        QVERIFY(box);
        QCOMPARE(box->date(), editorStarts);
        QCOMPARE(box->selectedText(), box->text());
        QTest::keyClicks(box, typed);
        commit(*probe.grid, box, cell);
        QCOMPARE(storedIn(id, QStringLiteral("Given")).toString(), stored);
        QCOMPARE(cell.data().toString(), typed);
        QVERIFY(probe.farm.dialogs.shown().isEmpty());
    }

    // A typed text the grid refuses stays in its cell, open beside the
    // message, until it is corrected: the cursor does not leave it, the
    // rows are not read again over it, and each such attempt of the user
    // says why once.
    void aRefusedTextStaysInItsCell_data()
    {
        // "abc" and "12,34" are refused as money, and "2/30/2026" as a date. Each corrected text
        // is then accepted and stored.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("money") << int(FeeColumn) << "abc" << desk::refusedAmount("\"abc\" is not an amount of money.") << "12.50"
                               << QVariant(12.5);
        QTest::newRow("a comma for a point") << int(FeeColumn) << "12,34" << desk::refusedAmount("\"12,34\" is not an amount of money.")
                                             << "12.34" << QVariant(12.34);
        QTest::newRow("date") << int(GivenColumn) << "2/30/2026" << "\"2/30/2026\" is not a date." << "2/28/2026"
                              << QVariant("2026-02-28");
    }
    // Enter on a refused text leaves the same editor open with the typed text and shows one
    // message.
    void aRefusedTextStaysInItsCell()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, corrected);
        QFETCH(QVariant, stored);
        ProbeFarm probe;
        const qint64 id = addProbe(1, QStringLiteral("A"), 40, QStringLiteral("2026-01-05"));
        addProbe(1, QStringLiteral("B"), 15, QStringLiteral("2026-02-01"));
        QVERIFY(probe.records().reload());
        // The column's stored name is taken from the model, so storedIn reads the same column the
        // cell shows.
        const QString columnName = probe.records().column(column).name;
        const QVariant before = storedIn(id, columnName);
        const QModelIndex cell = probe.cell(0, Column(column));
        auto* box = qobject_cast<QLineEdit*>(openEditor(*probe.grid, cell));
        QVERIFY(box);
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(probe.farm.dialogs.messageTexts(), QStringList{message});
        QCOMPARE(probe.grid->indexWidget(cell), box);
        QCOMPARE(box->text(), typed);

        // Each attempt to leave it is one action of the user: it says why,
        // once, and the text stays open in its cell.
        const auto attempt = [&](const char* what, const std::function<bool()>& leave) {
            QCoreApplication::processEvents();
            const qsizetype told = probe.farm.dialogs.shown().size();
            QVERIFY2(!leave(), what);
            QCOMPARE(probe.farm.dialogs.shown().size(), told + 1);
            QCOMPARE(probe.farm.dialogs.lastMessage()->text, message);
            QCOMPARE(probe.grid->indexWidget(cell), box);
            QCOMPARE(box->text(), typed);
            QCOMPARE(probe.grid->currentIndex(), cell);
        };
        attempt("another cell", [&] {
            probe.grid->setCurrentIndex(probe.cell(1, NameColumn));
            return probe.grid->currentIndex() != cell;
        });
        attempt("reading the rows", [&] { return probe.records().reload(); });
        attempt("emptying the grid", [&] { return probe.records().clear(); });
        attempt("storing the cell", [&] { return probe.grid->commitPendingEdit(); });
        // Asking to edit another cell opens no editor there while the refused text stays open.
        probe.grid->edit(probe.cell(1, NameColumn));
        QVERIFY(!probe.grid->indexWidget(probe.cell(1, NameColumn)));
        // Two rows still stand, so neither the reload nor the clear emptied the model.
        QCOMPARE(probe.records().rowCount(), 2);
        QCOMPARE(storedIn(id, columnName), before);

        // Everything is selected so the corrected text replaces the refused one, not appends to
        // it.
        box->selectAll();
        QTest::keyClicks(box, corrected);
        const qsizetype told = probe.farm.dialogs.shown().size();
        commit(*probe.grid, box, cell);
        QCOMPARE(storedIn(id, columnName), stored);
        QVERIFY(probe.records().reload());
        // The reload after a stored correction succeeds and adds no message.
        QCOMPARE(probe.farm.dialogs.shown().size(), told);
    }

    // A required cell refuses a blank with its box's message, and keeps
    // what it stored; any other text is refused as in any cell.
    void aRequiredCellRefusesABlank_data()
    {
        // An empty or blank fee gets the column's own message. Other texts get the usual refusal.
        // The largest amount kept is $999,999,999.99, so 1000000000 is refused with its own
        // message.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("emptied") << "" << desk::refusedAmount(EnterAFee);
        QTest::newRow("blanks") << "   " << desk::refusedAmount(EnterAFee);
        QTest::newRow("no amount") << "abc" << desk::refusedAmount("\"abc\" is not an amount of money.");
        QTest::newRow("too large") << "1000000000"
                                   << "\"1000000000\" is too large: the largest amount kept is $999,999,999.99.";
    }
    // setText is used rather than typed keys, because typing an empty string would leave the
    // editor's "$40.00" in place.
    void aRequiredCellRefusesABlank()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ProbeFarm probe({}, true);
        const qint64 id = addProbe(1, QStringLiteral("A"), 40);
        QVERIFY(probe.records().reload());
        const QModelIndex fee = probe.cell(0, FeeColumn);
        auto* box = qobject_cast<QLineEdit*>(openEditor(*probe.grid, fee));
        QVERIFY(box);
        box->setText(typed);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(probe.farm.dialogs.messageTexts(), QStringList{message});
        QCOMPARE(probe.grid->indexWidget(fee), box);
        // Compared as Currency, so 40 stored as an integer or as a decimal both match.
        QCOMPARE(Currency::fromDbValue(storedIn(id, QStringLiteral("Fee"))), Currency::fromWhole(40));
        // Escape drops the refused text, the editor closes, and the cell shows the stored $40.00
        // again.
        QTest::keyClick(box, Qt::Key_Escape);
        QTRY_VERIFY(!probe.grid->indexWidget(fee));
        QCOMPARE(fee.data().toString(), QStringLiteral("$40.00"));
        QCOMPARE(probe.records().rowCount(), 1);
    }

    // A new row without its required value is not stored: it stands first,
    // unstored, and is written as that value is typed. Until then nothing
    // reads the rows over it: each attempt says what it lacks, once, and
    // opens that cell; Escape there lets the row go.
    void aNewRowWaitsForItsRequiredValue_data()
    {
        QTest::addColumn<bool>("completed");
        QTest::newRow("completed") << true;
        QTest::newRow("let go") << false;
    }
    // A row lacking its required fee is held unstored, first in the list. Every way of reading the
    // rows again is refused while it waits, and the row is stored only when the fee is typed.
    void aNewRowWaitsForItsRequiredValue()
    {
        QFETCH(bool, completed);
        ProbeFarm probe({}, true);
        addProbe(7, QStringLiteral("Blaze"), 40);
        probe.records().setFilter(QStringLiteral("HorseID = ?"), {7});
        probe.records().setStamp([](QVariantMap& row) { row[QStringLiteral("HorseID")] = 7; });
        QVERIFY(probe.records().reload());
        // Records each newRowStored emission. Its first argument is the new key.
        QSignalSpy stored(&probe.records(), &RecordGridModel::newRowStored);
        const auto rowsStored = [] { return db::scalar(QStringLiteral("SELECT count(*) FROM tblGridProbe")).toInt(); };

        // Only a Name is given, so addRecord returns no key. The table keeps its one row, and
        // Comet stands first with a Null key.
        QVERIFY(!probe.grid->addRecord({{QStringLiteral("Name"), QStringLiteral("Comet")}}));
        QCOMPARE(rowsStored(), 1);
        QCOMPARE(probe.shown(NameColumn), QStringList({"Comet", "Blaze"}));
        QCOMPARE(probe.grid->currentIndex().row(), 0);
        QVERIFY(probe.records().key(0).isNull());
        // A date typed into the waiting row is kept in the row, but nothing is stored while the
        // fee is missing, and no message is shown.
        typeInto(*probe.grid, probe.cell(0, GivenColumn), QStringLiteral("12/1/2026"));
        QCOMPARE(rowsStored(), 1);
        QVERIFY(probe.farm.dialogs.shown().isEmpty());

        const QModelIndex fee = probe.cell(0, FeeColumn);
        // Committing names the missing fee, makes the fee cell current and opens its editor.
        QVERIFY(!probe.grid->commitPendingEdit());
        QCOMPARE(probe.farm.dialogs.messageTexts(), QStringList{desk::refusedAmount(EnterAFee)});
        QCOMPARE(probe.grid->currentIndex(), fee);
        auto* box = qobject_cast<QLineEdit*>(probe.grid->indexWidget(fee));
        QVERIFY(box);
        QCoreApplication::processEvents();
        // No events run between this reload and addRecord. The expected count of two messages, the
        // first from the commit, means these two together add only one.
        QVERIFY(!probe.records().reload());
        QVERIFY(!probe.grid->addRecord());
        QCOMPARE(probe.farm.dialogs.messageTexts(), QStringList(2, desk::refusedAmount(EnterAFee)));
        QCOMPARE(probe.records().rowCount(), 2);
        QCOMPARE(rowsStored(), 1);

        if (!completed) {
            // Escape in the fee cell lets the waiting row go. After that, commits and reloads work
            // again and nothing was stored or signalled.
            QTest::keyClick(box, Qt::Key_Escape);
            QTRY_COMPARE(probe.shown(NameColumn), QStringList({"Blaze"}));
            QVERIFY(probe.grid->commitPendingEdit());
            QVERIFY(probe.records().reload());
            QCOMPARE(rowsStored(), 1);
            QCOMPARE(stored.size(), 0);
            return;
        }
        QTest::keyClicks(box, QStringLiteral("12.50"));
        // Typing the fee stores the whole waiting row: its Name, the stamped horse and the date
        // typed earlier.
        commit(*probe.grid, box, fee);
        QCOMPARE(rowsStored(), 2);
        QCOMPARE(stored.size(), 1);
        const qint64 key = stored.first().first().toLongLong();
        QCOMPARE(probe.records().key(0).toLongLong(), key);
        QCOMPARE(storedIn(key, QStringLiteral("Name")).toString(), QStringLiteral("Comet"));
        QCOMPARE(storedIn(key, QStringLiteral("HorseID")).toInt(), 7);
        QCOMPARE(storedIn(key, QStringLiteral("Given")).toString(), QStringLiteral("2026-12-01"));
        // fromUnits(125000) must equal the stored 12.50.
        QCOMPARE(Currency::fromDbValue(storedIn(key, QStringLiteral("Fee"))), Currency::fromUnits(125000));
        QVERIFY(probe.grid->commitPendingEdit());
        QVERIFY(probe.records().reload());
        // Read again in key order, Blaze keeps its $40.00 and Comet follows with $12.50. No
        // further messages were added.
        QCOMPARE(probe.shown(FeeColumn), QStringList({"$40.00", "$12.50"}));
        QCOMPARE(probe.farm.dialogs.shown().size(), 2);
    }

    // Escape after a refused amount closes the editor without a write. The grid then commits and
    // reloads normally.
    void escapeLetsARefusedTextGo()
    {
        ProbeFarm probe;
        const qint64 id = addProbe(1, QStringLiteral("A"), 40);
        QVERIFY(probe.records().reload());
        const QModelIndex fee = probe.cell(0, FeeColumn);
        auto* box = qobject_cast<QLineEdit*>(openEditor(*probe.grid, fee));
        QTest::keyClicks(box, QStringLiteral("abc"));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(probe.farm.dialogs.shown().size(), 1);
        QCOMPARE(probe.grid->indexWidget(fee), box);
        QTest::keyClick(box, Qt::Key_Escape);
        QTRY_VERIFY(!probe.grid->indexWidget(fee));
        QCOMPARE(storedIn(id, QStringLiteral("Fee")).toInt(), 40);
        QVERIFY(probe.grid->commitPendingEdit());
        QVERIFY(probe.records().reload());
        QCOMPARE(fee.data().toString(), QStringLiteral("$40.00"));
    }

    // Leaving the tab of a cell whose text is refused brings it back, so the
    // cell stands beside its message.
    void aRefusedTextBringsItsTabBack()
    {
        // The window must be active so focus can move back into the editor.
        FarmFixture farm;
        createProbe();
        addProbe(1, QStringLiteral("A"), 40);
        QTabWidget tabs;
        auto* grid = new RecordGrid(farm.services, probeSource());
        tabs.addTab(grid, QStringLiteral("Grid"));
        tabs.addTab(new QLineEdit, QStringLiteral("Other"));
        tabs.show();
        QVERIFY(QTest::qWaitForWindowActive(&tabs));
        QVERIFY(grid->records().reload());
        const QModelIndex fee = grid->records().index(0, FeeColumn);
        auto* box = qobject_cast<QLineEdit*>(openEditor(*grid, fee));
        QTest::keyClicks(box, QStringLiteral("abc"));

        // Leaving the tab with a refused text in the cell shows the refusal once. The grid's tab
        // then comes back to the front, with the editor and its text kept and focused.
        tabs.setCurrentIndex(1);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{desk::refusedAmount("\"abc\" is not an amount of money.")});
        QTRY_COMPARE(tabs.currentIndex(), 0);
        QCOMPARE(grid->indexWidget(fee), box);
        QCOMPARE(box->text(), QStringLiteral("abc"));
        QTRY_VERIFY(box->hasFocus());
    }

    void yesNoIsACheckBox_data()
    {
        // A yes is stored as -1 and a no as 0. Toggling flips one to the other.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<Qt::CheckState>("shown");
        QTest::newRow("checking stores -1") << 0 << -1 << Qt::Checked;
        QTest::newRow("clearing stores 0") << -1 << 0 << Qt::Unchecked;
    }
    // The Paid cell is user-checkable and shows no text, only the check state.
    void yesNoIsACheckBox()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(Qt::CheckState, shown);
        ProbeFarm probe;
        const qint64 id = addProbe(1, QStringLiteral("A"), {}, {}, before);
        QVERIFY(probe.records().reload());
        const QModelIndex paid = probe.cell(0, PaidColumn);
        QVERIFY(paid.flags().testFlag(Qt::ItemIsUserCheckable));
        QVERIFY(paid.data().toString().isEmpty());
        toggleCheck(*probe.grid, paid);
        QCOMPARE(storedIn(id, QStringLiteral("Paid")).toInt(), after);
        QCOMPARE(paid.data(Qt::CheckStateRole).value<Qt::CheckState>(), shown);
    }

    // The query's ? is bound to -1, so only active kinds are offered, sorted by Name. A stored
    // item that is no longer offered ("Retired") is put first in the list. Down then moves from
    // the current item to the next one.
    void dropDownOffersItsItems_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("chosen");
        const QString active = QStringLiteral("SELECT Name FROM tblGridKinds WHERE Active = ? ORDER BY Name");
        QTest::newRow("given items") << "" << "Shoeing" << GivenKinds << "Dental";
        QTest::newRow("items read by a query") << active << "Shoeing" << QStringList{"Coggins", "Shoeing", "Worming"} << "Worming";
        QTest::newRow("a stored item no longer offered") << active << "Retired"
                                                         << QStringList{"Retired", "Coggins", "Shoeing", "Worming"} << "Coggins";
    }
    void dropDownOffersItsItems()
    {
        QFETCH(QString, query);
        QFETCH(QString, before);
        QFETCH(QStringList, items);
        QFETCH(QString, chosen);
        // tblGridKinds is created after the grid is built, so the query's items must be read when
        // the editor opens.
        ProbeFarm probe(query);
        db::run(QStringLiteral("CREATE TABLE tblGridKinds (Name TEXT, Active INTEGER)"));
        const QList<QPair<QString, int>> kinds{{"Worming", -1}, {"Retired", 0}, {"Shoeing", -1}, {"Coggins", -1}};
        for (const auto& [name, active] : kinds)
            sql::insert(QStringLiteral("tblGridKinds"), {{QStringLiteral("Name"), name}, {QStringLiteral("Active"), active}});
        const qint64 id = addProbe(1, QStringLiteral("A"), {}, {}, 0, before);
        QVERIFY(probe.records().reload());
        const QModelIndex kind = probe.cell(0, KindColumn);
        QVERIFY(qobject_cast<ListDelegate*>(probe.grid->itemDelegateForIndex(kind)));
        auto* box = qobject_cast<QComboBox*>(openEditor(*probe.grid, kind));
        QVERIFY(box);
        QStringList offered;
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        QCOMPARE(offered, items);
        QCOMPARE(box->currentText(), before);
        QTest::keyClick(box, Qt::Key_Down);
        QTRY_VERIFY(!probe.grid->indexWidget(kind));
        QCOMPARE(storedIn(id, QStringLiteral("Kind")).toString(), chosen);
        QCOMPARE(kind.data().toString(), chosen);
    }

    // The queued answer replies to the question deleteCurrent asks. Yes removes the current row B,
    // and No keeps every row.
    void deleteAsksFirst_data()
    {
        QTest::addColumn<dialogs::Answer>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("yes deletes") << dialogs::Answer::Yes << QStringList{"A", "C"};
        QTest::newRow("no keeps") << dialogs::Answer::No << QStringList{"A", "B", "C"};
    }
    void deleteAsksFirst()
    {
        QFETCH(dialogs::Answer, answer);
        QFETCH(QStringList, left);
        ProbeFarm probe;
        for (const char* name : {"A", "B", "C"})
            addProbe(1, QString::fromLatin1(name));
        QVERIFY(probe.records().reload());
        probe.grid->setCurrentIndex(probe.cell(1, NameColumn));
        probe.farm.dialogs.queueAnswer(answer);
        // deleteCurrent returns true only when the row was deleted. The question must carry the
        // given text and title and offer Yes and No.
        QCOMPARE(probe.grid->deleteCurrent(QStringLiteral("Delete this record?"), QStringLiteral("Health")),
                 answer == dialogs::Answer::Yes);
        const auto* asked = probe.farm.dialogs.lastMessage();
        QVERIFY(asked);
        QCOMPARE(asked->text, QStringLiteral("Delete this record?"));
        QCOMPARE(asked->title, QStringLiteral("Health"));
        QCOMPARE(asked->buttons, dialogs::Buttons::YesNo);
        QCOMPARE(probe.shown(NameColumn), left);
        QStringList kept;
        // Reads the table in key order to check that what is stored matches what is shown.
        for (QSqlQuery rows = db::run(QStringLiteral("SELECT Name FROM tblGridProbe ORDER BY ID")); rows.next();)
            kept << rows.value(0).toString();
        QCOMPARE(kept, left);
    }

    // `what` names the action in the one failure message expected, as built by
    // errorboundary::messageFor.
    void aFailingWriteIsShownOnceAndTheGridGoesOn_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("what");
        QTest::newRow("typing an amount") << Action::TypeFee << "Changing Fee";
        QTest::newRow("checking a box") << Action::CheckPaid << "Changing Paid";
        QTest::newRow("choosing from the list") << Action::ChooseKind << "Changing Kind";
        QTest::newRow("adding") << Action::Add << "Adding a record";
        QTest::newRow("deleting") << Action::Delete << "Deleting a record";
        QTest::newRow("ordering") << Action::HeaderClick << "Reading the records";
        QTest::newRow("reading again") << Action::Reload << "Reading the records";
    }
    // The table is dropped after the rows are read, so each action's read or write finds no table.
    // Exactly one failure message is expected, with the database error in its details. The rows
    // stay as read, and once the table exists again the grid works as before.
    void aFailingWriteIsShownOnceAndTheGridGoesOn()
    {
        QFETCH(Action, action);
        QFETCH(QString, what);
        ProbeFarm probe;
        addProbe(1, QStringLiteral("B"), 40, QStringLiteral("2026-01-05"), 0, QStringLiteral("Worming"));
        addProbe(1, QStringLiteral("A"), 15, QStringLiteral("2026-02-01"), -1, QStringLiteral("Dental"));
        QVERIFY(probe.records().reload());
        QVERIFY(QTest::qWaitForWindowExposed(probe.grid.get()));
        // From here on, every statement on the table fails with "no such table".
        db::run(QStringLiteral("DROP TABLE tblGridProbe"));

        switch (action) {
        case Action::TypeFee: typeInto(*probe.grid, probe.cell(0, FeeColumn), QStringLiteral("$12.00")); break;
        case Action::CheckPaid: toggleCheck(*probe.grid, probe.cell(0, PaidColumn)); break;
        case Action::ChooseKind: stepDropDown(*probe.grid, probe.cell(0, KindColumn)); break;
        // The add is not stored, so no key comes back.
        case Action::Add: QVERIFY(!probe.grid->addRecord()); break;
        case Action::Delete:
            probe.grid->setCurrentIndex(probe.cell(0, NameColumn));
            // The delete question is answered Yes so that the delete reaches the table.
            probe.farm.dialogs.queueAnswer(dialogs::Answer::Yes);
            QVERIFY(!probe.grid->deleteCurrent(QStringLiteral("Delete this record?")));
            break;
        case Action::HeaderClick: clickHeader(*probe.grid, NameColumn); break;
        case Action::Reload: QVERIFY(!probe.records().reload()); break;
        }

        const QStringList failures = probe.farm.dialogs.messageTexts().filter(QStringLiteral("could not be completed"));
        QCOMPARE(failures, QStringList{errorboundary::messageFor(what)});
        QVERIFY(probe.farm.dialogs.lastMessage()->details.contains(QStringLiteral("no such table")));
        // The rows are shown as they were read, in the order they were read.
        QCOMPARE(probe.shown(NameColumn), QStringList({"B", "A"}));
        QCOMPARE(probe.shown(FeeColumn), QStringList({"$40.00", "$15.00"}));
        QCOMPARE(probe.shown(KindColumn), QStringList({"Worming", "Dental"}));
        QCOMPARE(probe.cell(0, PaidColumn).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
        // The failed sort leaves no section marked as sorted.
        QCOMPARE(probe.grid->horizontalHeader()->sortIndicatorSection(), -1);

        // The table is created again with one new row. The reload must succeed and an edit must be
        // stored, which shows the grid still works.
        createProbe();
        addProbe(1, QStringLiteral("C"), 5);
        QVERIFY(probe.records().reload());
        typeInto(*probe.grid, probe.cell(0, FeeColumn), QStringLiteral("7"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Fee FROM tblGridProbe")).toInt(), 7);
    }
};

BRINDLEWICK_TEST_CLASS(RecordGridTest)
#include "tst_record_grid.moc"
