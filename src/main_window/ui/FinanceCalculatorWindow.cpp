/*
 * Runs a loan payment calculator. The amount, rate and term boxes feed financecalc::calculate, the
 * monthly payment goes into the payment box as currency text, and the Amortization button, shown
 * once a payment exists, writes a schedule workbook and opens it. An event filter on each box
 * notices when the user leaves it: leaving the rate box converts a newly edited rate with
 * rateFraction, and leaving any of the three inputs queues a check that puts the focus back on an
 * empty or invalid box and warns. rateToConvert_ and convertingRate_ keep a rate from being
 * converted twice, and checking_ stops a check from queueing another one.
 */
#include "main_window/ui/FinanceCalculatorWindow.h"

#include "common/DesktopOpen.h"
#include "main_window/AmortizationWorkbook.h"
#include "main_window/FinanceCalculator.h"
#include "platform/LocaleFormat.h"
#include "common/Services.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

using dialogs::Buttons;
using dialogs::Icon;

FinanceCalculatorWindow::FinanceCalculatorWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral(" Finance Calculator"))
{
    amountBox = box(QStringLiteral("mskLoanAmount"));
    rateBox = box(QStringLiteral("mskRate"));
    termBox = box(QStringLiteral("txtTerm"));
    termBox->setToolTip(QStringLiteral("Length of Loan in Years"));
    calculateButton = new QPushButton(QStringLiteral("Calculate"), this);
    calculateButton->setObjectName(QStringLiteral("cmdCalculate"));
    calculateButton->setToolTip(QStringLiteral("Calculate Payment Amount"));
    amortizationButton = new QPushButton(QStringLiteral("Amortization"), this);
    amortizationButton->setObjectName(QStringLiteral("cmdAmortization"));
    // The Amortization button is filtered as well, so leaving it clears the results.
    amortizationButton->installEventFilter(this);
    paymentBox = box(QStringLiteral("txtPayment"));
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image3"));
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/brindlewick.png")));
    picture->setScaledContents(true);
    picture->setFixedSize(96, 96);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Amount:")), 0, 0);
    grid->addWidget(amountBox, 0, 1);
    grid->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Interest rate:")), 1, 0);
    grid->addWidget(rateBox, 1, 1);
    grid->addWidget(label(QStringLiteral("Label3"), QStringLiteral("Term:")), 2, 0);
    grid->addWidget(termBox, 2, 1);
    grid->addWidget(picture, 0, 2, 3, 1, Qt::AlignCenter);
    grid->addWidget(calculateButton, 3, 1);
    grid->addWidget(amortizationButton, 3, 2);
    grid->addWidget(label(QStringLiteral("Label4"), QStringLiteral("Monthly Payment:")), 4, 0);
    grid->addWidget(paymentBox, 4, 1);
    grid->setRowStretch(5, 1);
    // Hidden until a calculation gives a payment.
    amortizationButton->hide();

    setTabOrder(amountBox, rateBox);
    setTabOrder(rateBox, termBox);
    setTabOrder(termBox, calculateButton);
    setTabOrder(calculateButton, amortizationButton);
    setTabOrder(amortizationButton, paymentBox);

    // Any edit to the amount clears the rate, term and payment.
    connect(amountBox, &QLineEdit::textChanged, this, &FinanceCalculatorWindow::clearResults);
    // A user's edit marks the rate for conversion. The edit made by convertRate runs with
    // convertingRate_ set, so it leaves the mark false.
    connect(rateBox, &QLineEdit::textChanged, this, [this] { rateToConvert_ = !convertingRate_; });
    connect(paymentBox, &QLineEdit::textChanged, this, &FinanceCalculatorWindow::formatPayment);
    onClicked(calculateButton, [this] { calculate(); });
    onClicked(amortizationButton, [this] { writeAmortization(); });
    resize(400, 190);
}

QLabel* FinanceCalculatorWindow::label(const QString& name, const QString& text)
{
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    return l;
}

QLineEdit* FinanceCalculatorWindow::box(const QString& name)
{
    auto* b = new QLineEdit(this);
    b->setObjectName(name);
    // The filter on each box is where leaving it is noticed.
    b->installEventFilter(this);
    return b;
}

void FinanceCalculatorWindow::load()
{
    if (parentWidget())
        parentWidget()->move(0, 0);
}

void FinanceCalculatorWindow::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    // Every resize event puts the focus back in the amount box.
    amountBox->setFocus();
}

bool FinanceCalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Focus that goes to another program, a message box or a pop-up
        // comes back by itself: the user has not left the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // checking_ stays true from the moment a check is queued until it ends, so focus moves
        // caused by the check's own setFocus do not queue another check.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !checking_)
            left(static_cast<QWidget*>(watched));
    }
    return Form::eventFilter(watched, event);
}

