/*
 * Drives the invoice editor end to end through EditorView on a fresh FarmFixture data base, and
 * checks what the editor shows, what it stores in tblIncomeFee, table ZZZ and tblIncomeBoarding,
 * and which messages farm.dialogs records. Most tests build Ann's farm with annsFarm(), open the
 * income window for an owner, then create or edit an invoice and close it with a button or the
 * close box. Answers and typed input are queued on farm.dialogs before the click that asks for
 * them. Each data-driven test pairs a _data slot that names its rows with a slot that fetches the
 * columns by the same names.
 */
#include "DeskLocale.h"
#include "FullDisk.h"
#include "InvoiceEditorView.h"
#include "TestMain.h"

#include "books/Ledger.h"
#include "gui/ErrorBoundary.h"
#include "platform/StoredMoney.h"
#include "widgets/LinkedLists.h"

#include <QMdiArea>
#include <array>
#include <QMdiSubWindow>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <optional>

using namespace invoiceview;

namespace {

// The one notice expected when an invoice is opened with Edit/View on a farm whose data base
// refuses writes.
const QString ViewOnlyText = QStringLiteral(
    "The farm data base can only be read: the invoice is shown, but nothing in it can be changed.");

// Bob's invoices 1001 to 1004, so that Ann's next one is 1005.
void fourEarlierInvoices()
{
    // Four $10.00 invoices for Bob in October/2026 at Home take ids 1 to 4, so the next invoice
    // gets id 5, shown as 1005, and the tests read it back with header(5, ...) and storedLines(5).
    for (int i = 0; i < 4; ++i)
        addInvoice(QStringLiteral("October/2026"), QStringLiteral("Bob"), Home, QStringLiteral("$10.00"));
}

int ledgerRowsOf(const QString& owner)
{
    // Counts all of the owner's ledger rows, whatever their fee; tests compare the count before
    // and after a save to see whether a row was added.
    return farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM tblIncomeBoarding WHERE OwnerID = ?"), {owner});
}

QVariant ledgerColumn(const QString& owner, const char* column)
{
    // The column name is pasted into the SQL text, so only the fixed column names used in these
    // tests are passed. Rows are listed from the highest PaymentID down, and the tests treat that
    // first row as the one a save added last.
    return db::scalar(QStringLiteral("SELECT %1 FROM tblIncomeBoarding WHERE OwnerID = ? ORDER BY PaymentID DESC")
                          .arg(QLatin1String(column)),
                      {owner});
}

// Money text as the other desk writes it: the German form on a US desk,
// the US form on a German one.
QString onTheOtherDesk(const QString& us, const QString& german)
{
    // Picks by desk: on a US desk it returns the German text, for example "-350,00 €", and
    // otherwise the US text, so the stored value is in a form this desk does not write.
    return desk::isUs() ? german : us;
}

QString vaccinationNotes(qint64 id)
{
    // Notes of one vaccination row, read back as text to see whether an invoice marked it or took
    // the mark back.
    return db::scalar(QStringLiteral("SELECT Notes FROM tblVaccination WHERE VaccinationID = ?"), {id}).toString();
}

qint64 addVaccination(const QString& horse, const QVariant& cost, const QString& notes)
{
    // The horse is looked up by name, so it must already be on the farm. The fixed date 2004-03-05
    // and type Rabies are why billed lines read "Vaccination: 3/5/2004 Rabies".
    const QVariant horseId = db::scalar(QStringLiteral("SELECT HorseID FROM tblHorseInfo WHERE HorseName = ?"), {horse});
    // The value returned is used as the VaccinationID when its Notes are read back. Cost may be an
    // empty QString, which gives a billable row that the billing message names but that gets no
    // line.
    return sql::insert(QStringLiteral("tblVaccination"), {{QStringLiteral("HorseID"), horseId},
                                                          {QStringLiteral("Date_Administered"), QStringLiteral("2004-03-05")},
                                                          {QStringLiteral("Vaccination_Type"), QStringLiteral("Rabies")},
                                                          {QStringLiteral("Cost"), cost},
                                                          {QStringLiteral("Notes"), notes}});
}

void addUserService(const QString& name, const QString& fee)
{
    // Stores the name in column "1" and the fee text in column "2" of table XXX, exactly as given,
    // so a fee of "N/A" is stored as those letters.
    db::run(QStringLiteral("INSERT INTO XXX (\"1\", \"2\") VALUES (?, ?)"), {name, fee});
}

// Ann's new invoice after "Add Other Billable Services", its dialog offering
// the Lesson at 25.
EditorView lessonOffered(FarmFixture& farm)
{
    annsFarm();
    // With this row added the Add Billable dialog has a service to offer. With no such row,
    // billableCareThenTheFarmsOwnServices shows that no dialog opens.
    addUserService(QStringLiteral("Lesson"), QStringLiteral("25"));
    const EditorView editor = EditorView::onAccount(farm);
    editor.create();
    // Opens the billing and then the dialog, which the caller reaches with editor.addBill().
    editor.click(QStringLiteral("cmdBillable"));
    return editor;
}

// Ann's stored invoice of $300.00 open in the editor, with a line added
// that is longer than a page of the data base, so that its save needs a
// page more; nothing shown yet.
struct LongLineInvoice {
    // The editor is open on invoice 1001 and its long line is added but not yet saved.
    EditorView editor;
    // Id of the invoice's header row, used after a refused save to show that its stored lines did
    // not change.
    qint64 stored = 0;
};
LongLineInvoice invoiceWithAPageLongLine(FarmFixture& farm)
{
    annsFarm();
    // There are no earlier invoices, so this one is id 1 and edit() opens it as 1001.
    const qint64 stored = addInvoice(December, QStringLiteral("Ann"), Home, QStringLiteral("$300.00"));
    addLine(stored, Home, QStringLiteral("Ann"), 300);
    const EditorView editor = EditorView::onAccount(farm);
    editor.edit(QStringLiteral("1001"));
    // The 6000-character line, added as a charge of 20.
    editor.addTyped(QString(6000, QLatin1Char('h')), QStringLiteral("20"));
    // Forgets the dialogs shown so far, so the caller's check of messageTexts sees only what the
    // save says.
    farm.dialogs.forgetShown();
    return {editor, stored};
}

} // namespace

