/*
 * Drives the Record Payment window opened from the billing tab of the income window, checking what
 * it shows, what it writes to the ledger and how the account labels follow. annsAccount seeds an
 * owner with a December invoice of $350 in two lines, an October invoice and one December payment
 * of $200, so $150 is owed before any new payment. PaymentView pairs the fixture with an
 * IncomeView: its factories open the income window on tab 1 and choose the owner, then Record
 * opens a new payment or Edit/View opens a listed one. Ledger rows are read back by key, 1 being
 * the seeded payment and 2 a newly recorded one.
 */
#include "DeskLocale.h"
#include "IncomeFarm.h"
#include "TestMain.h"

#include "books/Balance.h"
#include "books/Ledger.h"
#include "export/ExportRows.h"
#include "gui/DateBox.h"
#include "gui/ErrorBoundary.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoneyReading.h"
#include "widgets/LinkedLists.h"

#include <QDir>
#include <QtTest>

using namespace incomefarm;
using farmbuilder::addHorse;
using farmbuilder::count;

namespace {

const QString December = QStringLiteral("December/2026");
constexpr qint64 Home = 2;

// The seeded payment carries a bank and a check number, so that editing can be checked to keep
// them.
void annsAccount(FarmFixture& farm)
{
    farm.upgradeOwnership();
    addThreeLocations();
    addHorse(QStringLiteral("Belle"), QStringLiteral("Ann"));
    addInvoice(QStringLiteral("October/2026"), QStringLiteral("Ann"), Home, QStringLiteral("$90.00"));
    const qint64 invoice = addInvoice(December, QStringLiteral("Ann"), Home, QStringLiteral("$350.00"));
    addLine(invoice, Home, QStringLiteral("Ann"), 300);
    addLine(invoice, Home, QStringLiteral("Ann"), 50);
    addPayment(December, Home, QStringLiteral("Ann"), 200, QDate(2026, 12, 3),
               {{QStringLiteral("Bank"), QStringLiteral("First Bank")},
                {QStringLiteral("CheckNum"), QStringLiteral("1201")}});
}

// The payment window over the income window's account, driven by names.
struct PaymentView {
    // A reference, so the fixture must outlive the view.
    FarmFixture& farm;
    IncomeView income;

    // Opens the income window, shows the billing tab and chooses the owner; the payment window
    // itself is not opened.
    static PaymentView onAnn(FarmFixture& farm)
    {
        PaymentView view{farm, IncomeView::open(farm)};
        view.income.showTab(1);
        view.income.chooseOwner(QStringLiteral("Ann"));
        return view;
    }
    // Ann's account, with the payment window open on a new payment.
    static PaymentView recordingOnAnn(FarmFixture& farm)
    {
        annsAccount(farm);
        PaymentView view = onAnn(farm);
        view.record();
        return view;
    }
    // Ann's account, with the payment window open on her payment of 200
    // or on a new one.
    static PaymentView openedOnAnn(FarmFixture& farm, bool editing)
    {
        annsAccount(farm);
        PaymentView view = onAnn(farm);
        if (editing)
            view.editRow(0);
        else
            view.record();
        return view;
    }
    // Found by name through the fixture at each call rather than held, since the form closes and
    // reopens during a test.
    Form* window() const { return farm.find(QStringLiteral("frmRecordPayment")); }
    bool isOpen() const { return farm.mainWindow().windows().isLoaded(WindowKey::RecordPayment); }
    QLineEdit* box(const QString& name) const { return control<QLineEdit>(window(), name); }
    QString text(const QString& name) const { return box(name)->text(); }
    // Clears the box and types key by key, so the box receives key events rather than a set text.
    void type(const QString& name, const QString& text) const
    {
        QLineEdit* target = box(name);
        target->clear();
        QTest::keyClicks(target, text);
    }
    // Typed, then left for the next box.
    void typeAmount(const QString& text) const
    {
        type(QStringLiteral("txtAmount"), text);
        emit box(QStringLiteral("txtAmount"))->editingFinished();
    }
    void click(const QString& name) const
    {
        QTest::mouseClick(control<QPushButton>(window(), name), Qt::LeftButton);
    }
    // cmdRecord(0) opens a new payment; cmdRecord(1) opens the row selected in lstPaymentAmount.
    void record() const { income.click(QStringLiteral("cmdRecord(0)")); }
    void editRow(int row) const
    {
        income.list(QStringLiteral("lstPaymentAmount"))->setCurrentRow(row);
        income.click(QStringLiteral("cmdRecord(1)"));
    }
    // A missing row gives an empty map, so the value is an invalid QVariant rather than a failure.
    QVariant stored(qint64 row, const char* column) const
    {
        return books::readLedgerRow(row).value_or(QVariantMap{}).value(QLatin1String(column));
    }
};

} // namespace