void FinanceCalculatorWindow::left(QWidget* widget)
{
    if (widget == amortizationButton) {
        clearResults();
        return;
    }
    auto* box = qobject_cast<QLineEdit*>(widget);
    // The rate is converted at once, before the queued check reads it.
    if (box == rateBox)
        convertRate();
    if (box == amountBox || box == rateBox || box == termBox) {
        checking_ = true;
        // The check is queued for the event loop, so it runs after the current focus change has
        // finished.
        QTimer::singleShot(0, this, [this, box] { checkLeft(box); });
    }
}

void FinanceCalculatorWindow::convertRate()
{
    const std::optional<double> rate = financecalc::readNumber(rateBox->text());
    // A rate that does not read as a positive number, or that has not been edited since its last
    // conversion, is left alone. For example, a rate typed once is converted once, and leaving the
    // box again does not convert the result a second time.
    if (!rate || *rate <= 0 || !rateToConvert_)
        return;
    // convertingRate_ makes the textChanged handler leave rateToConvert_ false during this edit.
    convertingRate_ = true;
    rateBox->setText(financecalc::rateFraction(*rate));
    convertingRate_ = false;
    rateToConvert_ = false;
}

void FinanceCalculatorWindow::checkLeft(QLineEdit* box)
{
    // The window may have closed before the queued check ran; then only the flag is reset.
    if (!isVisible()) {
        checking_ = false;
        return;
    }
    QString message;
    if (box == rateBox) {
        const std::optional<double> rate = financecalc::readNumber(box->text());
        // The rate must read as a positive number, while the amount and term only need to be
        // non-empty.
        if (!rate || *rate <= 0)
            message = financecalc::FieldMessage;
    } else if (box->text().isEmpty()) {
        message = financecalc::FieldsMessage;
    }
    if (!message.isEmpty()) {
        // The focus is put back on the box before the message appears.
        box->setFocus();
        services().dialogs.message(message, Buttons::Ok, Icon::Exclamation);
    }
    // Reset only after the modal message returns, so focus changes while the message is up start
    // no new check.
    checking_ = false;
}

void FinanceCalculatorWindow::formatPayment()
{
    // Text that does not parse as currency, such as the empty box after clearResults, is left as
    // it is.
    const std::optional<Currency> amount = localeformat::parseCurrency(paymentBox->text());
    if (!amount)
        return;
    const QString text = localeformat::currencyText(*amount);
    // setText raises textChanged and comes back here. The second pass finds the text already
    // formatted, writes nothing and ends the cycle.
    if (text != paymentBox->text())
        paymentBox->setText(text);
}

void FinanceCalculatorWindow::clearResults()
{
    rateBox->clear();
    termBox->clear();
    paymentBox->clear();
}

void FinanceCalculatorWindow::calculate()
{
    const financecalc::Calculation calculation =
        financecalc::calculate(amountBox->text(), rateBox->text(), termBox->text());
    // A warning shows even when a payment was computed; if the payment is missing too, the fields
    // message follows it.
    if (calculation.warning)
        services().dialogs.message(calculation.warning->text, Buttons::Ok, Icon::Critical,
                                   calculation.warning->title);
    if (!calculation.payment) {
        services().dialogs.message(financecalc::FieldsMessage, Buttons::Ok, Icon::Exclamation);
        return;
    }
    paymentBox->setText(localeformat::currencyText(*calculation.payment));
    amortizationButton->show();
}

void FinanceCalculatorWindow::writeAmortization()
{
    const std::optional<financecalc::Inputs> inputs =
        financecalc::readInputs(amountBox->text(), rateBox->text(), termBox->text());
    // The inputs are read again from the boxes, so the schedule uses what the boxes hold now
    // rather than the last calculation.
    const std::optional<financecalc::Loan> loan = inputs ? financecalc::loanOf(*inputs) : std::nullopt;
    // A loan that cannot be read, or runs zero months or fewer, gets the fields message and writes
    // no workbook.
    if (!loan || loan->months <= 0) {
        services().dialogs.message(financecalc::FieldsMessage, Buttons::Ok, Icon::Exclamation);
        return;
    }
    const QString path = amortization::newWorkbookPath(services().appFolder);
    QString error;
    // On failure, the error that write filled in is shown and nothing is opened.
    if (!amortization::write(path, *loan, &error)) {
        services().dialogs.message(error);
        return;
    }
    // The finished workbook is opened by the desktop with whichever program handles its file type.
    desktop::open(services(), path);
}
