/*
 * Tests the finance calculator in two layers: the functions calculate, readNumber and months are
 * checked against tables of inputs, and the calculator window opened through FarmFixture is driven
 * with focus changes, typed keys and clicks. Helpers find the window's boxes by object name, move
 * focus as Tab does and run pending events so the box left performs its checks, and read back the
 * amortization workbook's cells by unzipping its first sheet's XML. Messages and files opened by
 * the shell are read from the fixture's records to check what the window showed and wrote.
 */
#include "DeskLocale.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "main_window/AmortizationWorkbook.h"
#include "main_window/FinanceCalculator.h"
#include "main_window/ui/MainWindow.h"
#include "platform/LocaleFormat.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>
#include <QtTest>

namespace {

// formula comes from a cell's <f> element and value from its <v>; either stays empty when the cell
// has none.
struct Cell {
    QString formula;
    QString value;
};

// The first sheet's cells of an .xlsx file, read from its XML.
QHash<QString, Cell> sheetCells(const QString& path)
{
    // unzip -p writes one entry of the .xlsx archive to standard output; if it does not finish
    // within 60 s or exits nonzero the hash is empty, and every lookup then gives an empty cell.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
    if (!unzip.waitForFinished(60000) || unzip.exitCode() != 0)
        return {};
    QHash<QString, Cell> cells;
    QXmlStreamReader xml(unzip.readAllStandardOutput());
    // Holds the r attribute of the last <c> element seen, such as "C18"; the <f> and <v> elements
    // inside it are filed under that name.
    QString current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("c"))
            current = xml.attributes().value(QLatin1String("r")).toString();
        else if (xml.name() == QLatin1String("f"))
            cells[current].formula = xml.readElementText();
        else if (xml.name() == QLatin1String("v"))
            cells[current].value = xml.readElementText();
    }
    return cells;
}

double valueOf(const QHash<QString, Cell>& cells, const QString& cell)
{
    return cells.value(cell).value.toDouble();
}

// The widgets belong to the calculator window and stay valid only while the fixture that opened it
// lives.
struct Calculator {
    Form* window;
    QLineEdit* amount;
    QLineEdit* rate;
    QLineEdit* term;
    QLineEdit* payment;
    QPushButton* calculate;
    QPushButton* amortization;
};

Calculator openCalculator(FarmFixture& farm)
{
    // Focus changes are delivered only inside an active window, so the tests that move focus
    // depend on this wait; qFail records the failure with this file and line, and the boxes are
    // still looked up.
    Form* window = farm.open(WindowKey::FinanceCalculator);
    if (!QTest::qWaitForWindowActive(&farm.mainWindow()))
        QTest::qFail("the main window is not active", __FILE__, __LINE__);
    return {window,
            control<QLineEdit>(window, QStringLiteral("mskLoanAmount")),
            control<QLineEdit>(window, QStringLiteral("mskRate")),
            control<QLineEdit>(window, QStringLiteral("txtTerm")),
            control<QLineEdit>(window, QStringLiteral("txtPayment")),
            control<QPushButton>(window, QStringLiteral("cmdCalculate")),
            control<QPushButton>(window, QStringLiteral("cmdAmortization"))};
}

// Moves the focus as the Tab key does and lets the checks of the box left run.
void focus(QWidget* box)
{
    // The first pass of events delivers the focus change and the box left runs its checks; the
    // second handles events posted while the first ran.
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void type(QWidget* box, const QString& text)
{
    // Focusing first sends the keys to this box and makes the box left run its checks before
    // typing starts.
    focus(box);
    QTest::keyClicks(box, text);
}

// Amount 10000, rate 6 % and a term of 5 years, typed as a user would.
void enterLoan(Calculator& c, const QString& term = QStringLiteral("5"))
{
    // Ends by focusing the Calculate button, so the term box's checks run as if the user tabbed
    // out of it.
    type(c.amount, QStringLiteral("10000"));
    type(c.rate, QStringLiteral("6"));
    type(c.term, term);
    focus(c.calculate);
}

} // namespace

