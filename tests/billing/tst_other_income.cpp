/*
 * Drives the third tab of the income window, where two record grids list other income and horse
 * sales, and checks both what the grids show and what lands in their tables. GridNames holds the
 * object, button, table and column names of one grid. A test body can then run against either
 * grid, picked by a data row's tag through namesOf. TabView raises ownership, adds three
 * locations, opens the income window and shows tab index 2. Each slot builds its own FarmFixture
 * first, and the tests that seed rows do so before TabView::open. Results are read back through
 * the sql and db helpers rather than through the grid.
 */
#include "DeskLocale.h"
#include "IncomeFarm.h"
#include "TestMain.h"
#include "TypedMoney.h"

#include "gui/RecordGrid.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "platform/LocaleFormat.h"

#include <QtTest>

using namespace incomefarm;

namespace {

// Location keys used in seeded rows and in the stamping checks; two clicks of cmdNext1 after
// opening bring Ridge Stable, key 3, into view.
constexpr qint64 Home = 2;
constexpr qint64 Ridge = 3;
// Period text of the month the window opens on; a row saved without moving the month is stamped
// with it.
const QString December = QStringLiteral("December/2026");

// One grid of the third tab, by the names the window gives it.
struct GridNames {
    QString grid;
    // Save, Add New and Delete buttons; the index in parentheses tells apart controls of the
    // window that share a name, so the two grids use different indexes of cmdUpdate and cmdDelete.
    QString save;
    QString add;
    QString remove;
    QString table;
    // Column holding the month text, which the grid fills in itself and is hidden.
    QString period;
    QString date;
    QString text;     // a text column typed into
    // Money column; other income needs it before a new row is stored, a sale does not.
    QString amount;
};

// Fields follow the order of GridNames: grid, save, add, remove, table, period, date, text,
// amount.
GridNames otherIncome()
{
    return {"dgBreedingIncome", "cmdUpdate(1)", "cmdUpdate(0)", "cmdDelete(0)", "tblBreedingIncome",
            "BreedingIncomeID", "PaidDate", "Service", "AmountRecieved"};
}

GridNames horseSales()
{
    return {"dgHorseSales", "cmdUpdate(2)", "cmdUpdate(3)", "cmdDelete(1)", "tblBreedingSales", "IncomeID", "SaleDate",
            "NewOwner", "SoldFor"};
}

// Any tag other than "sales" selects other income, so the "income" rows and any unknown tag use
// the same grid.
GridNames namesOf(const QString& which)
{
    return which == QLatin1String("sales") ? horseSales() : otherIncome();
}

// The income window on its third tab.
struct TabView : IncomeView {
    // Ownership and locations are set up before the window opens, so it opens on a farm with three
    // locations to step through.
    static TabView open(FarmFixture& farm)
    {
        farm.upgradeOwnership();
        addThreeLocations();
        TabView view{IncomeView::open(farm)};
        view.showTab(2);
        return view;
    }
    RecordGrid* grid(const GridNames& names) const { return control<RecordGrid>(window, names.grid); }
    // Finds the column by its field name in the model, so tests address cells by name, not by
    // position.
    QModelIndex cell(const GridNames& names, int row, const QString& column) const
    {
        RecordGridModel& records = grid(names)->records();
        return records.index(row, records.columnIndex(column));
    }
    // Display text of the cell as the desk formats it; money and date checks compare it with
    // desk::shown of the US form.
    QString shown(const GridNames& names, int row, const QString& column) const
    {
        return cell(names, row, column).data().toString();
    }
    // The (1) suffix picks the month buttons of this tab.
    void monthBack() const { click(QStringLiteral("cmdPreviousMonth(1)")); }
    void monthOn() const { click(QStringLiteral("cmdNextMonth(1)")); }
};

// Reads the stored row back by PriKey straight from the table, bypassing the grid.
QVariantMap storedRow(const GridNames& names, qint64 key)
{
    return sql::selectRow(names.table, {QStringLiteral("PriKey"), key});
}

// Inserts a sale directly with the given period text and ISO date and returns its key; the grid
// lists it only when its location and period match the window's.
qint64 addSale(qint64 location, const QString& period, const QString& day, const QString& buyer, double price)
{
    return sql::insert(QStringLiteral("tblBreedingSales"), {{QStringLiteral("LocationID"), location},
                                                            {QStringLiteral("IncomeID"), period},
                                                            {QStringLiteral("SaleDate"), day},
                                                            {QStringLiteral("NewOwner"), buyer},
                                                            {QStringLiteral("SoldFor"), price}});
}

} // namespace