class RecordPaymentTest : public QObject {
    Q_OBJECT

private slots:
    void recordingAPaymentUpdatesTheAccount()
    {
        FarmFixture farm;
        const PaymentView payment = PaymentView::recordingOnAnn(farm);
        QVERIFY(payment.isOpen());
        QVERIFY(!payment.income.window->isEnabled());
        QCOMPARE(payment.window()->windowTitle(), QStringLiteral("Record Payment"));
        // Due is the December invoice, $350; the total due is -$150, which is the $200 paid less
        // the $350 owed.
        QCOMPARE(payment.text(QStringLiteral("txtDue")), desk::shown(QStringLiteral("$350.00")));
        QCOMPARE(payment.text(QStringLiteral("txtTotalDue")), desk::shown(QStringLiteral("-$150.00")));
        // The date box starts at the fixture's today, stored below as 2026-12-14.
        QCOMPARE(control<DateBox>(payment.window(), QStringLiteral("dtDatePaid"))->date(), FarmFixture::today());
        QCOMPARE(control<QLabel>(payment.window(), QStringLiteral("lblInstructions"))->text(),
                 QStringLiteral("Enter the payment amount recieved. Then select the date the payment was made."));

        // 150 settles the account: the box reformats to $150.00 and the balance becomes $0.00.
        payment.typeAmount(QStringLiteral("150"));
        QCOMPARE(payment.text(QStringLiteral("txtAmount")), desk::shown(QStringLiteral("$150.00")));
        QCOMPARE(payment.text(QStringLiteral("txtBalance")), desk::shown(QStringLiteral("$0.00")));
        payment.type(QStringLiteral("txtRoutingNum"), QStringLiteral("012345678"));
        // Typed in the digits of an Arabic desk's keyboard, stored in Latin ones.
        payment.box(QStringLiteral("txtCheckNum"))->setText(QStringLiteral("\u0661\u0662\u0660\u0662"));
        payment.type(QStringLiteral("txtAccountName"), QStringLiteral("Ann Lee"));
        payment.click(QStringLiteral("cmdRecordPayment"));

        QVERIFY(!payment.isOpen());
        QVERIFY(payment.income.window->isEnabled());
        // The new row, key 2, carries the account's month, location and owner, the balance before
        // (350), the amount due (-150), the payment and the balance after.
        QCOMPARE(payment.stored(2, "FeeID").toString(), December);
        QCOMPARE(payment.stored(2, "LocationID").toLongLong(), Home);
        QCOMPARE(payment.stored(2, "OwnerID").toString(), QStringLiteral("Ann"));
        QCOMPARE(payment.stored(2, "DatePaid").toString(), QStringLiteral("2026-12-14"));
        QCOMPARE(payment.stored(2, "PreviousBalance").toInt(), 350);
        QCOMPARE(payment.stored(2, "AmountDue").toInt(), -150);
        QCOMPARE(payment.stored(2, "AmountPaid").toInt(), 150);
        QCOMPARE(payment.stored(2, "NewBalance").toInt(), 0);
        QCOMPARE(payment.stored(2, "BankRoutingNum"), QVariant(QStringLiteral("012345678")));
        // Check number typed in another script's digits is stored in Latin digits.
        QCOMPARE(payment.stored(2, "CheckNum"), QVariant(QStringLiteral("1202")));
        QCOMPARE(payment.stored(2, "AccountName").toString(), QStringLiteral("Ann Lee"));

        // The account on the billing tab follows as the window is active again.
        QCOMPARE(payment.income.text(QStringLiteral("lblBalance")), desk::shown(QStringLiteral("$0.00")));
        QCOMPARE(payment.income.lines(QStringLiteral("lstPaymentAmount")), desk::shown((QStringList{"$200.00", "$150.00"})));
        payment.income.showTab(0);
        // Tab 0 shows the month's boarding at $350.00.
        QCOMPARE(payment.income.text(QStringLiteral("lblBoarding")), desk::shown(QStringLiteral("$350.00")));
    }

