/*
 * Checks how invoices are created, saved, reopened, removed and purged when never saved, by
 * driving the billing code and then reading the tables it writes. Each test builds its own
 * FarmFixture and runs upgrade::run before touching any table; SharedHorse's constructor runs the
 * upgrade for the tests that use it. An invoice is made with Invoice::create or read back with
 * Invoice::open, edited through lines(), and stored with save, which takes a shown balance or
 * none. The tests then count rows or compare note text in ZZZ, tblIncomeFee, tblIncomeBoarding and
 * the care tables. The care tests bill one horse's records to each co-owner in turn and follow the
 * billed marks in each record's Notes.
 */
#include "DeskLocale.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "InvoiceLineRows.h"
#include "TestMain.h"

#include "billing/BillableCare.h"
#include "billing/Invoice.h"
#include "books/Balance.h"
#include "main_window/Upgrade.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QtTest>

using billing::Invoice;

namespace {

const QString December = QStringLiteral("December/2026");
// Each account gives an owner, the December/2026 fee period that ledger rows carry as FeeID, and
// location 1.
const billing::InvoiceAccount Ann{QStringLiteral("Ann"), December, 1};
const billing::InvoiceAccount Margaret{QStringLiteral("Margaret"), December, 1};
const billing::InvoiceAccount Tom{QStringLiteral("Tom"), December, 1};

// Returns the first column of the first row as an int, so it also serves for MAX queries, not just
// COUNT.
int rows(const QString& sql)
{
    return farmbuilder::count(sql);
}

// Dereferences the parse result without a check, so only text that parses as a decimal amount may
// be passed.
Currency money(const QString& text)
{
    return *Currency::fromDecimalText(text);
}

// Silver Bell, Margaret's 40 % and Tom's 60 %, with care marked billable.
struct SharedHorse {
    int horse = 0;
    SharedHorse()
    {
        // The schema must exist before the horse and its share rows are written.
        upgrade::run();
        horse = farmbuilder::addHorse(QStringLiteral("Silver Bell"), QStringLiteral("Margaret"));
        // addHorse's creator share row is narrowed to 40 here rather than a second row being added
        // for Margaret.
        db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 40 WHERE HorseID = ?"), {horse});
        db::run(QStringLiteral("INSERT INTO tblMultiOwner (OwnerID, HorseID, Percent) VALUES ('Tom', ?, 60)"), {horse});
    }
    // The caller's columns are copied, and any HorseID or Notes key in them is overwritten, so
    // every record belongs to this horse and starts as billable.
    qint64 add(const QString& table, const QVariantMap& columns) const
    {
        QVariantMap row = columns;
        row.insert(QStringLiteral("HorseID"), horse);
        row.insert(QStringLiteral("Notes"), QStringLiteral("(Billable)"));
        return sql::insert(table, row);
    }
    // A December 1 worming of 30 by default, billed as 12.00 to Margaret and 18.00 to Tom.
    qint64 worming(const QVariant& cost = 30) const
    {
        return add(QStringLiteral("tblWorming"), {{QStringLiteral("Worm_Date"), QStringLiteral("2026-12-01")},
                                                   {QStringLiteral("Cost"), cost}});
    }
};

QStringList notesOf(const QString& table)
{
    // Rows come in rowid order, so the list follows insertion order; the table name is spliced
    // into the SQL, so only the fixed table names used here are passed.
    QSqlQuery rows = db::run(QStringLiteral("SELECT Notes FROM %1 ORDER BY rowid").arg(table));
    QStringList notes;
    while (rows.next())
        notes << rows.value(0).toString();
    return notes;
}

// A new invoice with every record still to be billed to its owner.
Invoice billedInvoice(const billing::InvoiceAccount& account)
{
    Invoice invoice = Invoice::create(account, FarmFixture::today());
    // The invoice's own care records go to billableCare so it leaves out records already on the
    // invoice; nothing is stored until save.
    invoice.lines().append(billing::billableCare(account.owner, invoice.lines().careRecords()).lines);
    return invoice;
}

} // namespace