class CalculatorTest : public QObject {
    Q_OBJECT

private slots:
    void calculateShowsThePayment_data()
    {
        // An empty warning means none is expected; an empty payment means no payment is produced.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("payment");
        // 10000 at 6 % over 60 months: a monthly rate of 0.005 gives 10000 × 0.005 / (1 −
        // 1.005^−60) ≈ 193.33.
        QTest::newRow("10000 at 6 % over 5 years") << "10000" << "0.06" << "5" << "" << "$193.33";
        QTest::newRow("amount as money text") << "$10,000.00" << "0.06" << "5" << "" << "$193.33";
        // 2.5 years are 30 months, so 9000 × 0.005 / (1 − 1.005^−30) ≈ 323.81.
        QTest::newRow("term of 2.5 years is 30 months") << "9000" << "0.06" << "2.5" << "" << "$323.81";
        QTest::newRow("rate zero: amount over months") << "10000" << "0" << "5"
                                                      << "The interest rate is not filled in." << "$166.67";
        QTest::newRow("amount zero") << "0" << "0.06" << "5" << "The loan amoung is empty!" << "$0.00";
        // −5 years are −60 months, so 50 / (1 − 1.005^60) ≈ −143.33 is still worked out after the
        // warning.
        QTest::newRow("negative term warns") << "10000" << "0.06" << "-5" << "The Term is not filled in!"
                                             << "-$143.33";
        QTest::newRow("empty amount") << "" << "0.06" << "5" << "" << "";
        QTest::newRow("empty rate") << "10000" << "" << "5" << "" << "";
        QTest::newRow("empty term") << "10000" << "0.06" << "" << "" << "";
        QTest::newRow("not a number") << "ten" << "0.06" << "5" << "" << "";
        // 0.04 years are 0.48 months, which round to 0, so no payment is produced.
        QTest::newRow("term rounds to zero months") << "10000" << "0.06" << "0.04" << "" << "";
        // 2731 years are 32772 months, past the 32767 a signed 16-bit number holds.
        QTest::newRow("more months than 16 bits hold") << "10000" << "0.06" << "2731" << "" << "";
        QTest::newRow("payment too large") << "999999999999999999" << "0.06" << "5" << "" << "";
    }
    void calculateShowsThePayment()
    {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, term);
        QFETCH(QString, warning);
        QFETCH(QString, payment);
        // Runs without a window; the warning's text and the payment in the locale's currency form
        // are compared.
        const financecalc::Calculation result = financecalc::calculate(amount, rate, term);
        QCOMPARE(result.warning ? result.warning->text : QString(), warning);
        QCOMPARE(result.payment ? localeformat::currencyText(*result.payment) : QString(), payment);
    }

    // The boxes take numbers in the desk's form, grouped strictly; money
    // text counts.
    void numbersAreReadInTheDesksForm_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("typed");
        // NaN marks a row that must give no number, checked with isnan since NaN never compares
        // equal.
        QTest::addColumn<double>("read");   // NaN: no number
        const double none = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("de: a rate") << DeskLocale::german() << "5,5" << 5.5;
        QTest::newRow("de: grouped") << DeskLocale::german() << "10.000" << 10000.0;
        QTest::newRow("de: money") << DeskLocale::german() << "10.000,00 \u20ac" << 10000.0;
        // In German a point groups thousands, and "0.125" puts a group after a lone 0, so strict
        // grouping refuses it.
        QTest::newRow("de: a point after a lone 0") << DeskLocale::german() << "0.125" << none;
        // "5.5" has only one digit after the group point, so it is no number in German.
        QTest::newRow("de: a point for the decimals") << DeskLocale::german() << "5.5" << none;
        QTest::newRow("us: a rate") << DeskLocale::us() << "5.5" << 5.5;
        QTest::newRow("us: a comma after a lone 0") << DeskLocale::us() << "0,125" << none;
    }
    void numbersAreReadInTheDesksForm()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, typed);
        QFETCH(double, read);
        // The desk's locale set here is held for the rest of the test, while readNumber reads the
        // text.
        const DeskLocale onDesk(desk);
        const std::optional<double> number = financecalc::readNumber(typed);
        QCOMPARE(number.has_value(), !std::isnan(read));
        if (number)
            QCOMPARE(*number, read);
    }

    void monthsRoundHalvesToEven_data()
    {
        QTest::addColumn<double>("years");
        QTest::addColumn<int>("months");
        // Months are years × 12 rounded to even on halves: 0.125 gives 1.5 → 2 and 0.375 gives 4.5
        // → 4.
        QTest::newRow("2.5 years") << 2.5 << 30;
        QTest::newRow("half a month down to even") << 0.125 << 2;
        QTest::newRow("half a month up to even") << 0.375 << 4;
        // 2730.5 years are 32766 months, the largest in the table.
        QTest::newRow("largest") << 2730.5 << 32766;
    }
    void monthsRoundHalvesToEven()
    {
        QFETCH(double, years);
        QFETCH(int, months);
        QCOMPARE(financecalc::months(years), std::optional<int>(months));
    }

    void rateBoxTurnsPercentIntoFractionOnce()
    {
        FarmFixture farm;
        Calculator c = openCalculator(farm);
        // The amount box has the focus when the window opens.
        QVERIFY(c.amount->hasFocus());
        type(c.amount, QStringLiteral("10000"));
        type(c.rate, QStringLiteral("6"));
        type(c.term, QStringLiteral("5"));
        // Leaving the rate box turns 6 into 0.06; focusing it and leaving again must not divide
        // once more into 0.0006.
        QCOMPARE(c.rate->text(), QStringLiteral("0.06"));
        focus(c.rate);
        focus(c.term);
        QCOMPARE(c.rate->text(), QStringLiteral("0.06"));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void calculateFromTypedBoxes()
    {
        FarmFixture farm;
        Calculator c = openCalculator(farm);
        // The amortization button stays hidden until a payment has been worked out.
        QVERIFY(c.amortization->isHidden());
        enterLoan(c);
        QTest::mouseClick(c.calculate, Qt::LeftButton);
        QCOMPARE(c.payment->text(), QStringLiteral("$193.33"));
        QVERIFY(!c.amortization->isHidden());
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void warningThenPaymentStillComputed()
    {
        FarmFixture farm;
        Calculator c = openCalculator(farm);
        // setText fills the boxes without moving focus, so no box's leaving check runs before the
        // click.
        c.amount->setText(QStringLiteral("0"));
        c.rate->setText(QStringLiteral("0.06"));
        c.term->setText(QStringLiteral("5"));
        c.calculate->click();
        QCOMPARE(farm.dialogs.shown().size(), 1);
        const auto* shown = farm.dialogs.lastMessage();
        QCOMPARE(shown->text, QStringLiteral("The loan amoung is empty!"));
        QCOMPARE(shown->title, QStringLiteral("Amount"));
        QCOMPARE(shown->icon, dialogs::Icon::Critical);
        // The warning is shown, yet the payment $0.00 is still written and the amortization button
        // shown.
        QCOMPARE(c.payment->text(), QStringLiteral("$0.00"));
        QVERIFY(!c.amortization->isHidden());
    }

    void failedCalculationChangesNothing()
    {
        FarmFixture farm;
        Calculator c = openCalculator(farm);
        c.amount->setText(QStringLiteral("10000"));
        c.rate->setText(QStringLiteral("0.06"));
        // 0.04 years round to zero months, so the calculation gives no payment.
        c.term->setText(QStringLiteral("0.04"));
        c.payment->setText(QStringLiteral("kept"));
        c.calculate->click();
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{QStringLiteral("Please enter valid data into fields.")});
        QCOMPARE(farm.dialogs.lastMessage()->title, dialogs::ProgramTitle);
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Exclamation);
        // The payment box keeps its earlier text and the amortization button stays hidden.
        QCOMPARE(c.payment->text(), QStringLiteral("kept"));
        QVERIFY(c.amortization->isHidden());
    }

    void leavingAnEmptyBoxBringsTheFocusBack_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        QTest::newRow("amount") << "mskLoanAmount" << "Please enter valid data into fields.";
        // The rate box's message ends in "field." while the other two end in "fields.".
        QTest::newRow("rate") << "mskRate" << "Please enter valid data into field.";
        QTest::newRow("term") << "txtTerm" << "Please enter valid data into fields.";
    }
    void leavingAnEmptyBoxBringsTheFocusBack()
    {
        QFETCH(QString, box);
        QFETCH(QString, message);
        FarmFixture farm;
        Calculator c = openCalculator(farm);
        c.amount->setText(QStringLiteral("10000"));
        c.rate->setText(QStringLiteral("0.06"));
        c.term->setText(QStringLiteral("5"));
        auto* left = control<QLineEdit>(c.window, box);
        // next is the term box when the box left is the rate box, and the rate box otherwise, so
        // the two are never the same.
        QLineEdit* next = left == c.rate ? c.term : c.rate;
        focus(left);
        left->clear();
        next->clear();
        // Moving on to another empty box: only the box left complains.
        focus(next);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{message});
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Exclamation);
        // The focus goes back to the box that was left empty.
        QVERIFY(left->hasFocus());
    }

    void rateOfZeroIsRefused()
    {
        FarmFixture farm;
        Calculator c = openCalculator(farm);
        type(c.amount, QStringLiteral("10000"));
        type(c.rate, QStringLiteral("0"));
        focus(c.term);
        // A rate of 0 is refused on leaving the box: the focus returns and the text stays "0"
        // rather than being turned into a fraction.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{QStringLiteral("Please enter valid data into field.")});
        QVERIFY(c.rate->hasFocus());
        QCOMPARE(c.rate->text(), QStringLiteral("0"));
    }

    void changingTheAmountEmptiesTheOtherBoxes()
    {
        FarmFixture farm;
        Calculator c = openCalculator(farm);
        enterLoan(c);
        c.calculate->click();
        // A key typed into the amount box after a calculation, here making 10000 into 100000,
        // empties the rate, term and payment boxes.
        QTest::keyClicks(c.amount, QStringLiteral("0"));
        QCOMPARE(c.amount->text(), QStringLiteral("100000"));
        QVERIFY(c.rate->text().isEmpty());
        QVERIFY(c.term->text().isEmpty());
        QVERIFY(c.payment->text().isEmpty());
    }

    void paymentBoxShowsNumbersAsCurrency()
    {
        FarmFixture farm;
        Calculator c = openCalculator(farm);
        c.payment->setText(QStringLiteral("1234.5"));
        // Numeric text set in the payment box is shown as currency, 1234.5 as $1,234.50; other
        // text is left as set.
        QCOMPARE(c.payment->text(), QStringLiteral("$1,234.50"));
        c.payment->setText(QStringLiteral("n/a"));
        QCOMPARE(c.payment->text(), QStringLiteral("n/a"));
    }

    void leavingAmortizationEmptiesAllButTheAmount()
    {
        FarmFixture farm;
        Calculator c = openCalculator(farm);
        enterLoan(c);
        c.calculate->click();
        // Moving the focus from the amortization button to the payment box empties rate, term and
        // payment but keeps the amount.
        focus(c.amortization);
        focus(c.payment);
        QCOMPARE(c.amount->text(), QStringLiteral("10000"));
        QVERIFY(c.rate->text().isEmpty());
        QVERIFY(c.term->text().isEmpty());
        QVERIFY(c.payment->text().isEmpty());
    }

    void amortizationWritesAWorkbookThatComputes()
    {
        FarmFixture farm;
        Calculator c = openCalculator(farm);
        // A workbook of the same name stays as it is.
        QVERIFY(QFile(farm.path(QStringLiteral("Amortiz.xlsx"))).open(QIODevice::WriteOnly));
        enterLoan(c);
        c.calculate->click();
        c.amortization->click();

        // The new workbook is named "Amortiz (2).xlsx" and handed to the shell to open, while the
        // empty file keeps its size of 0.
        const QString path = farm.path(QStringLiteral("Amortiz (2).xlsx"));
        QCOMPARE(farm.shell.opened, QStringList{path});
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(QFile(farm.path(QStringLiteral("Amortiz.xlsx"))).size(), 0);
        const QHash<QString, Cell> cells = sheetCells(path);
        // The inputs sit in C14 to C16, and C18's PMT formula over them gives 193.33, compared in
        // cents as 19333.
        QCOMPARE(cells.value(QStringLiteral("C14")).value, QStringLiteral("10000"));
        QCOMPARE(cells.value(QStringLiteral("C15")).value, QStringLiteral("0.06"));
        QCOMPARE(cells.value(QStringLiteral("C16")).value, QStringLiteral("5"));
        QCOMPARE(cells.value(QStringLiteral("C18")).formula, QStringLiteral("PMT(C15/12,C17,-C14)"));
        QCOMPARE(qRound(valueOf(cells, QStringLiteral("C18")) * 100), 19333);
        // Sixty months, each computing from the month above; the last pays the loan off.
        QCOMPARE(cells.value(QStringLiteral("C21")).formula, QStringLiteral("$C$14*$C$15/12"));
        // The first month's interest is 10000 × 0.06 / 12 = 50.
        QCOMPARE(valueOf(cells, QStringLiteral("C21")), 50.0);
        QCOMPARE(cells.value(QStringLiteral("E22")).formula, QStringLiteral("E21-D22"));
        // Rows 21 to 80 hold the sixty months, so A80 is 60 and no row 81 exists.
        QCOMPARE(valueOf(cells, QStringLiteral("A80")), 60.0);
        QCOMPARE(cells.value(QStringLiteral("D80")).formula, QStringLiteral("E79"));
        QCOMPARE(qRound(valueOf(cells, QStringLiteral("B80")) * 100), 19333);
        // The last month's balance reaches 0, so the loan is paid off.
        QCOMPARE(valueOf(cells, QStringLiteral("E80")), 0.0);
        QVERIFY(!cells.contains(QStringLiteral("A81")));
    }

    void amortizationFailureIsShown()
    {
        FarmFixture farm;
        Calculator c = openCalculator(farm);
        enterLoan(c);
        c.calculate->click();
        // The app folder is pointed at a folder that does not exist, so the workbook cannot be
        // written.
        farm.services.appFolder = farm.path(QStringLiteral("missing folder"));
        c.amortization->click();
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QVERIFY(farm.dialogs.lastMessage()->text.contains(QStringLiteral("xlsx file")));
        QCOMPARE(farm.dialogs.lastMessage()->title, dialogs::ProgramTitle);
        QVERIFY(farm.shell.opened.isEmpty());
        // One message naming the xlsx file is shown, nothing is opened, and the payment box keeps
        // its $193.33.
        QCOMPARE(c.payment->text(), QStringLiteral("$193.33"));
    }
};

BRINDLEWICK_TEST_CLASS(CalculatorTest)
#include "tst_calculator.moc"
