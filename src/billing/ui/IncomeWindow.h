#pragma once

#include "export/ExportSource.h"

#include "billing/BillingPeriod.h"
#include "billing/IncomeSelection.h"
#include "billing/ui/BillingTab.h"
#include "gui/Form.h"

#include <functional>

class IncomeSummaryTab;
class LocationBar;
class MonthBar;
class SalesAndOtherIncomeTab;
class QTabWidget;

// "Operation Income": what one location took in, a month at a time. Tab 0
// sums the month, tab 1 holds the owner accounts with their invoices,
// payments and balance, tab 2 the other income and horse sales. The
// windows it opens read its account through selection().
class IncomeWindow : public Form, public exporting::Source {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Income;
    enum Tab { SummaryTab = 0, BillingSystemTab = 1, OtherIncomeTab = 2 };

    explicit IncomeWindow(WindowRegistry& windows);

    void load() override;
    void activate() override;
    void dialogClosed(Form& dialog) override;

    // The location, the billing tab's period and the selected owner,
    // balance, invoice and ledger row.
    IncomeSelection selection() const;
    exporting::SourceTexts exportTexts() const override { return {selection().locationName, {}, {}}; }
    // Shows the selected owner's balance, invoices and payments again.
    void getBill();

private:
    void connectButtons();
    void resetToOpening();
    void listOwners();
    void getSummary();
    void showNavigatedMonth();
    void moveMonth(bool forward);
    void moveLocation(bool forward);
    void takeLocation();
    void refreshTab(int tab);

    // Tab 1's buttons.
    void invoiceAction(BillingTab::InvoiceButton button);
    void paymentAction(BillingTab::PaymentButton button);
    void searchInvoice();
    void openInvoice(OpenMode mode);
    void openPayment(OpenMode mode);
    void openExport(OpenMode mode);
    // The account statement of the selected invoice, and the income
    // breakdown of the month or year shown.
    void printStatement();
    void printBreakdown();
    // Stages the report and opens it, the period, when given, printed under
    // its title; then shows the account it was asked from. A report not
    // made leaves the window as it was.
    void runReportAndReturn(const QString& templateFile, const QString& period, const std::function<bool()>& stage);
    // What the window shows once a report is made, read with the report.
    struct Return;
    Return readReturn(const QString& owner) const;
    void showReturn(const Return& back);

    LocationBar* locationBar_;
    QTabWidget* tabs_;
    IncomeSummaryTab* summary_;
    BillingTab* billing_;
    SalesAndOtherIncomeTab* otherIncome_;
    billing::MonthOfYear month_;
    // The balance of the account shown, as the windows opened from here
    // take it over; none when the account could not be read.
    std::optional<Currency> balance_;
    // The location the tabs act on: the one shown, or, when the farm has
    // none, the one handed over.
    qint64 locationId_ = 0;
};