class InvoiceTest : public QObject {
    Q_OBJECT

private slots:
    void aNewInvoiceIsDueOnTheFirstOfNextMonth_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("due");
        // The due date rolls over the year: 31 December 2026 gives 1 January 2027.
        QTest::newRow("31 December") << QDate(2026, 12, 31) << QDate(2027, 1, 1);
        // An invoice made on the first is still due a month later, not the same day.
        QTest::newRow("1 January") << QDate(2027, 1, 1) << QDate(2027, 2, 1);
        QTest::newRow("31 January") << QDate(2026, 1, 31) << QDate(2026, 2, 1);
        // 2000 is a leap year, so 29 February exists and rolls to 1 March.
        QTest::newRow("29 February of a century year") << QDate(2000, 2, 29) << QDate(2000, 3, 1);
    }
    void aNewInvoiceIsDueOnTheFirstOfNextMonth()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, due);
        QCOMPARE(billing::proposedDueDate(today), due);
    }

    // The header deleted meanwhile (by another copy of the program) is not
    // made again; the lines are written all the same.
    void savingWithoutAHeaderWritesTheLinesOnly()
    {
        FarmFixture farm;
        upgrade::run();
        Invoice invoice = Invoice::create(Ann, FarmFixture::today());
        // The first invoice's number is 1001, while the tblIncomeFee query below finds its lines
        // under FeeID '1'.
        QCOMPARE(invoice.number(), qint64(1001));
        invoice.lines().addTyped(QStringLiteral("Hay"), desk::typed(QStringLiteral("19.99")), billing::InvoiceLines::Kind::Charge);
        // Clears the header table, so save finds no header for the invoice and must not make one.
        db::run(QStringLiteral("DELETE FROM ZZZ"));
        invoice.save(Currency(), FarmFixture::today());
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM ZZZ")), 0);
        // The single line is stored with PaymentID 0, its position on the invoice.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblIncomeFee WHERE FeeID = '1' AND PaymentID = 0")), 1);
    }

    // Saved twice, an invoice keeps one row a line and one ledger row.
    void savingAgainRewritesTheLines()
    {
        FarmFixture farm;
        upgrade::run();
        Invoice invoice = Invoice::create(Ann, FarmFixture::today());
        for (int i = 0; i < 100; ++i)
            invoice.lines().append({QStringLiteral("Hay %1").arg(i), Currency::fromUnits(199900)});
        invoice.save(Currency(), FarmFixture::today());
        invoice.save(Currency(), FarmFixture::today());
        Invoice reopened = Invoice::open(Ann, invoice.id(), FarmFixture::today());
        QCOMPARE(reopened.lines().total(), Currency::fromWhole(1999));
        reopened.save(Currency::fromWhole(-1999), FarmFixture::today());
        // Three saves still leave 100 line rows, numbered 0 to 99, so each save replaces the lines
        // rather than adding to them.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblIncomeFee")), 100);
        QCOMPARE(rows(QStringLiteral("SELECT MAX(PaymentID) FROM tblIncomeFee")), 99);
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblIncomeBoarding")), 1);
        // Column "4" of ZZZ holds the invoice total as displayed text.
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"4\" FROM ZZZ")).toString(),
                 desk::shown(QStringLiteral("$1,999.00")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT DISTINCT BillTotal FROM tblIncomeFee")).toString(),
                 desk::shown(QStringLiteral("-$1,999.00")));
    }

    // Tom's invoice of 715.30 is edited to 700.30, then credited away.
    void theLedgerRowFollowsAnEditedInvoice()
    {
        FarmFixture farm;
        upgrade::run();
        Invoice created = Invoice::create(Tom, FarmFixture::today());
        created.lines().append({QStringLiteral("Horse Boarding"), money("715.30")});
        // The balance passed is -100 and no ledger row exists yet, so -715.30 is owed and the new
        // balance is -815.30.
        created.save(money("-100"), FarmFixture::today());
        const auto due = [] {
            return *Currency::fromDbValue(db::scalar(QStringLiteral("SELECT AmountDue FROM tblIncomeBoarding")));
        };
        QCOMPARE(due(), money("-715.30"));

        Invoice edited = Invoice::open(Tom, created.id(), FarmFixture::today());
        edited.lines().addTyped(QStringLiteral("Discount"), QStringLiteral("15"), billing::InvoiceLines::Kind::Credit);
        // With a 15 credit the invoice is 700.30; the previous balance stays -100, so the new
        // balance is -100 - 700.30 = -800.30.
        edited.save(money("-815.30"), FarmFixture::today());
        QCOMPARE(due(), money("-700.30"));
        QCOMPARE(*Currency::fromDbValue(db::scalar(QStringLiteral("SELECT NewBalance FROM tblIncomeBoarding"))),
                 money("-800.30"));

        Invoice credited = Invoice::open(Tom, created.id(), FarmFixture::today());
        credited.lines().addTyped(QStringLiteral("Refund"), desk::typed(QStringLiteral("700.30")),
                                  billing::InvoiceLines::Kind::Credit);
        credited.save(money("-800.30"), FarmFixture::today());
        // The refund brings the total to 0, and the ledger row is removed rather than kept at
        // zero.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblIncomeBoarding")), 0);
        // Raised again, it gets a row again, from the balance before it.
        Invoice raised = Invoice::open(Tom, created.id(), FarmFixture::today());
        raised.lines().remove(2);
        // With no row left, the -100 passed is taken as the balance before the invoice, giving
        // -800.30 again.
        raised.save(money("-100"), FarmFixture::today());
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblIncomeBoarding")), 1);
        QCOMPARE(due(), money("-700.30"));
        QCOMPARE(*Currency::fromDbValue(db::scalar(QStringLiteral("SELECT NewBalance FROM tblIncomeBoarding"))),
                 money("-800.30"));
    }

    // Ann, 100 paid, has an invoice without a ledger row (its total was 0)
    // whose line is stored as "2K", so no balance was shown. Corrected to
    // 50, the invoice gets its row from the 100 before it.
    void aRowMadeWithoutABalanceShownStartsFromTheBalanceBeforeTheInvoice()
    {
        FarmFixture farm;
        upgrade::run();
        // A November payment of 100 leaves Ann 100 in credit before the invoice.
        books::insertLedgerRow({{QStringLiteral("FeeID"), QStringLiteral("November/2026")},
                                {QStringLiteral("LocationID"), Ann.locationId},
                                {QStringLiteral("OwnerID"), Ann.owner},
                                {QStringLiteral("AmountPaid"), 100}});
        const qint64 id = Invoice::create(Ann, FarmFixture::today()).id();
        // The line is written straight to the table with the amount text "2K", which is not a
        // number, so the invoice shows no total when opened.
        sql::insert(QStringLiteral("tblIncomeFee"),
                    {{QStringLiteral("FeeID"), QString::number(id)}, {QStringLiteral("LocationID"), Ann.locationId},
                     {QStringLiteral("OwnerID"), Ann.owner}, {QStringLiteral("FeeDesc"), QStringLiteral("Hay")},
                     {QStringLiteral("FeeAmount"), QStringLiteral("2K")}, {QStringLiteral("PaymentID"), 0}});
        Invoice opened = Invoice::open(Ann, id, FarmFixture::today());
        opened.lines().remove(0);
        opened.lines().addTyped(QStringLiteral("Hay"), desk::typed(QStringLiteral("50")),
                                billing::InvoiceLines::Kind::Charge);
        // No shown balance is passed, so the row must start from Ann's earlier balance: 100 - 50
        // leaves 50.
        opened.save(std::nullopt, FarmFixture::today());
        // AmountPaid 0 picks the invoice's row, not the November payment of 100.
        const QVariantMap row = sql::selectRow(QStringLiteral("tblIncomeBoarding"), {QStringLiteral("AmountPaid"), 0});
        for (const auto& [column, amount] :
             {std::pair{"PreviousBalance", "100"}, {"AmountDue", "-50"}, {"NewBalance", "50"}})
            QCOMPARE(Currency::fromDbValue(row.value(QLatin1String(column))), money(amount));
    }

    // A new invoice's header, stored as its editor opened, then billed from
    // "Edit/View" with 20 lines: it gets its ledger row as a new invoice
    // does, and keeps that one row when saved again.
    void anInvoiceOpenedAgainGetsTheLedgerRowItLacks()
    {
        FarmFixture farm;
        upgrade::run();
        // Only the header is stored here; lines come through the reopened invoice.
        const qint64 id = Invoice::create(Ann, FarmFixture::today()).id();
        Invoice reopened = Invoice::open(Ann, id, FarmFixture::today());
        for (int i = 0; i < 20; ++i)
            reopened.lines().append({QStringLiteral("Hay %1").arg(i), money("10")});
        // From a shown -50, the row gets previous -50, due -200, new -250.
        reopened.save(money("-50"), FarmFixture::today());
        // Saved again with the new -250 shown, the same row is updated: -250 + 200 gives the same
        // previous -50.
        reopened.save(money("-250"), FarmFixture::today());
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblIncomeBoarding")), 1);
        const QVariantMap row = sql::selectRow(QStringLiteral("tblIncomeBoarding"), {QStringLiteral("OwnerID"), Ann.owner});
        // The row is keyed by the account's fee period, not by the invoice id.
        QCOMPARE(row.value(QStringLiteral("FeeID")).toString(), December);
        QCOMPARE(row.value(QStringLiteral("DatePaid")).toString(), QStringLiteral("2026-12-14"));
        for (const auto& [column, amount] : {std::pair{"PreviousBalance", "-50"}, {"AmountDue", "-200"},
                                             {"AmountPaid", "0"}, {"NewBalance", "-250"}})
            QCOMPARE(Currency::fromDbValue(row.value(QLatin1String(column)))->units(), money(amount).units());
    }

    // Only a header stored as a new invoice's editor opened, and never saved
    // (the program ended first), is removed; its number is not given out
    // again. A header that has lines is kept, however unsaved it looks.
    void onlyInvoicesNeverSavedAreRemoved_data()
    {
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<bool>("removed");
        QTest::newRow("never saved") << "opened" << true;
        QTest::newRow("never saved, yet with a line") << "opened with a line" << false;
        QTest::newRow("saved without lines") << "saved" << false;
        QTest::newRow("saved with a line, due the day it was made") << "line" << false;
        QTest::newRow("of the upgrade, without dates or lines") << "upgrade" << false;
    }
    void onlyInvoicesNeverSavedAreRemoved()
    {
        QFETCH(QString, invoice);
        QFETCH(bool, removed);
        FarmFixture farm;
        upgrade::run();
        qint64 id = 0;
        if (invoice == QLatin1String("upgrade")) {
            // The header is written straight into ZZZ with the December period, Ann and the text
            // total "0" in its numbered columns, without dates, as the row name says.
            id = sql::insert(QStringLiteral("ZZZ"), {{QStringLiteral("1"), December}, {QStringLiteral("2"), Ann.owner},
                                                     {QStringLiteral("3"), QStringLiteral("1")},
                                                     {QStringLiteral("4"), QStringLiteral("0")}});
        } else {
            Invoice made = Invoice::create(Ann, FarmFixture::today());
            id = made.id();
            if (invoice == QLatin1String("line")) {
                // A line and a due date of today, then the save below.
                made.lines().append({QStringLiteral("Hay"), money("10")});
                made.setDueBy(FarmFixture::today());
            }
            if (invoice == QLatin1String("opened with a line"))
                sql::insert(QStringLiteral("tblIncomeFee"), {{QStringLiteral("FeeID"), QString::number(id)},
                                                             {QStringLiteral("FeeAmount"), 10},
                                                             {QStringLiteral("FeeDesc"), QStringLiteral("Hay")},
                                                             {QStringLiteral("OwnerID"), Ann.owner}});
            else if (invoice != QLatin1String("opened"))
                made.save(Currency(), FarmFixture::today());
        }
        // The return value counts removed headers: 1 only for the "opened" row.
        QCOMPARE(billing::removeUnsavedInvoices(), removed ? 1 : 0);
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM ZZZ")), removed ? 0 : 1);
        // Ids continue from the last one handed out even when that header was removed.
        QCOMPARE(Invoice::create(Ann, FarmFixture::today()).id(), id + 1);
    }

    // Each co-owner is billed their share once; the record stays billable
    // until both are.
    // A boarding line read back prorates as when it was new: the days' fee
    // split among the horse's shares, and 30 days give the owner's part of
    // the whole fee again. A line whose horse has another fee now prorates
    // from its amount.
    void aStoredBoardingLineProratesAmongItsHorsesShares_data()
    {
        // Each step is a day count passed to prorate, "save" to store and reopen, or "fee "
        // followed by a new boarding fee.
        QTest::addColumn<QStringList>("steps");     // days, "save" (stored and read back) or "fee 300"
        QTest::addColumn<QStringList>("amounts");   // Bob's line after each step
        QTest::newRow("10 days, stored, then 30") << QStringList{"10", "save", "30"}
                                                  << QStringList{"41.66", "41.66", "125"};
        QTest::newRow("stored, then 10 days") << QStringList{"save", "10"} << QStringList{"125", "41.66"};
        QTest::newRow("10, stored, 7, stored, then 30")
            << QStringList{"10", "save", "7", "save", "30"} << QStringList{"41.66", "41.66", "29.16", "29.16", "125"};
        QTest::newRow("another fee since") << QStringList{"10", "fee 300", "save", "30"}
                                           << QStringList{"41.66", "41.66", "41.66", "124.98"};
    }
    void aStoredBoardingLineProratesAmongItsHorsesShares()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, amounts);
        FarmFixture farm;
        upgrade::run();
        farmbuilder::addLocation(QStringLiteral("Home Barn"), true);
        const QVariantMap atHome{{QStringLiteral("LocationID"), QStringLiteral("Home Barn")}};
        const int bay = farmbuilder::addHorse(
            {.name = QStringLiteral("Bay"), .creator = QStringLiteral("Ann"), .fee = 250, .columns = atHome});
        // addHorse's share row for Ann is cut to 50, and Bob gets the other 50.
        db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 50 WHERE HorseID = ?"), {bay});
        db::run(QStringLiteral("INSERT INTO tblMultiOwner (OwnerID, HorseID, Percent) VALUES ('Bob', ?, 50)"), {bay});
        const billing::InvoiceAccount bob{QStringLiteral("Bob"), December, 1};
        Invoice invoice = Invoice::create(bob, FarmFixture::today());
        // The new invoice's only line is Bob's boarding share of Bay, which the steps then change.
        QCOMPARE(invoice.lines().lines().size(), 1);
        QStringList seen;
        for (const QString& step : steps) {
            if (step == QLatin1String("save")) {
                invoice.save(Currency(), FarmFixture::today());
                // Reopening makes later steps work on the line as stored, not the one in memory.
                invoice = Invoice::open(bob, invoice.id(), FarmFixture::today());
            } else if (step.startsWith(QLatin1String("fee "))) {
                db::run(QStringLiteral("UPDATE tblHorseInfo SET BoardingFee = ? WHERE HorseID = ?"),
                        {step.mid(4), bay});
            } else {
                QCOMPARE(invoice.lines().prorate(0, step), billing::InvoiceLines::ProrateResult::Applied);
            }
            // The amount is recorded after every step, including saves and fee changes, so the
            // list lines up with amounts.
            seen << invoice.lines().lines().at(0).amount.toDecimalText();
        }
        QCOMPARE(seen, amounts);
    }

    void aSharedHorsesCareIsBilledToEachOwner()
    {
        FarmFixture farm;
        const SharedHorse bell;
        bell.worming();
        Invoice margaret = billedInvoice(Margaret);
        // 30 × 40% = 12.00 for Margaret.
        QCOMPARE(lineRows(margaret.lines().lines()).last(), desk::shown(QStringLiteral("Worming: 12/1/2026(30 * 40%)=$12.00")));
        margaret.save(Currency(), FarmFixture::today());
        // Margaret is not the last co-owner to be billed, so her mark is added and the billable
        // word kept.
        QCOMPARE(notesOf(QStringLiteral("tblWorming")), QStringList{"(Billable) (Billed: Invoice #1001)"});
        // No records are passed, so the empty result shows the stored mark alone keeps Margaret
        // from being billed again.
        QVERIFY(billing::billableCare(QStringLiteral("Margaret"), {}).lines.isEmpty());

        Invoice tom = billedInvoice(Tom);
        QCOMPARE(lineRows(tom.lines().lines()).last(), desk::shown(QStringLiteral("Worming: 12/1/2026(30 * 60%)=$18.00")));
        tom.save(Currency(), FarmFixture::today());
        // Tom is the last, so his mark takes the place of the billable word and the record is no
        // longer billable to anyone.
        QCOMPARE(notesOf(QStringLiteral("tblWorming")),
                 QStringList{"(Billed: Invoice #1002) (Billed: Invoice #1001)"});
        QVERIFY(billing::billableCare(QStringLiteral("Tom"), {}).lines.isEmpty());
        QVERIFY(billing::billableCare(QStringLiteral("Margaret"), {}).lines.isEmpty());
        // Together the two shares bill the whole 30.00.
        QCOMPARE(margaret.lines().lines().last().amount + tom.lines().lines().last().amount, money("30"));
    }

    // An invoice's owner spelled in another letter case than the share's:
    // the last co-owner's invoice still turns the word into its mark, and
    // the record is billed to each owner once.
    void theLastCoOwnerMarksTheRecordWhateverTheLetterCase_data()
    {
        QTest::addColumn<QString>("share");     // the second co-owner as the share names her
        QTest::addColumn<QString>("first");     // the owner of the first invoice, as spelled
        QTest::addColumn<QString>("second");    // the owner of the last invoice, as spelled
        QTest::newRow("the last in lower case") << "Tom" << "Margaret" << "tom";
        QTest::newRow("the first in capitals") << "Tom" << "MARGARET" << "Tom";
        QTest::newRow("both other than their shares") << "Tom" << "margaret" << "TOM";
        QTest::newRow("letters beyond ASCII") << "Renée" << "Margaret" << "RENÉE";
    }
    void theLastCoOwnerMarksTheRecordWhateverTheLetterCase()
    {
        QFETCH(QString, share);
        QFETCH(QString, first);
        QFETCH(QString, second);
        FarmFixture farm;
        const SharedHorse bell;
        // Renames Tom's share, so the invoices' spellings below differ from the share's only by
        // letter case.
        db::run(QStringLiteral("UPDATE tblMultiOwner SET OwnerID = ? WHERE OwnerID = 'Tom'"), {share});
        bell.worming();
        Invoice firstInvoice = billedInvoice({first, December, 1});
        // The first invoice has just the one care line, its owner's share of the worming.
        QCOMPARE(firstInvoice.lines().lines().size(), 1);
        firstInvoice.save(Currency(), FarmFixture::today());
        Invoice last = billedInvoice({second, December, 1});
        // The last invoice still finds the 60% share despite the letter case.
        QCOMPARE(lineRows(last.lines().lines()), desk::shown(QStringList{"Worming: 12/1/2026(30 * 60%)=$18.00"}));
        last.save(Currency(), FarmFixture::today());
        QCOMPARE(notesOf(QStringLiteral("tblWorming")),
                 QStringList{"(Billed: Invoice #1002) (Billed: Invoice #1001)"});
        // Each spelling, including the share's own, must find nothing left to bill.
        for (const QString& owner : {first, second, share})
            QVERIFY2(billing::billableCare(owner, {}).lines.isEmpty(), qPrintable(owner));
    }

    // One invoice saved, changed and saved again: its ledger row follows
    // each total it is stored with.
    void anInvoiceSavedAgainMovesItsLedgerRow()
    {
        FarmFixture farm;
        upgrade::run();
        Invoice invoice = Invoice::create(Tom, FarmFixture::today());
        invoice.lines().append({QStringLiteral("Horse Boarding"), money("715.30")});
        invoice.save(money("-100"), FarmFixture::today());
        const auto ledger = [](const char* column) {
            return Currency::fromDbValue(
                       db::scalar(QStringLiteral("SELECT %1 FROM tblIncomeBoarding").arg(QLatin1String(column))))
                ->units();
        };
        // From a shown -100, the first save owes the whole 715.30.
        QCOMPARE(ledger("AmountDue"), money("-715.30").units());
        for (const char* credit : {"15", "0.30"}) {
            invoice.lines().addTyped(QStringLiteral("Discount %1").arg(QLatin1String(credit)),
                                     desk::typed(QString::fromLatin1(credit)), billing::InvoiceLines::Kind::Credit);
            // The same -815.30 is passed each time, yet the previous balance stays at -100: 715.30
            // - 15 - 0.30 leaves 700 due and -800 as the new balance.
            invoice.save(money("-815.30"), FarmFixture::today());
        }
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblIncomeBoarding")), 1);
        QCOMPARE(ledger("AmountDue"), money("-700").units());
        QCOMPARE(ledger("NewBalance"), money("-800").units());
        QCOMPARE(ledger("PreviousBalance"), money("-100").units());
    }

    // The marks go with the lines: nothing before the invoice is stored,
    // nothing when storing it fails part-way.
    void marksAreStoredWithTheLinesOrNotAtAll()
    {
        FarmFixture farm;
        const SharedHorse bell;
        // With Tom's share gone, Margaret is the only co-owner, so her marks replace the billable
        // word outright.
        db::run(QStringLiteral("DELETE FROM tblMultiOwner WHERE OwnerID = 'Tom'"));
        for (int i = 0; i < 300; ++i)
            bell.add(QStringLiteral("tblVaccination"), {{QStringLiteral("Date_Administered"), QStringLiteral("2026-12-01")},
                                                         {QStringLiteral("Vaccination_Type"), QStringLiteral("Flu")},
                                                         {QStringLiteral("Cost"), 19.99}});
        bell.add(QStringLiteral("tblCoggins"), {{QStringLiteral("CogginsDate"), QStringLiteral("2026-12-02")},
                                                {QStringLiteral("Cost"), 25}});
        Invoice invoice = billedInvoice(Margaret);
        // 300 vaccinations and one Coggins make 301 lines.
        QCOMPARE(invoice.lines().lines().size(), 301);
        // Added to the invoice, not yet stored: every record still billable.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblVaccination WHERE Notes = '(Billable)'")), 300);

        // Updates to tblCoggins now fail, so save throws after other writes in the same save may
        // already have been made.
        farmbuilder::refuseWrites(QStringLiteral("UPDATE"), QStringLiteral("tblCoggins"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, invoice.save(Currency(), FarmFixture::today()));
        // None of those writes survive: the vaccinations stay billable, and there are no lines, no
        // total and no ledger row.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblVaccination WHERE Notes = '(Billable)'")), 300);
        QCOMPARE(notesOf(QStringLiteral("tblCoggins")), QStringList{"(Billable)"});
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblIncomeFee")), 0);
        // The header's total is still "0", as create stored it.
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"4\" FROM ZZZ")).toString(), QStringLiteral("0"));
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblIncomeBoarding")), 0);

        farmbuilder::allowWrites(QStringLiteral("tblCoggins"));
        // With writes allowed again, the same in-memory invoice saves in full.
        invoice.save(Currency(), FarmFixture::today());
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblVaccination WHERE Notes = '(Billed: Invoice #1001)'")),
                 300);
        QCOMPARE(notesOf(QStringLiteral("tblCoggins")), QStringList{"(Billed: Invoice #1001)"});
    }

    // A care line gone from the invoice makes its record billable again
    // for the owner when the invoice is stored.
    void aCareLineGoneUnbillsItsRecord_data()
    {
        QTest::addColumn<QString>("how");
        // When reopened, the lines come back from storage before one is dropped.
        QTest::addColumn<bool>("reopened");   // the lines stored before, or added now
        QTest::newRow("Delete Item") << "delete" << false;
        QTest::newRow("Edit Item not put back") << "edit" << false;
        QTest::newRow("Delete Item, read back") << "delete" << true;
        QTest::newRow("Edit Item not put back, read back") << "edit" << true;
    }
    void aCareLineGoneUnbillsItsRecord()
    {
        QFETCH(QString, how);
        QFETCH(bool, reopened);
        FarmFixture farm;
        const SharedHorse bell;
        bell.worming();
        // A second worming of 45, so exactly one record should stay billed.
        bell.worming(45);
        std::optional<Invoice> invoice = billedInvoice(Margaret);
        if (reopened) {
            // Saved and read back so the care lines are linked to their records as stored.
            invoice->save(Currency(), FarmFixture::today());
            invoice = Invoice::open(Margaret, invoice->id(), FarmFixture::today());
        }
        // Silver Bell is Margaret's 40 % alone of what is boarded here: no
        // boarding line, so the two care lines are lines 0 and 1.
        QCOMPARE(invoice->lines().careRecords().size(), 2);
        if (how == QLatin1String("delete")) {
            invoice->lines().remove(0);
        } else {
            // The line taken for editing is never put back; a different line replaces it.
            invoice->lines().takeForEdit(0);
            // Another line typed over it and added in its place.
            invoice->lines().addTyped(QStringLiteral("Hay"), QStringLiteral("5"), billing::InvoiceLines::Kind::Charge);
        }
        invoice->save(Currency(), FarmFixture::today());
        QCOMPARE(notesOf(QStringLiteral("tblWorming")),
                 (QStringList{"(Billable)", "(Billable) (Billed: Invoice #1001)"}));
        // The unbilled worming is offered to Margaret again as one line.
        QCOMPARE(lineRows(billing::billableCare(QStringLiteral("Margaret"), {}).lines).size(), 1);
    }

    // A care line taken out by "Edit Item" and put back, its amount
    // changed, still bills its record.
    void aCareLinePutBackStaysBilled()
    {
        FarmFixture farm;
        const SharedHorse bell;
        bell.worming();
        Invoice invoice = billedInvoice(Margaret);
        invoice.save(Currency(), FarmFixture::today());
        Invoice reopened = Invoice::open(Margaret, invoice.id(), FarmFixture::today());
        const billing::InvoiceLine taken = *reopened.lines().takeForEdit(0);
        // Put back under its old description with the amount changed to 6.
        reopened.lines().addTyped(taken.description, QStringLiteral("6"), billing::InvoiceLines::Kind::Charge);
        // Another look for billable care finds nothing: the line bills it.
        QVERIFY(billing::billableCare(QStringLiteral("Margaret"), reopened.lines().careRecords()).lines.isEmpty());
        reopened.save(Currency(), FarmFixture::today());
        // The note is unchanged by the second save: the record stays billed to #1001 once.
        QCOMPARE(notesOf(QStringLiteral("tblWorming")), QStringList{"(Billable) (Billed: Invoice #1001)"});
    }

    void deletingAnInvoiceUnbillsEveryRecordItBilled()
    {
        FarmFixture farm;
        const SharedHorse bell;
        bell.worming();
        Invoice margaret = billedInvoice(Margaret);
        margaret.save(Currency(), FarmFixture::today());
        Invoice tom = billedInvoice(Tom);
        tom.save(Currency(), FarmFixture::today());
        // Deleting Margaret's invoice turns her mark back into the billable word, while Tom's mark
        // stays.
        margaret.remove();
        QCOMPARE(notesOf(QStringLiteral("tblWorming")), QStringList{"(Billed: Invoice #1002) (Billable)"});
        // Margaret is offered her 12.00 share again; Tom's share is still billed.
        QCOMPARE(lineRows(billing::billableCare(QStringLiteral("Margaret"), {}).lines), desk::shown(QStringList{"Worming: 12/1/2026(30 * 40%)=$12.00"}));
        QVERIFY(billing::billableCare(QStringLiteral("Tom"), {}).lines.isEmpty());
    }
};

BRINDLEWICK_TEST_CLASS(InvoiceTest)
#include "tst_invoice.moc"