class OtherIncomeTest : public QObject {
    Q_OBJECT

private slots:
    // Checks every header caption, hidden ones included, and that exactly the first three columns
    // are hidden.
    void shownColumnsAndCaptions()
    {
        FarmFixture farm;
        const TabView tab = TabView::open(farm);
        const QList<QPair<GridNames, QStringList>> grids = {
            {otherIncome(), {"PriKey", "BreedingIncomeID ", "LocationID", "Date Paid", "Service Provided",
                             "Amount Recieved", "Paid By"}},
            {horseSales(), {"PriKey", "IncomeID", "LocationID", "Date of Sale", "New Owner", "New Owner Address",
                            "Horse Name", "Sold For", "Notes"}}};
        for (const auto& [names, captions] : grids) {
            RecordGrid* grid = tab.grid(names);
            QStringList headers;
            QStringList shown;
            for (int i = 0; i < grid->records().columnCount(); ++i) {
                headers << grid->records().headerData(i, Qt::Horizontal).toString();
                // Hidden columns stay in headers but are left out of shown, so both lists are
                // checked against one caption list.
                if (!grid->isColumnHidden(i))
                    shown << headers.last();
            }
            QCOMPARE(headers, captions);
            // The key, the period and the location are the window's, not typed.
            QCOMPARE(shown, captions.mid(3));
        }
    }

