/*
 * Tests of the income window. Each test builds a farm in a FarmFixture, seeds it through
 * annsAccount or the incomefarm helpers, opens the window through IncomeView, then clicks buttons
 * and picks list rows. It compares the window's texts, the fixture's shared state (CurLocationID,
 * ModeStr, the loaded windows) and the dialogs the fixture records. The seeding must follow the
 * fixture's construction and come before IncomeView::open, since the window reads the farm when it
 * opens. Expected money and date texts are written in one form and passed through desk::shown
 * before they are compared, so the same test holds on whichever desk it runs.
 */
#include "DeskLocale.h"
#include "IncomeFarm.h"
#include "StoredZeros.h"
#include "TestMain.h"

#include "billing/OwnerAccount.h"
#include "books/Ledger.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "platform/StoredMoneyReading.h"

#include <QtTest>

using namespace incomefarm;
using farmbuilder::addHorse;

namespace {

// The period every month bar shows on opening, as opensOnTheDefaultLocationAndThisMonth checks,
// and the month under which annsAccount files Ann's invoice and her first payment.
const QString December = QStringLiteral("December/2026");
// Location IDs as addThreeLocations stores them. The window's order is not the order of the IDs:
// locationsStopAtTheEnds starts on Home Barn (2), steps to Back Pasture (1), then stops on Ridge
// Stable (3).
constexpr qint64 Home = 2;
constexpr qint64 Pasture = 1;

// Ann keeps Belle at Home Barn and owes 150 there: lines of 300 and 50
// against payments of 200, 120 of them in December.
void annsAccount(FarmFixture& farm)
{
    // Ann's balance comes to 350 due against 120 + 80 paid, which is -150, the value lblBalance
    // shows. The services total of a month counts only that month's payments: 120 for December, 80
    // for November.
    farm.upgradeOwnership();
    addThreeLocations();
    addHorse(QStringLiteral("Belle"), QStringLiteral("Ann"));
    addHorse(QStringLiteral("Star"), QStringLiteral("Bob"));
    // The invoice's total is stored as money text, and its two lines of 300 and 50 add up to it.
    // As the first invoice it is shown as number 1001.
    const qint64 invoice = addInvoice(December, QStringLiteral("Ann"), Home, QStringLiteral("$350.00"));
    addLine(invoice, Home, QStringLiteral("Ann"), 300);
    addLine(invoice, Home, QStringLiteral("Ann"), 50);
    // Added first, so it is ledger row 1. The November payment becomes row 2, and any payment a
    // test adds later starts at row 3.
    addPayment(December, Home, QStringLiteral("Ann"), 120, QDate(2026, 12, 3));
    addPayment(QStringLiteral("November/2026"), Home, QStringLiteral("Ann"), 80);
}

// The summary tab's four total labels. In a month with no payments, such as January/2027, all four
// read $0.00.
const QStringList TotalLabels = {"lblBoarding", "lblSales", "lblBreeding", "lblGrandTotal"};

} // namespace