    void aPaymentAboveTheDebtShowsCredit()
    {
        FarmFixture farm;
        const PaymentView payment = PaymentView::recordingOnAnn(farm);
        // 200 against 150 owed leaves 50, shown as a positive balance with the Credit label.
        payment.typeAmount(desk::typed(QStringLiteral("$200.00")));
        QCOMPARE(payment.text(QStringLiteral("txtBalance")), desk::shown(QStringLiteral("$50.00")));
        payment.click(QStringLiteral("cmdRecordPayment"));
        QCOMPARE(payment.income.text(QStringLiteral("lblBalance")), desk::shown(QStringLiteral("$50.00")));
        QCOMPARE(payment.income.text(QStringLiteral("lblCredit")), QStringLiteral("Credit"));
    }

    // Margaret's invoice 1001: 150.20 + 600 + 45 + 65 - 50 credit + 30.50.
    void anInvoiceWithACreditIsOwedItsTotal_data()
    {
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("credit");
        // 840.70 clears the invoice with no Credit label; 900 leaves 900 - 840.70 = 59.30 as
        // credit.
        QTest::newRow("840.70: settled") << "840.70" << "$0.00" << "";
        QTest::newRow("900: a credit of 59.30") << "900" << "$59.30" << "Credit";
    }
    void anInvoiceWithACreditIsOwedItsTotal()
    {
        QFETCH(QString, paid);
        QFETCH(QString, after);
        QFETCH(QString, credit);
        FarmFixture farm;
        farm.upgradeOwnership();
        addThreeLocations();
        const qint64 invoice = addInvoice(December, QStringLiteral("Margaret"), Home, QStringLiteral("$840.70"));
        for (const char* amount : {"150.20", "600", "45", "65", "-50", "30.50"})
            addLine(invoice, Home, QStringLiteral("Margaret"), Currency::fromDecimalText(amount)->toDbValue());
        PaymentView payment{farm, IncomeView::open(farm)};
        payment.income.showTab(1);
        payment.income.chooseOwner(QStringLiteral("Margaret"));
        // With no payment yet, balance and total due are -$840.70, the full total after the -50
        // credit line.
        QCOMPARE(payment.income.text(QStringLiteral("lblBalance")), desk::shown(QStringLiteral("-$840.70")));
        payment.record();
        QCOMPARE(payment.text(QStringLiteral("txtTotalDue")), desk::shown(QStringLiteral("-$840.70")));
        payment.typeAmount(desk::typed(paid));
        QCOMPARE(payment.text(QStringLiteral("txtBalance")), desk::shown(after));
        payment.click(QStringLiteral("cmdRecordPayment"));

        QCOMPARE(payment.income.text(QStringLiteral("lblBalance")), desk::shown(after));
        QCOMPARE(payment.income.text(QStringLiteral("lblCredit")), credit);
        // What the payments report and the export memo print of the row.
        QCOMPARE(*Currency::fromDbValue(payment.stored(1, "AmountDue")), *Currency::fromDecimalText("-840.70"));
        QCOMPARE(localeformat::currencyText(*Currency::fromDbValue(payment.stored(1, "NewBalance"))),
                 desk::shown(after));
        const exporting::Selection exported = exporting::select(exporting::Kind::MainIncome, Home, std::nullopt);
        QCOMPARE(exported.rows.size(), 1);
        QCOMPARE(exported.rows.first().due, *Currency::fromDecimalText("-840.70"));
    }