    // Every row a grid writes carries the location and month shown, whatever
    // its cells were given; Add New lists its row with the cursor in the
    // date cell, ready for typing.
    void rowsAreStampedWithTheLocationAndMonthShown_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("other income") << "income";
        QTest::newRow("horse sales") << "sales";
    }
    void rowsAreStampedWithTheLocationAndMonthShown()
    {
        QFETCH(QString, which);
        const GridNames names = namesOf(which);
        FarmFixture farm;
        const TabView tab = TabView::open(farm);
        // Two location steps lead to Ridge Stable, confirmed by Text28 before anything is added;
        // one month back then shows November/2026.
        tab.click(QStringLiteral("cmdNext1"));
        tab.click(QStringLiteral("cmdNext1"));
        QCOMPARE(tab.text(QStringLiteral("Text28")), QStringLiteral("Ridge Stable"));
        tab.monthBack();

        tab.click(names.add);
        RecordGrid* grid = tab.grid(names);
        QCOMPARE(grid->records().rowCount(), 1);
        // Add New makes the date cell current and opens an editor with its text selected; the
        // preset date is today's, 12/14/2026, although November is shown.
        QCOMPARE(grid->currentIndex(), tab.cell(names, 0, names.date));
        auto* dateEditor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        QVERIFY(dateEditor);
        QCOMPARE(dateEditor->selectedText(), desk::shown(QStringLiteral("12/14/2026")));

        // Typed into the row: its text, its amount, and another month and
        // location, which the grid does not take. Other income is stored
        // once it has its amount; a sale at once.
        QVERIFY(grid->records().setData(tab.cell(names, 0, names.text), QStringLiteral("Hauling")));
        // After the text alone a sale already has a stored row, while other income has none until
        // its amount is given.
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM %1").arg(names.table)).toInt(),
                 which == QLatin1String("income") ? 0 : 1);
        QVERIFY(grid->records().setData(tab.cell(names, 0, names.amount), desk::typed(QStringLiteral("$1,234.50"))));
        // The edit is committed before the key is read, so key(0) names a stored row.
        QVERIFY(grid->commitPendingEdit());
        const qint64 first = grid->records().key(0).toLongLong();
        // Period and location cells refuse edits: setData returns false and the stored values
        // stay.
        QVERIFY(!grid->records().setData(tab.cell(names, 0, names.period), QStringLiteral("June/2005")));
        QVERIFY(!grid->records().setData(tab.cell(names, 0, QStringLiteral("LocationID")), 1));
        // A row written with another month and location in its cells.
        const std::optional<qint64> second = grid->addRecord(
            {{names.period, QStringLiteral("June/2005")}, {QStringLiteral("LocationID"), 1},
             {names.date, QStringLiteral("2026-11-02")}, {names.amount, 0}});
        QVERIFY(second);

        // The typed row and the added row must both carry the month and location shown.
        for (const qint64 key : {first, *second}) {
            const QVariantMap row = storedRow(names, key);
            QCOMPARE(row.value(names.period).toString(), QStringLiteral("November/2026"));
            QCOMPARE(row.value(QStringLiteral("LocationID")).toLongLong(), Ridge);
        }
        // December lists neither row and November lists both, so the rows are filed under the
        // month shown when they were written, even the one dated in December.
        tab.monthOn();
        QCOMPARE(grid->records().rowCount(), 0);
        tab.monthBack();
        QCOMPARE(grid->records().rowCount(), 2);
        // Newest first: the row of today, then the one of 2 November.
        QCOMPARE(tab.shown(names, 0, names.text), QStringLiteral("Hauling"));
        QCOMPARE(tab.shown(names, 0, names.amount), desk::shown(QStringLiteral("$1,234.50")));
        QCOMPARE(tab.shown(names, 1, names.date), desk::shown(QStringLiteral("11/2/2026")));
        // The summary counts the month's rows.
        tab.showTab(0);
        // The summary on tab 0 adds the month's rows: $1,234.50 + $0.00.
        QCOMPARE(tab.text(QStringLiteral("lblGrandTotal")), desk::shown(QStringLiteral("$1,234.50")));
    }

    // A money cell stores what it then shows, to the cent. Emptied, a sale's
    // price stores nothing; other income's amount is refused and kept, as
    // it is required.
    void moneyCellsStoreWhatTheyShow_data()
    {
        // Adds rows for both grid tags with typed and shown money columns; an empty shown marks an
        // emptied cell.
        typedmoney::addRows({"income", "sales"});
    }
    void moneyCellsStoreWhatTheyShow()
    {
        QFETCH(QString, which);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const GridNames names = namesOf(which);
        FarmFixture farm;
        const TabView tab = TabView::open(farm);
        tab.click(names.add);
        RecordGrid* grid = tab.grid(names);
        // A first amount of 99 is committed so a stored row exists to overwrite, and so a refused
        // edit has $99.00 to fall back to.
        QVERIFY(grid->records().setData(tab.cell(names, 0, names.amount), QStringLiteral("99")));
        QVERIFY(grid->commitPendingEdit());
        // Only an emptied amount on other income is refused; an emptied sale price is accepted and
        // stored as null.
        const bool refused = shown.isEmpty() && which == QLatin1String("income");
        QCOMPARE(grid->records().setData(tab.cell(names, 0, names.amount), typed), !refused);
        const QVariant stored = storedRow(names, grid->records().key(0).toLongLong()).value(names.amount);
        if (refused) {
            QCOMPARE(farm.dialogs.messageTexts(), QStringList{desk::refusedAmount("Enter the amount received.")});
            // When refused, the cell keeps the earlier 99, so the expected display becomes $99.00.
            shown = desk::shown(QStringLiteral("$99.00"));
        }
        QCOMPARE(tab.shown(names, 0, names.amount), shown);
        // A non-empty display is compared in Currency units with the stored value, so the store
        // must match the display to the cent, not just the text typed.
        if (shown.isEmpty())
            QVERIFY(stored.isNull());
        else
            QCOMPARE(Currency::fromDbValue(stored)->units(), localeformat::parseCurrency(shown)->units());
    }

    // Save writes the cell still being typed in, also with the other grid
    // empty. A new row of other income is stored only with its amount: Save
    // without it says so and opens the amount's cell, storing nothing; money
    // that is not money is refused in its cell.
    void saveWritesThePendingCell()
    {
        FarmFixture farm;
        const TabView tab = TabView::open(farm);
        const GridNames names = otherIncome();
        tab.click(names.add);
        RecordGrid* grid = tab.grid(names);
        QCOMPARE(tab.grid(horseSales())->records().rowCount(), 0);
        // Sets the editor's text without committing it, opening the editor first if the cell has
        // none, so Save has a pending edit to write.
        const auto typeInto = [&](const QString& column, const QString& text) {
            const QModelIndex cell = tab.cell(names, 0, column);
            if (!grid->indexWidget(cell))
                grid->editCell(cell);
            auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
            QVERIFY(editor);
            editor->setText(text);
        };
        const auto storedRows = [&] {
            return db::scalar(QStringLiteral("SELECT count(*) FROM tblBreedingIncome")).toInt();
        };

        typeInto(names.text, QStringLiteral("Riding lessons"));
        // Save with text but no amount is refused: nothing is stored, the typed text is kept, and
        // the amount cell becomes current with its editor open.
        tab.click(names.save);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{desk::refusedAmount("Enter the amount received.")});
        QCOMPARE(storedRows(), 0);
        QCOMPARE(tab.shown(names, 0, names.text), QStringLiteral("Riding lessons"));
        QCOMPARE(grid->currentIndex(), tab.cell(names, 0, names.amount));
        QVERIFY(grid->indexWidget(grid->currentIndex()));

        typeInto(names.amount, desk::typed(QStringLiteral("$45.50")));
        // Save writes the pending amount and the row with it; $45.50 is 455000 units, so one unit
        // is a ten-thousandth of the currency.
        tab.click(names.save);
        QCOMPARE(storedRows(), 1);
        const qint64 key = grid->records().key(0).toLongLong();
        QCOMPARE(storedRow(names, key).value(names.text).toString(), QStringLiteral("Riding lessons"));
        QCOMPARE(Currency::fromDbValue(storedRow(names, key).value(names.amount)), Currency::fromUnits(455000));
        // Saved without moving the month, the row is stamped with December, the month the window
        // opened on.
        QCOMPARE(storedRow(names, key).value(names.period).toString(), December);
        QCOMPARE(tab.shown(names, 0, names.text), QStringLiteral("Riding lessons"));

        // Text that is no money is refused at setData with its own message, and the stored 455000
        // units stay.
        QVERIFY(!grid->records().setData(tab.cell(names, 0, names.amount), QStringLiteral("abc")));
        QCOMPARE(farm.dialogs.lastMessage()->text, desk::refusedAmount("\"abc\" is not an amount of money."));
        QCOMPARE(Currency::fromDbValue(storedRow(names, key).value(names.amount)), Currency::fromUnits(455000));
    }

    // A new row of other income left without its amount is not stored: the
    // month does not change over it, and Escape in its amount lets it go.
    void aNewRowWithoutItsAmountIsNotStored()
    {
        FarmFixture farm;
        const TabView tab = TabView::open(farm);
        const GridNames names = otherIncome();
        tab.click(names.add);
        RecordGrid* grid = tab.grid(names);
        // Moving the month while an unstored row lacks its amount is refused: the message is
        // shown, the row stays and its amount cell opens.
        tab.monthBack();
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{desk::refusedAmount("Enter the amount received.")});
        QCOMPARE(grid->records().rowCount(), 1);
        QCOMPARE(grid->currentIndex(), tab.cell(names, 0, names.amount));
        auto* amount = grid->indexWidget(grid->currentIndex());
        QVERIFY(amount);
        // Escape in that editor drops the new row; QTRY gives the removal time to happen through
        // the event loop.
        QTest::keyClick(amount, Qt::Key_Escape);
        QTRY_COMPARE(grid->records().rowCount(), 0);
        // With the row gone the month moves without a second message, and nothing was ever stored.
        tab.monthBack();
        QCOMPARE(farm.dialogs.messageTexts().size(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM tblBreedingIncome")).toInt(), 0);
    }

    void salesOfAMonthNewestFirst()
    {
        FarmFixture farm;
        // Only the two Home sales of December match the window; the November sale and the Ridge
        // sale check that both filters apply.
        addSale(Home, December, QStringLiteral("2026-12-03"), QStringLiteral("Early buyer"), 1500);
        addSale(Home, December, QStringLiteral("2026-12-20"), QStringLiteral("Late buyer"), 2500);
        addSale(Home, QStringLiteral("November/2026"), QStringLiteral("2026-11-20"), QStringLiteral("Other month"), 99);
        addSale(Ridge, December, QStringLiteral("2026-12-21"), QStringLiteral("Other location"), 99);
        const TabView tab = TabView::open(farm);
        const GridNames names = horseSales();
        // Ordered by sale date, newest first: 12/20 before 12/03.
        QCOMPARE(tab.grid(names)->records().rowCount(), 2);
        QCOMPARE(tab.shown(names, 0, names.text), QStringLiteral("Late buyer"));
        QCOMPARE(tab.shown(names, 0, names.date), desk::shown(QStringLiteral("12/20/2026")));
        QCOMPARE(tab.shown(names, 1, names.text), QStringLiteral("Early buyer"));
        QCOMPARE(tab.shown(names, 1, names.amount), desk::shown(QStringLiteral("$1,500.00")));
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("withRow");
        QTest::addColumn<int>("answer");       // dialogs::Answer, or -1 when nothing is asked
        QTest::addColumn<bool>("failing");
        QTest::addColumn<int>("left");
        // left is the number of sales expected in both the table and the grid afterwards.
        QTest::newRow("yes") << true << int(dialogs::Answer::Yes) << false << 0;
        QTest::newRow("no") << true << int(dialogs::Answer::No) << false << 1;
        // With no row, Delete asks nothing and removes nothing.
        QTest::newRow("empty grid") << false << -1 << false << 0;
        // A trigger makes SQLite abort every delete, so Yes is answered but the row stays and a
        // failure message follows.
        QTest::newRow("the data base refuses") << true << int(dialogs::Answer::Yes) << true << 1;
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, withRow);
        QFETCH(int, answer);
        QFETCH(bool, failing);
        FarmFixture farm;
        if (withRow)
            addSale(Home, December, QStringLiteral("2026-12-03"), QStringLiteral("Buyer"), 1500);
        if (failing)
            db::run(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON tblBreedingSales "
                                   "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        const TabView tab = TabView::open(farm);
        if (answer >= 0)
            farm.dialogs.queueAnswer(dialogs::Answer(answer));
        tab.click(horseSales().remove);
        if (answer < 0) {
            QVERIFY(farm.dialogs.shown().isEmpty());
        } else {
            // first() is the question itself; in the failing row the later message is the failure.
            const auto& question = farm.dialogs.shown().first();
            QCOMPARE(question.text, QStringLiteral("Are you sure you wish to delete this record?"));
            QCOMPARE(question.title, QStringLiteral("Delete"));
            QCOMPARE(question.buttons, dialogs::Buttons::YesNo);
        }
        if (failing)
            QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("Unable to delete"));
        QFETCH(int, left);
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM tblBreedingSales")), left);
        QCOMPARE(tab.grid(horseSales())->records().rowCount(), left);
    }

    // A row without its amount deleted while its amount's cell is open:
    // the row goes with the cell, and nothing is told after the answer.
    void aRowDeletedWithItsCellOpenIsToldNothingMore_data()
    {
        QTest::addColumn<bool>("stored");     // else a new row, not yet stored
        QTest::addColumn<bool>("onScreen");   // the question takes the focus, as on a desk
        QTest::newRow("stored") << true << false;
        QTest::newRow("new") << false << false;
        QTest::newRow("stored, the question on the screen") << true << true;
        QTest::newRow("new, the question on the screen") << false << true;
    }
    void aRowDeletedWithItsCellOpenIsToldNothingMore()
    {
        QFETCH(bool, stored);
        QFETCH(bool, onScreen);
        FarmFixture farm;
        const GridNames names = otherIncome();
        // The stored row has no amount, so its amount cell is the one other income requires.
        if (stored)
            sql::insert(names.table, {{QStringLiteral("LocationID"), Home}, {names.period, December},
                                      {names.date, QStringLiteral("2026-12-03")}, {names.text, QStringLiteral("Lesson")}});
        const TabView tab = TabView::open(farm);
        RecordGrid* grid = tab.grid(names);
        // The window is activated and awaited so that the editor can really take focus, or
        // hasFocus would never become true.
        tab.window->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tab.window->window()));
        if (!stored)
            tab.click(names.add);
        grid->editCell(tab.cell(names, 0, names.amount));
        QWidget* editor = grid->indexWidget(grid->currentIndex());
        QVERIFY(editor);
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus());
        // Dialogs from the setup are forgotten, so the check below sees only what Delete brings.
        farm.dialogs.forgetShown();
        if (onScreen)
            farm.dialogs.putBoxesOnScreen();
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        // Calling click() directly sends no mouse press, so the button does not take focus from
        // the amount editor before the question appears.
        QMetaObject::invokeMethod(control<QPushButton>(tab.window, names.remove), "click");
        // Lets pending events, such as the focus change of the question, run before the checks.
        QApplication::processEvents();
        // Only the question was shown, with no missing-amount message after the answer; the row is
        // gone from the grid and the table.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{QStringLiteral("Are you sure you wish to delete this record?")});
        QCOMPARE(grid->records().rowCount(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM tblBreedingIncome")).toInt(), 0);
    }

    // A month whose rows cannot be read shows none, not the month before.
    void aFailedReadLeavesNoOtherMonthsRows()
    {
        FarmFixture farm;
        addSale(Home, December, QStringLiteral("2026-12-03"), QStringLiteral("Buyer"), 1500);
        const TabView tab = TabView::open(farm);
        QCOMPARE(tab.grid(horseSales())->records().rowCount(), 1);
        // Renaming the table makes the next read of sales fail.
        db::run(QStringLiteral("ALTER TABLE tblBreedingSales RENAME TO tblSalesAway"));
        tab.monthBack();
        // The month still moves to November, but the grid is emptied rather than left with
        // December's row, and a message is shown.
        QCOMPARE(tab.period(1), QStringLiteral("November/2026"));
        QCOMPARE(tab.grid(horseSales())->records().rowCount(), 0);
        QVERIFY(farm.dialogs.lastMessage());
    }

    void exportHandsOverTheKindAndLocation_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<OpenMode>("mode");
        QTest::newRow("other income") << "cmdExport(1)" << OpenMode::OtherIncome;
        QTest::newRow("horse sales") << "cmdExport(0)" << OpenMode::HorseSale;
    }
    void exportHandsOverTheKindAndLocation()
    {
        QFETCH(QString, button);
        FarmFixture farm;
        const TabView tab = TabView::open(farm);
        tab.click(QStringLiteral("cmdNext1"));
        // The state's location is set to Ridge just before the click, so reading 1 afterwards
        // shows that export wrote the location itself; the kind goes to ModeStr.
        farm.state.CurLocationID = Ridge;
        tab.click(button);
        QFETCH(OpenMode, mode);
        QCOMPARE(farm.state.ModeStr, mode);
        QCOMPARE(farm.state.CurLocationID, qint64(1));
        // Export settings are loaded, and the income window is disabled while they are open.
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::ExportSettings));
        QVERIFY(!tab.window->isEnabled());
    }
};

BRINDLEWICK_TEST_CLASS(OtherIncomeTest)
#include "tst_other_income.moc"
