// The invoice editor's line operations: typed charges and credits, editing
// and deleting lines, the late fee, prorating, billable care and the
// farm's own services.

#include "billing/BillableCare.h"
#include "billing/ServicesCatalogue.h"
#include "billing/ui/AddBillWindow.h"
#include "billing/ui/InvoiceEditorWindow.h"
#include "common/FieldForm.h"
#include "common/Services.h"
#include "gui/ElidedLabel.h"
#include "gui/WindowRegistry.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoneyReading.h"
#include "widgets/LinkedLists.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <stdexcept>

using billing::InvoiceLines;

namespace {

const QString ProrateTitle = QStringLiteral("Pro Rate");
// Added after each prorate prompt; "\r\n" puts the hint on its own line.
const QString WholeNumbersOnly = QStringLiteral("\r\nEnter Whole Numbers Only. (ex 5,16,21)");

} // namespace

billing::Invoice& InvoiceEditorWindow::invoice()
{
    // invoice_ is empty when the invoice could not be read at opening; every line operation
    // reaching it then throws rather than work on nothing.
    if (!invoice_)
        throw std::runtime_error("The invoice could not be read when the window opened.");
    return *invoice_;
}

// A line whose amount cannot be read is listed as stored and marked; the
// total names it rather than add up without it.
void InvoiceEditorWindow::showLines()
{
    const QList<billing::InvoiceLine>& shown = lines().lines();
    QList<QStringList> rows;
    for (const billing::InvoiceLine& line : shown)
        rows << QStringList{line.description, line.amountText()};
    // Both lists get the same rows in the same order, so row i is the same line in each; delete
    // reads its index from one list and edit from the other.
    linkedlists::fill({descriptions_, amounts_}, rows);
    // Marked after filling, each unreadable line keeping its own reason in both lists.
    for (int i = 0; i < shown.size(); ++i)
        if (!shown[i].readable())
            linkedlists::markUnreadable({descriptions_, amounts_}, i, shown[i].unreadable);
    // One unreadable line is enough for the total to show that line's reason instead of a sum.
    const billing::InvoiceLine* unreadable = lines().firstUnreadable();
    total_->setText(unreadable ? storedmoney::noSumText(unreadable->unreadable)
                               : localeformat::currencyText(lines().total()));
}

void InvoiceEditorWindow::addLine(const billing::InvoiceLine& line)
{
    lines().append(line);
    showLines();
}

void InvoiceEditorWindow::tell(const QString& text, const QString& title, bool critical) const
{
    services().dialogs.message(text, dialogs::Buttons::Ok, critical ? dialogs::Icon::Critical : dialogs::Icon::None,
                               title);
}

InvoiceLines::Kind InvoiceEditorWindow::chosenKind() const
{
    // Unless the credit button is checked, a typed line is a charge.
    return credit_->isChecked() ? InvoiceLines::Kind::Credit : InvoiceLines::Kind::Charge;
}

void InvoiceEditorWindow::addTyped()
{
    using Result = InvoiceLines::AddResult;
    // Only an added line clears the boxes; every refusal leaves the typed text for correcting,
    // except a duplicate, which clears the description and puts the cursor there.
    switch (lines().addTyped(description_->text(), amount_->text(), chosenKind())) {
    case Result::PreviousBalance:
        tell(QStringLiteral("Edit the Previous Balance Value by Selecting it and then click remove."),
             QStringLiteral("Change Previous Balance Value"));
        return;
    case Result::AlreadyEntered:
        tell(QStringLiteral("This Discription and Amount is already entered"), QStringLiteral("Change Description"),
             true);
        description_->clear();
        description_->setFocus();
        return;
    case Result::NotNumeric:
        // The message is built from the typed amount, with "Amount must be Numeric" as its
        // fallback wording.
        tell(fieldform::moneyRefusal({amount_->text()}, QStringLiteral("Amount must be Numeric")), {});
        return;
    case Result::ChargeBelowZero:
        tell(billing::ChargeBelowZeroMessage, billing::ChargeBelowZeroTitle);
        return;
    case Result::Added:
        break;
    }
    description_->clear();
    amount_->clear();
    showLines();
}

void InvoiceEditorWindow::editItem()
{
    // Empty when no line is selected; otherwise the line leaves the list and waits in the boxes
    // until it is added again.
    const std::optional<billing::InvoiceLine> taken = lines().takeForEdit(linkedlists::selectedLine(*amounts_));
    if (!taken) {
        tell(QStringLiteral("You must first select what you would like to remove."), QStringLiteral("Remove?"));
        return;
    }
    // The line's description, amount text and kind go back into the boxes and radio buttons, so
    // re-adding it gives the same line.
    const InvoiceLines::Typed typed = InvoiceLines::typedFormOf(*taken);
    description_->setText(typed.description);
    amount_->setText(typed.amount);
    (typed.kind == InvoiceLines::Kind::Credit ? credit_ : charge_)->setChecked(true);
    showLines();
}

void InvoiceEditorWindow::deleteItem()
{
    lines().remove(linkedlists::selectedLine(*descriptions_));
    showLines();
}

void InvoiceEditorWindow::applyLateFee()
{
    switch (lines().applyLateFee()) {
    case InvoiceLines::LateFeeResult::AlreadyHave:
        tell(QStringLiteral("You already have a Late Fee. Edit the Late Fee by clicking \"Edit Item\""),
             QStringLiteral("Already Have a Late Fee"));
        return;
    case InvoiceLines::LateFeeResult::NoDefault:
        tell(QStringLiteral("You do not have a default \"Late Fee\" value saved.\r\n"
                            "Go to File, Edit Services, to set your default \"Late Fee\" value."),
             {});
        return;
    case InvoiceLines::LateFeeResult::Added:
        showLines();
        return;
    }
}