class InvoiceEditorTest : public QObject {
    Q_OBJECT

private slots:
    // Three ways of closing a new invoice: Save Invoice, the close box, and Delete Invoice with
    // its question answered No. Each must leave the same stored state.
    void aNewInvoiceIsSavedByEveryClose_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("Save Invoice") << "save";
        QTest::newRow("the close box") << "close box";
        QTest::newRow("Delete Invoice answered No") << "no";
    }
    void aNewInvoiceIsSavedByEveryClose()
    {
        QFETCH(QString, close);
        FarmFixture farm;
        annsFarm();
        fourEarlierInvoices();
        const EditorView editor = EditorView::onAccount(farm);
        // Ann's balance before the invoice is $100.00, the starting point of the ledger arithmetic
        // below.
        QCOMPARE(editor.income.text(QStringLiteral("lblBalance")), desk::shown(QStringLiteral("$100.00")));
        editor.create();
        QVERIFY(editor.isOpen());
        // The income window is disabled while the editor is open, and it must be enabled again
        // after any close.
        QVERIFY(!editor.income.window->isEnabled());
        QCOMPARE(editor.window()->windowTitle(), QStringLiteral("Create Bill"));
        // After Bob's four invoices Ann's is numbered 1005, stored under id 5.
        QCOMPARE(editor.text(QStringLiteral("lblInvoiceNum")), QStringLiteral("1005"));
        QCOMPARE(editor.text(QStringLiteral("lblFor")), QStringLiteral("Ann"));
        QCOMPARE(editor.text(QStringLiteral("lblMonth")), December);
        QCOMPARE(editor.date(QStringLiteral("dtCreated"))->date(), FarmFixture::today());
        // December's next month is in the next year.
        QCOMPARE(editor.date(QStringLiteral("dtDueby"))->date(), QDate(2027, 1, 1));
        // Star at 100% of $300 and Blaze at 50% of $250 give $300.00 + $125.00 = $425.00, the
        // total checked next.
        QCOMPARE(editor.lines(), desk::shown((QStringList{Star, Blaze})));
        QCOMPARE(editor.text(QStringLiteral("lblTotal")), desk::shown(QStringLiteral("$425.00")));
        // Stored at once, before any line.
        QCOMPARE(header(5, "4").toString(), QStringLiteral("0"));
        QCOMPARE(header(5, "2").toString(), QStringLiteral("Ann"));
        QCOMPARE(header(5, "7").toString(), QStringLiteral("2026-12-14"));
        QVERIFY(storedLines(5).isEmpty());

        // Each close path below must end in the same stored state, which is checked after the
        // branch.
        if (close == QLatin1String("save")) {
            editor.click(QStringLiteral("cmdCreate"));
        } else if (close == QLatin1String("close box")) {
            editor.closeBox();
        } else {
            // The No is queued before the click so that the delete question takes it. Answered No,
            // the invoice is kept and saved as Save Invoice would.
            farm.dialogs.queueAnswer(dialogs::Answer::No);
            editor.click(QStringLiteral("cmdCancel"));
            const auto* asked = farm.dialogs.lastMessage();
            QCOMPARE(asked->text, QStringLiteral("Are you sure you wish to delete this invoice?"));
            QCOMPARE(asked->title, QStringLiteral("Delete?"));
            QCOMPARE(asked->buttons, dialogs::Buttons::YesNo);
            QCOMPARE(asked->icon, dialogs::Icon::Critical);
        }
        QVERIFY(!editor.isOpen());
        QVERIFY(editor.income.window->isEnabled());
        // Each stored line reads "description=amount@position", with positions 0 and 1 in the
        // order shown.
        QCOMPARE(storedLines(5), desk::shown((QStringList{"Horse Boarding:  Star ($300 * 100%)=$300.00@0",
                                              "Horse Boarding:  Blaze ($250 * 50%)=$125.00@1"})));
        // DISTINCT yields more than one row, and the comparison fails, if the invoice's lines
        // disagree on bill total, owner or location.
        QCOMPARE(db::scalar(QStringLiteral("SELECT DISTINCT BillTotal || '|' || OwnerID || '|' || LocationID "
                                           "FROM tblIncomeFee WHERE FeeID = '5'")).toString(), desk::shown(QStringLiteral("$100.00|Ann|2")));
        // After the save, column "4" holds the total, "6" the created date and "7" the due date
        // 2027-01-01 instead of today.
        QCOMPARE(header(5, "4").toString(), desk::shown(QStringLiteral("$425.00")));
        QCOMPARE(header(5, "6").toString(), QStringLiteral("2026-12-14"));
        QCOMPARE(header(5, "7").toString(), QStringLiteral("2027-01-01"));
        // The ledger row of a new invoice: nothing paid, the total due.
        QCOMPARE(ledgerRowsOf(QStringLiteral("Ann")), 2);
        QCOMPARE(ledgerColumn(QStringLiteral("Ann"), "FeeID").toString(), December);
        QCOMPARE(ledgerColumn(QStringLiteral("Ann"), "LocationID").toLongLong(), Home);
        QCOMPARE(ledgerColumn(QStringLiteral("Ann"), "DatePaid").toString(), QStringLiteral("2026-12-14"));
        // Worked through: previous balance 100, amount due -425, nothing paid, new balance 100 -
        // 425 = -325.
        QCOMPARE(ledgerColumn(QStringLiteral("Ann"), "PreviousBalance").toInt(), 100);
        QCOMPARE(ledgerColumn(QStringLiteral("Ann"), "AmountDue").toInt(), -425);
        QCOMPARE(ledgerColumn(QStringLiteral("Ann"), "AmountPaid").toInt(), 0);
        QCOMPARE(ledgerColumn(QStringLiteral("Ann"), "NewBalance").toInt(), -325);
        // The account shows the invoice and the balance it lowered.
        QCOMPARE(editor.income.text(QStringLiteral("lblBalance")), desk::shown(QStringLiteral("-$325.00")));
        // Ann's account lists only invoice 1005, with its total beside it.
        QCOMPARE(editor.income.lines(QStringLiteral("lstInvoice")), QStringList{"1005"});
        QCOMPARE(editor.income.lines(QStringLiteral("lstInvoiceTotal")), desk::shown(QStringList{"$425.00"}));
    }

    // A line whose amount cannot be read hides nothing else: the account
    // lists its invoice, the balance names the line, Search finds the
    // invoice, and the editor opens on it with the line as stored, marked.
    // Corrected or deleted there, the invoice is stored whole and its
    // ledger row follows; closed without mending, it stays as stored.
    void anInvoiceLineThatCannotBeReadIsMendedInItsInvoice_data()
    {
        QTest::addColumn<QString>("mend");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("due");
        QTest::addColumn<QString>("balance");
        // Star and Blaze are shown lines of the form "description=amount". The part before '=' is
        // the description, which is what the stored rows are compared by.
        const QString star = Star.section(QLatin1Char('='), 0, 0);
        const QString blaze = Blaze.section(QLatin1Char('='), 0, 0);
        // Corrected: 125 replaces the bad text, giving lines of 300 and 125, due -425 and balance
        // 100 - 425 = -325. Deleted: only 300 is left, due -300 and balance -200. Left as stored:
        // the bad text stays, and the empty balance column means the balance text is still unmade.
        QTest::newRow("corrected") << "cmdRemove" << QStringList{star + "=300", blaze + "=125"} << -425 << "-$325.00";
        QTest::newRow("deleted") << "cmdDelete" << QStringList{star + "=300"} << -300 << "-$200.00";
        QTest::newRow("left as stored") << "" << QStringList{star + "=300", blaze + "=12;5"} << -425 << "";
    }
    void anInvoiceLineThatCannotBeReadIsMendedInItsInvoice()
    {
        QFETCH(QString, mend);
        QFETCH(QStringList, stored);
        QFETCH(int, due);
        QFETCH(QString, balance);
        FarmFixture farm;
        // A US DeskLocale is held for the whole test, so the amounts and messages compared below
        // are in US form.
        const DeskLocale us(DeskLocale::us());
        annsFarm();
        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        // Saves at once, so that a header and two stored lines exist before one of them is
        // spoiled.
        editor.click(QStringLiteral("cmdCreate"));
        // The newest header id, turned into the invoice number that is shown and searched for.
        const qint64 id = db::scalar(QStringLiteral("SELECT MAX(ID) FROM ZZZ")).toLongLong();
        const QString number = QString::number(books::invoiceNumber(id));
        const QString blaze = Blaze.section(QLatin1Char('='), 0, 0);
        // Exactly one stored row, the Blaze line, gets the text "12;5", which the messages call no
        // amount of money.
        QCOMPARE(db::run(QStringLiteral("UPDATE tblIncomeFee SET FeeAmount = '12;5' WHERE FeeDesc = ?"), {blaze})
                     .numRowsAffected(),
                 1);
        const QString named = QStringLiteral("The amount of the line \"%1\" of invoice %2 is stored as \"12;5\", "
                                             "which is no amount of money.")
                                  .arg(blaze, number);

        // The queued number answers the search's question, and "Found!!" confirms the hit.
        farm.dialogs.queueInput(number);
        editor.income.click(QStringLiteral("cmdCreateBill(3)"));
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("Found!!"));
        // The balance label carries the whole reason after "Cannot be made. ": it names the line
        // and its invoice.
        QCOMPARE(editor.income.text(QStringLiteral("lblBalance")), QStringLiteral("Cannot be made. ") + named);
        QCOMPARE(editor.income.lines(QStringLiteral("lstInvoice")), QStringList{number});
        QCOMPARE(editor.income.lines(QStringLiteral("lstInvoiceTotal")), QStringList{"Cannot be read"});
        // Row 0 of the totals list is flagged as unreadable and shows no number.
        QVERIFY(linkedlists::isMarkedUnreadable(*editor.income.list(QStringLiteral("lstInvoiceTotal")), 0));

        editor.edit(number);
        QVERIFY(editor.isOpen());
        // The bad line is shown with its stored text, not as formatted money, and row 1 of
        // lstAmount is flagged.
        QCOMPARE(editor.lines(), (QStringList{Star, blaze + "=12;5"}));
        QVERIFY(linkedlists::isMarkedUnreadable(*editor.list(QStringLiteral("lstAmount")), 1));
        QCOMPARE(editor.text(QStringLiteral("lblTotal")), QStringLiteral("Cannot be made. ") + named);
        if (mend.isEmpty()) {
            // Without a mend, the save's message starts with the line's reason, and the queued Yes
            // lets the invoice close as stored.
            farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        } else {
            // Row 1 is the Blaze line, and Edit Item (cmdRemove) or Delete Item (cmdDelete) acts
            // on it.
            editor.select(1);
            editor.click(mend);
            if (mend == QLatin1String("cmdRemove")) {
                // Edit Item puts the stored text back into the amount box unchanged, so that it
                // can be retyped.
                QCOMPARE(editor.text(QStringLiteral("txtAmount")), QStringLiteral("12;5"));
                editor.type(QStringLiteral("txtAmount"), QStringLiteral("125"));
                editor.click(QStringLiteral("cmdAdd"));
            }
            // Once the bad line is mended or gone, the total can be worked out again.
            QVERIFY(!editor.text(QStringLiteral("lblTotal")).startsWith(QStringLiteral("Cannot")));
        }
        editor.click(QStringLiteral("cmdCreate"));
        QVERIFY(!editor.isOpen());
        if (mend.isEmpty())
            QVERIFY(farm.dialogs.lastMessage()->text.startsWith(named));
        // The lines are read back from tblIncomeFee in PaymentID order, with each amount as
        // stored, and compared with the row's "stored" column.
        QSqlQuery lines = db::run(QStringLiteral("SELECT FeeDesc, FeeAmount FROM tblIncomeFee WHERE FeeID = ? "
                                                 "ORDER BY PaymentID"),
                                  {QString::number(id)});
        QStringList storedLines;
        while (lines.next())
            storedLines << lines.value(0).toString() + QLatin1Char('=') + lines.value(1).toString();
        QCOMPARE(storedLines, stored);
        QCOMPARE(ledgerColumn(QStringLiteral("Ann"), "AmountDue").toInt(), due);
        // For the row left as stored, the account shows the same unmade balance text as before the
        // editor opened.
        QCOMPARE(editor.income.text(QStringLiteral("lblBalance")),
                 balance.isEmpty() ? QStringLiteral("Cannot be made. ") + named : balance);
    }

    void newInvoicesWithoutATotalAboveZeroGetNoLedgerRow_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QStringList>("credits");
        QTest::addColumn<QString>("total");
        // Cy has no horse, so the invoice has no lines. For Ann, credits of 400 and 25 take 425 to
        // exactly $0.00, and 425.01 takes it to -$0.01. None of these totals is above zero.
        QTest::newRow("no horse at the location") << "Cy" << QStringList{} << "$0.00";
        QTest::newRow("credits bringing it to zero") << "Ann" << QStringList{"400", "25"} << "$0.00";
        QTest::newRow("credits below zero") << "Ann" << QStringList{"425.01"} << "-$0.01";
    }
    void newInvoicesWithoutATotalAboveZeroGetNoLedgerRow()
    {
        QFETCH(QString, owner);
        QFETCH(QStringList, credits);
        QFETCH(QString, total);
        FarmFixture farm;
        annsFarm();
        // Cy is listed through an invoice of the month and has no horse here.
        addInvoice(December, QStringLiteral("Cy"), Home);
        // Opens the account of the owner in the row rather than the default Ann.
        const EditorView editor = EditorView::onAccount(farm, owner);
        editor.create();
        for (int i = 0; i < credits.size(); ++i)
            editor.addTyped(QStringLiteral("Refund %1").arg(i), credits[i], true);
        QCOMPARE(editor.text(QStringLiteral("lblTotal")), desk::shown(total));
        editor.click(QStringLiteral("cmdCreate"));
        // Cy's invoice made by addInvoice is id 1, so the new one is id 2.
        QCOMPARE(header(2, "4").toString(), desk::shown(total));
        // Ann's two boarding lines plus one line for each credit are stored even when the total is
        // zero or less. Cy's invoice has none.
        QCOMPARE(storedLines(2).size(), owner == QLatin1String("Cy") ? 0 : 2 + credits.size());
        // No ledger row is added: Cy keeps none and Ann keeps the one she had.
        QCOMPARE(ledgerRowsOf(owner), owner == QLatin1String("Cy") ? 0 : 1);
    }

    // Edited, an invoice without a ledger row gets one, as a new invoice does.
    void editingRewritesTheLinesAndWritesTheLedgerRowItLacks()
    {
        FarmFixture farm;
        annsFarm();
        // Invoice 1001 is stored with $350.00 as its total, and its dates are then set directly in
        // the header.
        const qint64 id = addInvoice(December, QStringLiteral("Ann"), Home, QStringLiteral("$350.00"));
        db::run(QStringLiteral("UPDATE ZZZ SET \"6\" = '2026-12-01', \"7\" = '2027-01-05' WHERE ID = ?"), {id});
        // Stored out of line order, and with a gap.
        for (const auto& [position, description, amount] :
             {std::tuple{4, "Late Fee", 50}, std::tuple{0, "Hay", 300}, std::tuple{2, "(Credit) Refund", -25}})
            sql::insert(QStringLiteral("tblIncomeFee"), {{"FeeID", QString::number(id)}, {"LocationID", Home},
                                                         {"PaymentID", position}, {"FeeDesc", description},
                                                         {"FeeAmount", amount}, {"OwnerID", "Ann"}});
        const EditorView editor = EditorView::onAccount(farm);
        // Counted after the fixture's rows, so that the one row the save adds can be told apart.
        const int ledgerBefore = ledgerRowsOf(QStringLiteral("Ann"));
        editor.edit(QStringLiteral("1001"));
        QVERIFY(editor.isOpen());
        QCOMPARE(editor.text(QStringLiteral("lblInvoiceNum")), QStringLiteral("1001"));
        QCOMPARE(editor.date(QStringLiteral("dtCreated"))->date(), QDate(2026, 12, 1));
        QCOMPARE(editor.date(QStringLiteral("dtDueby"))->date(), QDate(2027, 1, 5));
        // Lines are shown by position, not by the order they were inserted: 0 Hay, 2 Refund, 4
        // Late Fee. The total 300 - 25 + 50 = 325 is worked out from the lines, not taken from the
        // stored $350.00.
        QCOMPARE(editor.lines(), desk::shown((QStringList{"Hay=$300.00", "(Credit) Refund=-$25.00", "Late Fee=$50.00"})));
        QCOMPARE(editor.text(QStringLiteral("lblTotal")), desk::shown(QStringLiteral("$325.00")));

        editor.addTyped(QStringLiteral("Shavings"), QStringLiteral("19.99"));
        // Only the due date changes, so the created date must come back as 2026-12-01.
        editor.date(QStringLiteral("dtDueby"))->setDate(QDate(2027, 2, 1));
        editor.click(QStringLiteral("cmdCreate"));
        // The save renumbers the positions 0 to 3 with no gap, and the new line comes last.
        QCOMPARE(storedLines(id), desk::shown((QStringList{"Hay=$300.00@0", "(Credit) Refund=-$25.00@1", "Late Fee=$50.00@2",
                                               "Shavings=$19.99@3"})));
        // 325 + 19.99 = 344.99.
        QCOMPARE(header(id, "4").toString(), desk::shown(QStringLiteral("$344.99")));
        QCOMPARE(header(id, "6").toString(), QStringLiteral("2026-12-01"));
        QCOMPARE(header(id, "7").toString(), QStringLiteral("2027-02-01"));
        QCOMPARE(ledgerRowsOf(QStringLiteral("Ann")), ledgerBefore + 1);
        // Lines of 300, -25, 50 and 19.99 against the 100 paid; before the
        // invoice Ann had the 100.
        QCOMPARE(editor.income.text(QStringLiteral("lblBalance")), desk::shown(QStringLiteral("-$244.99")));
        // Compared in Currency units, so the desk's money format plays no part.
        for (const auto& [column, amount] :
             {std::pair{"PreviousBalance", "100"}, {"AmountDue", "-344.99"}, {"NewBalance", "-244.99"}})
            QCOMPARE(Currency::fromDbValue(ledgerColumn(QStringLiteral("Ann"), column))->units(),
                     Currency::fromDecimalText(QLatin1String(amount))->units());
    }

    // Ann's payment stored as "2K" keeps her balance from being made: her new
    // invoice's ledger row holds none, and no later save makes one up from
    // it, before the payment is corrected or after.
    void aBalanceThatCannotBeMadeIsNeverMadeUpLater()
    {
        FarmFixture farm;
        annsFarm();
        // Every ledger row's AmountPaid becomes "2K", which cannot be read as money, so no balance
        // can be worked out from those rows.
        db::run(QStringLiteral("UPDATE tblIncomeBoarding SET AmountPaid = '2K'"));
        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        editor.click(QStringLiteral("cmdCreate"));
        const qint64 id = db::scalar(QStringLiteral("SELECT MAX(ID) FROM ZZZ")).toLongLong();
        const QString number = QString::number(books::invoiceNumber(id));
        // The invoice's row: its amount due, and its balances before and after.
        const auto invoiceRow = [] {
            QStringList row;
            for (const char* column : {"AmountDue", "PreviousBalance", "NewBalance"}) {
                const QVariant stored = ledgerColumn(QStringLiteral("Ann"), column);
                // A Null column is reported as "none", and any other as plain decimal text such as
                // -425, whatever the desk.
                row << (stored.isNull() ? QStringLiteral("none") : Currency::fromDbValue(stored)->toDecimalText());
            }
            return row;
        };
        QCOMPARE(ledgerRowsOf(QStringLiteral("Ann")), 2);
        // The amount due is the total 425 made negative, while both balances stay Null.
        QCOMPARE(invoiceRow(), (QStringList{"-425", "none", "none"}));
        editor.edit(number);
        editor.addTyped(QStringLiteral("Hay"), QStringLiteral("20"));
        editor.click(QStringLiteral("cmdCreate"));
        // Hay 20 is added: the amount due becomes -445 and the balances stay Null.
        QCOMPARE(invoiceRow(), (QStringList{"-445", "none", "none"}));
        // The payment becomes readable again, yet the next save must still leave the invoice row's
        // balances Null.
        db::run(QStringLiteral("UPDATE tblIncomeBoarding SET AmountPaid = 100 WHERE AmountPaid = '2K'"));
        editor.edit(number);
        editor.addTyped(QStringLiteral("Shavings"), QStringLiteral("5"));
        editor.click(QStringLiteral("cmdCreate"));
        // Shavings 5 more: due -450.
        QCOMPARE(invoiceRow(), (QStringList{"-450", "none", "none"}));
        QCOMPARE(ledgerRowsOf(QStringLiteral("Ann")), 2);
        // The account label, unlike the ledger row, now shows 100 - 450 = -350.
        QCOMPARE(editor.income.text(QStringLiteral("lblBalance")), desk::shown(QStringLiteral("-$350.00")));
        // No message appeared at any step; if one did, the texts shown are printed with the
        // failure.
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
    }

    // Ann's invoice 1001 of 350 has its ledger row, its amounts kept as
    // money text. Saved twice from Edit/View, unchanged and then with a
    // line more, the invoice keeps that one row, which follows its total;
    // a row whose amount is none is named, and no row is added.
    void anInvoicesLedgerRowKeptAsMoneyTextIsItsRow_data()
    {
        QTest::addColumn<QString>("due");    // AmountDue as stored
        QTest::addColumn<QString>("paid");   // AmountPaid as stored; empty: Null
        // Rows: the other desk's form, this desk's form, AmountPaid left Null, and an amount due
        // that no form reads.
        QTest::newRow("the other desk's form") << onTheOtherDesk("-$350.00", "-350,00 €")
                                               << onTheOtherDesk("$0.00", "0,00 €");
        QTest::newRow("this desk's form") << desk::shown(QStringLiteral("-$350.00"))
                                          << desk::shown(QStringLiteral("$0.00"));
        QTest::newRow("nothing paid stored") << onTheOtherDesk("-$350.00", "-350,00 €") << "";
        QTest::newRow("no amount") << "-350 dollars" << "0";
    }
    void anInvoicesLedgerRowKeptAsMoneyTextIsItsRow()
    {
        QFETCH(QString, due);
        QFETCH(QString, paid);
        FarmFixture farm;
        annsFarm();
        const qint64 id = addInvoice(December, QStringLiteral("Ann"), Home, desk::shown(QStringLiteral("$350.00")));
        addLine(id, Home, QStringLiteral("Ann"), 350);
        // Ann's ledger row for the December fee, with previous balance 100, due -350 and new
        // balance -250 stored as money text. The id returned is what the message names and what
        // readLedgerRow reads back.
        const qint64 row = sql::insert(
            QStringLiteral("tblIncomeBoarding"),
            {{"FeeID", December}, {"LocationID", Home}, {"OwnerID", "Ann"}, {"DatePaid", "2026-12-01"},
             {"PreviousBalance", onTheOtherDesk("$100.00", "100,00 €")}, {"AmountDue", due},
             {"AmountPaid", paid.isEmpty() ? QVariant() : QVariant(paid)},
             {"NewBalance", onTheOtherDesk("-$250.00", "-250,00 €")}});
        const EditorView editor = EditorView::onAccount(farm);
        const int rows = ledgerRowsOf(QStringLiteral("Ann"));
        editor.edit(QStringLiteral("1001"));
        // Closing the invoice unchanged still reads its ledger row. A row whose amount cannot be
        // read keeps the editor open.
        editor.closeBox();
        if (due == QLatin1String("-350 dollars")) {
            QVERIFY(editor.isOpen());
            // Exactly one message, which names the row id and its stored text, and no ledger row
            // is added.
            QCOMPARE(farm.dialogs.messageTexts().size(), 1);
            QVERIFY2(farm.dialogs.lastMessage()->text.contains(
                         QStringLiteral("The amount due of the row %1 of tblIncomeBoarding is stored as "
                                        "\"-350 dollars\", which is no amount of money.")
                             .arg(row)),
                     qPrintable(farm.dialogs.lastMessage()->text));
            QCOMPARE(ledgerRowsOf(QStringLiteral("Ann")), rows);
            return;
        }
        QVERIFY(!editor.isOpen());
        // Reopened and saved with Hay 19.99, the same row is rewritten rather than another being
        // added.
        editor.edit(QStringLiteral("1001"));
        editor.addTyped(QStringLiteral("Hay"), QStringLiteral("19.99"));
        editor.click(QStringLiteral("cmdCreate"));
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(ledgerRowsOf(QStringLiteral("Ann")), rows);
        const QVariantMap stored = *books::readLedgerRow(row);
        // 350 + 19.99 = 369.99 due, and 100 - 369.99 = -269.99 new balance. The previous balance
        // stays 100.
        for (const auto& [column, amount] :
             {std::pair{"PreviousBalance", "100"}, {"AmountDue", "-369.99"}, {"NewBalance", "-269.99"}})
            QCOMPARE(storedmoney::amountIn(stored.value(QLatin1String(column))),
                     Currency::fromDecimalText(QLatin1String(amount)));
    }

    void anInvoiceOfTheUpgradeGetsDatesOnlyWhenTheyAreChanged_data()
    {
        // An invalid QDate leaves the created date as the editor proposed it. A valid one is set
        // before saving.
        QTest::addColumn<QDate>("created");      // invalid: left as proposed
        QTest::addColumn<QString>("storedCreated");   // empty: still Null
        QTest::newRow("left as proposed") << QDate() << QString();
        QTest::newRow("date created changed") << QDate(2026, 12, 31) << QStringLiteral("2026-12-31");
    }
    void anInvoiceOfTheUpgradeGetsDatesOnlyWhenTheyAreChanged()
    {
        QFETCH(QDate, created);
        QFETCH(QString, storedCreated);
        FarmFixture farm;
        annsFarm();
        const qint64 id = addInvoice(December, QStringLiteral("Ann"), Home, QStringLiteral("$300.00"));
        addLine(id, Home, QStringLiteral("Ann"), 300);
        const EditorView editor = EditorView::onAccount(farm);
        editor.edit(QStringLiteral("1001"));
        // The stored invoice has no dates, so the editor proposes today and the first of the next
        // month.
        QCOMPARE(editor.date(QStringLiteral("dtCreated"))->date(), FarmFixture::today());
        QCOMPARE(editor.date(QStringLiteral("dtDueby"))->date(), QDate(2027, 1, 1));
        if (created.isValid())
            editor.date(QStringLiteral("dtCreated"))->setDate(created);
        editor.click(QStringLiteral("cmdCreate"));
        // Column "6" is Null exactly when the created date was left alone, and otherwise holds the
        // date chosen. The due date in "7" was never touched and stays Null.
        QCOMPARE(header(id, "6").isNull(), storedCreated.isEmpty());
        QCOMPARE(header(id, "6").toString(), storedCreated);
        QVERIFY(header(id, "7").isNull());
        QCOMPARE(header(id, "4").toString(), desk::shown(QStringLiteral("$300.00")));
    }

    // An invoice is stored with both its dates, as they are shown: a
    // two-digit year is the year near today; a box emptied keeps the editor
    // open with the box's message and stores nothing, what was typed kept.
    void anInvoicesDatesAreTheDatesShown_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("usTyped");
        QTest::addColumn<QString>("germanTyped");
        QTest::addColumn<QString>("stored");    // empty: refused
        QTest::addColumn<QString>("message");
        // US and German typings of the same date, where a two-digit year 26 or 27 becomes 2026 or
        // 2027. An empty typing clears the box.
        QTest::newRow("created, two-digit year") << "dtCreated" << "6" << "12/1/26" << "1.12.26" << "2026-12-01" << "";
        QTest::newRow("due, two-digit year") << "dtDueby" << "7" << "01/15/27" << "15.01.27" << "2027-01-15" << "";
        QTest::newRow("created, emptied") << "dtCreated" << "6" << "" << "" << ""
                                          << "The Date Created must be a date, for example 3/9/2004.";
        QTest::newRow("due, emptied") << "dtDueby" << "7" << "" << "" << ""
                                      << "The payment due date must be a date, for example 3/9/2004.";
    }
    void anInvoicesDatesAreTheDatesShown()
    {
        QFETCH(QString, box);
        QFETCH(QString, column);
        QFETCH(QString, usTyped);
        QFETCH(QString, germanTyped);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        FarmFixture farm;
        annsFarm();
        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        // Types in the desk's own date form.
        editor.type(box, desk::isUs() ? usTyped : germanTyped);
        editor.click(QStringLiteral("cmdCreate"));
        // header() takes the column as a char pointer, so the Latin-1 bytes are kept in a
        // QByteArray that lives through both calls.
        const QByteArray headerColumn = column.toLatin1();
        if (!stored.isEmpty()) {
            QVERIFY(!editor.isOpen());
            QVERIFY(farm.dialogs.messageTexts().isEmpty());
            QCOMPARE(header(1, headerColumn.constData()).toString(), stored);
            return;
        }
        // Exactly one message, in the desk's form. The box stays empty, and no line of invoice 1
        // is stored.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{desk::shown(message)});
        QVERIFY(editor.isOpen());
        QCOMPARE(editor.text(box), QString());
        QVERIFY(storedLines(1).isEmpty());
        // A real date set in the same box lets Save close the editor and store both boarding
        // lines.
        editor.date(box)->setDate(QDate(2027, 1, 2));
        editor.click(QStringLiteral("cmdCreate"));
        QVERIFY(!editor.isOpen());
        QCOMPARE(header(1, headerColumn.constData()).toString(), QStringLiteral("2027-01-02"));
        QCOMPARE(storedLines(1).size(), 2);
    }

    void deletingAnInvoiceUnbillsItsCare_data()
    {
        QTest::addColumn<bool>("billed");
        // Fresh: deleted right after Create. Billed: saved first with its vaccination marked, then
        // reopened and deleted.
        QTest::newRow("fresh") << false;
        QTest::newRow("with care billed on it") << true;
    }
    void deletingAnInvoiceUnbillsItsCare()
    {
        QFETCH(bool, billed);
        FarmFixture farm;
        annsFarm();
        fourEarlierInvoices();
        // Star is billed at 100%, so the whole $45 vaccination goes on Ann's invoice.
        const qint64 rabies = addVaccination(QStringLiteral("Star"), 45, QStringLiteral("(Billable)"));
        // Invoice 10050's mark is another invoice's, though it begins alike.
        const qint64 other = addVaccination(QStringLiteral("Star"), 45, QStringLiteral("(Billed: Invoice #10050)"));
        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        if (billed) {
            editor.click(QStringLiteral("cmdBillable"));
            editor.click(QStringLiteral("cmdCreate"));
            QCOMPARE(vaccinationNotes(rabies), QStringLiteral("(Billed: Invoice #1005)"));
            editor.edit(QStringLiteral("1005"));
        }
        // The Yes is queued before the click so that Delete Invoice's question takes it.
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        editor.click(QStringLiteral("cmdCancel"));
        QVERIFY(!editor.isOpen());
        // Header 5 and all its lines are gone.
        QVERIFY(header(5, "ID").isNull());
        QVERIFY(storedLines(5).isEmpty());
        // The ledger row of its creation stays, as deleting leaves it.
        QCOMPARE(ledgerRowsOf(QStringLiteral("Ann")), billed ? 2 : 1);
        // The mark goes back to "(Billable)". The other invoice's mark stays, though its number
        // starts with 1005.
        QCOMPARE(vaccinationNotes(rabies), QStringLiteral("(Billable)"));
        QCOMPARE(vaccinationNotes(other), QStringLiteral("(Billed: Invoice #10050)"));
        // With its only invoice gone, Ann's list shows "None This Month".
        QCOMPARE(editor.income.lines(QStringLiteral("lstInvoice")), QStringList{"None This Month"});
    }

    void theLineButtonsAnswerAsTheyShould_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("messages");   // "title|text"
        QTest::addColumn<QStringList>("lines");
        // Refusal expected when a typed line is named Previous Balance.
        const QString previous = "Change Previous Balance Value|Edit the Previous Balance Value by Selecting it and then click remove.";
        // 12.346 is rounded to $12.35. The same credit twice is accepted, unlike the same charge
        // twice.
        QTest::newRow("credit 25, 12.346, a credit twice")
            << QStringList{"credit Refund|25", "charge Hay|12.346", "credit Refund|25"} << QStringList{}
            << QStringList{Star, Blaze, "(Credit) Refund=-$25.00", "Hay=$12.35", "(Credit) Refund=-$25.00"};
        // The second Hay 12 is a duplicate, "abc" is no number and Previous Balance is refused, so
        // only the first Hay is added.
        QTest::newRow("a line twice, abc, Previous Balance")
            << QStringList{"charge Hay|12", "charge Hay|12", "charge Hay|abc", "charge Previous Balance|5"}
            << QStringList{"Change Description|This Discription and Amount is already entered",
                           "Brindlewick|" + desk::refusedAmount("Amount must be Numeric"), previous}
            << QStringList{Star, Blaze, "Hay=$12.00"};
        // 12,34 uses a comma where the US desk wants a point, and 1,2,3 puts grouping commas out
        // of place. Both are refused as not numeric.
        QTest::newRow("a comma for a point, grouping out of place")
            << QStringList{"charge Hay|12,34", "credit Refund|1,2,3"}
            << QStringList{"Brindlewick|" + desk::refusedAmount("Amount must be Numeric"), "Brindlewick|" + desk::refusedAmount("Amount must be Numeric")}
            << QStringList{Star, Blaze};
        // Edit Item with nothing selected asks for a selection. On the credit at row 2 it takes
        // the line out, and Add puts it back at the end.
        QTest::newRow("Edit Item with nothing selected, then on a credit")
            << QStringList{"edit", "credit Refund|25", "select 2", "edit", "add"}
            << QStringList{"Remove?|You must first select what you would like to remove."}
            << QStringList{Star, Blaze, "(Credit) Refund=-$25.00"};
        // Star is taken out of row 0 and added back, so it comes last.
        QTest::newRow("Edit Item on a charge after a credit")
            << QStringList{"credit Refund|25", "select 0", "edit", "add"} << QStringList{}
            << QStringList{Blaze, "(Credit) Refund=-$25.00", Star};
        // (5.00) and $-5 under Credit both give -$5.00, while -5 under Charge is refused.
        QTest::newRow("credits typed below zero, a charge refused")
            << QStringList{"credit Discount|(5.00)", "credit Rebate|$-5", "charge Hay|-5"}
            << QStringList{"Charge|A charge can not be less than zero. To take an amount off the invoice, choose "
                           "Credit."}
            << QStringList{Star, Blaze, "(Credit) Discount=-$5.00", "(Credit) Rebate=-$5.00"};
        // Deleting both boarding lines leaves the placeholder No Charges at $0.00.
        QTest::newRow("Delete Item down to No Charges")
            << QStringList{"select 0", "delete", "select 0", "delete"} << QStringList{}
            << QStringList{"No Charges=$0.00"};
        // The late fee is the 15 set in XXX before the editor opens, and a second press is
        // refused.
        QTest::newRow("late fee twice")
            << QStringList{"late", "late"}
            << QStringList{"Already Have a Late Fee|You already have a Late Fee. Edit the Late Fee by clicking \"Edit Item\""}
            << QStringList{Star, Blaze, "Late Fee=$15.00"};
        // "no late fee" sets that value to N/A, so Late Fee adds nothing and says so.
        QTest::newRow("late fee N/A")
            << QStringList{"no late fee", "late"}
            << QStringList{"Brindlewick|You do not have a default \"Late Fee\" value saved.\r\n"
                           "Go to File, Edit Services, to set your default \"Late Fee\" value."}
            << QStringList{Star, Blaze};
        // Prorating Star to 10 days and then to 30 restores the full fee, so the lines end as they
        // began.
        QTest::newRow("prorate 10, then back to 30")
            << QStringList{"select 0", "prorate 10", "select 0", "prorate 30"} << QStringList{}
            << QStringList{Star, Blaze};
        // Blaze's $125.00 share over 30 days times 7: 125 / 30 × 7 = 29.1666…, shown as $29.17.
        QTest::newRow("prorate 7 on a half share")
            << QStringList{"select 1", "prorate 7"} << QStringList{}
            << QStringList{Star, "Pro Rated Boarding:  Blaze ($250 * 50%)/7 Day(s)=$29.17"};
        // With no selection no number is asked for. -3 and 2.5 are refused as not whole, and the
        // lines stay as they were.
        QTest::newRow("prorate nothing selected, -3, 2.5")
            << QStringList{"prorate", "select 0", "prorate -3", "select 0", "prorate 2.5"}
            << QStringList{"Select First|You must first select the Horse Boarding Fee you would like to prorate.",
                           "Enter A Number|The number of dayse must be a whole number!",
                           "Enter A Number|The number of dayse must be a whole number!"}
            << QStringList{Star, Blaze};
    }
    void theLineButtonsAnswerAsTheyShould()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, lines);
        FarmFixture farm;
        // Steps that contain a comma, bracket or dollar sign are typed in US form, so the test is
        // skipped on another desk.
        if (!desk::isUs() && steps.join(QLatin1Char(' ')).contains(QRegularExpression(QStringLiteral("[,()$]"))))
            QSKIP("Amounts typed with a US desk's commas, brackets and signs; another desk's typing is tested with "
                  "localeformat::parseCurrency");
        annsFarm();
        // Gives the Late Fee row of XXX the value 15, which cmdLateFee then adds as $15.00.
        db::run(QStringLiteral("UPDATE XXX SET \"2\" = '15' WHERE \"1\" = 'Late Fee'"));
        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        // Only messages caused by the steps are compared, not any shown while the invoice was
        // created.
        farm.dialogs.forgetShown();
        for (const QString& step : steps) {
            // Each step is "verb rest". For charge and credit the rest is "description|amount",
            // for select a row, and for prorate an optional day count. "no late fee" is matched as
            // the whole step.
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            const QString what = step.section(QLatin1Char(' '), 1);
            if (verb == QLatin1String("charge") || verb == QLatin1String("credit"))
                editor.addTyped(what.section(QLatin1Char('|'), 0, 0), what.section(QLatin1Char('|'), 1),
                                verb == QLatin1String("credit"));
            else if (verb == QLatin1String("select"))
                editor.select(what.toInt());
            else if (verb == QLatin1String("edit"))
                editor.click(QStringLiteral("cmdRemove"));
            else if (verb == QLatin1String("add"))
                editor.click(QStringLiteral("cmdAdd"));
            else if (verb == QLatin1String("delete"))
                editor.click(QStringLiteral("cmdDelete"));
            else if (verb == QLatin1String("late"))
                editor.click(QStringLiteral("cmdLateFee"));
            else if (step == QLatin1String("no late fee"))
                db::run(QStringLiteral("UPDATE XXX SET \"2\" = 'N/A' WHERE \"1\" = 'Late Fee'"));
            else if (verb == QLatin1String("prorate")) {
                // A bare "prorate" queues nothing, so the button's own refusal is what shows.
                if (!what.isEmpty())
                    farm.dialogs.queueInput(what);
                editor.click(QStringLiteral("cmdProRate"));
            }
        }
        QStringList shown;
        // Only shown entries of the Message kind are compared, as "title|text".
        for (const ScriptedDialogs::Shown& box : farm.dialogs.shown())
            if (box.kind == ScriptedDialogs::Shown::Kind::Message)
                shown << box.title + QLatin1Char('|') + box.text;
        QCOMPARE(shown, messages);
        const QStringList shownLines = desk::shown(lines);
        QCOMPARE(editor.lines(), shownLines);
        // The total is the sum of the lines listed.
        Currency sum;
        for (const QString& line : shownLines)
            sum += *localeformat::parseCurrency(line.section(QLatin1Char('='), -1));
        QCOMPARE(editor.text(QStringLiteral("lblTotal")), localeformat::currencyText(sum));
    }

    void theProratingQuestionsAndTheDuplicateMessage()
    {
        FarmFixture farm;
        annsFarm();
        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        editor.select(0);
        // Prorating 10 days of Star's $300 gives 300 / 30 × 10 = $100.00.
        farm.dialogs.queueInput(QStringLiteral("10"));
        editor.click(QStringLiteral("cmdProRate"));
        editor.select(0);
        // The second prorate asks the already-prorated question. After the answer 31 the line
        // still reads 10 days, as the next check shows.
        farm.dialogs.queueInput(QStringLiteral("31"));
        editor.click(QStringLiteral("cmdProRate"));
        QCOMPARE(editor.lines().first(), desk::shown(QStringLiteral("Pro Rated Boarding:  Star ($300 * 100%)/10 Day(s)=$100.00")));
        const QList<ScriptedDialogs::Shown>& shown = farm.dialogs.shown();
        // The entry before the last is the first prompt, and the last is the second prompt.
        QCOMPARE(shown.at(shown.size() - 2).text,
                 QStringLiteral("How many days would you like to prorate horse boarding for? Prorating is based on a "
                                "30 day month.\r\nEnter Whole Numbers Only. (ex 5,16,21)"));
        QCOMPARE(shown.last().text,
                 QStringLiteral("Horse Boarding is already prorated. Would you like to change the number of days. "
                                "Enter \"30\" days to restore the full Horse Boarding fee. Pororating is based on a 30 "
                                "day month.\r\nEnter Whole Numbers Only. (ex 5,16,21)"));
        QCOMPARE(shown.last().title, QStringLiteral("Pro Rate"));

        // Hay 12 twice: the second is the duplicate, shown with a critical icon. The description
        // box is emptied while the amount 12 stays.
        editor.addTyped(QStringLiteral("Hay"), QStringLiteral("12"));
        editor.addTyped(QStringLiteral("Hay"), QStringLiteral("12"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QVERIFY(editor.text(QStringLiteral("txtDesc")).isEmpty());
        QCOMPARE(editor.text(QStringLiteral("txtAmount")), QStringLiteral("12"));
    }

    void aLineTakenOutByEditItemIsSavedWhenTheWindowCloses()
    {
        FarmFixture farm;
        annsFarm();
        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        editor.select(0);
        // Edit Item on row 0 moves Star into the boxes and out of the list, leaving $125.00.
        editor.click(QStringLiteral("cmdRemove"));
        QCOMPARE(editor.text(QStringLiteral("txtDesc")), desk::shown(QStringLiteral("Horse Boarding:  Star ($300 * 100%)")));
        QCOMPARE(editor.text(QStringLiteral("txtAmount")), desk::shown(QStringLiteral("$300.00")));
        QCOMPARE(editor.text(QStringLiteral("lblTotal")), desk::shown(QStringLiteral("$125.00")));
        farm.dialogs.forgetShown();
        // Save puts the line back after Blaze without a question, so Star is stored at position 1
        // and the total is $425.00 again.
        editor.click(QStringLiteral("cmdCreate"));
        // It goes back without a question.
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(storedLines(1), desk::shown((QStringList{"Horse Boarding:  Blaze ($250 * 50%)=$125.00@0",
                                              "Horse Boarding:  Star ($300 * 100%)=$300.00@1"})));
        QCOMPARE(header(1, "4").toString(), desk::shown(QStringLiteral("$425.00")));
    }

    // ">>>" is the boxes' default button.
    void enterInEitherBoxAddsTheLine_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("the fee box") << "txtAmount";
        QTest::newRow("the description box") << "txtDesc";
    }
    void enterInEitherBoxAddsTheLine()
    {
        QFETCH(QString, box);
        FarmFixture farm;
        annsFarm();
        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        editor.type(QStringLiteral("txtDesc"), QStringLiteral("Extra feed"));
        editor.type(QStringLiteral("txtAmount"), QStringLiteral("25"));
        // Pressing Return, rather than clicking, must add the typed line and empty both boxes.
        QTest::keyClick(control<QLineEdit>(editor.window(), box), Qt::Key_Return);
        QCOMPARE(editor.lines(), desk::shown((QStringList{Star, Blaze, "Extra feed=$25.00"})));
        QVERIFY(editor.text(QStringLiteral("txtDesc")).isEmpty());
        QVERIFY(editor.text(QStringLiteral("txtAmount")).isEmpty());
    }

    // A line typed but not added is asked about as the invoice is stored.
    void aTypedLineNotAddedIsAskedAbout_data()
    {
        QTest::addColumn<QString>("close");
        QTest::addColumn<bool>("credit");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("stored");   // empty: the editor stays open
        // The question quotes the line as it would be added: the description, with (Credit) before
        // it for a credit, and the amount formatted, -$25.00 for a credit.
        const QString extraFeed = QStringLiteral("Add the line \"Extra feed\" $25.00 to the invoice?");
        QTest::newRow("Save Invoice, Yes adds it") << "save" << false << int(dialogs::Answer::Yes) << extraFeed
                                                   << QStringList{Star, Blaze, "Extra feed=$25.00"};
        QTest::newRow("the close box, No drops it") << "close box" << false << int(dialogs::Answer::No) << extraFeed
                                                    << QStringList{Star, Blaze};
        QTest::newRow("Cancel keeps the editor open") << "save" << false << int(dialogs::Answer::Cancel) << extraFeed
                                                      << QStringList{};
        QTest::newRow("a credit, as it would be added") << "save" << true << int(dialogs::Answer::Yes)
                                                        << "Add the line \"(Credit) Extra feed\" -$25.00 to the invoice?"
                                                        << QStringList{Star, Blaze, "(Credit) Extra feed=-$25.00"};
        // Delete Invoice answered No saves as Save Invoice does, and the line typed but not added
        // is asked about as well.
        QTest::newRow("Delete Invoice answered No") << "delete no" << false << int(dialogs::Answer::Yes) << extraFeed
                                                    << QStringList{Star, Blaze, "Extra feed=$25.00"};
    }
    void aTypedLineNotAddedIsAskedAbout()
    {
        QFETCH(QString, close);
        QFETCH(bool, credit);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QStringList, stored);
        FarmFixture farm;
        annsFarm();
        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        control<QRadioButton>(editor.window(), credit ? QStringLiteral("optCredit") : QStringLiteral("optCharge"))
            ->setChecked(true);
        editor.type(QStringLiteral("txtDesc"), QStringLiteral("Extra feed"));
        editor.type(QStringLiteral("txtAmount"), QStringLiteral("25"));
        // Delete's own question comes first and takes the No. The answer for the typed line is
        // queued after it.
        if (close == QLatin1String("delete no"))
            farm.dialogs.queueAnswer(dialogs::Answer::No);
        farm.dialogs.queueAnswer(dialogs::Answer(answer));
        if (close == QLatin1String("close box"))
            editor.closeBox();
        else
            editor.click(close == QLatin1String("save") ? QStringLiteral("cmdCreate") : QStringLiteral("cmdCancel"));
        // The last message is the typed-line question in each row, offering Yes, No and Cancel.
        const auto* asked = farm.dialogs.lastMessage();
        QCOMPARE(asked->text, desk::shown(question));
        QCOMPARE(asked->buttons, dialogs::Buttons::YesNoCancel);
        if (stored.isEmpty()) {
            QVERIFY(editor.isOpen());
            QCOMPARE(editor.text(QStringLiteral("txtDesc")), QStringLiteral("Extra feed"));
            QCOMPARE(editor.text(QStringLiteral("txtAmount")), QStringLiteral("25"));
            QVERIFY(storedLines(1).isEmpty());
            return;
        }
        QVERIFY(!editor.isOpen());
        QStringList lines;
        for (const QString& line : storedLines(1))
            lines << line.section(QLatin1Char('@'), 0, 0);
        QCOMPARE(lines, desk::shown(stored));
    }

    // Answered Yes, a line the editor refuses keeps it open beside the message.
    void aTypedLineRefusedKeepsTheEditorOpen()
    {
        FarmFixture farm;
        annsFarm();
        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        editor.type(QStringLiteral("txtDesc"), QStringLiteral("Extra feed"));
        editor.type(QStringLiteral("txtAmount"), QStringLiteral("abc"));
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        // Yes tries to add "abc". The refusal keeps the editor open and leaves the text in the
        // box.
        editor.click(QStringLiteral("cmdCreate"));
        QCOMPARE(farm.dialogs.lastMessage()->text, desk::refusedAmount(QStringLiteral("Amount must be Numeric")));
        QVERIFY(editor.isOpen());
        QCOMPARE(editor.text(QStringLiteral("txtAmount")), QStringLiteral("abc"));
    }

    // A minus typed with Charge is refused with a word on Credit; what was
    // typed stays in the boxes and no line is added.
    void aChargeBelowZeroIsRefused()
    {
        FarmFixture farm;
        annsFarm();
        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        // -5.00 in the desk's typing, so the refusal is the same on either desk.
        const QString minusFive = desk::typed(QStringLiteral("-5.00"));
        editor.addTyped(QStringLiteral("Extra feed"), minusFive);
        const auto* told = farm.dialogs.lastMessage();
        QVERIFY(told);
        QCOMPARE(told->text, QStringLiteral("A charge can not be less than zero. To take an amount off the invoice, "
                                            "choose Credit."));
        QCOMPARE(told->title, QStringLiteral("Charge"));
        QCOMPARE(editor.text(QStringLiteral("txtDesc")), QStringLiteral("Extra feed"));
        QCOMPARE(editor.text(QStringLiteral("txtAmount")), minusFive);
        QCOMPARE(editor.lines(), desk::shown(QStringList{Star, Blaze}));
        QCOMPARE(editor.text(QStringLiteral("lblTotal")), desk::shown(QStringLiteral("$425.00")));
        // Credit takes it off.
        control<QRadioButton>(editor.window(), QStringLiteral("optCredit"))->setChecked(true);
        editor.click(QStringLiteral("cmdAdd"));
        QCOMPARE(editor.lines(), desk::shown(QStringList{Star, Blaze, "(Credit) Extra feed=-$5.00"}));
    }

    // On a farm that can only be read, "Create" says once that nothing can
    // be stored and opens no editor; an invoice opened with "Edit/View" is
    // shown for viewing only, saying so once, and closes without a word.
    // One that could be written when it was opened closes when its save is
    // refused, saying once that what it held is lost.
    void aFarmThatCanOnlyBeRead_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("what");   // the refused action; empty: the view-only notice
        QTest::newRow("Create") << "create" << "Create";
        QTest::newRow("Edit/View") << "edit" << "";
        QTest::newRow("read only since it opened") << "edit later" << "Save Invoice";
    }
    void aFarmThatCanOnlyBeRead()
    {
        QFETCH(QString, button);
        QFETCH(QString, what);
        FarmFixture farm;
        annsFarm();
        const qint64 stored = addInvoice(December, QStringLiteral("Ann"), Home, QStringLiteral("$300.00"));
        addLine(stored, Home, QStringLiteral("Ann"), 300);
        const EditorView editor = EditorView::onAccount(farm);
        if (button != QLatin1String("edit later"))
            db::run(QStringLiteral("PRAGMA query_only = ON"));
        farm.dialogs.forgetShown();
        if (button == QLatin1String("create")) {
            editor.create();
        } else if (button == QLatin1String("edit later")) {
            // The invoice is opened while writable and a line is added, then the farm is turned
            // read-only before Save.
            editor.edit(QStringLiteral("1001"));
            editor.addTyped(QStringLiteral("Hay"), QStringLiteral("20"));
            db::run(QStringLiteral("PRAGMA query_only = ON"));
            editor.click(QStringLiteral("cmdCreate"));
        } else {
            editor.edit(QStringLiteral("1001"));
            QVERIFY(editor.isOpen());
            QCOMPARE(editor.lines(), desk::shown(QStringList{"Horse Boarding=$300.00"}));
            // Every button, both text boxes and the due date are disabled.
            for (const char* name : {"cmdCreate", "cmdLateFee", "cmdBillable", "cmdProRate", "cmdRemove",
                                     "cmdDelete", "cmdCancel", "cmdAdd"})
                QVERIFY2(!control<QPushButton>(editor.window(), QLatin1String(name))->isEnabled(), name);
            for (const char* name : {"txtDesc", "txtAmount"})
                QVERIFY2(!control<QLineEdit>(editor.window(), QLatin1String(name))->isEnabled(), name);
            QVERIFY(!editor.date(QStringLiteral("dtDueby"))->isEnabled());
            editor.closeBox();
        }
        QVERIFY(!editor.isOpen());
        const QString closed = QStringLiteral("\"%1\" could not be completed.\r"
                                              "The window was closed; what it held that was not saved is lost.")
                                   .arg(what);
        // Edit/View expects the view-only notice, Create the error boundary's text for a read-only
        // DbError on this file, and a later save the read-only text followed by the closed-window
        // text.
        const QString said =
            what.isEmpty() ? ViewOnlyText
            : what == QLatin1String("Create")
                ? errorboundary::messageFor(what, db::DbError("", db::DbError::Kind::ReadOnly, {}, farm.state.ConnStr))
                : QStringLiteral("The farm data base %1 can only be read: nothing was saved.\r%2\r"
                                 "Make the file and its folder writable, then start Brindlewick again.")
                      .arg(QDir::toNativeSeparators(farm.state.ConnStr), closed);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{said});
        // The income window is usable again in every row.
        QVERIFY(editor.income.window->isEnabled());
        // ZZZ still holds the one header, and the stored line keeps its empty position, so nothing
        // was written.
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM ZZZ")), 1);
        QCOMPARE(storedLines(stored), desk::shown(QStringList{"Horse Boarding=$300.00@"}));
    }

    // "Save Invoice" saves by closing the window: a save the disk has no
    // room for is named by the button pressed, and the editor stays open
    // with its lines.
    void aSaveWithoutRoomNamesTheButtonPressed()
    {
        FarmFixture farm;
        const auto [editor, stored] = invoiceWithAPageLongLine(farm);
        FullDisk disk;
        // The save is tried only once the FullDisk is in place and reports ok().
        QVERIFY(disk.ok());
        editor.click(QStringLiteral("cmdCreate"));
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The disk is full: nothing was saved.\r"
                                            "\"Save Invoice\" could not be completed; the window is kept as it was.\r"
                                            "Make room on the disk that holds the farm folder, then try again.")});
        QVERIFY(editor.isOpen());
        // Both the boarding line and the long line are still shown, while the stored lines stay
        // the single one from before.
        QCOMPARE(editor.lines().size(), 2);
        QCOMPARE(storedLines(stored), desk::shown(QStringList{"Horse Boarding=$300.00@"}));
    }

    // A save the farm refuses says one thing for each action of the user.
    // One that may pass keeps the editor open once, with its lines; the next
    // close, or the first once the farm takes no more writes, closes it,
    // saying that what it held is lost: nothing of it is stored, then or
    // after, and the income window is usable again.
    void aRefusedSaveSaysOneThingForEachAction_data()
    {
        QTest::addColumn<QString>("mishap");    // full, read only, gone
        QTest::addColumn<QString>("then");      // after a save kept open: close box, save, read only
        QTest::addColumn<QStringList>("said");  // "how:action" of each message, how: kept, full, read only, gone
        // The first Save on a full disk keeps the window. Then the close box, a second Save, or
        // the close box on a farm turned read-only closes it, each naming its own action; the
        // close box is named "Closing Create Bill".
        QTest::newRow("full, then the close box")
            << "full" << "close box" << QStringList{"kept:Save Invoice", "full:Closing Create Bill"};
        QTest::newRow("full, then Save Invoice again")
            << "full" << "save" << QStringList{"kept:Save Invoice", "full:Save Invoice"};
        QTest::newRow("full, then read only and the close box")
            << "full" << "read only" << QStringList{"kept:Save Invoice", "read only:Closing Create Bill"};
        // Read only and gone close the editor at the first Save with a single message.
        QTest::newRow("read only") << "read only" << "" << QStringList{"read only:Save Invoice"};
        QTest::newRow("gone") << "gone" << "" << QStringList{"gone:Save Invoice"};
    }
    void aRefusedSaveSaysOneThingForEachAction()
    {
        QFETCH(QString, mishap);
        QFETCH(QString, then);
        QFETCH(QStringList, said);
        FarmFixture farm;
        const auto [editor, stored] = invoiceWithAPageLongLine(farm);
        // Held in std::optional so that the FullDisk exists only in the "full" row and can be
        // dropped with reset() later.
        std::optional<FullDisk> disk;
        if (mishap == QLatin1String("full"))
            QVERIFY(disk.emplace().ok());
        else if (mishap == QLatin1String("read only"))
            db::run(QStringLiteral("PRAGMA query_only = ON"));
        else
            QVERIFY(QFile::remove(farm.state.ConnStr));

        editor.click(QStringLiteral("cmdCreate"));
        // Only a save that was kept leaves the editor open. The rows with an empty "then" close at
        // once.
        QCOMPARE(editor.isOpen(), !then.isEmpty());
        if (then == QLatin1String("read only")) {
            // The disk is freed before the farm turns read-only, so the close fails for being
            // read-only and not for lack of room.
            disk.reset();
            db::run(QStringLiteral("PRAGMA query_only = ON"));
        }
        if (then == QLatin1String("save"))
            editor.click(QStringLiteral("cmdCreate"));
        else if (!then.isEmpty())
            editor.closeBox();

        QVERIFY(!editor.isOpen());
        QVERIFY(editor.income.window->isEnabled());
        const QString file = QDir::toNativeSeparators(farm.state.ConnStr);
        QStringList expected;
        // Each "how:action" builds its expected text. kept keeps the window; full, read only and
        // gone close it and add the closed-window text with their own hint.
        for (const QString& message : said) {
            const QString how = message.section(QLatin1Char(':'), 0, 0);
            const QString action = message.section(QLatin1Char(':'), 1);
            const QString closed = QStringLiteral("\"%1\" could not be completed.\r"
                                                  "The window was closed; what it held that was not saved is lost.\r")
                                       .arg(action);
            const QString room = QStringLiteral("Make room on the disk that holds the farm folder, then try again.");
            if (how == QLatin1String("kept"))
                expected << QStringLiteral("The disk is full: nothing was saved.\r"
                                           "\"%1\" could not be completed; the window is kept as it was.\r")
                                    .arg(action)
                                + room;
            else if (how == QLatin1String("full"))
                expected << QStringLiteral("The disk is full: nothing was saved.\r") + closed + room;
            else if (how == QLatin1String("read only"))
                expected << QStringLiteral("The farm data base %1 can only be read: nothing was saved.\r").arg(file) + closed
                                + QStringLiteral("Make the file and its folder writable, then start Brindlewick again.");
            else
                expected << QStringLiteral("The farm data base %1 is gone, moved or deleted while Brindlewick ran: "
                                           "nothing was saved.\r").arg(file)
                                + closed + QStringLiteral("Put it back in its place, then start Brindlewick again.");
        }
        QCOMPARE(farm.dialogs.messageTexts(), expected);
        // Nothing of the invoice is stored, then or once the farm takes
        // writes again.
        disk.reset();
        // Writes are allowed again except where the file is gone.
        if (mishap != QLatin1String("gone"))
            db::run(QStringLiteral("PRAGMA query_only = OFF"));
        // Pending events get to run, so a late save or message would show up before the last
        // checks.
        QCoreApplication::processEvents();
        QCOMPARE(storedLines(stored), desk::shown(QStringList{"Horse Boarding=$300.00@"}));
        // The header total is still the stored $300.00, and no message was added after the
        // refusals.
        QCOMPARE(header(stored, "4").toString(), QStringLiteral("$300.00"));
        QCOMPARE(farm.dialogs.messageTexts(), expected);
    }

    void billableCareThenTheFarmsOwnServices_data()
    {
        QTest::addColumn<QStringList>("userServices");   // "name=fee"
        QTest::addColumn<QStringList>("offered");        // what the dialog shows, "name=fee", in turn
        // With no user service the catalogue has 8 rows and no dialog opens. Each service added is
        // offered in turn, and N/A is offered as $0.00.
        QTest::newRow("8 catalogue rows: no dialog") << QStringList{} << QStringList{};
        QTest::newRow("9 rows") << QStringList{"Lesson=25"} << QStringList{"Lesson=$25.00"};
        QTest::newRow("10 rows") << QStringList{"Lesson=25", "Hauling=N/A"}
                                 << QStringList{"Lesson=$25.00", "Hauling=$0.00"};
    }
    void billableCareThenTheFarmsOwnServices()
    {
        QFETCH(QStringList, userServices);
        QFETCH(QStringList, offered);
        FarmFixture farm;
        annsFarm();
        fourEarlierInvoices();
        for (const QString& service : userServices)
            addUserService(service.section(QLatin1Char('='), 0, 0), service.section(QLatin1Char('='), 1));
        // Blaze is billed at 50%, so the $45 vaccination adds 45 × 50% = $22.50, and 425 + 22.50 =
        // 447.50.
        const qint64 rabies = addVaccination(QStringLiteral("Blaze"), 45, QStringLiteral("(Billable)"));
        // A billable vaccination with no cost gets no line. The billing message names it with an
        // empty cost instead.
        const qint64 noCost = addVaccination(QStringLiteral("Star"), QString(), QStringLiteral("(Billable)"));
        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        editor.click(QStringLiteral("cmdBillable"));
        const QString vaccination = QStringLiteral("Vaccination: 3/5/2004 Rabies (45 * 50%)=$22.50");
        QCOMPARE(editor.lines(), desk::shown((QStringList{Star, Blaze, vaccination})));
        QCOMPARE(editor.text(QStringLiteral("lblTotal")), desk::shown(QStringLiteral("$447.50")));
        // Marked as the invoice is stored, not before: a program ended here
        // leaves it to be billed again.
        QCOMPARE(vaccinationNotes(rabies), QStringLiteral("(Billable)"));
        QVERIFY(storedLines(5).isEmpty());
        QCOMPARE(vaccinationNotes(noCost), QStringLiteral("(Billable)"));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Billable Services"));
        QVERIFY(farm.dialogs.lastMessage()->text.endsWith(desk::shown(QStringLiteral("Vaccination: 3/5/2004 Rabies ( * 100%)"))));

        QStringList seen;
        // addBill() returns the open dialog, or null when there is none. Done closes each dialog,
        // and the loop ends once none is open.
        while (Form* dialog = editor.addBill()) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Billable"));
            seen << control<QLineEdit>(dialog, QStringLiteral("txtService"))->text() + QLatin1Char('=')
                        + control<QLineEdit>(dialog, QStringLiteral("txtFee"))->text();
            // Each offered service is dated today.
            QCOMPARE(control<DateBox>(dialog, QStringLiteral("DTPicker1"))->date(), FarmFixture::today());
            editor.click(QStringLiteral("cmdDone"), dialog);
        }
        QCOMPARE(seen, desk::shown(offered));
        QVERIFY(editor.isOpen());
        // The invoice, not the window behind the dialog, is the one in front.
        QCOMPARE(farm.mainWindow().area().activeSubWindow()->widget(), editor.window());
        QVERIFY(editor.income.window->isEnabled() == false);

        // Running it again finds nothing more to bill.
        if (!userServices.isEmpty()) {
            editor.click(QStringLiteral("cmdBillable"));
            // The billing adds no line a second time, yet a dialog opens again.
            QCOMPARE(editor.lines().size(), 3);
            QVERIFY(editor.addBill());
        }
        // Stored with the lines: Ann's half billed, Bob's still to bill.
        editor.click(QStringLiteral("cmdCreate"));
        // Ann's share of Blaze's vaccination is marked after its "(Billable)", which stays for the
        // other share. The costless row is left untouched.
        QCOMPARE(vaccinationNotes(rabies), QStringLiteral("(Billable) (Billed: Invoice #1005)"));
        QCOMPARE(vaccinationNotes(noCost), QStringLiteral("(Billable)"));
    }

    void theAddServiceDialogAddsLinesToTheInvoice()
    {
        FarmFixture farm;
        const EditorView editor = lessonOffered(farm);
        Form* dialog = editor.addBill();
        QVERIFY(dialog);
        // The first Add takes the offered fee 25 and today's date. The second adds 30 dated
        // 2026-12-31.
        editor.click(QStringLiteral("cmdAdd"), dialog);
        control<QLineEdit>(dialog, QStringLiteral("txtFee"))->setText(QStringLiteral("30"));
        control<DateBox>(dialog, QStringLiteral("DTPicker1"))->setDate(QDate(2026, 12, 31));
        editor.click(QStringLiteral("cmdAdd"), dialog);
        // Neither a fee nor a number with the other desk's decimal point; a
        // fee below zero is refused as a charge typed into the invoice is;
        // one beyond the largest amount says so.
        const QString otherPoint = desk::isUs() ? QStringLiteral("12,34") : QStringLiteral("12.34");
        const QString notAFee = desk::refusedAmount(QStringLiteral("Fee must be numeric"));
        const QString belowZero =
            QStringLiteral("A charge can not be less than zero. To take an amount off the invoice, choose Credit.");
        const QString tooLarge = desk::shown(
            QStringLiteral("\"1000000000\" is too large: the largest amount kept is $999,999,999.99."));
        // Each refused fee shows its message and title and stays in the box. N/A and the other
        // desk's decimal point are no number, -5 and (5.00) are below zero, and 1000000000 is
        // above $999,999,999.99.
        const QList<std::array<QString, 3>> refused{
            {QStringLiteral("N/A"), notAFee, QStringLiteral("Fee")},
            {otherPoint, notAFee, QStringLiteral("Fee")},
            {QStringLiteral("-5"), belowZero, QStringLiteral("Charge")},
            {"(" + desk::typed(QStringLiteral("5.00")) + ")", belowZero, QStringLiteral("Charge")},
            {QStringLiteral("1000000000"), tooLarge, QStringLiteral("Fee")}};
        for (const auto& [fee, message, title] : refused) {
            control<QLineEdit>(dialog, QStringLiteral("txtFee"))->setText(fee);
            editor.click(QStringLiteral("cmdAdd"), dialog);
            QCOMPARE(farm.dialogs.lastMessage()->text, message);
            QCOMPARE(farm.dialogs.lastMessage()->title, title);
            QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("txtFee"))->text(), fee);
        }
        QCOMPARE(editor.lines(), desk::shown((QStringList{Star, Blaze, "Lesson: 12/14/2026=$25.00", "Lesson: 12/31/2026=$30.00"})));
        // 425 + 25 + 30 = 480.
        QCOMPARE(editor.text(QStringLiteral("lblTotal")), desk::shown(QStringLiteral("$480.00")));
        // Closing the invoice closes the dialog, which adds to it alone.
        editor.click(QStringLiteral("cmdCreate"));
        // After Save no dialog is open, and the four lines are stored under id 1.
        QVERIFY(!editor.addBill());
        QCOMPARE(storedLines(1).size(), 4);
    }

    // The add-service dialog dates a line as its Date box shows it, a
    // two-digit year the one near today; an emptied box adds no line.
    void theAddServiceDialogDatesALineAsShown()
    {
        FarmFixture farm;
        const EditorView editor = lessonOffered(farm);
        Form* dialog = editor.addBill();
        QVERIFY(dialog);
        auto* date = control<DateBox>(dialog, QStringLiteral("DTPicker1"));
        // An emptied date box refuses the add with one message, adds no line and stays empty.
        date->clear();
        editor.click(QStringLiteral("cmdAdd"), dialog);
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{desk::shown(QStringLiteral("The Date must be a date, for example 3/9/2004."))});
        QCOMPARE(editor.lines(), desk::shown((QStringList{Star, Blaze})));
        QCOMPARE(date->text(), QString());

        // 1/5/27, or 5.1.27 on a German desk, is read as 5 January 2027 and shown as 1/5/2027,
        // with no new message.
        QTest::keyClicks(date, desk::isUs() ? QStringLiteral("1/5/27") : QStringLiteral("5.1.27"));
        editor.click(QStringLiteral("cmdAdd"), dialog);
        QCOMPARE(editor.lines(), desk::shown((QStringList{Star, Blaze, "Lesson: 1/5/2027=$25.00"})));
        QCOMPARE(farm.dialogs.messageTexts().size(), 1);
    }

    // Trio (300) is Ann's, Bob's and Cy's at 33.333 % each, with a billable
    // vaccination of 100 and a worming of 19.99. Whatever order their
    // invoices are made in, the three owners are billed the whole of each.
    void coOwnersInvoicesAddUpToEachAmount_data()
    {
        QTest::addColumn<QStringList>("owners");   // in the order their invoices are made
        QTest::newRow("Ann, Bob, Cy") << QStringList{"Ann", "Bob", "Cy"};
        QTest::newRow("Cy, Bob, Ann") << QStringList{"Cy", "Bob", "Ann"};
    }
    void coOwnersInvoicesAddUpToEachAmount()
    {
        QFETCH(QStringList, owners);
        FarmFixture farm;
        // This farm is built up step by step instead of with annsFarm(): the upgrade, three
        // locations, then Trio.
        upgrade::run();
        addThreeLocations();
        const int trio = farmbuilder::addHorse({.name = QStringLiteral("Trio"), .creator = QStringLiteral("Ann"),
                                                .fee = 300});
        // Ann's own share row is set to 33.333, and Bob's and Cy's rows are added with the same
        // share.
        db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 33.333 WHERE HorseID = ?"), {trio});
        for (const char* owner : {"Bob", "Cy"})
            db::run(QStringLiteral("INSERT INTO tblMultiOwner (OwnerID, HorseID, Percent) VALUES (?, ?, 33.333)"),
                    {QString::fromLatin1(owner), trio});
        addVaccination(QStringLiteral("Trio"), 100, QStringLiteral("(Billable)"));
        sql::insert(QStringLiteral("tblWorming"), {{QStringLiteral("HorseID"), trio},
                                                   {QStringLiteral("Worm_Date"), QStringLiteral("2026-12-01")},
                                                   {QStringLiteral("Cost"), 19.99},
                                                   {QStringLiteral("Notes"), QStringLiteral("(Billable)")}});
        // Each owner's invoice bills boarding and then the two billable items, in the order of the
        // row.
        for (const QString& owner : owners) {
            const EditorView editor = EditorView::onAccount(farm, owner);
            editor.create();
            editor.click(QStringLiteral("cmdBillable"));
            editor.click(QStringLiteral("cmdCreate"));
            QVERIFY(!editor.isOpen());
        }
        // Compared in stored units, not as money text.
        const auto billed = [](const QString& prefix, const QString& owner = QStringLiteral("%")) {
            QSqlQuery rows = db::run(QStringLiteral("SELECT FeeAmount FROM tblIncomeFee WHERE FeeDesc LIKE ? "
                                                    "AND OwnerID LIKE ?"),
                                     {prefix + QLatin1Char('%'), owner});
            Currency sum;
            while (rows.next())
                sum += *Currency::fromDbValue(rows.value(0));
            return sum.units();
        };
        // Three shares of 33.333% of 300 must add up to exactly 300.
        QCOMPARE(billed(QStringLiteral("Horse Boarding:  Trio ($300 * 33.333%)")), Currency::fromWhole(300).units());
        QCOMPARE(billed(desk::shown(QStringLiteral("Vaccination: 3/5/2004 Rabies (100 * 33.333%)"))),
                 Currency::fromWhole(100).units());
        // 19.99 is 199900 units, so one unit is 0.0001 and the worming shares must add up to the
        // whole cost.
        QCOMPARE(billed(desk::shown(QStringLiteral("Worming: 12/1/2026(19.99 * 33.333%)"))),
                 Currency::fromUnits(199900).units());
        // Ann's name comes first and takes the cent left over, whenever
        // her invoice is made.
        QCOMPARE(billed(QStringLiteral("Vaccination"), QStringLiteral("Ann")), Currency::fromUnits(333400).units());
        QCOMPARE(billed(QStringLiteral("Worming"), QStringLiteral("Cy")), Currency::fromUnits(66600).units());
    }
};

// The generated .moc is included after this because Q_OBJECT is declared in this .cpp file.
BRINDLEWICK_TEST_CLASS(InvoiceEditorTest)
#include "tst_invoice_editor.moc"
#include "gui/DateBox.h"
