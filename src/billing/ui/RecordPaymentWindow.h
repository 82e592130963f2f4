#pragma once

#include "billing/PaymentEntry.h"
#include "gui/FieldBinder.h"
#include "gui/Form.h"

#include <optional>

class DateBox;
class QLabel;
class QLineEdit;

// "Record Payment": records a payment on the account the income window
// shows, or, opened on a listed payment, edits or deletes it. Opened with
// the income window disabled behind it; it takes the account over as it
// loads.
class RecordPaymentWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::RecordPayment;
    explicit RecordPaymentWindow(WindowRegistry& windows);

    void load() override;

private:
    QLineEdit* box(const QString& name);
    QWidget* buildAmounts();
    QWidget* buildCheckFrame();
    void showStored(const QVariantMap& row);
    // Whether the payment box shows the edited payment as stored, untouched.
    bool showsStoredAmount() const;
    bool showsUnreadableAmount() const;
    void markUnreadableAmount();
    void showBefore(const payment::Before& before);
    void showRow(const payment::Typed& shown);
    payment::Typed typed() const;
    // The payment box as money text, and the new balance with it.
    void amountLeft();
    void save();
    void deletePayment();
    void reportMissingRow(const QString& outcome);

    QLineEdit* lastInvoice_;
    QLineEdit* balance_;
    QLineEdit* amount_;
    QLineEdit* newBalance_;
    DateBox* datePaid_;
    QLineEdit* accountName_;
    QLineEdit* checkNumber_;
    QLineEdit* bank_;
    QLineEdit* routingNumber_;
    QLabel* instructions_;

    payment::Account account_;
    payment::Before before_;
    // The ledger row being edited; none when recording a new payment.
    std::optional<qint64> editedRow_;
    // The payment box over the edited payment's amount: shown as stored,
    // kept as stored until typed over.
    FieldBinder amountField_;
    // The message naming the edited payment's amount when it cannot be
    // read; empty otherwise.
    QString unreadable_;
    // The balance after the payment as the box first showed it.
    QString shownAfter_;
};