void InvoiceEditorWindow::prorate()
{
    using Target = InvoiceLines::ProrateTarget;
    // One index serves both the check of what is selected and the prorate that follows.
    const int index = linkedlists::selectedLine(*descriptions_);
    QString prompt;
    switch (lines().prorateTarget(index)) {
    case Target::Other:
        tell(QStringLiteral("You must first select the Horse Boarding Fee you would like to prorate."),
             QStringLiteral("Select First"));
        return;
    case Target::Boarding:
        prompt = QStringLiteral("How many days would you like to prorate horse boarding for? Prorating is based on "
                                "a 30 day month.");
        break;
    case Target::Prorated:
        prompt = QStringLiteral("Horse Boarding is already prorated. Would you like to change the number of days. "
                                "Enter \"30\" days to restore the full Horse Boarding fee. Pororating is based on a "
                                "30 day month.");
        break;
    }
    const QString answer = services().dialogs.input(prompt + WholeNumbersOnly, ProrateTitle);
    // The answer is parsed by prorate; anything but a whole number is refused with nothing
    // changed.
    if (lines().prorate(index, answer) == InvoiceLines::ProrateResult::NotWholeNumber) {
        tell(QStringLiteral("The number of dayse must be a whole number!"), QStringLiteral("Enter A Number"));
        return;
    }
    showLines();
    // Reselected after the refill so the prorated boarding line stays selected.
    descriptions_->setCurrentRow(index);
}

bool InvoiceEditorWindow::settleTypedLine()
{
    // A line "Edit Item" took out goes back as it was when the invoice is
    // stored, without a question.
    if (lines().taken() || (description_->text().trimmed().isEmpty() && amount_->text().trimmed().isEmpty()))
        return true;
    const std::optional<billing::InvoiceLine> line =
        InvoiceLines::typedLine(description_->text(), amount_->text(), chosenKind());
    const QString question = QStringLiteral("Add the line \"%1\" %2 to the invoice?")
                                 .arg(line ? line->description : description_->text(),
                                      line ? line->amountText() : amount_->text());
    switch (services().dialogs.message(question, dialogs::Buttons::YesNoCancel, dialogs::Icon::Question,
                                       QStringLiteral("Save Invoice"))) {
    case dialogs::Answer::Yes:
        addTyped();
        // Refused, the line stays in the boxes beside its message.
        return description_->text().isEmpty() && amount_->text().isEmpty();
    case dialogs::Answer::No:
        // "No" drops the typed text and lets the save go on.
        description_->clear();
        amount_->clear();
        return true;
    default:
        // Cancel, or any other answer, stops the save.
        return false;
    }
}

bool InvoiceEditorWindow::settleUnreadableLine()
{
    const billing::InvoiceLine* unreadable = lines().firstUnreadable();
    if (!unreadable)
        return true;
    const QString question = QStringLiteral("%1\rClose without saving the changes to this invoice? It stays as it "
                                            "was stored. To save them, correct that line (Edit Item) or delete it.")
                                 .arg(unreadable->unreadable);
    // Only a "Yes" lets the window close, and it is kept in leftAsStored_ as well as returned.
    leftAsStored_ = services().dialogs.message(question, dialogs::Buttons::YesNo, dialogs::Icon::Exclamation,
                                               QStringLiteral("Save Invoice"))
                    == dialogs::Answer::Yes;
    return leftAsStored_;
}

void InvoiceEditorWindow::addBillableCare()
{
    // Read before a line is added: a catalogue that cannot be read adds none.
    const QList<billing::Service> userServices = billing::offeredServices();
    const billing::BilledCare billed = billing::billableCare(invoice().account().owner, lines().careRecords());
    // All the care lines go in together, and the list is shown before any left-out records are
    // reported.
    lines().append(billed.lines);
    showLines();
    if (!billed.leftOut.isEmpty())
        tell(billing::leftOutMessage(billed.leftOut), billing::LeftOutTitle);
    // The catalogue read at the start is offered, not one read after the care lines were added.
    offerUserServices(userServices);
}

void InvoiceEditorWindow::offerUserServices(const QList<billing::Service>& userServices)
{
    // Opened afresh each time, on the catalogue as it is now.
    closeUserServices();
    // An empty catalogue opens no dialog.
    if (userServices.isEmpty())
        return;
    auto* dialog = windows().show<AddBillWindow>();
    // Each service chosen becomes a line at once, and addLine shows the list again.
    connect(dialog, &AddBillWindow::lineChosen, this, [this](const billing::InvoiceLine& line) { addLine(line); });
    // Done past the last service: the invoice comes forward again, not
    // whichever window was behind the dialog.
    connect(dialog, &Form::unloaded, this, [this] { windows().show(Key); });
    // Offered only after both connections exist, so no chosen line or closing is missed.
    dialog->offer(userServices);
}

void InvoiceEditorWindow::closeUserServices()
{
    // Closed from here, the dialog does not bring this window forward.
    if (Form* dialog = windows().find(AddBillWindow::Key)) {
        // Disconnecting first means its unloaded signal no longer reaches the lambda that would
        // show this window.
        dialog->disconnect(this);
        windows().unload(AddBillWindow::Key);
    }
}
