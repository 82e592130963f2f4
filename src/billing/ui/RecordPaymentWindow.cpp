#include "billing/ui/RecordPaymentWindow.h"

#include "billing/OwnerAccount.h"
#include "books/Ledger.h"
#include "billing/ui/IncomeWindow.h"
#include "common/Services.h"
#include "gui/DateBox.h"
#include "gui/FieldBinder.h"
#include "gui/NamedWidgets.h"
#include "gui/WindowRegistry.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoneyReading.h"
#include "gui/UnreadableBox.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

const QString CreateInstructions =
    QStringLiteral("Enter the payment amount recieved. Then select the date the payment was made.");
const QString EditInstructions =
    QStringLiteral("Edit Mode: Account infromation reflects account status at the time of recording the payment. "
                   "The payment may be edited.");
const QString Title = QStringLiteral("Record Payment");
const QString AmountColumn = QStringLiteral("AmountPaid");

} // namespace

RecordPaymentWindow::RecordPaymentWindow(WindowRegistry& windows)
    : Form(windows, Key, Title)
{
    instructions_ = namedwidgets::label(this, QStringLiteral("lblInstructions"), CreateInstructions);
    instructions_->setWordWrap(true);
    auto* saveButton = namedwidgets::button(this, QStringLiteral("cmdRecordPayment"), QStringLiteral("Save Payment"));
    auto* deleteButton = namedwidgets::button(this, QStringLiteral("cmdClose"), QStringLiteral("Delete Payment"));
    onClicked(saveButton, [this] { save(); });
    onClicked(deleteButton, [this] { deletePayment(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(deleteButton);

    auto* page = new QVBoxLayout(this);
    page->addWidget(buildAmounts());
    page->addWidget(buildCheckFrame());
    page->addWidget(instructions_);
    page->addLayout(buttons);
    // Enter in the payment box stores it, as the button would.
    connect(amount_, &QLineEdit::returnPressed, saveButton, &QPushButton::click);
    useCloseOnlyFrame();
    // Without the account it records on, a payment would start from
    // figures it could not read.
    openOnlyWhenLoaded();
    resize(420, 440);
}

QLineEdit* RecordPaymentWindow::box(const QString& name)
{
    return namedwidgets::named<QLineEdit>(this, name);
}

QWidget* RecordPaymentWindow::buildAmounts()
{
    auto* area = new QWidget(this);
    auto* form = new QFormLayout(area);
    form->setContentsMargins(0, 0, 0, 0);
    lastInvoice_ = box(QStringLiteral("txtDue"));
    balance_ = box(QStringLiteral("txtTotalDue"));
    amount_ = box(QStringLiteral("txtAmount"));
    newBalance_ = box(QStringLiteral("txtBalance"));
    // What the account showed is not typed over; the new balance follows the payment.
    for (QLineEdit* shown : {lastInvoice_, balance_, newBalance_})
        shown->setReadOnly(true);
    amountField_.bindMoney(amount_, AmountColumn, fieldform::Form::Money, QStringLiteral("the payment"));
    datePaid_ = namedwidgets::dateBox(this, QStringLiteral("dtDatePaid"), services());
    form->addRow(QStringLiteral("Last Invoce"), lastInvoice_);
    form->addRow(QStringLiteral("Account Balance"), balance_);
    form->addRow(QStringLiteral("Payment"), amount_);
    form->addRow(QStringLiteral("New Account Balance"), newBalance_);
    form->addRow(QStringLiteral("Date Paid"), datePaid_);
    connect(amount_, &QLineEdit::editingFinished, this, [this] { amountLeft(); });
    return area;
}

QWidget* RecordPaymentWindow::buildCheckFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Check Information (Not Required: recomended for the first few payments)"), this);
    auto* form = new QFormLayout(frame);
    accountName_ = box(QStringLiteral("txtAccountName"));
    checkNumber_ = box(QStringLiteral("txtCheckNum"));
    bank_ = box(QStringLiteral("txtBank"));
    routingNumber_ = box(QStringLiteral("txtRoutingNum"));
    form->addRow(QStringLiteral("Name on Account"), accountName_);
    form->addRow(QStringLiteral("Check Number"), checkNumber_);
    form->addRow(QStringLiteral("Bank "), bank_);
    form->addRow(QStringLiteral("Bank Routing Number"), routingNumber_);
    return frame;
}

void RecordPaymentWindow::load()
{
    centreAcross(60);
    datePaid_->setDate(services().clock.today());
    const IncomeWindow* income = windows().find<IncomeWindow>();
    if (!income)
        throw std::logic_error("The payment window records payments on the income window's account.");
    const IncomeSelection selected = income->selection();
    account_ = {selected.owner, selected.period, state().CurLocationID};

    unreadable_.clear();
    shownAfter_.clear();
    if (state().ModeStr != OpenMode::Edit) {
        editedRow_.reset();
        instructions_->setText(CreateInstructions);
        amountField_.show({});
        showBefore(payment::beforeRecording(account_.owner, account_.locationId, selected.balance));
        amountLeft();
    } else {
        // No row has key 0: a save or delete then reports the row missing.
        editedRow_ = selected.ledgerRow().value_or(0);
        instructions_->setText(EditInstructions);
        const std::optional<QVariantMap> row = editedRow_ ? books::readLedgerRow(*editedRow_) : std::nullopt;
        showStored(row.value_or(QVariantMap{}));
    }
    markUnreadableAmount();
    // The payment is what is typed first, over what the box holds.
    amount_->setFocus();
    amount_->selectAll();
}

// A payment whose amount cannot be read is shown as stored and marked, the
// balance after it naming it, until an amount is typed in its place. The
// figures stored with it are shown as stored, a figure that is no amount
// marked.
void RecordPaymentWindow::showStored(const QVariantMap& row)
{
    showBefore(payment::beforeFromRow(row));
    amountField_.show(row);
    const payment::Typed stored = payment::typedFromRow(row);
    showRow(stored);
    unreadable_ = row.isEmpty() ? QString() : payment::unreadableAmount(row);
    if (!unreadable_.isEmpty())
        newBalance_->setText(storedmoney::noSumText(unreadable_));
    else
        newBalance_->setText(storedmoney::shownText(row.value(QStringLiteral("NewBalance"))));
    shownAfter_ = newBalance_->text();
}

bool RecordPaymentWindow::showsStoredAmount() const
{
    return editedRow_ && !amountField_.typedChanges().texts.contains(AmountColumn);
}

bool RecordPaymentWindow::showsUnreadableAmount() const
{
    return !unreadable_.isEmpty() && showsStoredAmount();
}

void RecordPaymentWindow::markUnreadableAmount()
{
    const bool marked = showsUnreadableAmount();
    // The naming is read from its start.
    newBalance_->setCursorPosition(0);
    unreadablebox::mark(*amount_, marked ? unreadable_ : QString());
    newBalance_->setToolTip(marked || !before_.balance.unreadable.isEmpty() ? newBalance_->text() : QString());
}

void RecordPaymentWindow::showBefore(const payment::Before& before)
{
    before_ = before;
    lastInvoice_->setText(before.lastInvoice.shown);
    balance_->setText(before.balance.shown);
    for (auto [box, figure] : {std::pair{lastInvoice_, &before.lastInvoice}, std::pair{balance_, &before.balance}}) {
        unreadablebox::mark(*box, figure->unreadable);
        box->setCursorPosition(0);
    }
}

void RecordPaymentWindow::showRow(const payment::Typed& shown)
{
    accountName_->setText(shown.accountName);
    checkNumber_->setText(shown.checkNumber);
    bank_->setText(shown.bank);
    routingNumber_->setText(shown.routingNumber);
    if (shown.datePaid.isValid())
        datePaid_->setDate(shown.datePaid);
}

payment::Typed RecordPaymentWindow::typed() const
{
    const std::optional<QVariant> stored =
        showsStoredAmount() ? std::optional(amountField_.row().value(AmountColumn)) : std::nullopt;
    return {amount_->text(), datePaid_->date(),      checkNumber_->text(),
            bank_->text(),   routingNumber_->text(), accountName_->text(),
            stored};
}

void RecordPaymentWindow::amountLeft()
{
    amountField_.showAmounts();
    // The payment as stored keeps the balance after it was stored with;
    // another is shown where the balance before is known, and one that
    // cannot be made names what keeps it from being made.
    const std::optional<Currency> after = payment::newBalance(amount_->text(), before_.balance.amount);
    if (showsStoredAmount())
        newBalance_->setText(shownAfter_);
    else if (after)
        newBalance_->setText(localeformat::currencyText(*after));
    else if (!before_.balance.unreadable.isEmpty())
        newBalance_->setText(storedmoney::noSumText(before_.balance.unreadable));
    else
        newBalance_->clear(); // no amount, or no balance before it is known
    markUnreadableAmount();
}

void RecordPaymentWindow::save()
{
    // The new balance follows the payment even when the box was not left.
    amountLeft();
    const std::variant<QVariantMap, payment::Refusal> columns = payment::columnsFor(account_, before_, typed());
    if (const auto* refused = std::get_if<payment::Refusal>(&columns)) {
        services().dialogs.message(refused->text, dialogs::Buttons::Ok, dialogs::Icon::Exclamation, refused->title);
        return;
    }
    const QVariantMap& row = std::get<QVariantMap>(columns);
    if (editedRow_) {
        if (!books::updateLedgerRow(*editedRow_, row)) {
            reportMissingRow(QStringLiteral("Nothing was saved."));
            return;
        }
    } else {
        books::insertLedgerRow(row);
    }
    unloadSelf();
}

void RecordPaymentWindow::deletePayment()
{
    // Recording a new payment, the button only closes the window.
    if (!editedRow_) {
        unloadSelf();
        return;
    }
    if (services().dialogs.message(QStringLiteral("Are you sure you wish to delete this payment?"),
                                   dialogs::Buttons::YesNo, dialogs::Icon::Question, QStringLiteral("Delete?"))
        != dialogs::Answer::Yes)
        return;
    if (!books::deleteLedgerRow(*editedRow_))
        reportMissingRow(QString());
    unloadSelf();
}

void RecordPaymentWindow::reportMissingRow(const QString& outcome)
{
    services().dialogs.message(
        QStringLiteral("This payment is no longer in the ledger: it was deleted meanwhile. %1").arg(outcome).trimmed(),
        dialogs::Buttons::Ok, dialogs::Icon::Exclamation, Title);
}