    // The payment is typed first, over what the box held, and Enter stores it.
    void thePaymentBoxTakesTheTyping_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("recording") << false;
        QTest::newRow("editing") << true;
    }
    void thePaymentBoxTakesTheTyping()
    {
        QFETCH(bool, editing);
        FarmFixture farm;
        const PaymentView payment = PaymentView::openedOnAnn(farm, editing);
        QLineEdit* amount = payment.box(QStringLiteral("txtAmount"));
        // The amount box opens focused with all its text selected, so typing replaces: 900 over
        // $200.00 stores 900.
        QCOMPARE(payment.window()->focusWidget(), amount);
        QCOMPARE(amount->selectedText(), amount->text());
        QCOMPARE(amount->text(), desk::shown(editing ? QStringLiteral("$200.00") : QString()));
        QTest::keyClicks(amount, QStringLiteral("900"));
        // Return saves and closes; editing overwrites row 1 and leaves one ledger row, recording
        // adds row 2.
        QTest::keyClick(amount, Qt::Key_Return);
        QVERIFY(!payment.isOpen());
        QCOMPARE(payment.stored(editing ? 1 : 2, "AmountPaid").toInt(), 900);
        QCOMPARE(ledgerRows(), editing ? 1 : 2);
    }

    // Left, the payment box shows the payment as it is stored, to the
    // cent, also where the balance of the time is not known.
    void thePaymentBoxShowsWhatIsStored_data() { thePaymentBoxTakesTheTyping_data(); }
    void thePaymentBoxShowsWhatIsStored()
    {
        QFETCH(bool, editing);
        FarmFixture farm;
        const PaymentView payment = PaymentView::openedOnAnn(farm, editing);
        // 5.005 is shown as $5.00 and stored as 50000 units, the amount shown, not 50050.
        payment.typeAmount(desk::typed(QStringLiteral("5.005")));
        QCOMPARE(payment.text(QStringLiteral("txtAmount")), desk::shown(QStringLiteral("$5.00")));
        payment.click(QStringLiteral("cmdRecordPayment"));
        QCOMPARE(Currency::fromDbValue(payment.stored(editing ? 1 : 2, "AmountPaid"))->units(), qint64(50000));
    }

    void paymentsThatCannotBeStoredAreRefused_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("routing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shownAmount");  // the payment box afterwards
        // noAmount covers empty and zero; notMoney is the message for text that does not parse as
        // money.
        const QString noAmount = QStringLiteral("Enter the payment amount recieved; it may not be zero.");
        const QString notMoney = desk::refusedAmount(QStringLiteral("The payment must be an amount of money."));
        QTest::newRow("empty") << "" << "" << "" << noAmount << "";
        QTest::newRow("zero") << "0" << "" << "" << noAmount << "$0.00";
        QTest::newRow("zero as money") << desk::typed("$0.00") << "" << "" << noAmount << "$0.00";
        QTest::newRow("no amount") << "ten" << "" << "" << notMoney << "ten";
        // The other desk's decimal point.
        const QString otherPoint = desk::isUs() ? QStringLiteral("12,34") : QStringLiteral("12.34");
        QTest::newRow("the other desk's point") << otherPoint << "" << "" << notMoney << otherPoint;
        // A group after a lone 0: "0,004" on a US desk is no $4.00.
        const QString slip = QStringLiteral("0") + DeskLocale::ofThisDesk().groupSeparator() + QStringLiteral("004");
        QTest::newRow("a group after a lone 0") << slip << "" << "" << notMoney << slip;
        // Too large to keep to the cent: the largest amount kept is named.
        const QString billion = desk::typed(QStringLiteral("$1,000,000,000"));
        QTest::newRow("too large to keep to the cent")
            << billion << "" << "" << desk::shown("\"" + billion + "\" is too large: the largest amount kept is $999,999,999.99.")
            << billion;
        // With a valid amount of 25, only the check or routing number is at fault, and the box
        // still shows $25.00.
        QTest::newRow("check number with letters") << "25" << "12a" << ""
                                                   << "The check number may hold digits only." << "$25.00";
        QTest::newRow("routing number with a dash") << "25" << "" << "0123-45678"
                                                    << "The bank routing number may hold digits only." << "$25.00";
    }
    void paymentsThatCannotBeStoredAreRefused()
    {
        FarmFixture farm;
        const PaymentView payment = PaymentView::recordingOnAnn(farm);
        QFETCH(QString, amount);
        payment.typeAmount(amount);
        QFETCH(QString, check);
        payment.type(QStringLiteral("txtCheckNum"), check);
        QFETCH(QString, routing);
        payment.type(QStringLiteral("txtRoutingNum"), routing);
        payment.click(QStringLiteral("cmdRecordPayment"));
        const auto* shown = farm.dialogs.lastMessage();
        QVERIFY(shown);
        QFETCH(QString, message);
        QCOMPARE(shown->text, message);
        // One ledger row means nothing was written; the window stays open with the typed check
        // number and amount.
        QCOMPARE(ledgerRows(), 1);
        // Still open, with what was typed.
        QVERIFY(payment.isOpen());
        QCOMPARE(payment.text(QStringLiteral("txtCheckNum")), check);
        QFETCH(QString, shownAmount);
        QCOMPARE(payment.text(QStringLiteral("txtAmount")), desk::shown(shownAmount));
    }

    // The Date Paid is the date the box shows, typed as the desk writes it:
    // a two-digit year is the one near today. A box emptied shows no date:
    // the payment is refused with the box's message, the window stays open
    // as it was, and a date typed then is stored.
    void theDatePaidIsTheDateShown_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");   // empty: refused
        const QLocale us = DeskLocale::us();
        const QLocale german = DeskLocale::german();
        // Two-digit years fall in a window around today: 45 gives 2045 and 46 gives 1946.
        QTest::newRow("us: 11/30/26") << us << "11/30/26" << "2026-11-30";
        QTest::newRow("us: 12/31/45") << us << "12/31/45" << "2045-12-31";
        QTest::newRow("us: 1/1/46") << us << "1/1/46" << "1946-01-01";
        QTest::newRow("us: 11/30/2026") << us << "11/30/2026" << "2026-11-30";
        QTest::newRow("us: emptied") << us << "" << "";
        QTest::newRow("de: 05.12.26") << german << "05.12.26" << "2026-12-05";
        QTest::newRow("de: 1.3.26") << german << "1.3.26" << "2026-03-01";
        QTest::newRow("de: emptied") << german << "" << "";
    }
    void theDatePaidIsTheDateShown()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        FarmFixture farm;
        // The desk locale of the data row is set before the window opens, so typing and display
        // follow it.
        const DeskLocale onDesk(desk);
        const PaymentView payment = PaymentView::recordingOnAnn(farm);
        // A valid amount is typed so that the date alone decides whether the payment is stored.
        payment.typeAmount(QStringLiteral("150"));
        payment.type(QStringLiteral("dtDatePaid"), typed);
        payment.click(QStringLiteral("cmdRecordPayment"));
        if (!stored.isEmpty()) {
            QVERIFY(!payment.isOpen());
            QCOMPARE(payment.stored(2, "DatePaid").toString(), stored);
            QVERIFY(farm.dialogs.messageTexts().isEmpty());
            return;
        }
        // The emptied box refuses the payment with a message that gives an example date in the
        // desk's form.
        const QString refused = desk::shown(QStringLiteral("The Date Paid must be a date, for example 3/9/2004."));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{refused});
        QCOMPARE(ledgerRows(), 1);
        QVERIFY(payment.isOpen());
        // The amount keeps its formatted 150 and the date box stays empty; a date then typed in
        // the desk's short form is stored.
        QCOMPARE(payment.text(QStringLiteral("txtAmount")), localeformat::currencyText(Currency::fromWhole(150)));
        QCOMPARE(payment.text(QStringLiteral("dtDatePaid")), QString());
        payment.type(QStringLiteral("dtDatePaid"), localeformat::shortDate(QDate(2026, 12, 1)));
        payment.click(QStringLiteral("cmdRecordPayment"));
        QVERIFY(!payment.isOpen());
        QCOMPARE(payment.stored(2, "DatePaid").toString(), QStringLiteral("2026-12-01"));
    }

    void editingKeepsTheDateAndTheBank()
    {
        FarmFixture farm;
        annsAccount(farm);
        const PaymentView payment = PaymentView::onAnn(farm);
        // Edit mode shows the seeded payment's stored amount, bank and date paid.
        payment.editRow(0);
        QVERIFY(payment.isOpen());
        QCOMPARE(control<QLabel>(payment.window(), QStringLiteral("lblInstructions"))->text(),
                 QStringLiteral("Edit Mode: Account infromation reflects account status at the time of recording "
                                "the payment. The payment may be edited."));
        QCOMPARE(payment.text(QStringLiteral("txtAmount")), desk::shown(QStringLiteral("$200.00")));
        QCOMPARE(payment.text(QStringLiteral("txtBank")), QStringLiteral("First Bank"));
        QCOMPARE(control<DateBox>(payment.window(), QStringLiteral("dtDatePaid"))->date(), QDate(2026, 12, 3));

        // The amount becomes 250 and the bank box is emptied, yet the stored date, bank and check
        // number stay, so an emptied bank box does not clear the bank.
        payment.typeAmount(QStringLiteral("250"));
        payment.type(QStringLiteral("txtBank"), QString());
        payment.click(QStringLiteral("cmdRecordPayment"));
        QVERIFY(!payment.isOpen());
        QCOMPARE(ledgerRows(), 1);
        QCOMPARE(payment.stored(1, "AmountPaid").toInt(), 250);
        QCOMPARE(payment.stored(1, "DatePaid").toString(), QStringLiteral("2026-12-03"));
        QCOMPARE(payment.stored(1, "Bank").toString(), QStringLiteral("First Bank"));
        QCOMPARE(payment.stored(1, "CheckNum").toString(), QStringLiteral("1201"));
        // The balance becomes 250 - 350 = -$100.00.
        QCOMPARE(payment.income.text(QStringLiteral("lblBalance")), desk::shown(QStringLiteral("-$100.00")));
    }

    // Opened and saved with only its check number changed, a payment keeps
    // its amount as stored, to four decimals or as money text, and the
    // balance after it: shown in the desk's form, it was not typed over.
    void aPaymentNotTypedOverIsSavedAsStored_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        // 200.125 is shown as $200.12 but kept as 200.125 when not typed over; the money text
        // keeps its text.
        QTest::newRow("four decimals") << QVariant(200.125) << "$200.12";
        QTest::newRow("money text") << QVariant(QStringLiteral("$1,234.50")) << "$1,234.50";
    }
    void aPaymentNotTypedOverIsSavedAsStored()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        FarmFixture farm;
        annsAccount(farm);
        // The balance after it kept as a desk wrote it.
        db::run(QStringLiteral("UPDATE tblIncomeBoarding SET AmountPaid = ?, NewBalance = '-$149.88'"), {stored});
        const PaymentView payment = PaymentView::onAnn(farm);
        payment.editRow(0);
        QCOMPARE(payment.text(QStringLiteral("txtAmount")), desk::shown(shown));
        payment.type(QStringLiteral("txtCheckNum"), QStringLiteral("1202"));
        // Leaving the amount box without typing keeps the stored balance -$149.88 shown, rather
        // than one remade from the amount.
        emit payment.box(QStringLiteral("txtAmount"))->editingFinished();
        QCOMPARE(payment.text(QStringLiteral("txtBalance")), desk::shown(QStringLiteral("-$149.88")));
        payment.click(QStringLiteral("cmdRecordPayment"));
        QVERIFY(!payment.isOpen());
        // The stored values come back as the same QVariants, while the new check number is
        // written.
        QCOMPARE(payment.stored(1, "AmountPaid"), stored);
        QCOMPARE(payment.stored(1, "NewBalance"), QVariant(QStringLiteral("-$149.88")));
        QCOMPARE(payment.stored(1, "CheckNum").toString(), QStringLiteral("1202"));
    }

    // Typed over, a payment whose balance before it is stored as no amount
    // keeps no balance after it: the one stored was made from the old amount.
    void aPaymentTypedOverKeepsNoBalanceItCannotMake()
    {
        FarmFixture farm;
        annsAccount(farm);
        // AmountDue holds text that is no amount, so no balance can be made from it.
        db::run(QStringLiteral("UPDATE tblIncomeBoarding SET AmountDue = 'owed', NewBalance = -150"));
        const PaymentView payment = PaymentView::onAnn(farm);
        payment.editRow(0);
        payment.typeAmount(QStringLiteral("250"));
        // The balance box says it cannot be made; saving writes the 250, keeps AmountDue as stored
        // and stores a null balance after.
        QVERIFY2(payment.text(QStringLiteral("txtBalance")).startsWith(QStringLiteral("Cannot be made. ")),
                 qPrintable(payment.text(QStringLiteral("txtBalance"))));
        payment.click(QStringLiteral("cmdRecordPayment"));
        QVERIFY(!payment.isOpen());
        QCOMPARE(payment.stored(1, "AmountPaid").toInt(), 250);
        QCOMPARE(payment.stored(1, "AmountDue"), QVariant(QStringLiteral("owed")));
        QVERIFY(payment.stored(1, "NewBalance").isNull());
    }

    void deletingAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rowsLeft");
        // No keeps the payment and the window; Yes deletes it and closes the window.
        QTest::newRow("No") << int(dialogs::Answer::No) << 1;
        QTest::newRow("Yes") << int(dialogs::Answer::Yes) << 0;
    }
    void deletingAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, rowsLeft);
        FarmFixture farm;
        annsAccount(farm);
        const PaymentView payment = PaymentView::onAnn(farm);
        payment.editRow(0);
        farm.dialogs.queueAnswer(dialogs::Answer(answer));
        // In edit mode cmdClose acts as Delete and asks first.
        payment.click(QStringLiteral("cmdClose"));
        const auto* asked = farm.dialogs.lastMessage();
        QCOMPARE(asked->text, QStringLiteral("Are you sure you wish to delete this payment?"));
        QCOMPARE(asked->title, QStringLiteral("Delete?"));
        QCOMPARE(asked->buttons, dialogs::Buttons::YesNo);
        QCOMPARE(ledgerRows(), rowsLeft);
        QCOMPARE(payment.isOpen(), rowsLeft == 1);
        if (rowsLeft == 0) {
            // With the only payment gone the date list shows None and the balance returns to
            // -$350.00.
            QCOMPARE(payment.income.lines(QStringLiteral("lstPaymentDate")), QStringList{"None"});
            QCOMPARE(payment.income.text(QStringLiteral("lblBalance")), desk::shown(QStringLiteral("-$350.00")));
        }
    }

    // A payment whose amount was stored as text that is no amount keeps the
    // balance from being made, yet opens from its listed line: shown as
    // stored and marked, the balance after it naming it, refused as it
    // stands, and mended by an amount typed in its place or by deleting it.
    void aPaymentThatCannotBeReadIsMendedInItsWindow_data()
    {
        QTest::addColumn<QString>("typed");     // empty: deleted
        QTest::addColumn<QString>("balance");   // the account's afterwards
        QTest::addColumn<int>("rowsLeft");
        QTest::addColumn<QString>("income");    // the month's services afterwards
        // Typing 250.10 gives 250.10 - 350 = -99.90; deleting leaves -350.00.
        QTest::newRow("corrected") << desk::typed(QStringLiteral("$250.10")) << "-99.90" << 1 << "$250.10";
        QTest::newRow("deleted") << "" << "-350.00" << 0 << "$0.00";
    }
    void aPaymentThatCannotBeReadIsMendedInItsWindow()
    {
        QFETCH(QString, typed);
        QFETCH(QString, balance);
        QFETCH(int, rowsLeft);
        FarmFixture farm;
        annsAccount(farm);
        // Payment 1's amount is set to text that is no amount of money.
        db::run(QStringLiteral("UPDATE tblIncomeBoarding SET AmountPaid = '1OO' WHERE PaymentID = 1"));
        const PaymentView payment = PaymentView::onAnn(farm);
        const QString unreadable = QStringLiteral(
            "The amount of payment 1 (tblIncomeBoarding) is stored as \"1OO\", which is no amount of money.");
        // Opening the account raises no dialog; both balance labels carry noSumText with the
        // reason, and the listed line is marked unreadable.
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(payment.income.text(QStringLiteral("lblBalance")), storedmoney::noSumText(unreadable));
        QCOMPARE(payment.income.text(QStringLiteral("lblGrandTotal")), storedmoney::noSumText(unreadable));
        QVERIFY(linkedlists::isMarkedUnreadable(*payment.income.list(QStringLiteral("lstPaymentAmount")), 0));

        farm.dialogs.forgetShown();
        payment.editRow(0);
        QVERIFY(payment.isOpen());
        QVERIFY(farm.dialogs.shown().isEmpty());
        // Edit shows the stored text as is, with the reason as the box's tooltip and no balance
        // after.
        QCOMPARE(payment.text(QStringLiteral("txtAmount")), QStringLiteral("1OO"));
        QCOMPARE(payment.box(QStringLiteral("txtAmount"))->toolTip(), unreadable);
        QCOMPARE(payment.text(QStringLiteral("txtBalance")), storedmoney::noSumText(unreadable));
        QCOMPARE(payment.text(QStringLiteral("txtTotalDue")), desk::shown(QStringLiteral("-$350.00")));

        // Saved as it stands, it is no amount: refused, and kept as stored.
        payment.click(QStringLiteral("cmdRecordPayment"));
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{desk::refusedAmount(QStringLiteral("The payment must be an amount of money."))});
        QVERIFY(payment.isOpen());
        QCOMPARE(payment.stored(1, "AmountPaid"), QVariant(QStringLiteral("1OO")));

        // Deleting answers Yes to the question; otherwise an amount typed in place clears the
        // tooltip and lets the balance be made.
        if (typed.isEmpty()) {
            farm.dialogs.queueAnswer(dialogs::Answer::Yes);
            payment.click(QStringLiteral("cmdClose"));
        } else {
            payment.typeAmount(typed);
            QCOMPARE(payment.box(QStringLiteral("txtAmount"))->toolTip(), QString());
            QCOMPARE(payment.text(QStringLiteral("txtBalance")), desk::shown(QStringLiteral("-$99.90")));
            payment.click(QStringLiteral("cmdRecordPayment"));
            // 250.10 is 2501000 units.
            QCOMPARE(Currency::fromDbValue(payment.stored(1, "AmountPaid"))->units(), qint64(2501000));
            QCOMPARE(*Currency::fromDbValue(payment.stored(1, "NewBalance")), *Currency::fromDecimalText("-99.90"));
        }
        QVERIFY(!payment.isOpen());
        QCOMPARE(ledgerRows(), rowsLeft);
        // books::balance and the label must both match the expected balance.
        QCOMPARE(books::balance(QStringLiteral("Ann"), Home), *Currency::fromDecimalText(balance));
        QCOMPARE(payment.income.text(QStringLiteral("lblBalance")),
                 localeformat::currencyText(*Currency::fromDecimalText(balance)));
        QFETCH(QString, income);
        payment.income.showTab(0);
        QCOMPARE(payment.income.text(QStringLiteral("lblGrandTotal")), desk::shown(income));
    }

    // On a farm that can only be read, a payment recorded or edited is
    // refused with one true message; the window keeps what was typed, and
    // closes as ever.
    void aFarmThatCanOnlyBeRead_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Record") << "record";
        QTest::newRow("Edit/View") << "edit";
    }
    void aFarmThatCanOnlyBeRead()
    {
        QFETCH(QString, button);
        FarmFixture farm;
        annsAccount(farm);
        const PaymentView payment = PaymentView::onAnn(farm);
        db::run(QStringLiteral("PRAGMA query_only = ON"));
        farm.dialogs.forgetShown();
        if (button == QLatin1String("record"))
            payment.record();
        else
            payment.editRow(0);
        // Both modes still open without a dialog and show their figures.
        QVERIFY(payment.isOpen());
        QVERIFY(farm.dialogs.shown().isEmpty());
        const bool recording = button == QLatin1String("record");
        QCOMPARE(payment.text(recording ? QStringLiteral("txtDue") : QStringLiteral("txtAmount")),
                 desk::shown(recording ? QStringLiteral("$350.00") : QStringLiteral("$200.00")));
        payment.typeAmount(desk::typed(QStringLiteral("75.00")));
        payment.click(QStringLiteral("cmdRecordPayment"));
        // Exactly one message, naming the database path with native separators; its lines are
        // separated by carriage returns.
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The farm data base %1 can only be read: nothing was saved.\r"
                                            "\"Save Payment\" could not be completed; the window is kept as it was.\r"
                                            "Make the file and its folder writable, then start Brindlewick again.")
                                 .arg(QDir::toNativeSeparators(farm.state.ConnStr))});
        QVERIFY(payment.isOpen());
        QCOMPARE(payment.text(QStringLiteral("txtAmount")), desk::shown(QStringLiteral("$75.00")));
        QCOMPARE(ledgerRows(), 1);
        // The stored payment is still 200 and there is still one ledger row.
        QCOMPARE(payment.stored(1, "AmountPaid").toInt(), 200);
        // Closing the form's parent closes the payment window and enables the income window again,
        // with no further dialog.
        payment.window()->parentWidget()->close();
        QVERIFY(!payment.isOpen());
        QVERIFY(payment.income.window->isEnabled());
        QCOMPARE(farm.dialogs.shown().size(), 1);
    }

    void deleteWhileRecordingOnlyCloses()
    {
        FarmFixture farm;
        const PaymentView payment = PaymentView::recordingOnAnn(farm);
        payment.typeAmount(QStringLiteral("75"));
        // In record mode cmdClose only closes: no question, nothing stored, and the income window
        // is enabled again.
        payment.click(QStringLiteral("cmdClose"));
        QVERIFY(!payment.isOpen());
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(ledgerRows(), 1);
        QVERIFY(payment.income.window->isEnabled());
    }

    void aRowDeletedMeanwhileIsReported_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("staysOpen");
        // Save keeps the window open after the report; Delete, answered Yes, closes it.
        QTest::newRow("Save Payment") << "cmdRecordPayment" << true;
        QTest::newRow("Delete Payment") << "cmdClose" << false;
    }
    void aRowDeletedMeanwhileIsReported()
    {
        QFETCH(QString, button);
        FarmFixture farm;
        annsAccount(farm);
        const PaymentView payment = PaymentView::onAnn(farm);
        payment.editRow(0);
        // All ledger rows are removed while the window is open, so Save or Delete finds its row
        // gone.
        db::run(QStringLiteral("DELETE FROM tblIncomeBoarding"));
        if (button == QLatin1String("cmdClose"))
            farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        payment.click(button);
        const auto* shown = farm.dialogs.lastMessage();
        QVERIFY(shown);
        // The message begins with the no-longer-in-the-ledger text, and the ledger stays empty.
        QVERIFY2(shown->text.startsWith(QStringLiteral("This payment is no longer in the ledger")),
                 qPrintable(shown->text));
        QCOMPARE(ledgerRows(), 0);
        QFETCH(bool, staysOpen);
        QCOMPARE(payment.isOpen(), staysOpen);
    }
};

BRINDLEWICK_TEST_CLASS(RecordPaymentTest)
#include "tst_record_payment.moc"
