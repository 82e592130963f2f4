#include "main_window/ui/FinanceCalculatorWindow.h"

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
    mskLoanAmount = box(QStringLiteral("mskLoanAmount"));
    mskRate = box(QStringLiteral("mskRate"));
    txtTerm = box(QStringLiteral("txtTerm"));
    txtTerm->setToolTip(QStringLiteral("Length of Loan in Years"));
    cmdCalculate = new QPushButton(QStringLiteral("Calculate"), this);
    cmdCalculate->setObjectName(QStringLiteral("cmdCalculate"));
    cmdCalculate->setToolTip(QStringLiteral("Calculate Payment Amount"));
    cmdAmortization = new QPushButton(QStringLiteral("Amortization"), this);
    cmdAmortization->setObjectName(QStringLiteral("cmdAmortization"));
    cmdAmortization->installEventFilter(this);
    txtPayment = box(QStringLiteral("txtPayment"));
    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(QPixmap(QStringLiteral(":/pictures/brindlewick.png")));
    Image3->setScaledContents(true);
    Image3->setFixedSize(96, 96);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Amount:")), 0, 0);
    grid->addWidget(mskLoanAmount, 0, 1);
    grid->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Interest rate:")), 1, 0);
    grid->addWidget(mskRate, 1, 1);
    grid->addWidget(label(QStringLiteral("Label3"), QStringLiteral("Term:")), 2, 0);
    grid->addWidget(txtTerm, 2, 1);
    grid->addWidget(Image3, 0, 2, 3, 1, Qt::AlignCenter);
    grid->addWidget(cmdCalculate, 3, 1);
    grid->addWidget(cmdAmortization, 3, 2);
    grid->addWidget(label(QStringLiteral("Label4"), QStringLiteral("Monthly Payment:")), 4, 0);
    grid->addWidget(txtPayment, 4, 1);
    grid->setRowStretch(5, 1);
    cmdAmortization->hide();

    setTabOrder(mskLoanAmount, mskRate);
    setTabOrder(mskRate, txtTerm);
    setTabOrder(txtTerm, cmdCalculate);
    setTabOrder(cmdCalculate, cmdAmortization);
    setTabOrder(cmdAmortization, txtPayment);

    connect(mskLoanAmount, &QLineEdit::textChanged, this, &FinanceCalculatorWindow::clearResults);
    connect(mskRate, &QLineEdit::textChanged, this, [this] { rateToConvert_ = !convertingRate_; });
    connect(txtPayment, &QLineEdit::textChanged, this, &FinanceCalculatorWindow::txtPayment_Change);
    connect(cmdCalculate, &QPushButton::clicked, this, &FinanceCalculatorWindow::cmdCalculate_Click);
    connect(cmdAmortization, &QPushButton::clicked, this, &FinanceCalculatorWindow::cmdAmortization_Click);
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
    mskLoanAmount->setFocus();
}

bool FinanceCalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Focus that goes to another program, a message box or a pop-up
        // comes back by itself: the user has not left the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !checking_)
            left(static_cast<QWidget*>(watched));
    }
    return Form::eventFilter(watched, event);
}

void FinanceCalculatorWindow::left(QWidget* widget)
{
    if (widget == cmdAmortization) {
        clearResults();
        return;
    }
    auto* box = qobject_cast<QLineEdit*>(widget);
    if (box == mskRate)
        convertRate();
    if (box == mskLoanAmount || box == mskRate || box == txtTerm) {
        checking_ = true;
        QTimer::singleShot(0, this, [this, box] { checkLeft(box); });
    }
}

void FinanceCalculatorWindow::convertRate()
{
    const std::optional<double> rate = financecalc::readNumber(mskRate->text());
    if (!rate || *rate <= 0 || !rateToConvert_)
        return;
    convertingRate_ = true;
    mskRate->setText(financecalc::rateFraction(*rate));
    convertingRate_ = false;
    rateToConvert_ = false;
}

void FinanceCalculatorWindow::checkLeft(QLineEdit* box)
{
    if (!isVisible()) {
        checking_ = false;
        return;
    }
    QString message;
    if (box == mskRate) {
        const std::optional<double> rate = financecalc::readNumber(box->text());
        if (!rate || *rate <= 0)
            message = financecalc::FieldMessage;
    } else if (box->text().isEmpty()) {
        message = financecalc::FieldsMessage;
    }
    if (!message.isEmpty()) {
        box->setFocus();
        services().dialogs.message(message, Buttons::Ok, Icon::Exclamation);
    }
    checking_ = false;
}

void FinanceCalculatorWindow::txtPayment_Change()
{
    const std::optional<Currency> amount = localeformat::parseCurrency(txtPayment->text());
    if (!amount)
        return;
    const QString text = localeformat::currencyText(*amount);
    if (text != txtPayment->text())
        txtPayment->setText(text);
}

void FinanceCalculatorWindow::clearResults()
{
    mskRate->clear();
    txtTerm->clear();
    txtPayment->clear();
}

void FinanceCalculatorWindow::cmdCalculate_Click()
{
    const financecalc::Calculation calculation =
        financecalc::calculate(mskLoanAmount->text(), mskRate->text(), txtTerm->text());
    if (calculation.warning)
        services().dialogs.message(calculation.warning->text, Buttons::Ok, Icon::Critical,
                                   calculation.warning->title);
    if (!calculation.payment) {
        services().dialogs.message(financecalc::FieldsMessage, Buttons::Ok, Icon::Exclamation);
        return;
    }
    txtPayment->setText(localeformat::currencyText(*calculation.payment));
    cmdAmortization->show();
}

void FinanceCalculatorWindow::cmdAmortization_Click()
{
    const std::optional<financecalc::Inputs> inputs =
        financecalc::readInputs(mskLoanAmount->text(), mskRate->text(), txtTerm->text());
    const std::optional<financecalc::Loan> loan = inputs ? financecalc::loanOf(*inputs) : std::nullopt;
    if (!loan || loan->months <= 0) {
        services().dialogs.message(financecalc::FieldsMessage, Buttons::Ok, Icon::Exclamation);
        return;
    }
    const QString path = amortization::newWorkbookPath(services().appFolder);
    QString error;
    if (!amortization::write(path, *loan, &error)) {
        services().dialogs.message(error);
        return;
    }
    if (!services().shell.open(path))
        services().dialogs.message(QStringLiteral("No program could be found to open %1.").arg(path));
}