// Each slot makes its own FarmFixture, so no farm data or window state is shared between tests or
// between data rows.
class IncomeWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The window opens on the fixture's current location, Home, and shows only December's 120 as
    // income from services, not November's 80. In the tab text, "&&" is Qt's escape for one
    // literal ampersand. Captions are compared with their leading spaces.
    void opensOnTheDefaultLocationAndThisMonth()
    {
        FarmFixture farm;
        annsAccount(farm);
        const IncomeView income = IncomeView::open(farm);
        QCOMPARE(income.window->windowTitle(), QStringLiteral("Operation Income"));
        QCOMPARE(income.text(QStringLiteral("Text28")), QStringLiteral("Home Barn"));
        QCOMPARE(farm.state.CurLocationID, Home);
        const auto* tabs = control<QTabWidget>(income.window, QStringLiteral("SSTab1"));
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(2), QStringLiteral("Horse Sales && Other Income"));
        for (int bar = 0; bar < 3; ++bar)
            QCOMPARE(income.period(bar), December);
        QCOMPARE(income.text(QStringLiteral("lblBoarding")), desk::shown(QStringLiteral("$120.00")));
        QCOMPARE(income.text(QStringLiteral("lblGrandTotal")), desk::shown(QStringLiteral("$120.00")));
        QStringList captions;
        for (const QLabel* label : income.window->findChildren<QLabel*>())
            captions << label->text();
        for (const char* caption : {"          Income From Services:", " Total Horse Sales:",
                                    "               Total Other Income:", "Grand Total:",
                                    "Step 1: Select an Owner Account at this Location."})
            QVERIFY2(captions.contains(QString::fromLatin1(caption)), caption);
    }

    // Each row lists clicks that step the month. Stepping crosses the year both ways: December and
    // one next gives January/2027, and December and two previous gives October/2026.
    void monthsStepOverTheYearOnEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("clicks");   // "next" or "previous", in turn
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("services");
        QTest::newRow("December, next: January") << 0 << QStringList{"next"} << "January/2027" << "$0.00";
        QTest::newRow("January, previous: December") << 0 << QStringList{"next", "previous"} << December
                                                      << "$120.00";
        QTest::newRow("November") << 0 << QStringList{"previous"} << "November/2026" << "$80.00";
        QTest::newRow("on the billing tab") << 1 << QStringList{"next"} << "January/2027" << "$0.00";
        QTest::newRow("on the third tab") << 2 << QStringList{"previous", "previous"} << "October/2026" << "$0.00";
    }
    // The buttons are indexed arrays whose index is not the tab index. Tab 0 uses index 2, and tab
    // k above 0 uses k-1, so tab 1 clicks cmdNextMonth(0) and tab 2 clicks cmdPreviousMonth(1).
    // Whichever tab is clicked, all three bars must show the same period afterwards.
    void monthsStepOverTheYearOnEveryTab()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, clicks);
        QFETCH(QString, period);
        FarmFixture farm;
        annsAccount(farm);
        const IncomeView income = IncomeView::open(farm);
        income.showTab(tab);
        for (const QString& click : clicks)
            income.click(click == QLatin1String("next") ? QStringLiteral("cmdNextMonth(%1)").arg(tab == 0 ? 2 : tab - 1)
                                                        : QStringLiteral("cmdPreviousMonth(%1)").arg(tab == 0 ? 2 : tab - 1));
        for (int bar = 0; bar < 3; ++bar)
            QCOMPARE(income.period(bar), period);
        // The summary shows the month when it is next shown.
        income.showTab(0);
        QFETCH(QString, services);
        QCOMPARE(income.text(QStringLiteral("lblBoarding")), desk::shown(services));
        // Only this row checks that every total is zero. The other rows' months hold a payment or
        // are already covered by the services column.
        if (QTest::currentDataTag() == QLatin1String("December, next: January"))
            for (const QString& total : TotalLabels)
                QCOMPARE(income.text(total), desk::shown(QStringLiteral("$0.00")));
    }

    // Locations stop at both ends instead of wrapping around. Previous on the first location stays
    // on Home Barn, and three nexts stay on Ridge Stable after reaching it.
    void locationsStopAtTheEnds_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("location");
        QTest::newRow("previous on the first") << QStringList{"cmdPrevious1"} << "Home Barn" << qint64(2);
        QTest::newRow("next") << QStringList{"cmdNext1"} << "Back Pasture" << qint64(1);
        QTest::newRow("next on the last") << QStringList{"cmdNext1", "cmdNext1", "cmdNext1"} << "Ridge Stable"
                                          << qint64(3);
        QTest::newRow("and back") << QStringList{"cmdNext1", "cmdNext1", "cmdPrevious1"} << "Back Pasture"
                                  << qint64(1);
    }
    void locationsStopAtTheEnds()
    {
        QFETCH(QStringList, clicks);
        QFETCH(qint64, location);
        FarmFixture farm;
        annsAccount(farm);
        // Eve's 40 at Back Pasture gives each location a different services total (Home 120,
        // Pasture 40, Ridge 0), so the label shows which location's data is loaded.
        addPayment(December, Pasture, QStringLiteral("Eve"), 40);
        const IncomeView income = IncomeView::open(farm);
        for (const QString& click : clicks)
            income.click(click);
        QFETCH(QString, shown);
        QCOMPARE(income.text(QStringLiteral("Text28")), shown);
        QCOMPARE(farm.state.CurLocationID, location);
        QCOMPARE(income.window->selection().locationId, location);
        // Picks the expected total from the location the row ends on.
        const QString services = location == Home ? "$120.00" : location == Pasture ? "$40.00" : "$0.00";
        QCOMPARE(income.text(QStringLiteral("lblBoarding")), desk::shown(services));
    }

    // With no locations stored, the handed-over location 7 survives a next click. The name label
    // stays empty, and the totals still come from location 7's 15.
    void aFarmWithoutLocationsKeepsTheHandedOverOne()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        farm.state.CurLocationID = 7;
        addPayment(December, 7, QStringLiteral("Ann"), 15);
        const IncomeView income = IncomeView::open(farm);
        income.click(QStringLiteral("cmdNext1"));
        QCOMPARE(income.text(QStringLiteral("Text28")), QString());
        QCOMPARE(farm.state.CurLocationID, 7);
        QCOMPARE(income.text(QStringLiteral("lblBoarding")), desk::shown(QStringLiteral("$15.00")));
    }

    // Picking an owner fills the account lists and the window's selection. The shown invoice
    // number 1001 differs from the invoice ID and ledger row, which are both 1.
    void anOwnerClickedShowsTheAccount()
    {
        FarmFixture farm;
        annsAccount(farm);
        const IncomeView income = IncomeView::open(farm);
        income.showTab(1);
        QCOMPARE(income.lines(QStringLiteral("dblistOwners")), (QStringList{"Ann", "Bob"}));
        // No owner chosen yet: the empty account.
        QCOMPARE(income.text(QStringLiteral("lblBalance")), desk::shown(QStringLiteral("$0.00")));
        QCOMPARE(income.lines(QStringLiteral("lstInvoice")), QStringList{"None This Month"});
        QCOMPARE(income.lines(QStringLiteral("lstInvoiceTotal")), QStringList{"N/A"});
        QCOMPARE(income.lines(QStringLiteral("lstPaymentDate")), QStringList{"None"});
        QCOMPARE(income.lines(QStringLiteral("lstPaymentAmount")), QStringList{"N/A"});

        income.chooseOwner(QStringLiteral("Ann"));
        // The credit label stays empty while the balance is negative.
        QCOMPARE(income.text(QStringLiteral("lblBalance")), desk::shown(QStringLiteral("-$150.00")));
        QCOMPARE(income.text(QStringLiteral("lblCredit")), QString());
        QCOMPARE(income.lines(QStringLiteral("lstInvoice")), QStringList{"1001"});
        QCOMPARE(income.lines(QStringLiteral("lstInvoiceTotal")), desk::shown(QStringList{"$350.00"}));
        QCOMPARE(income.lines(QStringLiteral("lstPaymentDate")), desk::shown(QStringList{"12/3/2026"}));
        QCOMPARE(income.lines(QStringLiteral("lstPaymentAmount")), desk::shown(QStringList{"$120.00"}));
        QCOMPARE(income.current(QStringLiteral("lstID")), QStringLiteral("1"));
        const IncomeSelection selected = income.window->selection();
        QCOMPARE(selected.owner, QStringLiteral("Ann"));
        QCOMPARE(selected.period, December);
        QCOMPARE(selected.balance, std::optional(Currency::fromWhole(-150)));
        QCOMPARE(selected.invoiceId(), std::optional<qint64>(1));
        QCOMPARE(selected.ledgerRow(), std::optional<qint64>(1));
        QCOMPARE(selected.locationName, QStringLiteral("Home Barn"));

        // A month on: Ann is still chosen, with November's payment.
        income.click(QStringLiteral("cmdPreviousMonth(0)"));
        // The owner and balance carry over between months. Only the month's invoice and payment
        // lists change, so November shows the 80 payment and no invoice.
        QCOMPARE(income.current(QStringLiteral("dblistOwners")), QStringLiteral("Ann"));
        QCOMPARE(income.lines(QStringLiteral("lstPaymentAmount")), desk::shown(QStringList{"$80.00"}));
        QCOMPARE(income.lines(QStringLiteral("lstInvoice")), QStringList{"None This Month"});
        QCOMPARE(income.text(QStringLiteral("lblBalance")), desk::shown(QStringLiteral("-$150.00")));
        // And when the tab is left and shown again.
        income.showTab(0);
        income.showTab(1);
        QCOMPARE(income.current(QStringLiteral("dblistOwners")), QStringLiteral("Ann"));
        QCOMPARE(income.lines(QStringLiteral("lstPaymentAmount")), desk::shown(QStringList{"$80.00"}));

        // Another location lists its own owners, none chosen.
        income.click(QStringLiteral("cmdNext1"));
        // The selection's owner is cleared with the list, and the balance falls back to the empty
        // account's $0.00.
        QCOMPARE(income.lines(QStringLiteral("dblistOwners")), QStringList{});
        QCOMPARE(income.window->selection().owner, QString());
        QCOMPARE(income.text(QStringLiteral("lblBalance")), desk::shown(QStringLiteral("$0.00")));
    }

    // Ann's invoice row of December paid nothing, in whatever form its 0 is
    // stored: the account lists her one payment of the month.
    void theAccountListsOnlyPayments_data()
    {
        addStoredZeroRows("invoiceRowPaid");
    }
    void theAccountListsOnlyPayments()
    {
        QFETCH(QVariant, invoiceRowPaid);
        FarmFixture farm;
        annsAccount(farm);
        // The added row carries the invoice's AmountDue of -350 and an AmountPaid of zero in the
        // stored form under test. The account must list only the 120 payment and keep the balance
        // at -150, so this row counts neither as a payment nor as a second charge.
        addPayment(December, Home, QStringLiteral("Ann"), invoiceRowPaid, QDate(2026, 12, 1), {{"AmountDue", -350}});
        const account::MonthAccount shown = account::read(QStringLiteral("Ann"), Home, December);
        QCOMPARE(shown.payments.size(), 1);
        QCOMPARE(shown.payments.first().amount.amount, Currency::fromWhole(120));
        QCOMPARE(shown.balance.amount, Currency::fromWhole(-150));
    }

    // The date, amount and ID lists move together. Payments are listed by date, 12/3 (ledger row
    // 1) before 12/9 (row 3), so row 1 of the amounts selects 12/9 and ID 3, and row 0 of the
    // dates selects $120.00 and ID 1.
    void paymentRowsInStep()
    {
        FarmFixture farm;
        annsAccount(farm);
        addPayment(December, Home, QStringLiteral("Ann"), 30, QDate(2026, 12, 9));
        const IncomeView income = IncomeView::open(farm);
        income.showTab(1);
        income.chooseOwner(QStringLiteral("Ann"));
        income.list(QStringLiteral("lstPaymentAmount"))->setCurrentRow(1);
        QCOMPARE(income.current(QStringLiteral("lstPaymentDate")), desk::shown(QStringLiteral("12/9/2026")));
        QCOMPARE(income.current(QStringLiteral("lstID")), QStringLiteral("3"));
        income.list(QStringLiteral("lstPaymentDate"))->setCurrentRow(0);
        QCOMPARE(income.current(QStringLiteral("lstPaymentAmount")), desk::shown(QStringLiteral("$120.00")));
        QCOMPARE(income.current(QStringLiteral("lstID")), QStringLiteral("1"));
    }

    // With no owner chosen, all six buttons show a message: the three invoice buttons one text,
    // title and icon, and the three payment buttons another. The icon travels through the data as
    // an int and is compared the same way.
    void buttonsNeedAnOwner_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        const QString invoiceText = QStringLiteral("You must first select an owner account.");
        const QString paymentText = QStringLiteral("You must first select an Owner Account");
        for (int i = 0; i < 3; ++i)
            QTest::addRow("cmdCreateBill(%d)", i) << QStringLiteral("cmdCreateBill(%1)").arg(i) << invoiceText
                                                 << "Error" << int(dialogs::Icon::Critical);
        for (int i = 0; i < 3; ++i)
            QTest::addRow("cmdRecord(%d)", i) << QStringLiteral("cmdRecord(%1)").arg(i) << paymentText
                                             << "Select Owner" << int(dialogs::Icon::None);
    }
    void buttonsNeedAnOwner()
    {
        FarmFixture farm;
        annsAccount(farm);
        const IncomeView income = IncomeView::open(farm);
        income.showTab(1);
        QFETCH(QString, button);
        income.click(button);
        const auto* shown = farm.dialogs.lastMessage();
        QVERIFY(shown);
        QFETCH(QString, text);
        QCOMPARE(shown->text, text);
        QFETCH(QString, title);
        QCOMPARE(shown->title, title);
        QFETCH(int, icon);
        QCOMPARE(int(shown->icon), icon);
        // The payment window must not be loaded when no owner is chosen.
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::RecordPayment));
    }

    // A payment the account cannot read keeps the balance from being made,
    // and nothing else: the account is shown, its balance naming that
    // payment, and a payment is recorded or an invoice made or opened again
    // all the same, holding no balance where it would keep one.
    void anAccountWithAPaymentThatCannotBeReadIsUsedAllTheSame_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Record") << "cmdRecord(0)";
        QTest::newRow("Create") << "cmdCreateBill(0)";
        QTest::newRow("Edit/View") << "cmdCreateBill(1)";
    }
    // The payment's AmountPaid is overwritten with text that reads as no amount, written with
    // letter O's in place of zeros.
    void anAccountWithAPaymentThatCannotBeReadIsUsedAllTheSame()
    {
        QFETCH(QString, button);
        FarmFixture farm;
        annsAccount(farm);
        // Paid in the month of the invoices, among whose rows the ledger
        // finds an invoice's own.
        db::run(QStringLiteral("UPDATE tblIncomeBoarding SET AmountPaid = '1OO' WHERE PaymentID = 1"));
        const IncomeView income = IncomeView::open(farm);
        income.showTab(1);
        // Dialogs shown while the window opened are forgotten, so the later checks see only what
        // choosing Ann and the button produce.
        farm.dialogs.forgetShown();
        income.chooseOwner(QStringLiteral("Ann"));
        const QString unreadable = QStringLiteral(
            "The amount of payment 1 (tblIncomeBoarding) is stored as \"1OO\", which is no amount of money.");
        const QString cannotBeMade = storedmoney::noSumText(unreadable);
        // The balance label shows storedmoney::noSumText of the message, while the payment list
        // shows the stored text itself with the message as its tooltip. The selection's balance is
        // empty and not zero.
        QCOMPARE(income.text(QStringLiteral("lblBalance")), cannotBeMade);
        // Listed as stored, marked.
        QCOMPARE(income.lines(QStringLiteral("lstPaymentAmount")), QStringList{"1OO"});
        QCOMPARE(income.list(QStringLiteral("lstPaymentAmount"))->item(0)->toolTip(), unreadable);
        QCOMPARE(income.window->selection().balance, std::nullopt);

        income.click(button);
        QVERIFY(farm.dialogs.shown().isEmpty());
        if (button == QLatin1String("cmdRecord(0)")) {
            Form* payment = farm.find(QStringLiteral("frmRecordPayment"));
            QVERIFY(payment);
            // The balance before it marked, the balance after it saying why
            // it cannot be made, before and after a payment is typed.
            const auto* balance = control<QLineEdit>(payment, QStringLiteral("txtTotalDue"));
            const auto* after = control<QLineEdit>(payment, QStringLiteral("txtBalance"));
            QCOMPARE(balance->text(), cannotBeMade);
            QCOMPARE(balance->toolTip(), unreadable);
            auto* amount = control<QLineEdit>(payment, QStringLiteral("txtAmount"));
            // setText does not emit editingFinished, so the signal is emitted here to make the
            // form recompute its balance. The result must stay the no-sum text, both for an empty
            // entry and for 50.
            for (const QString& typed : {QString(), QStringLiteral("50")}) {
                amount->setText(typed);
                emit amount->editingFinished();
                QCOMPARE(after->text(), cannotBeMade);
                QCOMPARE(after->toolTip(), cannotBeMade);
            }
            QTest::mouseClick(control<QPushButton>(payment, QStringLiteral("cmdRecordPayment")), Qt::LeftButton);
            // Row 3 is the new payment. Its amount is stored and its previous balance is 350,
            // while AmountDue and NewBalance stay null instead of being computed from the
            // unreadable payment.
            const QVariantMap recorded = books::readLedgerRow(3).value_or(QVariantMap{});
            QCOMPARE(recorded.value(QStringLiteral("AmountPaid")).toInt(), 50);
            QCOMPARE(recorded.value(QStringLiteral("PreviousBalance")).toInt(), 350);
            QVERIFY(recorded.value(QStringLiteral("AmountDue")).isNull());
            QVERIFY(recorded.value(QStringLiteral("NewBalance")).isNull());
        } else {
            Form* editor = farm.find(QStringLiteral("frmCreateBill"));
            QVERIFY(editor);
            control<QLineEdit>(editor, QStringLiteral("txtDesc"))->setText(QStringLiteral("Hay"));
            control<QLineEdit>(editor, QStringLiteral("txtAmount"))->setText(QStringLiteral("20"));
            QTest::mouseClick(control<QPushButton>(editor, QStringLiteral("cmdAdd")), Qt::LeftButton);
            QTest::mouseClick(control<QPushButton>(editor, QStringLiteral("cmdCreate")), Qt::LeftButton);
            // Creating the invoice closes the editor.
            QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::CreateBill));
            // The lines and the invoice's ledger row hold no balance.
            const qint64 invoice = db::scalar(QStringLiteral("SELECT MAX(ID) FROM ZZZ")).toLongLong();
            // The new invoice's line is stored with a null BillTotal. The ledger row written for
            // the invoice pays 0 and holds null balances, because the balance could not be summed.
            QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM tblIncomeFee WHERE FeeID = ? AND "
                                                       "FeeDesc = 'Hay' AND BillTotal IS NULL"),
                                        {QString::number(invoice)}),
                     1);
            QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM tblIncomeBoarding WHERE AmountPaid = 0 "
                                                       "AND PreviousBalance IS NULL AND NewBalance IS NULL")),
                     1);
        }
        QVERIFY(farm.dialogs.shown().isEmpty());
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::RecordPayment));
        QVERIFY(income.window->isEnabled());
        // After either path the income window is enabled again, with no message shown and the
        // balance still unreadable.
        QCOMPARE(income.text(QStringLiteral("lblBalance")), cannotBeMade);
    }

    // Bob has no invoice in December, so lstID reads N/A. The payment and edit/view buttons at
    // index 1 then do nothing: no message, no window loaded, and the income window stays enabled.
    void editViewNeedsANumber()
    {
        FarmFixture farm;
        annsAccount(farm);
        const IncomeView income = IncomeView::open(farm);
        income.showTab(1);
        income.chooseOwner(QStringLiteral("Bob"));
        QCOMPARE(income.current(QStringLiteral("lstID")), QStringLiteral("N/A"));
        income.click(QStringLiteral("cmdRecord(1)"));
        income.click(QStringLiteral("cmdCreateBill(1)"));
        QVERIFY(farm.dialogs.shown().isEmpty());
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::RecordPayment));
        QVERIFY(income.window->isEnabled());
    }

    // Stepping to the next location and back returns to Home. CurLocationID is zeroed just before
    // the click, so the check at the end shows the export button writing the window's location
    // back into the state. It also sets the mode to MainIncome and disables the income window
    // while export settings are loaded.
    void exportGetsTheLocationAndMode()
    {
        FarmFixture farm;
        annsAccount(farm);
        const IncomeView income = IncomeView::open(farm);
        income.click(QStringLiteral("cmdNext1"));
        income.click(QStringLiteral("cmdPrevious1"));
        income.showTab(1);
        income.chooseOwner(QStringLiteral("Ann"));
        farm.state.CurLocationID = 0;
        income.click(QStringLiteral("cmdRecord(2)"));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::ExportSettings));
        QCOMPARE(farm.state.ModeStr, OpenMode::MainIncome);
        QCOMPARE(farm.state.CurLocationID, Home);
        QVERIFY(!income.window->isEnabled());
    }

    // An empty message column means the prompt is the only dialog, which happens for non-numeric
    // input and for a cancelled prompt.
    void searchFindsInvoicesOfThisLocation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");   // empty: none
        QTest::newRow("1005 here") << "1005" << "Found!!";
        QTest::newRow("another location's") << "1006" << "Unable to find!! This invoice is for a different "
                                                         "location or it has been deleted or never existed.";
        QTest::newRow("never existed") << "1099" << "Unable to find!! This invoice is for a different "
                                                    "location or it has been deleted or never existed.";
        QTest::newRow("abc") << "abc" << "";
        QTest::newRow("cancel") << "" << "";
    }
    void searchFindsInvoicesOfThisLocation()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        FarmFixture farm;
        annsAccount(farm);
        // Bob's three invoices take numbers 1002 to 1004, so Cleo's next two become 1005 and 1006.
        for (int i = 0; i < 3; ++i)
            addInvoice(December, QStringLiteral("Bob"), Home);
        // Invoice 1005: Cleo's of March at Home Barn; 1006 at Back Pasture.
        addLine(addInvoice(QStringLiteral("March/2026"), QStringLiteral("Cleo"), Home, QStringLiteral("$75.00")), Home,
                QStringLiteral("Cleo"), 75);
        addInvoice(QStringLiteral("March/2026"), QStringLiteral("Cleo"), Pasture);
        const IncomeView income = IncomeView::open(farm);
        income.showTab(1);
        // The queued text answers the search prompt that the click at index 3 brings up.
        farm.dialogs.queueInput(typed);
        income.click(QStringLiteral("cmdCreateBill(3)"));

        const auto* shown = farm.dialogs.lastMessage();
        // The prompt is always the first dialog recorded, whatever follows it.
        QCOMPARE(farm.dialogs.shown().first().text, QStringLiteral("Enter the invoice number you would like to find."));
        QCOMPARE(farm.dialogs.shown().first().title, QStringLiteral("Seach For Invoice"));
        if (message.isEmpty()) {
            QCOMPARE(farm.dialogs.shown().size(), 1);
            QCOMPARE(income.period(0), December);
            return;
        }
        QVERIFY(shown);
        QCOMPARE(shown->text, message);
        if (message != QLatin1String("Found!!")) {
            QCOMPARE(shown->title, QStringLiteral("Not Found"));
            QCOMPARE(shown->icon, dialogs::Icon::Critical);
            // A failed search leaves the billing tab on December.
            QCOMPARE(income.period(0), December);
            return;
        }
        QCOMPARE(shown->title, QStringLiteral("Invoice Number"));
        // The invoice's month on the billing tab only.
        QCOMPARE(income.period(0), QStringLiteral("March/2026"));
        QCOMPARE(income.period(1), December);
        QCOMPARE(income.period(2), December);
        // A found invoice adds its owner to the list and selects that owner and the invoice, even
        // though Cleo has no horse at this location.
        QCOMPARE(income.lines(QStringLiteral("dblistOwners")), (QStringList{"Ann", "Bob", "Cleo"}));
        QCOMPARE(income.current(QStringLiteral("dblistOwners")), QStringLiteral("Cleo"));
        QCOMPARE(income.current(QStringLiteral("lstInvoice")), QStringLiteral("1005"));
        QCOMPARE(income.current(QStringLiteral("lstInvoiceTotal")), desk::shown(QStringLiteral("$75.00")));
        // The next month is the navigated one's, on every tab.
        income.click(QStringLiteral("cmdNextMonth(0)"));
        QCOMPARE(income.period(0), QStringLiteral("January/2027"));
    }

    // A second click on the start page's income button must bring back the same window object. A
    // window built again would reopen on its first tab, so the tab index set to 1 in between must
    // survive the click.
    void theStartPageOpensTheWindowOnce()
    {
        FarmFixture farm;
        annsAccount(farm);
        farm.state.CurOwnerName = QStringLiteral("Ann");
        Form* start = farm.open(WindowKey::StartPage);
        QTest::mouseClick(control<QPushButton>(start, QStringLiteral("cmdIncome")), Qt::LeftButton);
        auto* income = farm.mainWindow().windows().find<IncomeWindow>();
        QVERIFY(income);
        control<QTabWidget>(income, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        farm.mainWindow().windows().show(WindowKey::StartPage);
        QTest::mouseClick(control<QPushButton>(start, QStringLiteral("cmdIncome")), Qt::LeftButton);
        QCOMPARE(farm.mainWindow().windows().find<IncomeWindow>(), income);
        // Brought forward as it was, not loaded again.
        QCOMPARE(control<QTabWidget>(income, QStringLiteral("SSTab1"))->currentIndex(), 1);
    }
};

BRINDLEWICK_TEST_CLASS(IncomeWindowTest)
#include "tst_income_window.moc"
