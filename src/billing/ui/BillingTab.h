#pragma once

#include "billing/OwnerAccount.h"

#include <QWidget>
#include <array>

class ElidedLabel;
class MonthBar;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The income window's "Billing System" tab: the owner accounts of the
// location, and the selected owner's balance, invoices and payments of the
// tab's period. It shows what the window reads; the window wires the
// buttons.
class BillingTab : public QWidget {
    Q_OBJECT
public:
    enum InvoiceButton { CreateInvoice, EditInvoice, PrintInvoice, SearchInvoice };
    enum PaymentButton { RecordPayment, EditPayment, ExportPayments };

    explicit BillingTab(QWidget* parent);

    MonthBar& monthBar() const { return *monthBar_; }
    QPushButton* invoiceButton(InvoiceButton which) const { return invoiceButtons_.at(which); }
    QPushButton* paymentButton(PaymentButton which) const { return paymentButtons_.at(which); }
    // "Print " of the frame "Breakdown Report", and its choice of period.
    QPushButton* breakdownButton() const { return breakdownButton_; }
    bool breakdownMonthOnly() const;

    // Lists the owners with none selected.
    void showOwners(const QStringList& owners);
    QString selectedOwner() const;
    // Selects the owner listed under that name, letter case aside; false
    // when none is, and then no owner is selected.
    bool selectOwner(const QString& owner);

    // The account, its first invoice and first payment selected.
    void showAccount(const account::MonthAccount& account);
    // Shows no account: the owner's could not be read.
    void clearAccount();
    QString selectedInvoiceText() const;
    QString selectedLedgerRowText() const;
    // Selects the invoice listed with exactly that text.
    void selectInvoice(const QString& numberText);

signals:
    // The user chose another owner account.
    void ownerChosen();

private:
    QWidget* buildOwnerColumn();
    QWidget* buildInvoiceColumn();
    QWidget* buildPaymentColumn();
    QWidget* buildBreakdownFrame();
    QListWidget* list(const QString& name);

    MonthBar* monthBar_;
    QListWidget* owners_ = nullptr;
    QListWidget* invoices_ = nullptr;
    QListWidget* invoiceTotals_ = nullptr;
    QListWidget* paymentDates_ = nullptr;
    QListWidget* paymentAmounts_ = nullptr;
    QListWidget* ledgerRows_ = nullptr;
    ElidedLabel* balance_ = nullptr;
    QLabel* credit_ = nullptr;
    std::array<QPushButton*, 4> invoiceButtons_{};
    std::array<QPushButton*, 3> paymentButtons_{};
    QRadioButton* monthOnly_ = nullptr;
    QPushButton* breakdownButton_ = nullptr;
};
