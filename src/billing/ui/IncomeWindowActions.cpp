// The income window's buttons on the billing tab: the invoice and payment
// buttons with their guards, and the invoice search.

#include "billing/IncomeMonth.h"
#include "billing/ui/IncomeWindow.h"
#include "billing/ui/MonthBar.h"
#include "common/Services.h"
#include "gui/WindowRegistry.h"
#include "platform/LocaleFormat.h"

void IncomeWindow::invoiceAction(BillingTab::InvoiceButton button)
{
    // Searching needs no owner, so it is handled before the owner check.
    if (button == BillingTab::SearchInvoice) {
        searchInvoice();
        return;
    }
    const IncomeSelection selected = selection();
    if (!selected.hasOwner()) {
        services().dialogs.message(QStringLiteral("You must first select an owner account."), dialogs::Buttons::Ok,
                                   dialogs::Icon::Critical, QStringLiteral("Error"));
        return;
    }
    // Edit does nothing unless an invoice is selected; print goes to printStatement, which returns
    // quietly without one.
    if (button == BillingTab::CreateInvoice)
        openInvoice(OpenMode::Create);
    else if (button == BillingTab::EditInvoice && selected.invoiceId())
        openInvoice(OpenMode::Edit);
    else if (button == BillingTab::PrintInvoice)
        printStatement();
}

void IncomeWindow::openInvoice(OpenMode mode)
{
    // The invoice editor is given the location and mode through the shared state, so both are set
    // before it is shown.
    state().CurLocationID = locationId_;
    state().ModeStr = mode;
    // Shown with this window's key, so its closing comes back through dialogClosed and the account
    // is read again.
    windows().showAsDialog(WindowKey::CreateBill, Key);
}

void IncomeWindow::dialogClosed(Form& dialog)
{
    // The invoice editor has saved or deleted an invoice of the account.
    if (dialog.key() == WindowKey::CreateBill)
        getBill();
}

void IncomeWindow::paymentAction(BillingTab::PaymentButton button)
{
    const IncomeSelection selected = selection();
    if (!selected.hasOwner()) {
        services().dialogs.message(QStringLiteral("You must first select an Owner Account"), dialogs::Buttons::Ok,
                                   dialogs::Icon::None, QStringLiteral("Select Owner"));
        return;
    }
    switch (button) {
    case BillingTab::RecordPayment:
        openPayment(OpenMode::Create);
        break;
    case BillingTab::EditPayment:
        // Edit does nothing unless a ledger row is selected.
        if (selected.ledgerRow())
            openPayment(OpenMode::Edit);
        break;
    case BillingTab::ExportPayments:
        openExport(OpenMode::MainIncome);
        break;
    }
}

void IncomeWindow::openPayment(OpenMode mode)
{
    state().CurLocationID = locationId_;
    state().ModeStr = mode;
    windows().showAsDialog(WindowKey::RecordPayment, Key);
}

void IncomeWindow::openExport(OpenMode mode)
{
    state().CurLocationID = locationId_;
    state().ModeStr = mode;
    // The export window disables this one as it loads.
    windows().show(WindowKey::ExportSettings);
}

void IncomeWindow::searchInvoice()
{
    const QString typed = services().dialogs.input(
        QStringLiteral("Enter the invoice number you would like to find."), QStringLiteral("Seach For Invoice"));
    // A cancelled or non-numeric answer ends the search without a message.
    if (!localeformat::isNumeric(typed))
        return;
    const std::optional<qint64> id = books::invoiceIdOf(typed);
    // A number that yields no invoice id gets the same "not found" message as an invoice of
    // another location.
    const std::optional<income::FoundInvoice> found = id ? income::findInvoice(*id, locationId_) : std::nullopt;
    if (!found) {
        services().dialogs.message(
            QStringLiteral("Unable to find!! This invoice is for a different location or it has been deleted or "
                           "never existed."),
            dialogs::Buttons::Ok, dialogs::Icon::Critical, QStringLiteral("Not Found"));
        return;
    }
    // Only the billing tab shows the invoice's period; the other tabs keep
    // the navigated month.
    const billing::PeriodCaptions captions =
        billing::splitPeriod(found->period).value_or(billing::PeriodCaptions{found->period, QString()});
    billing_->monthBar().showCaptions(captions.month, captions.year);
    // Must follow showCaptions: listOwners reads the billing bar's period, now the found
    // invoice's, and the owner, bill and invoice are then selected in that order.
    listOwners();
    billing_->selectOwner(found->owner);
    getBill();
    billing_->selectInvoice(typed.trimmed());
    services().dialogs.message(QStringLiteral("Found!!"), dialogs::Buttons::Ok, dialogs::Icon::None,
                               QStringLiteral("Invoice Number"));
}
